/*
 * Checks what the ray tests of SpacePhysics report for three kinds of caller: hit-scan shots, line
 * of sight and projectiles. Blocks are 10-unit cubes set along the negative z axis, and shields
 * are volumes that count what is done to them, so each ray's answer follows from which surface it
 * meets first. The callers differ in how they treat shields, turret bodies and transparent
 * objects, and the tests pin down those differences. Most rays run from the origin, often starting
 * inside a body that has to be passed over.
 */
#include "data/PhysicalObject_LibraryObject.h"
#include "objects/CollisionObject.h"
#include "weapons/Projectile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/SpacePhysics.h"

#include <gtest/gtest.h>

namespace {

// A solid 10-unit cube that may be made transparent to shots.
class Block : public PhysicalObject
{
public:
    Block(WorldFactory* world, PhysicalObject_LibraryObject* definition, const std::string& name, ObjectType kind,
          const Ogre::Vector3& position)
        : PhysicalObject(world, name, name, kind, definition, position, Ogre::Quaternion::IDENTITY)
    {
        // The body is made here, so a Block can be hit by rays as soon as it is constructed.
        createBody();
    }
    bool transparent = false;
    bool blocksProjectiles() const override { return !transparent; }
};

// A shield volume that counts its calls, which lets a test tell a shield that was passed over from
// one that was struck. The value of stops is handed back from onProjectileHit as the shield's
// answer to the shot.
class TestShield : public CollisionObject
{
public:
    TestShield(WorldFactory* world, PhysicalObject* owner, bool stops)
        : CollisionObject(world, owner, CollisionType::Shield), stops(stops)
    {}
    int hitsShown = 0;
    int projectileHits = 0;
    bool stops;
    void showHit() override { ++hitsShown; }
    bool onProjectileHit(Projectile*) override
    {
        ++projectileHits;
        return stops;
    }
};

class RayTestsTest : public ::testing::Test
{
protected:
    WorldFixtureParts parts;
    PhysicalObject_LibraryObject cube{ObjectType::Ship};
    WorldFactory* world() { return parts.world.get(); }
    SpacePhysics& physics() { return *world()->getPhysics(); }

    void SetUp() override
    {
        // The mesh has to exist under this name before any object with this definition builds its
        // body.
        headless::boxMesh("box_10.mesh", Ogre::Vector3(10, 10, 10));
        cube.meshName = "box_10.mesh";
        cube.collisionShape = ShapeBox;
    }

    // A shield volume of 30 units around a position.
    std::unique_ptr<TestShield> shieldAt(PhysicalObject* owner, const Ogre::Vector3& position, bool stops = true)
    {
        auto shield = std::make_unique<TestShield>(world(), owner, stops);
        shield->createBody(30, 30, 30, GroupVolume);
        shield->setPosition(position);
        return shield;
    }

    // Leaves out the surface normal, which these tests don't look at. Both hit and point belong to
    // the caller, so values from an earlier ray stay unless the call writes them.
    PhysicalObject* all(const Ogre::Vector3& from, const Ogre::Vector3& to, PhysicalObject* exclude, bool& hit,
                        Ogre::Vector3& point, bool ignoreShields = false)
    {
        Ogre::Vector3 normal;
        return physics().rayTestAll(from, to, point, normal, exclude, hit, ignoreShields);
    }
};

TEST_F(RayTestsTest, RayTestAllTakesTheNearestBlockingHitAndStopsAtEnemyShields)
{
    Block shooter(world(), &cube, "shooter", ObjectType::Ship, Ogre::Vector3(0, 0, 0));
    Block target(world(), &cube, "target", ObjectType::Ship, Ogre::Vector3(0, 0, -100));
    Block far(world(), &cube, "far", ObjectType::Ship, Ogre::Vector3(0, 0, -200));
    // Declared after its owner, so it is destroyed before the object it refers to.
    auto ownShield = shieldAt(&shooter, shooter.getPosition());
    bool hit = false;
    Ogre::Vector3 point;

    // The ray starts inside the shooter and its shield, and both are passed over because the
    // shooter is excluded. The target's near face is at -100 + 5 = -95.
    EXPECT_EQ(all(Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -300), &shooter, hit, point), &target);
    EXPECT_TRUE(hit);
    EXPECT_NEAR(point.z, -95, 0.1);

