/*
 * Models asteroids, wreckage and a jump gate from the shape helpers, and computes the colour of a
 * dust sprite at a point. A part that must be turned or moved is built in a Geometry of its own,
 * and addPart then merges it into the sub-mesh that holds its material. Glowing pieces go into a
 * second Geometry, because a sub-mesh has one material. sectorObjectMeshes() runs the builders and
 * pairs their shapes with file names.
 */
#include "SectorObjectMeshes.h"

#include <OGRE/OgreQuaternion.h>

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

using Ogre::Vector3;

const float sectorPi = 3.14159265359f;

// A lumpy rock of about the radius; the seed gives each size its own outline, and bigger rocks get more
// detail.
Geometry rock(const std::string& material, float radius, std::uint32_t seed, int detail)
{
    Geometry g = solid(material);
    // Detail 0 gives 10 rings by 14 segments, detail 3 gives 22 by 32. With a noise value of 0.5,
    // a rock of radius 10 reaches 9.45 at its equator and about 8.3 at its poles.
    addSphere(g, Vector3::ZERO, radius, 10 + 4 * detail, 14 + 6 * detail, [radius, seed, detail](const Vector3& d) {
        // Maps the direction into a 0 to 1 square. u jumps from 1 back to 0 on the -X side, so the
        // outline closes there only if the noise repeats across u.
        const float u = std::atan2(d.z, d.x) / (2 * sectorPi) + 0.5f;
        const float v = d.y * 0.5f + 0.5f;
        const float lumps = fractalNoise(u, v, 2 + detail, seed);
        // Flattened a little along Y, so no two sizes look like scaled copies.
        return radius * (0.72f + 0.45f * lumps) * (1 - 0.12f * d.y * d.y);
    });
    return g;
}

Shape asteroidOfSize(const std::string& name, float radius, std::uint32_t seed, int detail)
{
    return {rock("Generated/" + name, radius, seed, detail)};
}

// A medium rock with glowing crystals breaking through its surface.
Shape oreRock()
{
    Geometry stone = rock("Generated/asteroidOre", 10, 311, 2);
    Geometry crystals = solid("Generated/asteroidOreGlow");
    const Vector3 directions[] = {{1, 0.3f, 0.2f}, {-0.6f, 0.8f, 0.1f}, {0.1f, -0.7f, 0.9f}, {-0.4f, -0.2f, -1}};
    for (const Vector3& direction : directions) {
        Geometry crystal = solid("Generated/asteroidOreGlow");
        addCylinder(crystal, 1.6f, 0.0f, 6.0f, 5, true);
        const Vector3 out = direction.normalisedCopy();
        // The cone spans 5.5 to 11.5 from the rock's centre, which buries its base and shows its
        // tip. The offset needs a unit vector for that.
        addPart(crystals, crystal, out * 8.5f, Vector3::UNIT_Y.getRotationTo(out));
    }
    return {stone, crystals};
}

// A bent hull plate with ribs, about 12 units long.
Shape debrisPlate()
{
    Geometry g = solid("Generated/debrisPlate");
    const Ogre::Quaternion bend(Ogre::Degree(18), Vector3::UNIT_Z);
    Geometry half = solid("Generated/debrisPlate");
    addBox(half, Vector3(0, -0.3f, -3), Vector3(6, 0.3f, 3));
    addPart(g, half, Vector3::ZERO);
    // The bend acts first, then the half turn: the far end goes from (6, 0) to (5.7, 1.85) in X
    // and Y, then to (-5.7, 1.85). In the other order this half would droop.
    addPart(g, half, Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(180), Vector3::UNIT_Y) * bend);
    for (float z : {-2.0f, 0.0f, 2.0f}) {
        Geometry rib = solid("Generated/debrisPlate");
        addBox(rib, Vector3(-5, -1, -0.25f), Vector3(5, 0, 0.25f));
        addPart(g, rib, Vector3(0, 0, z));
    }
    return {g};
}

// A broken cylinder of hull with torn ends and a frame ring, about 40 units long.
Shape debrisHull()
{
    Geometry g = solid("Generated/debrisHull");
    Geometry body = solid("Generated/debrisHull");
    addCylinder(body, 8, 7, 32, 12, false);
    addPart(g, body, Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(90), Vector3::UNIT_X));
    Geometry frame = solid("Generated/debrisHull");
    addTorus(frame, 8.5f, 1.0f, 12, 6);
    addPart(g, frame, Vector3(0, 0, 6), Ogre::Quaternion(Ogre::Degree(90), Vector3::UNIT_X));
    for (int i = 0; i < 5; ++i) {
        Geometry shard = solid("Generated/debrisHull");
        addBox(shard, Vector3(-1, -0.3f, 0), Vector3(1, 0.3f, 3.0f + static_cast<float>(i % 3)));
        const float angle = static_cast<float>(i) * 72.0f;
        const Ogre::Quaternion around(Ogre::Degree(angle), Vector3::UNIT_Z);
        // Before around is applied, X points away from the axis, so the 25 degrees lean the shard
        // outwards from the +Z rim.
        addPart(g, shard, around * Vector3(7.5f, 0, 16), around * Ogre::Quaternion(Ogre::Degree(25), Vector3::UNIT_Y));
    }
    return {g};
}

