#include "TurretArt.h"

using Ogre::Quaternion;
using Ogre::Vector3;

namespace artgen {

namespace {

const char* const hullMaterial = "Generated/turret";
const char* const darkMaterial = "Generated/turretDark";
const char* const glowMaterial = "Generated/turretGlow";

// Cylinders and cones are built along +Y; these lay them along the guns.
const Quaternion towardsBack(Ogre::Degree(90), Vector3::UNIT_X);
const Quaternion towardsFront(Ogre::Degree(-90), Vector3::UNIT_X);

// The pieces are drawn about a unit across; the models are made to fill the turret rings of the hulls.
constexpr float modelScale = 2.4f;

constexpr int rootBone = 0;
constexpr int pitchBone = 1;

// The pieces of one turret model: base and head (with its glow) follow their bones; muzzles are bones only.
struct TurretBuilder
{
    Geometry base = solid(hullMaterial);
    Geometry baseTrim = solid(darkMaterial);
    Geometry head = solid(hullMaterial);
    Geometry barrels = solid(darkMaterial);
    Geometry glow = solid(glowMaterial);
    Vector3 trunnion;
    std::vector<BoneLayout> muzzles;

    // A round base ring of the radius and height, with a dark collar where the head turns on it.
    TurretBuilder(float radius, float height, float trunnionHeight) : trunnion(0, trunnionHeight, 0)
    {
        Geometry ring = solid(hullMaterial);
        addCylinder(ring, radius, radius * 0.85f, height, 20, true);
        addPart(base, ring, Vector3(0, height / 2, 0));
        Geometry collar = solid(darkMaterial);
        addCylinder(collar, radius * 0.6f, radius * 0.55f, height * 0.4f, 16, true);
        addPart(baseTrim, collar, Vector3(0, height * 1.2f, 0));
    }

    // A barrel of the radius from its breech at (x, y, z0) forward to z0 - length, with a muzzle bone at its end
    // when named.
    void barrel(float x, float y, float z0, float radius, float length, const std::string& muzzle = "")
    {
        Geometry tube = solid(darkMaterial);
        addCylinder(tube, radius, radius * 0.85f, length, 12, true);
        addPart(barrels, tube, Vector3(x, y, z0 - length / 2), towardsFront);
        if (!muzzle.empty())
            muzzles.push_back({muzzle, pitchBone, Vector3(x, y, z0 - length) - trunnion});
    }

