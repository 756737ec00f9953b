// artgen: writes the game's generated art (meshes, textures, sounds) into the folder given as its
// one argument. Run by the build; every asset is listed once in the table at the bottom.

#include "AbilityIcons.h"
#include "MeshShapes.h"
#include "SectorObjectMeshes.h"
#include "ShipMeshes.h"
#include "Sounds.h"
#include "StationMeshes.h"
#include "TacticalIcons.h"
#include "Textures.h"
#include "TurretArt.h"
#include "WeaponArt.h"

#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRoot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

using namespace artgen;
using Ogre::Vector3;

namespace {

const float pi = 3.14159265359f;

// ---- Helpers for the asset table ---------------------------------------------------------------

using Maker = std::function<void(const std::string& folder, const std::string& fileName)>;

struct Asset
{
    std::string fileName;
    Maker make;
};

std::string baseName(const std::string& fileName)
{
    return fileName.substr(0, fileName.find('.'));
}

// A mesh's material is "Generated/" and its file's base name (content/Media/Materials/Generated.material).
Maker mesh(const std::function<Shape(const std::string& material)>& build)
{
    return [build](const std::string& folder, const std::string& fileName) {
        writeMesh(build("Generated/" + baseName(fileName)), fileName, folder);
    };
}

Maker texture(int size, const std::function<Rgba(float u, float v)>& pixel)
{
    return [size, pixel](const std::string& folder, const std::string& fileName) {
        writeTexture(folder + "/" + fileName, size, pixel);
    };
}

Maker wav(const std::function<Samples()>& make)
{
    return
        [make](const std::string& folder, const std::string& fileName) { writeWav(folder + "/" + fileName, make()); };
}

Maker ogg(const std::function<Samples()>& make)
{
    return
        [make](const std::string& folder, const std::string& fileName) { writeOgg(folder + "/" + fileName, make()); };
}

Rgba colour(float r, float g, float b, float a = 1.0f)
{
    return Rgba{r, g, b, a};
}

// ---- Meshes ------------------------------------------------------------------------------------

Geometry turned(Geometry g, const Ogre::Quaternion& turn)
{
    for (std::size_t i = 0; i < g.positions.size(); ++i) {
        g.positions[i] = turn * g.positions[i];
        g.normals[i] = turn * g.normals[i];
    }
    return g;
}

Shape unitCube(const std::string& material)
{
    Geometry g = solid(material);
    addBox(g, Vector3(-0.5f), Vector3(0.5f));
    return {g};
}

// A fighter about 30 units long, nose towards -Z, with glowing cockpit and engines.
Shape shipBox(const std::string& material)
{
    Geometry hull = solid(material);
    addBox(hull, Vector3(-2.5f, -1.5f, -12), Vector3(2.5f, 1.5f, 12));
    addBox(hull, Vector3(-1.5f, -1.0f, -15), Vector3(1.5f, 1.0f, -12));
    addBox(hull, Vector3(-12, -0.4f, 1), Vector3(-2.5f, 0.4f, 9));
    addBox(hull, Vector3(2.5f, -0.4f, 1), Vector3(12, 0.4f, 9));
    addBox(hull, Vector3(-0.3f, 1.5f, 6), Vector3(0.3f, 5, 11));
    addBox(hull, Vector3(-4.5f, -1.2f, 7), Vector3(-2.5f, 1.2f, 14));
    addBox(hull, Vector3(2.5f, -1.2f, 7), Vector3(4.5f, 1.2f, 14));
    Geometry glow = solid(material + "Glow");
    addBox(glow, Vector3(-1.2f, 1.5f, -9), Vector3(1.2f, 2.4f, -3));
    addBox(glow, Vector3(-4.2f, -0.9f, 14), Vector3(-2.8f, 0.9f, 14.4f));
    addBox(glow, Vector3(2.8f, -0.9f, 14), Vector3(4.2f, 0.9f, 14.4f));
    return {hull, glow};
}

// Cockpit interiors, seen from the pilot's eye a little above and in front of the model's origin (the
// definitions' offsets put the eye there): a dashboard with glowing screens below the line of sight, sills
// along the sides and a canopy frame whose pillars and bow edge the view.
Geometry canopyPillar(float length)
{
    Geometry pillar = solid("");
    addBox(pillar, Vector3(-0.04f, 0, -0.04f), Vector3(0.04f, length, 0.04f));
    return pillar;
}

Shape cockpitFramed(const std::string& material)
{
    Geometry frame = solid(material);
    addBox(frame, Vector3(-0.8f, -0.4f, -1.75f), Vector3(0.8f, 0.15f, -1.0f));
    addBox(frame, Vector3(-0.8f, -0.4f, -1.75f), Vector3(-0.68f, 0.3f, 0.6f));
    addBox(frame, Vector3(0.68f, -0.4f, -1.75f), Vector3(0.8f, 0.3f, 0.6f));
    const Ogre::Radian lean(0.35f);
    const Ogre::Quaternion back(lean, Vector3::UNIT_X);
    addPart(frame, canopyPillar(1.4f), Vector3(-0.55f, 0.15f, -1.7f), Ogre::Quaternion(-lean, Vector3::UNIT_Z) * back);
    addPart(frame, canopyPillar(1.4f), Vector3(0.55f, 0.15f, -1.7f), Ogre::Quaternion(lean, Vector3::UNIT_Z) * back);
    addBox(frame, Vector3(-0.15f, 1.4f, -1.3f), Vector3(0.15f, 1.47f, -1.2f));
    Geometry glow = solid(material + "Glow");
    addBox(glow, Vector3(-0.55f, 0.15f, -1.7f), Vector3(-0.3f, 0.16f, -1.55f));
    addBox(glow, Vector3(0.3f, 0.15f, -1.7f), Vector3(0.55f, 0.16f, -1.55f));
    return {frame, glow};
}

// A round canopy: a ring around the line of sight over a curved console.
Shape cockpitRound(const std::string& material)
{
    Geometry frame = solid(material);
    Geometry rim = solid("");
    addTorus(rim, 0.55f, 0.04f, 48, 8);
    addPart(frame, rim, Vector3(0, 0.5f, -2.0f), Ogre::Quaternion(Ogre::Degree(90), Vector3::UNIT_X));
    Geometry console = solid("");
    addCylinder(console, 0.8f, 0.7f, 0.5f, 24, true);
    addPart(frame, console, Vector3(0, -0.1f, -1.9f));
    Geometry glow = solid(material + "Glow");
    addAnnulus(glow, 0.3f, 0.6f, 0.0f, 24);
    Geometry screens = solid(material + "Glow");
    addPart(screens, glow, Vector3(0, 0.16f, -1.9f));
    return {frame, screens};
}

Shape sphere(const std::string& material)
{
    Geometry g = solid(material);
    addSphere(g, Vector3::ZERO, 1.0f, 24, 32);
    return {g};
}

Shape shield(const std::string& material)
{
    Geometry g = solid(material);
    addSphere(g, Vector3::ZERO, 1.0f, 16, 24);
    return {g};
}

// Three great circles: a wire globe of radius 1.
Shape nearRangeMarker(const std::string& material)
{
    Geometry g = lines(material);
    Geometry circle = lines(material);
    addCircle(circle, 1.0f, 64);
    addPart(g, circle, Vector3::ZERO);
    addPart(g, circle, Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(90), Vector3::UNIT_X));
    addPart(g, circle, Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(90), Vector3::UNIT_Z));
    return {g};
}