// A wreck section: a boxy hull with a broken-off engine and a snapped spar, about 30 units long.
Shape debrisWreck()
{
    Geometry g = solid("Generated/debrisWreck");
    addBox(g, Vector3(-5, -3, -12), Vector3(5, 3, 10));
    Geometry engine = solid("Generated/debrisWreck");
    addCylinder(engine, 2.5f, 3.5f, 6, 10, true);
    addPart(g, engine, Vector3(3, -1, 13), Ogre::Quaternion(Ogre::Degree(100), Vector3::UNIT_X));
    Geometry spar = solid("Generated/debrisWreck");
    addBox(spar, Vector3(0, -0.6f, -0.6f), Vector3(9, 0.6f, 0.6f));
    addPart(g, spar, Vector3(5, 2, -4), Ogre::Quaternion(Ogre::Degree(-20), Vector3::UNIT_Y));
    Geometry embers = solid("Generated/debrisWreckGlow");
    addSphere(embers, Vector3(3, -1, 14.5f), 1.2f, 6, 8);
    return {g, embers};
}

// A jump gate facing Z: a ring 60 units across (its volume fits inside), four pylons and a glowing rim.
Shape jumpGate()
{
    const Ogre::Quaternion upright(Ogre::Degree(90), Vector3::UNIT_X);
    Geometry g = solid("Generated/jumpGate");
    Geometry ring = solid("Generated/jumpGate");
    addTorus(ring, 30, 3.5f, 48, 12);
    addPart(g, ring, Vector3::ZERO, upright);
    for (int i = 0; i < 4; ++i) {
        const Ogre::Quaternion around(Ogre::Degree(45.0f + 90.0f * static_cast<float>(i)), Vector3::UNIT_Z);
        Geometry pylon = solid("Generated/jumpGate");
        addBox(pylon, Vector3(31, -2.5f, -4), Vector3(42, 2.5f, 4));
        addPart(g, pylon, Vector3::ZERO, around);
        Geometry tip = solid("Generated/jumpGate");
        addCylinder(tip, 2.5f, 0.0f, 6, 8, true);
        // The pylon box already lies 31 to 42 out, so turning it is enough; this cone is built
        // around its own centre, so its offset must be turned too. It then runs from 42 to 48.
        addPart(g, tip, around * Vector3(45, 0, 0), around * Ogre::Quaternion(Ogre::Degree(-90), Vector3::UNIT_Z));
    }
    Geometry glow = solid("Generated/jumpGateGlow");
    Geometry rim = solid("Generated/jumpGateGlow");
    // 26.5 is the ring's inner edge (30 - 3.5), so half of the rim's tube is sunk in the ring.
    addTorus(rim, 26.5f, 0.8f, 48, 6);
    addPart(glow, rim, Vector3::ZERO, upright);
    return {g, glow};
}

} // namespace

std::vector<std::pair<std::string, Shape>> sectorObjectMeshes()
{
    return {
        {"asteroidSmall.mesh", asteroidOfSize("asteroidSmall", 4, 101, 0)},
        {"asteroidMedium.mesh", asteroidOfSize("asteroidMedium", 10, 202, 1)},
        {"asteroidLarge.mesh", asteroidOfSize("asteroidLarge", 25, 303, 2)},
        {"asteroidHuge.mesh", asteroidOfSize("asteroidHuge", 60, 404, 3)},
        {"asteroidOre.mesh", oreRock()},
        {"debrisPlate.mesh", debrisPlate()},
        {"debrisHull.mesh", debrisHull()},
        {"debrisWreck.mesh", debrisWreck()},
        {"jumpGate.mesh", jumpGate()},
    };
}

Rgba dustMote(float u, float v)
{
    const float dx = u - 0.5f;
    const float dy = v - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy) * 2;
    // r is 1 at the middle of each edge and about 1.41 in the corners, which the clamp makes fully
    // transparent. Halfway out falloff is 0.5, so alpha is 0.25 before the grain.
    const float falloff = std::clamp(1 - r, 0.0f, 1.0f);
    const float grain = 0.75f + 0.25f * fractalNoise(u, v, 3, 909);
    return Rgba{1, 1, 1, falloff * falloff * grain};
}

} // namespace artgen