    SkinnedShape build() const
    {
        std::vector<BoneLayout> bones{{"Root", -1, Vector3::ZERO}, {"Turret", rootBone, trunnion}};
        bones.insert(bones.end(), muzzles.begin(), muzzles.end());
        for (BoneLayout& bone : bones)
            bone.position *= modelScale;
        SkinnedShape skinned{{}, {}, bones};
        const std::pair<const Geometry*, int> parts[] = {
            {&base, rootBone}, {&baseTrim, rootBone}, {&head, pitchBone}, {&barrels, pitchBone}, {&glow, pitchBone}};
        // An empty geometry would make no sub-mesh and shift the bone of every later one.
        for (const auto& [geometry, bone] : parts) {
            if (geometry->positions.empty())
                continue;
            skinned.shape.push_back(*geometry);
            for (Vector3& position : skinned.shape.back().positions)
                position *= modelScale;
            skinned.boneOfGeometry.push_back(bone);
        }
        return skinned;
    }
};

// Twin fast guns on a compact block.
SkinnedShape pulseTurret()
{
    TurretBuilder t(0.75f, 0.35f, 0.6f);
    addBox(t.head, Vector3(-0.45f, 0.35f, -0.45f), Vector3(0.45f, 0.85f, 0.4f));
    addBox(t.head, Vector3(-0.3f, 0.85f, -0.3f), Vector3(0.3f, 0.95f, 0.2f));
    t.barrel(0.28f, 0.6f, -0.4f, 0.08f, 1.0f, "barrelL");
    t.barrel(-0.28f, 0.6f, -0.4f, 0.08f, 1.0f, "barrelR");
    return t.build();
}

// One long rail between two guide plates.
SkinnedShape lanceTurret()
{
    TurretBuilder t(0.7f, 0.3f, 0.55f);
    addBox(t.head, Vector3(-0.35f, 0.3f, -0.3f), Vector3(0.35f, 0.8f, 0.55f));
    addBox(t.head, Vector3(0.12f, 0.45f, -1.6f), Vector3(0.2f, 0.7f, -0.3f));
    addBox(t.head, Vector3(-0.2f, 0.45f, -1.6f), Vector3(-0.12f, 0.7f, -0.3f));
    t.barrel(0, 0.57f, -0.3f, 0.06f, 1.4f, "muzzle");
    addSphere(t.glow, Vector3(0, 0.57f, -1.55f), 0.07f, 4, 8);
    return t.build();
}

// A dome with a tapered emitter and a glowing lens.
SkinnedShape beamTurret()
{
    TurretBuilder t(0.8f, 0.3f, 0.6f);
    addSphere(t.head, Vector3(0, 0.6f, 0), 0.5f, 8, 16);
    Geometry emitter = solid(darkMaterial);
    addCylinder(emitter, 0.3f, 0.12f, 0.7f, 16, true);
    addPart(t.barrels, emitter, Vector3(0, 0.6f, -0.7f), towardsFront);
    addSphere(t.glow, Vector3(0, 0.6f, -1.07f), 0.12f, 6, 10);
    t.muzzles.push_back({"muzzle", pitchBone, Vector3(0, 0, -1.1f)});
    return t.build();
}

// A box of four launch tubes with dark mouths at the front.
SkinnedShape missileTurret()
{
    TurretBuilder t(0.8f, 0.3f, 0.7f);
    addBox(t.head, Vector3(-0.55f, 0.35f, -0.5f), Vector3(0.55f, 1.05f, 0.5f));
    for (float x : {-0.25f, 0.25f})
        for (float y : {0.53f, 0.87f})
            t.barrel(x, y, -0.45f, 0.13f, 0.12f);
    return t.build();
}

// A squat drum with a hatch on top and a drop chute at the back.
SkinnedShape mineTurret()
{
    TurretBuilder t(0.9f, 0.25f, 0.5f);
    Geometry drum = solid(hullMaterial);
    addCylinder(drum, 0.7f, 0.7f, 0.5f, 20, true);
    addPart(t.head, drum, Vector3(0, 0.55f, 0));
    Geometry hatch = solid(darkMaterial);
    addCylinder(hatch, 0.35f, 0.3f, 0.08f, 16, true);
    addPart(t.barrels, hatch, Vector3(0, 0.84f, 0));
    addBox(t.head, Vector3(-0.25f, 0.35f, 0.5f), Vector3(0.25f, 0.7f, 1.0f));
    addSphere(t.glow, Vector3(0, 0.9f, 0), 0.08f, 4, 8);
    return t.build();
}

// A heavy single gun: a broad housing, a thick barrel and a muzzle brake.
SkinnedShape siegeLanceTurret()
{
    TurretBuilder t(1.1f, 0.4f, 0.8f);
    addBox(t.head, Vector3(-0.7f, 0.4f, -0.6f), Vector3(0.7f, 1.25f, 0.8f));
    addBox(t.head, Vector3(-0.45f, 1.25f, -0.3f), Vector3(0.45f, 1.4f, 0.5f));
    t.barrel(0, 0.8f, -0.6f, 0.18f, 2.2f, "muzzle");
    Geometry brake = solid(darkMaterial);
    addTorus(brake, 0.22f, 0.08f, 16, 8);
    addPart(t.barrels, brake, Vector3(0, 0.8f, -2.7f), towardsBack);
    return t.build();
}

// A slim dart: pointed nose, four tail fins and a glowing motor.
Shape dart()
{
    Geometry body = solid("Generated/dart");
    Geometry tube = solid("Generated/dart");
    addCylinder(tube, 0.12f, 0.12f, 0.8f, 12, true);
    addPart(body, tube, Vector3(0, 0, 0.05f), towardsBack);
    Geometry nose = solid("Generated/dart");
    addCylinder(nose, 0.12f, 0, 0.3f, 12, false);
    addPart(body, nose, Vector3(0, 0, -0.5f), towardsFront);
    for (int i = 0; i < 4; ++i) {
        Geometry fin = solid("Generated/dart");
        addBox(fin, Vector3(-0.015f, 0.1f, -0.12f), Vector3(0.015f, 0.3f, 0.12f));
        addPart(body, fin, Vector3(0, 0, 0.35f), Quaternion(Ogre::Degree(90.0f * i), Vector3::UNIT_Z));
    }
    Geometry glow = solid("Generated/missileGlow");
    addSphere(glow, Vector3(0, 0, 0.5f), 0.14f, 6, 10);
    return {body, glow};
}

// A heavy torpedo: a fat hull with a rounded nose, a ring fin and a large motor.
Shape torpedo()
{
    Geometry body = solid("Generated/torpedo");
    Geometry hull = solid("Generated/torpedo");
    addCylinder(hull, 0.3f, 0.3f, 1.4f, 16, true);
    addPart(body, hull, Vector3(0, 0, 0.1f), towardsBack);
    addSphere(body, Vector3(0, 0, -0.6f), 0.3f, 8, 16);
    Geometry ring = solid("Generated/torpedo");
    addTorus(ring, 0.4f, 0.05f, 20, 6);
    addPart(body, ring, Vector3(0, 0, 0.7f), towardsBack);
    Geometry glow = solid("Generated/missileGlow");
    addSphere(glow, Vector3(0, 0, 0.85f), 0.25f, 6, 12);
    return {body, glow};
}

} // namespace

std::vector<std::pair<std::string, SkinnedShape>> turretMeshes()
{
    return {{"pulseTurret.mesh", pulseTurret()}, {"lanceTurret.mesh", lanceTurret()},
            {"beamTurret.mesh", beamTurret()},   {"missileTurret.mesh", missileTurret()},
            {"mineTurret.mesh", mineTurret()},   {"siegeLanceTurret.mesh", siegeLanceTurret()}};
}

std::vector<std::pair<std::string, Shape>> missileMeshes()
{
    return {{"dart.mesh", dart()}, {"torpedo.mesh", torpedo()}};
}

} // namespace artgen