Shape cylinder(const std::string& material)
{
    Geometry g = solid(material);
    addCylinder(g, 0.5f, 0.5f, 1.0f, 32, true);
    return {g};
}

Shape cone(const std::string& material)
{
    Geometry g = solid(material);
    addCylinder(g, 0.5f, 0.0f, 1.0f, 32, true);
    return {g};
}

Shape ring(const std::string& material)
{
    Geometry g = solid(material);
    addAnnulus(g, 0.8f, 1.0f, 0.0f, 64);
    return {g};
}

Shape plane(const std::string& material)
{
    Geometry g = solid(material);
    addAnnulus(g, 0.0f, 0.5f, 0.0f, 4); // a square: four segments, turned to lie along the axes
    return {turned(g, Ogre::Quaternion(Ogre::Degree(45), Vector3::UNIT_Y))};
}

// The asteroid base's rock, about 220 units across: its docks lie 150 out from its centre and the platforms it
// builds start one and a half of its depths away, clear of it.
Shape asteroid(const std::string& material)
{
    constexpr float radius = 110.0f;
    Geometry g = solid(material);
    addSphere(g, Vector3::ZERO, radius, 20, 28, [](const Vector3& d) {
        float u = std::atan2(d.z, d.x) / (2 * pi) + 0.5f;
        float v = d.y * 0.5f + 0.5f;
        return 0.78f + 0.4f * fractalNoise(u, v, 3, 77) + 0.08f * d.x * d.x;
    });
    return {g};
}

// A hub with a habitat ring on four spokes, about 130 units across.
Shape stationHub(const std::string& material)
{
    Geometry g = solid(material);
    addCylinder(g, 18, 18, 80, 32, true);
    addTorus(g, 60, 6, 64, 12);
    addBox(g, Vector3(-58, -2.5f, -2.5f), Vector3(58, 2.5f, 2.5f));
    addBox(g, Vector3(-2.5f, -2.5f, -58), Vector3(2.5f, 2.5f, 58));
    Geometry lights = solid(material + "Glow");
    addCylinder(lights, 19, 19, 3, 32, false);
    return {g, lights};
}

// A gate ring 200 units across, standing upright and facing Z.
Shape gateRing(const std::string& material)
{
    Geometry g = solid(material);
    addTorus(g, 100, 10, 64, 16);
    Geometry glow = solid(material + "Glow");
    addTorus(glow, 88, 2, 64, 8);
    Ogre::Quaternion upright(Ogre::Degree(90), Vector3::UNIT_X);
    return {turned(g, upright), turned(glow, upright)};
}

// Flat markers of radius 1 in the XZ plane, drawn as lines.
Shape circleMarker(const std::string& material, const std::function<void(Geometry&)>& extra)
{
    Geometry g = lines(material);
    addCircle(g, 1.0f, 64);
    if (extra)
        extra(g);
    return {g};
}

void ticks(Geometry& g, float from, float to)
{
    for (int i = 0; i < 4; ++i) {
        float angle = i * pi / 2;
        Vector3 direction(std::cos(angle), 0, std::sin(angle));
        g.addLine(direction * from, direction * to);
    }
}

Shape radarPlane(const std::string& material)
{
    Geometry disc = solid(material);
    addAnnulus(disc, 0.0f, 1.0f, 0.0f, 64);
    Geometry rings = lines(material + "Lines");
    for (float radius : {0.25f, 0.5f, 0.75f, 1.0f})
        addCircle(rings, radius, 64);
    rings.addLine(Vector3(-1, 0, 0), Vector3(1, 0, 0));
    rings.addLine(Vector3(0, 0, -1), Vector3(0, 0, 1));
    return {disc, rings};
}

