/*
 * Checks how a ForceEffect pulls an object by setting its body's gravity, and how the world stores
 * and drops such effects. The first three tests build effects directly and call update by hand
 * with a null world; the last goes through WorldFactory, which owns the list. In both cases a
 * forgotten object is not acted on at once: the effect ends at the following update, whose return
 * value says whether it is finished.
 */
#include "world/physics/ForceEffect.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/CollisionShapes.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

namespace {

class ForceEffectTest : public ::testing::Test
{
protected:
    WorldFixtureParts parts;
    PhysicalObject_LibraryObject cube{ObjectType::Ship};
    // Declared after the world and the definition, both of which the objects point to, so that the
    // objects are destroyed first.
    std::vector<std::unique_ptr<PhysicalObject>> objects;

    void SetUp() override { cube.collisionShape = ShapeBox; }

    PhysicalObject* at(const Ogre::Vector3& position, const Ogre::Quaternion& q = Ogre::Quaternion::IDENTITY)
    {
        objects.push_back(
            std::make_unique<PhysicalObject>(parts.world.get(), "o", "o", ObjectType::Ship, &cube, position, q));
        objects.back()->createBody();
        return objects.back().get();
    }
    static Ogre::Vector3 gravityOf(PhysicalObject* object) { return platform::toOgre(object->getBody()->getGravity()); }
};

TEST_F(ForceEffectTest, PullGrowsWithDistanceAndTurnsWithTheAnchor)
{
    PhysicalObject* near = at(Ogre::Vector3(10, 0, 0));
    PhysicalObject* far = at(Ogre::Vector3(20, 0, 0));
    PhysicalObject* still = at(Ogre::Vector3(0, 0, 0));
    // With no anchor, the offset itself is the point in the world that the object is pulled to,
    // here the origin.
    ForceEffect pullNear(nullptr, near, nullptr, Ogre::Vector3::ZERO, 0.5f, GravitySimple);
    ForceEffect pullFar(nullptr, far, nullptr, Ogre::Vector3::ZERO, 0.5f, GravitySimple);
    ForceEffect pullStill(nullptr, still, nullptr, Ogre::Vector3::ZERO, 0.5f, GravitySimple);
    EXPECT_FALSE(pullNear.update(0.1f));
    pullFar.update(0.1f);
    pullStill.update(0.1f);
    // The pull is distance times strength, directed at the point: 10 * 0.5 = 5 here and 20 * 0.5 =
    // 10 for the far object.
    EXPECT_EQ(gravityOf(near), Ogre::Vector3(-5, 0, 0));
    EXPECT_EQ(gravityOf(far), Ogre::Vector3(-10, 0, 0));
    // An object already at the point has no direction to be pulled in; the result must be a plain
    // zero vector, not the outcome of normalising a zero length.
    EXPECT_EQ(gravityOf(still), Ogre::Vector3::ZERO);
    EXPECT_TRUE(near->isHeld());

    PhysicalObject* anchor = at(Ogre::Vector3(0, 0, 0), Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    PhysicalObject* held = at(Ogre::Vector3(0, 0, 0));
    ForceEffect beam(nullptr, held, anchor, Ogre::Vector3(0, 0, -10), 1, GravitySimple);
    // The offset is in the anchor's own frame: a turn of 90 degrees about Y carries (0, 0, -10) to
    // (-10, 0, 0).
    EXPECT_TRUE(beam.getTargetDelta().positionEquals(Ogre::Vector3(-10, 0, 0), 1e-4f));
}

TEST_F(ForceEffectTest, ForgettingTheAnchorEndsThePullAtTheNextUpdate)
{
    PhysicalObject* anchor = at(Ogre::Vector3(0, 0, 0));
    PhysicalObject* target = at(Ogre::Vector3(10, 0, 0));
    target->setLinearVelocity(Ogre::Vector3(3, 0, 0));
    ForceEffect effect(nullptr, target, anchor, Ogre::Vector3::ZERO, 1, GravitySimple);
    effect.update(0.1f);
    effect.forgetObject(anchor);
    // A true result means the effect is over. That same update also takes the gravity off the
    // target, which would otherwise go on accelerating.
    EXPECT_TRUE(effect.update(0.1f));
    EXPECT_EQ(gravityOf(target), Ogre::Vector3::ZERO);
    // Ending the pull leaves the velocity as it was, since gravity acts on it only when the
    // physics steps, and no step is run here.
    EXPECT_EQ(target->getLinearVelocity(), Ogre::Vector3(3, 0, 0));
}

TEST_F(ForceEffectTest, RockPullerDampsAndReleaseLeavesATenth)
{
    PhysicalObject* rock = at(Ogre::Vector3(10, 0, 0));
    rock->setLinearVelocity(Ogre::Vector3(100, 0, 0));
    ForceEffect puller(nullptr, rock, nullptr, Ogre::Vector3::ZERO, 1, GravityRockPuller);
    puller.update(0.1f);
    // Unlike simple gravity, this kind changes the velocity itself: one update of 0.1 s takes 100
    // down to 95.
    EXPECT_NEAR(rock->getLinearVelocity().x, 95, 1e-3);

    puller.scaleTargetVelocity(0.1f);
    puller.release();
    // The scaling applies to the damped speed, 95 * 0.1 = 9.5, and the release that follows clears
    // hold and gravity without touching it.
    EXPECT_NEAR(rock->getLinearVelocity().x, 9.5, 1e-3);
    EXPECT_FALSE(rock->isHeld());
    EXPECT_EQ(gravityOf(rock), Ogre::Vector3::ZERO);
}

TEST_F(ForceEffectTest, TheWorldKeepsOnlySimpleGravityObjects)
{
    WorldFactory& world = *parts.world;
    PhysicalObject* target = at(Ogre::Vector3(10, 0, 0));
    // For these kinds the call returns null and stores nothing, so a caller must check the result
    // before using it.
    for (int kind : {GravityCloserStronger, GravityFurtherStronger, GravityRockPuller})
        EXPECT_EQ(world.addForceEffect(target, nullptr, Ogre::Vector3::ZERO, 1, kind), nullptr);
    ForceEffect* effect = world.addForceEffect(target, nullptr, Ogre::Vector3::ZERO, 1, GravitySimple);
    ASSERT_TRUE(effect);
    EXPECT_EQ(world.getForceEffects().size(), 1u);

    world.update(0.1f);
    EXPECT_EQ(gravityOf(target), Ogre::Vector3(-10, 0, 0));
    // This only makes the effect forget its target; the list entry goes in the next world update.
    world.clearReferencesTo(target);
    world.update(0.1f);
    EXPECT_TRUE(world.getForceEffects().empty());
}

} // namespace