    target.transparent = true;
    // An object that doesn't block shots is skipped and the search goes on behind it to the next
    // solid.
    EXPECT_EQ(all(Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -300), &shooter, hit, point), &far);
    target.transparent = false;

    auto enemyShield = shieldAt(&target, target.getPosition());
    // Reset so that a true left by the earlier rays can't satisfy the check below.
    hit = false;
    // A null object together with a true hit means that a shield took the shot. A caller that
    // looks only at the returned object would mistake this for a miss.
    EXPECT_EQ(all(Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -300), &shooter, hit, point), nullptr);
    EXPECT_TRUE(hit);
    EXPECT_EQ(enemyShield->hitsShown, 1);
    EXPECT_EQ(ownShield->hitsShown, 0);

    hit = false;
    // With shields ignored, the same ray reaches the target behind the shield.
    EXPECT_EQ(all(Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -300), &shooter, hit, point, true), &target);

    hit = false;
    // An unlikely value, to show that a miss leaves the point untouched; it holds a position only
    // when hit is true.
    point = Ogre::Vector3(7, 7, 7);
    EXPECT_EQ(all(Ogre::Vector3(500, 0, 0), Ogre::Vector3(600, 0, 0), nullptr, hit, point), nullptr);
    EXPECT_FALSE(hit);
    EXPECT_EQ(point, Ogre::Vector3(7, 7, 7));
}

TEST_F(RayTestsTest, LineOfSightPassesTheCarrierAndIgnoresVolumesAndTurretBodies)
{
    Block carrier(world(), &cube, "carrier", ObjectType::Ship, Ogre::Vector3(0, 0, 0));
    Block turret(world(), &cube, "turret", ObjectType::TurretPhysical, Ogre::Vector3(0, 0, -30));
    Block enemy(world(), &cube, "enemy", ObjectType::Ship, Ogre::Vector3(0, 0, -100));
    // Attaching the turret links it to its carrier, which is what lets a ray cast for the turret
    // leave the carrier out as well.
    carrier.addAttachedObject(&turret);
    auto shield = shieldAt(&enemy, Ogre::Vector3(0, 0, -60));
    Ogre::Vector3 point, normal;

    // The turret looks out from inside its carrier.
    EXPECT_EQ(physics().rayTestAllFiltered(Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -300), point, normal, &turret),
              &enemy);
    // The ray has passed the turret at -30 and the shield at -60, and ends on the enemy's near
    // face.
    EXPECT_NEAR(point.z, -95, 0.1);
    // Started outside at z = 50, the ray meets the carrier first when nothing is excluded;
    // excluding it gives the enemy behind.
    EXPECT_EQ(physics().rayTestAllPoint(Ogre::Vector3(0, 0, 50), Ogre::Vector3(0, 0, -300), nullptr, point), &carrier);
    EXPECT_EQ(physics().rayTestAllPoint(Ogre::Vector3(0, 0, 50), Ogre::Vector3(0, 0, -300), &carrier, point), &enemy);

    // Hit-scan weapons never see turret bodies.
    bool hit = false;
    // This segment runs right through the turret's cube, which spans -25 to -35, and still reports
    // nothing.
    EXPECT_EQ(all(Ogre::Vector3(0, 0, -20), Ogre::Vector3(0, 0, -40), nullptr, hit, point), nullptr);
    EXPECT_FALSE(hit);
}

TEST_F(RayTestsTest, ProjectilesStopAtVolumesSkipTheirShooterAndSeeTurretBodies)
{
    Block shooter(world(), &cube, "shooter", ObjectType::Ship, Ogre::Vector3(0, 0, 0));
    Block turret(world(), &cube, "turret", ObjectType::TurretPhysical, Ogre::Vector3(0, 0, -50));
    Projectile shot(world(), "shot", nullptr);
    // Launching tells the shot who fired it; the ray test takes the shooter from the shot, not
    // from an argument.
    shot.launch(&shooter, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Quaternion::IDENTITY,
                Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr);
    Ogre::Vector3 point, normal;
    // Starts as true so that the first check proves that the call writes false.
    bool blocked = true;

    // The segment enters the shooter's cube at z = 5 and ends inside it, so only the shooter could
    // be hit.
    shot.setSegment(Ogre::Vector3(0, 0, 20), Ogre::Vector3(0, 0, -2));
    EXPECT_EQ(physics().rayTestProjectile(&shot, point, normal, blocked), nullptr);
    EXPECT_FALSE(blocked);

    shot.setSegment(Ogre::Vector3(0, 0, -20), Ogre::Vector3(0, 0, -80));
    EXPECT_EQ(physics().rayTestProjectile(&shot, point, normal, blocked), &turret);
    EXPECT_TRUE(blocked);

    turret.transparent = true;
    // Unlike rayTestAll, this test still returns a transparent object and reports through blocked
    // that the shot is not stopped, so both results have to be read.
    EXPECT_EQ(physics().rayTestProjectile(&shot, point, normal, blocked), &turret);
    EXPECT_FALSE(blocked);
    turret.transparent = false;

    // A volume closest on the segment hides the solid behind it for this frame.
    auto shield = shieldAt(nullptr, Ogre::Vector3(0, 0, -30), false);
    shot.setSegment(Ogre::Vector3(0, 0, -10), Ogre::Vector3(0, 0, -80));
    EXPECT_EQ(physics().rayTestProjectile(&shot, point, normal, blocked), nullptr);
    EXPECT_FALSE(blocked);
    // The volume was asked once and answered that it doesn't stop the shot, yet the turret behind
    // it at -45 is not reported for this segment.
    EXPECT_EQ(shield->projectileHits, 1);
}

} // namespace