// Dashed grid lines every unit over 20 x 20 units in the XZ plane.
Shape dottedGrid(const std::string& material)
{
    Geometry g = lines(material);
    for (int line = -10; line <= 10; ++line) {
        for (float at = -10.0f; at < 10.0f; at += 0.5f) {
            g.addLine(Vector3(static_cast<float>(line), 0, at), Vector3(static_cast<float>(line), 0, at + 0.1f));
            g.addLine(Vector3(at, 0, static_cast<float>(line)), Vector3(at + 0.1f, 0, static_cast<float>(line)));
        }
    }
    return {g};
}

Shape axisLine(const std::string& material, const Vector3& axis)
{
    Geometry g = lines(material);
    g.addLine(Vector3::ZERO, axis);
    return {g};
}

Shape tacticalReference(const std::string& material)
{
    Geometry g = lines(material);
    for (const Vector3& axis : {Vector3::UNIT_X, Vector3::UNIT_Y, Vector3::NEGATIVE_UNIT_Z}) {
        g.addLine(Vector3::ZERO, axis);
        Vector3 side = axis.perpendicular() * 0.08f;
        g.addLine(axis, axis * 0.85f + side);
        g.addLine(axis, axis * 0.85f - side);
    }
    return {g};
}

// Three chevrons pointing towards -Z, into the dock.
Shape dockingArrows(const std::string& material)
{
    Geometry g = lines(material);
    for (int i = 0; i < 3; ++i) {
        float z = -static_cast<float>(i);
        g.addLine(Vector3(-0.5f, 0, z + 0.5f), Vector3(0, 0, z));
        g.addLine(Vector3(0.5f, 0, z + 0.5f), Vector3(0, 0, z));
    }
    return {g};
}

Shape wireCage(const std::string& material)
{
    Geometry g = lines(material);
    for (int i = 0; i <= 8; ++i) {
        float t = -1.0f + i * 0.25f;
        for (float s : {-1.0f, 1.0f}) {
            g.addLine(Vector3(t, s, -1), Vector3(t, s, 1));
            g.addLine(Vector3(-1, s, t), Vector3(1, s, t));
            g.addLine(Vector3(s, t, -1), Vector3(s, t, 1));
            g.addLine(Vector3(s, -1, t), Vector3(s, 1, t));
            g.addLine(Vector3(t, -1, s), Vector3(t, 1, s));
            g.addLine(Vector3(-1, t, s), Vector3(1, t, s));
        }
    }
    return {g};
}

Shape lightObject(const std::string& material)
{
    Geometry g = solid(material);
    addSphere(g, Vector3::ZERO, 1.0f, 4, 8);
    return {g};
}

// A standing figure 1.8 units tall, feet at the origin, for judging sizes.
Shape spaceMan(const std::string& material)
{
    Geometry g = solid(material);
    addBox(g, Vector3(-0.22f, 0.0f, -0.12f), Vector3(-0.04f, 0.85f, 0.12f));
    addBox(g, Vector3(0.04f, 0.0f, -0.12f), Vector3(0.22f, 0.85f, 0.12f));
    addBox(g, Vector3(-0.26f, 0.85f, -0.15f), Vector3(0.26f, 1.45f, 0.15f));
    addBox(g, Vector3(-0.4f, 0.8f, -0.08f), Vector3(-0.27f, 1.42f, 0.08f));
    addBox(g, Vector3(0.27f, 0.8f, -0.08f), Vector3(0.4f, 1.42f, 0.08f));
    addSphere(g, Vector3(0, 1.62f, 0), 0.16f, 8, 12);
    return {g};
}

// The hangar lift as it stands at rest: a cradle of two rails just under the hall's floor in the bay's well (centred
// on z 1.81), under a ship resting a little above the floor, a post up the well's side and an arm reaching over the
// ship from it.
Shape smallShipArm(const std::string& material)
{
    Geometry g = solid(material);
    for (const float x : {-5.0f, 3.0f})
        addBox(g, Vector3(x, -9, -10.19f), Vector3(x + 2, -7, 13.81f));
    addBox(g, Vector3(-5, -9, 0.81f), Vector3(20, -7, 2.81f));
    addBox(g, Vector3(16, -9, -2.19f), Vector3(20, 6, 5.81f));
    addBox(g, Vector3(4, 2, -0.19f), Vector3(16, 5, 3.81f));
    return {g};
}

// One flat panel, its face toward the side from which a, b, c, d run counter-clockwise; the texture repeats
// every 20 units.
void addPanel(Geometry& g, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d)
{
    const Vector3 normal = (b - a).crossProduct(d - a).normalisedCopy();
    const float u = (b - a).length() / 20.0f;
    const float v = (d - a).length() / 20.0f;
    const std::uint32_t first = g.addVertex(a, normal, Ogre::Vector2(0, v));
    g.addVertex(b, normal, Ogre::Vector2(u, v));
    g.addVertex(c, normal, Ogre::Vector2(u, 0));
    g.addVertex(d, normal, Ogre::Vector2(0, 0));
    g.addTriangle(first, first + 1, first + 2);
    g.addTriangle(first, first + 2, first + 3);
}

// A level rectangle facing up or down.
void addLevel(Geometry& g, float x0, float x1, float z0, float z1, float y, bool up)
{
    if (up)
        addPanel(g, Vector3(x0, y, z1), Vector3(x1, y, z1), Vector3(x1, y, z0), Vector3(x0, y, z0));
    else
        addPanel(g, Vector3(x0, y, z0), Vector3(x1, y, z0), Vector3(x1, y, z1), Vector3(x0, y, z1));
}

// A level rectangle's extent.
struct Footprint
{
    float x0, x1, z0, z1;
};

// A level rectangle with a rectangular hole, as four strips.
void addLevelAround(Geometry& g, const Footprint& outer, const Footprint& hole, float y, bool up)
{
    addLevel(g, outer.x0, outer.x1, outer.z0, hole.z0, y, up);
    addLevel(g, outer.x0, outer.x1, hole.z1, outer.z1, y, up);
    addLevel(g, outer.x0, hole.x0, hole.z0, hole.z1, y, up);
    addLevel(g, hole.x1, outer.x1, hole.z0, hole.z1, y, up);
}

// The four walls of a footprint from y0 to y1, facing in.
void addWallsFacingIn(Geometry& g, const Footprint& f, float y0, float y1)
{
    addPanel(g, Vector3(f.x0, y0, f.z1), Vector3(f.x0, y0, f.z0), Vector3(f.x0, y1, f.z0), Vector3(f.x0, y1, f.z1));
    addPanel(g, Vector3(f.x1, y0, f.z0), Vector3(f.x1, y0, f.z1), Vector3(f.x1, y1, f.z1), Vector3(f.x1, y1, f.z0));
    addPanel(g, Vector3(f.x0, y0, f.z0), Vector3(f.x1, y0, f.z0), Vector3(f.x1, y1, f.z0), Vector3(f.x0, y1, f.z0));
    addPanel(g, Vector3(f.x1, y0, f.z1), Vector3(f.x0, y0, f.z1), Vector3(f.x0, y1, f.z1), Vector3(f.x1, y1, f.z1));
}

// The hangar seen from inside: one hall with its floor at y -7 and its ceiling at 20, from x -70 to 160 and z -170
// to 100 (the walking camera's spots, the doors and the lights all stand in it). The bay at (0, 1.81) is a
// 44-unit square well through it: a pit down to -30 where the ship rests and a shaft up to 80 through which the
// lift brings ships in under the ceiling hatch. Rows of light strips hang under the ceiling.
Shape hangarInterior(const std::string& material)
{
    const float floor = -7.0f;
    const float ceiling = 20.0f;
    const Footprint hall{-70, 160, -170, 100};
    const Footprint bay{-22, 22, 1.81f - 22, 1.81f + 22};
    Geometry room = solid(material);
    addLevelAround(room, hall, bay, floor, true);
    addLevelAround(room, hall, bay, ceiling, false);
    addWallsFacingIn(room, hall, floor, ceiling);
    addWallsFacingIn(room, bay, -30.0f, floor);
    addLevel(room, bay.x0, bay.x1, bay.z0, bay.z1, -30.0f, true);
    addWallsFacingIn(room, bay, ceiling, 80.0f);
    Geometry lights = solid(material + "Glow");
    for (float x : {-45.0f, 45.0f, 90.0f, 135.0f})
        addBox(lights, Vector3(x - 3, ceiling - 1.5f, -150), Vector3(x + 3, ceiling - 0.5f, 80));
    return {room, lights};
}

// A hangar door: two leaves of one slab, split across the axis they slide along (a unit axis of the model), the
// right leaf on its positive side and the left on its negative, each on its own bone ("rightDoor", "leftDoor").
// Each leaf's middle carries a bone of its own ("rightDoorCenter", "leftDoorCenter"), which the door's collision
// boxes follow. A bright seam runs along each leaf's meeting edge.
SkinnedShape slidingDoor(const Vector3& halfSize, const Vector3& along)
{
    const float reach = halfSize.dotProduct(along);
    const Vector3 across = Vector3(1, 1, 1) - along;
    const Vector3 middle = along * (0.5f * reach);
    SkinnedShape door{{},
                      {},
                      {{"Root", -1},
                       {"rightDoor", 0},
                       {"leftDoor", 0},
                       {"rightDoorCenter", 1, middle},
                       {"leftDoorCenter", 2, -middle}}};
    const Vector3 seam = along * 0.4f + across * halfSize * 0.95f + Vector3(0, 0, halfSize.z * 0.1f);
    for (const float side : {1.0f, -1.0f}) {
        const int leafBone = side > 0 ? 1 : 2;
        Geometry leaf = solid("Generated/hangarDoor");
        addBox(leaf, side > 0 ? -halfSize * across : -halfSize, side > 0 ? halfSize : halfSize * across);
        Geometry edge = solid("Generated/hangarDoorSeam");
        const Vector3 edgeMiddle = along * (0.4f * side);
        addBox(edge, edgeMiddle - seam, edgeMiddle + seam);
        door.shape.push_back(leaf);
        door.boneOfGeometry.push_back(leafBone);
        door.shape.push_back(edge);
        door.boneOfGeometry.push_back(leafBone);
    }
    return door;
}

// The three hangar doors: the hatch over the bay's shaft (pitched flat by the hangar, its leaves part along the
// model's Y), the huge bay's gate and the walk-through door, both parting sideways.
std::vector<std::pair<std::string, SkinnedShape>> hangarDoorMeshes()
{
    return {{"hangarBayDoor.mesh", slidingDoor(Vector3(24, 24, 0.5f), Vector3::UNIT_Y)},
            {"hangarHugeDoor.mesh", slidingDoor(Vector3(32, 14, 0.6f), Vector3::UNIT_X)},
            {"hangarPropDoor.mesh", slidingDoor(Vector3(4, 4, 0.25f), Vector3::UNIT_X)}};
}

// ---- Textures ----------------------------------------------------------------------------------

Rgba grid(float u, float v)
{
    float fu = std::fmod(u * 8, 1.0f);
    float fv = std::fmod(v * 8, 1.0f);
    bool onLine = fu < 0.04f || fu > 0.96f || fv < 0.04f || fv > 0.96f;
    return onLine ? colour(0.55f, 0.8f, 1.0f) : colour(0.06f, 0.09f, 0.14f);
}

Rgba noise(float u, float v)
{
    float n = fractalNoise(u, v, 5, 11);
    return colour(n, n, n);
}

Rgba smokePuff(float u, float v)
{
    float dx = u - 0.5f, dy = v - 0.5f;
    float d = std::sqrt(dx * dx + dy * dy) * 2;
    float falloff = std::max(0.0f, 1 - d);
    float n = fractalNoise(u, v, 4, 5);
    return colour(1, 1, 1, falloff * falloff * (0.35f + 0.65f * n));
}

// The puff with its colour already weighted by its alpha, for additive fire.
Rgba firePuff(float u, float v)
{
    Rgba puff = smokePuff(u, v);
    return colour(puff.a, puff.a, puff.a, puff.a);
}

Rgba flare(float u, float v)
{
    float dx = u - 0.5f, dy = v - 0.5f;
    float d = std::sqrt(dx * dx + dy * dy) * 2;
    float glow = std::max(0.0f, 1 - d);
    float core = std::exp(-d * d * 40);
    float intensity = std::min(1.0f, glow * glow * 0.8f + core);
    return colour(intensity, intensity, intensity, intensity);
}

Rgba spark(float u, float v)
{
    float across = std::exp(-std::pow((v - 0.5f) * 10, 2.0f));
    float along = std::max(0.0f, 1 - std::abs(u - 0.5f) * 2);
    float i = across * along;
    return colour(i, i, i, i);
}

// Across a ribbon trail: bright in the middle, clear at both edges. A trail lays u across its width and keeps v
// for the way along it (where it stays at 0), so the band runs along v.
Rgba ribbon(float u, float)
{
    float i = std::exp(-std::pow((u - 0.5f) * 4.5f, 2.0f));
    return colour(i, i, i, i);
}

Rgba pingRing(float u, float v)
{
    float dx = u - 0.5f, dy = v - 0.5f;
    float d = std::sqrt(dx * dx + dy * dy) * 2;
    float i = std::exp(-std::pow((d - 0.85f) * 14, 2.0f));
    return colour(i, i, i, i);
}

// Four corner brackets around a target.
Rgba targetBracket(float u, float v)
{
    float du = std::min(u, 1 - u);
    float dv = std::min(v, 1 - v);
    bool edge = du < 0.06f || dv < 0.06f;
    bool nearCorner = du < 0.3f && dv < 0.3f;
    float i = edge && nearCorner ? 1.0f : 0.0f;
    return colour(i, i, i, i);
}

// The flight HUD's images in one square: the locked-target bracket (top left), the off-screen arrow
// pointing down (top right), which the HUD turns toward the target from there, the aim-lead ring (bottom left) and the
// hit glow of the damage images (bottom right). zlGUI_hud.imageset names the four quarters.
Rgba hudImages(float u, float v)
{
    const float qu = std::fmod(u * 2, 1.0f);
    const float qv = std::fmod(v * 2, 1.0f);
    const bool right = u >= 0.5f;
    const bool bottom = v >= 0.5f;
    if (!right && !bottom) {
        Rgba bracket = targetBracket(qu, qv);
        return colour(0.35f * bracket.a, bracket.a, 0.45f * bracket.a, bracket.a);
    }
    if (right && !bottom) {
        // A chevron: inside the triangle whose tip is at the bottom centre, outside a smaller one above it.
        const float up = 1 - qv;
        const float half = 0.45f * up;
        const bool outer = std::abs(qu - 0.5f) < half && up > 0.1f && up < 0.9f;
        const bool inner = std::abs(qu - 0.5f) < 0.45f * (up - 0.35f) && up > 0.45f;
        const float i = outer && !inner ? 1.0f : 0.0f;
        return colour(1, 0.75f * i, 0.2f * i, i);
    }
    const float dx = qu - 0.5f;
    const float dy = qv - 0.5f;
    const float d = std::sqrt(dx * dx + dy * dy) * 2;
    if (!right) {
        const float ring = std::exp(-std::pow((d - 0.7f) * 12, 2.0f));
        const float cross = (std::abs(dx) < 0.03f || std::abs(dy) < 0.03f) && d < 0.35f ? 1.0f : 0.0f;
        const float i = std::max(ring, cross);
        return colour(0.3f * i, i, 1.0f * i, i);
    }
    const float glow = std::max(0.0f, 1 - std::abs(dy) * 2.2f) * std::max(0.0f, 1 - std::abs(dx) * 2.0f);
    return colour(1, 0.15f, 0.05f, glow * glow);
}

// The sight frame around the screen centre: two arcs left and right of the crosshair and a tick above and below
// it, faint so that it frames the view without hiding it. The HUD sways it with the ship's turns.
Rgba hudCentreFrame(float u, float v)
{
    const float dx = u - 0.5f;
    const float dy = v - 0.5f;
    const float d = std::sqrt(dx * dx + dy * dy) * 2;
    const bool sideArc = std::abs(dy) < 0.65f * std::abs(dx);
    const float arc = sideArc ? std::exp(-std::pow((d - 0.82f) * 60, 2.0f)) : 0.0f;
    const bool tick = std::abs(dx) < 0.006f && d > 0.74f && d < 0.9f;
    const float i = std::max(arc, tick ? 1.0f : 0.0f);
    return colour(0.3f, 0.85f, 1.0f, 0.6f * i);
}

// The flight HUD's damage-direction images side by side: the hull's red hit glow (left) and the shield's blue one
// (right); each damage imageset names one half.
Rgba hudDamage(float u, float v)
{
    const float dx = std::fmod(u * 2, 1.0f) - 0.5f;
    const float dy = v - 0.5f;
    const float glow = std::max(0.0f, 1 - std::abs(dy) * 2.2f) * std::max(0.0f, 1 - std::abs(dx) * 2.0f);
    if (u < 0.5f)
        return colour(1, 0.15f, 0.05f, glow * glow);
    return colour(0.25f, 0.65f, 1, glow * glow);
}

// The flight HUD's orientation bar, which turns with the ship's roll: a thin bright line across with a
// short tick down at its middle and at each end, on clear.
Rgba orientationBar(float u, float v)
{
    const bool line = std::abs(v - 0.35f) < 0.08f && u > 0.02f && u < 0.98f;
    const bool tick = v > 0.35f && v < 0.9f && (std::abs(u - 0.5f) < 0.012f || u < 0.025f || u > 0.975f);
    const float i = line || tick ? 1.0f : 0.0f;
    return colour(0.55f, 0.95f, 1.0f, 0.85f * i);
}

// The frame of the flight HUD's ship-control panel: a dark, see-through plate with a thin cyan rim whose
// corners are cut off, stretched over the panel.
Rgba hudControlsFrame(float u, float v)
{
    const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
    const float corner = std::min(u, 1 - u) + std::min(v, 1 - v);
    if (corner < 0.12f)
        return colour(0, 0, 0, 0);
    if (edge < 0.04f || corner < 0.16f)
        return colour(0.3f, 0.85f, 1.0f, 0.9f);
    return colour(0.04f, 0.09f, 0.14f, 0.55f);
}

// Radar blips: white shapes on clear, tinted by each blip's colour. A soft round dot (missiles and
// drones), a chevron pointing up (fighters and gunships), a diamond (corvettes and frigates), a long
// hull with a bridge (capital ships) and the open ring with corner ticks that marks the target.
Rgba radarDot(float u, float v)
{
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
    const float a = std::clamp((0.8f - d) * 6, 0.0f, 1.0f);
    return colour(1, 1, 1, a);
}

Rgba radarChevron(float u, float v)
{
    const float x = std::abs(u - 0.5f);
    const bool outer = v > 0.15f && v < 0.85f && x < 0.5f * (v - 0.15f) / 0.7f * 0.8f;
    const bool notch = v > 0.6f && x < 0.4f * (v - 0.6f) / 0.25f * 0.5f;
    return colour(1, 1, 1, outer && !notch ? 1.0f : 0.0f);
}

Rgba radarDiamond(float u, float v)
{
    const float d = std::abs(u - 0.5f) + std::abs(v - 0.5f);
    const float a = d < 0.42f ? 1.0f : 0.0f;
    const float core = d < 0.18f ? 0.55f : 1.0f;
    return colour(core, core, core, a);
}

Rgba radarCapital(float u, float v)
{
    const bool hull = std::abs(u - 0.5f) < 0.16f && v > 0.1f && v < 0.9f;
    const bool bridge = std::abs(u - 0.5f) < 0.32f && v > 0.55f && v < 0.72f;
    return colour(1, 1, 1, hull || bridge ? 1.0f : 0.0f);
}

// The player's own marker on the map: a triangle pointing down at the ship it stands above, so that it never
// reads as a second ship's chevron.
Rgba radarPointer(float u, float v)
{
    const float x = std::abs(u - 0.5f);
    const bool inside = v > 0.2f && v < 0.8f && x < 0.42f * (0.8f - v) / 0.6f;
    return colour(1, 1, 1, inside ? 1.0f : 0.0f);
}

Rgba radarTarget(float u, float v)
{
    const float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
    const float ring = std::abs(d - 0.8f) < 0.07f ? 1.0f : 0.0f;
    const bool tick = (std::abs(u - 0.5f) < 0.04f || std::abs(v - 0.5f) < 0.04f) && d > 0.8f && d < 1.0f;
    return colour(1, 1, 1, std::max(ring, tick ? 1.0f : 0.0f));
}

Rgba hullPlates(float u, float v)
{
    float fu = std::fmod(u * 4, 1.0f);
    float fv = std::fmod(v * 8 + (std::fmod(std::floor(u * 4), 2.0f) * 0.5f), 1.0f);
    float seam = (fu < 0.015f || fv < 0.03f) ? 0.55f : 1.0f;
    float n = 0.85f + 0.15f * fractalNoise(u, v, 5, 3);
    float tone = 0.62f * seam * n;
    return colour(tone, tone * 1.02f, tone * 1.08f);
}

Rgba rock(float u, float v)
{
    float n = fractalNoise(u, v, 5, 21);
    float crater = valueNoise(u * 16, v * 16, 16, 9) > 0.8f ? 0.75f : 1.0f;
    float t = (0.3f + 0.5f * n) * crater;
    return colour(t * 1.05f, t * 0.95f, t * 0.85f);
}

// The direction of a texel of a cube map's face (faces in the order +X, -X, +Y, -Y, +Z, -Z, u to the right
// and v down the image, as the graphics card reads a cube map).
std::array<float, 3> cubeFaceDirection(int face, float u, float v)
{
    const float a = 2 * u - 1;
    const float b = 2 * v - 1;
    const std::array<std::array<float, 3>, 6> directions{
        {{1, -b, -a}, {-1, -b, a}, {a, 1, b}, {a, -1, -b}, {a, -b, 1}, {-a, -b, -1}}};
    const std::array<float, 3>& d = directions[static_cast<std::size_t>(face)];
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return {d[0] / length, d[1] / length, d[2] / length};
}

// One face of a star box: scattered stars over a faint cloud of the given tint. The cloud is drawn from the
// direction each texel stands for, so that it runs on unbroken from one face to the next.
std::function<Rgba(float, float)> starField(int face, std::uint32_t seed, float r, float g, float b)
{
    return [=](float u, float v) {
        const std::array<float, 3> d = cubeFaceDirection(face, u, v);
        float cloud = std::pow(fractalNoise3(d[0], d[1], d[2], 5, seed), 2.0f) * 0.45f;
        std::uint32_t x = static_cast<std::uint32_t>(u * 512);
        std::uint32_t y = static_cast<std::uint32_t>(v * 512);
        std::uint32_t faceSeed = seed + static_cast<std::uint32_t>(face) * 17;
        float star = hash01(x, y, faceSeed) > 0.9975f ? 0.5f + 0.5f * hash01(y, x, faceSeed + 1) : 0.0f;
        return colour(cloud * r + star, cloud * g + star, cloud * b + star);
    };
}

// A sky box's six images, named as the engine looks them up for each face of its cube map.
std::vector<Asset> skyBox(const std::string& name, std::uint32_t seed, float r, float g, float b)
{
    const char* suffixes[] = {"_rt", "_lf", "_up", "_dn", "_fr", "_bk"};
    std::vector<Asset> faces;
    faces.reserve(std::size(suffixes));
    for (int i = 0; i < 6; ++i)
        faces.push_back({name + suffixes[i] + ".png", texture(512, starField(i, seed, r, g, b))});
    return faces;
}

// ---- Sounds ------------------------------------------------------------------------------------

float envelope(double t, double attack, double decay)
{
    return static_cast<float>(std::min(1.0, t / attack) * std::exp(-t / decay));
}

float whiteNoise(double t)
{
    return hash01(static_cast<std::uint32_t>(t * sampleRate), 3, 99) * 2 - 1;
}

Samples selectBlip()
{
    return synthesise(0.09, [](double t) {
        return 0.5f * envelope(t, 0.004, 0.03) * static_cast<float>(std::sin(2 * pi * 1320 * t));
    });
}

Samples laserShot()
{
    return synthesise(0.3, [](double t) {
        // The pitch falls from 2000 Hz towards 200 Hz; the phase is its integral.
        double phase = 2 * pi * (200 * t + 1800 * (1 - std::exp(-t * 8)) / 8);
        return 0.45f * envelope(t, 0.003, 0.09) * static_cast<float>(std::sin(phase));
    });
}

Samples explosion()
{
    float low = 0.0f;
    return synthesise(1.4, [low](double t) mutable {
        low += (whiteNoise(t) - low) * 0.08f; // a rumble: noise through a one-pole low-pass
        return 1.6f * envelope(t, 0.01, 0.35) * low;
    });
}

// Two seconds that loop seamlessly: every partial completes whole cycles.
Samples engineLoop()
{
    return synthesise(2.0, [](double t) {
        double wobble = 1 + 0.15 * std::sin(2 * pi * 2 * t);
        double hum =
            std::sin(2 * pi * 55 * t) * 0.5 + std::sin(2 * pi * 110 * t) * 0.25 + std::sin(2 * pi * 165 * t) * 0.1;
        return static_cast<float>(0.5 * hum * wobble);
    });
}

// A slow pad on a minor chord, sixteen seconds that loop seamlessly.
Samples ambientMusic()
{
    return synthesise(16.0, [](double t) {
        const double notes[] = {110.0, 130.8125, 164.8125, 220.0};
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            double swell = 0.5 + 0.5 * std::sin(2 * pi * (t / 8.0 + i * 0.25));
            sum += swell * std::sin(2 * pi * notes[i] * t);
        }
        return static_cast<float>(0.18 * sum);
    });
}

// ---- The table ---------------------------------------------------------------------------------

std::vector<Asset> assets()
{
    std::vector<Asset> list = {
        {"unitCube.mesh", mesh(unitCube)},
        {"shipBox.mesh", mesh(shipBox)},
        {"sphere.mesh", mesh(sphere)},
        {"shield.mesh", mesh(shield)},
        {"nearRangeMarker.mesh", mesh(nearRangeMarker)},
        {"cylinder.mesh", mesh(cylinder)},
        {"cockpit001.mesh", mesh(cockpitFramed)},
        {"cockpit002.mesh", mesh(cockpitRound)},
        {"cone.mesh", mesh(cone)},
        {"ring.mesh", mesh(ring)},
        {"plane.mesh", mesh(plane)},
        {"asteroid.mesh", mesh(asteroid)},
        {"stationHub.mesh", mesh(stationHub)},
        {"gateRing.mesh", mesh(gateRing)},
        {"unitCircle.mesh", mesh([](const std::string& m) { return circleMarker(m, nullptr); })},
        {"unitGoToCircle.mesh", mesh([](const std::string& m) {
             return circleMarker(m, [](Geometry& g) {
                 addCircle(g, 0.3f, 32);
                 ticks(g, 0.3f, 0.7f);
             });
         })},
        {"unitNavCircle.mesh",
         mesh([](const std::string& m) { return circleMarker(m, [](Geometry& g) { ticks(g, 1.0f, 1.3f); }); })},
        {"unitCircleDot.mesh", mesh([](const std::string& m) {
             return circleMarker(m, [](Geometry& g) {
                 g.addLine(Vector3(-0.1f, 0, 0), Vector3(0.1f, 0, 0));
                 g.addLine(Vector3(0, 0, -0.1f), Vector3(0, 0, 0.1f));
             });
         })},
        {"unitArrowCircle.mesh", mesh([](const std::string& m) {
             return circleMarker(m, [](Geometry& g) {
                 g.addLine(Vector3(1, 0, 0), Vector3(0.85f, 0, 0.2f));
                 g.addLine(Vector3(1, 0, 0), Vector3(1.15f, 0, 0.2f));
             });
         })},
        {"unitMarkerCircle.mesh", mesh([](const std::string& m) {
             return circleMarker(m, [](Geometry& g) {
                 ticks(g, 0.7f, 1.0f);
                 g.addLine(Vector3::ZERO, Vector3::UNIT_Y);
             });
         })},
        {"unitGravCircle.mesh", mesh([](const std::string& m) {
             Geometry g = lines(m);
             addCircle(g, 1.0f, 96, true);
             return Shape{g};
         })},
        {"unitCircleHold.mesh", mesh([](const std::string& m) {
             return circleMarker(m, [](Geometry& g) {
                 addCircle(g, 0.85f, 64);
                 ticks(g, 0.85f, 1.0f);
             });
         })},
        {"radarPlane.mesh", mesh(radarPlane)},
        {"dottedGrid.mesh", mesh(dottedGrid)},
        {"tacticalReference.mesh", mesh(tacticalReference)},
        {"LineX.mesh", mesh([](const std::string& m) { return axisLine(m, Vector3::UNIT_X); })},
        {"LineY.mesh", mesh([](const std::string& m) { return axisLine(m, Vector3::UNIT_Y); })},
        {"LineZ.mesh", mesh([](const std::string& m) { return axisLine(m, Vector3::UNIT_Z); })},
        {"dockingArrows.mesh", mesh(dockingArrows)},
        {"wireCage.mesh", mesh(wireCage)},
        {"lightObject.mesh", mesh(lightObject)},
        {"spaceMan00.mesh", mesh(spaceMan)},
        {"smallShipArm.mesh", mesh(smallShipArm)},
        {"hangarInterior.mesh", mesh(hangarInterior)},

        {"white.png", texture(16, [](float, float) { return colour(1, 1, 1); })},
        {"Black.png", texture(16, [](float, float) { return colour(0, 0, 0); })},
        {"black.png", texture(16, [](float, float) { return colour(0, 0, 0); })},
        {"orange.png", texture(16, [](float, float) { return colour(1, 0.5f, 0); })},
        {"grid.png", texture(256, grid)},
        {"noise.png", texture(256, noise)},
        {"smoke.png", texture(128, smokePuff)},
        {"fire.png", texture(128, firePuff)},
        {"flare.png", texture(128, flare)},
        {"spark.png", texture(64, spark)},
        {"hudImages.png", texture(128, hudImages)},
        {"hudControls.png", texture(64, hudControlsFrame)},
        {"hudCentre.png", texture(256, hudCentreFrame)},
        {"hudDamage.png", texture(128, hudDamage)},
        {"orientationBar.png", texture(256, orientationBar)},
        {"abilityIcons.png", texture(256, abilityIcons)},
        {"ribbon.png", texture(64, ribbon)},
        {"pingRing.png", texture(128, pingRing)},
        {"targetBracket.png", texture(64, targetBracket)},
        {"radarDot.png", texture(32, radarDot)},
        {"radarChevron.png", texture(32, radarChevron)},
        {"radarDiamond.png", texture(32, radarDiamond)},
        {"radarCapital.png", texture(32, radarCapital)},
        {"radarTarget.png", texture(64, radarTarget)},
        {"radarPointer.png", texture(32, radarPointer)},
        {"hull.png", texture(256, hullPlates)},
        {"rock.png", texture(256, rock)},
        {"beam.png", texture(64, beamCore)},
        {"engineStreak.png", texture(64, engineStreak)},

        {"selectCommon00.wav", wav(selectBlip)},
        {"laserShot00.wav", wav(laserShot)},
        {"explosion00.wav", wav(explosion)},
        {"engineLoop00.ogg", ogg(engineLoop)},
        {"ambientMusic00.ogg", ogg(ambientMusic)},
    };
    for (const auto& faces : {skyBox("stars", 1000, 0.35f, 0.5f, 1.0f), skyBox("mapSky", 2000, 0.5f, 0.3f, 0.8f),
                              skyBox("hangarSky", 3000, 0.3f, 0.35f, 0.4f)})
        list.insert(list.end(), faces.begin(), faces.end());
    list.push_back({"dustMote.png", texture(64, dustMote)});
    for (const auto& [fileName, pixel] : tacticalIconImages())
        list.push_back({fileName, texture(64, pixel)});
    for (const auto& meshes :
         {sectorObjectMeshes(), stationMeshes(), mineMeshes(), projectileMeshes(), missileMeshes(), shipMeshes()})
        for (const auto& [fileName, shape] : meshes)
            list.push_back({fileName, [shape = shape](const std::string& folder, const std::string& name) {
                                writeMesh(shape, name, folder);
                            }});
    for (const auto& meshes : {turretMeshes(), hangarDoorMeshes()})
        for (const auto& [fileName, skinned] : meshes)
            list.push_back({fileName, [skinned = skinned](const std::string& folder, const std::string& name) {
                                writeSkinnedMesh(skinned, name, folder);
                            }});
    for (const auto& [fileName, samples] : firingSounds())
        list.push_back({fileName, [samples = samples](const std::string& folder, const std::string& name) {
                            writeWav(folder + "/" + name, samples);
                        }});
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: artgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);

    // A window-less engine is enough to build meshes and encode images.
    Ogre::LogManager logs;
    logs.createLog((std::filesystem::path(folder) / "artgen.log").string(), true, false, true);
    Ogre::Root root("", "", "");
    root.loadPlugin("/usr/lib/x86_64-linux-gnu/OGRE/Codec_STBI");
    Ogre::DefaultHardwareBufferManager buffers;
    Ogre::MaterialManager::getSingleton().initialise();

    const std::vector<Asset> list = assets();
    for (const Asset& asset : list) {
        try {
            asset.make(folder, asset.fileName);
        } catch (const std::exception& error) {
            std::cerr << "artgen: " << asset.fileName << ": " << error.what() << "\n";
            return 1;
        }
    }
    std::cout << "artgen: wrote " << list.size() << " assets to " << folder << "\n";
    return 0;
}
