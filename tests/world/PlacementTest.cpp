/*
 * Checks that a physical object keeps its scene node and its Bullet body in agreement when it is
 * created, turned or moved. Objects are built straight from a box-shaped record, without a data
 * library, and the results are read from both sides with no world step in between.
 */
#include "data/PhysicalObject_LibraryObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <gtest/gtest.h>

namespace {

class PlacementTest : public ::testing::Test
{
protected:
    WorldFixtureParts parts;
    PhysicalObject_LibraryObject cube{ObjectType::Other};

    void SetUp() override { cube.collisionShape = ShapeBox; }
};

TEST_F(PlacementTest, OrientationsAreUnitQuaternionsWithIdentityForDegenerateOnes)
{
    // Each given quaternion is divided by its length: (0, 0, 3, 0) has length 3 and becomes (0, 0,
    // 1, 0), and (1, 1, 1, 1) has length 2 and becomes four halves. The zero quaternion has no
    // length to divide by, so identity stands in.
    const struct
    {
        Ogre::Quaternion given;
        Ogre::Quaternion expected;
    } table[] = {
        {Ogre::Quaternion(2, 0, 0, 0), Ogre::Quaternion::IDENTITY},
        {Ogre::Quaternion(0, 0, 3, 0), Ogre::Quaternion(0, 0, 1, 0)},
        {Ogre::Quaternion(0, 0, 0, 0), Ogre::Quaternion::IDENTITY},
        {Ogre::Quaternion(1, 1, 1, 1), Ogre::Quaternion(0.5f, 0.5f, 0.5f, 0.5f)},
    };
    for (const auto& row : table) {
        PhysicalObject made(parts.world.get(), "o", "o", ObjectType::Other, &cube, Ogre::Vector3::ZERO, row.given);
        made.createBody();
        EXPECT_TRUE(made.getOrientation().equals(row.expected, Ogre::Degree(0.5f)));
        EXPECT_NEAR(made.getBody()->getWorldTransform().getRotation().length(), 1, 1e-5);

        // The same input goes through the setter too, since constructor and setter both have to
        // normalise.
        made.setOrientation(row.given);
        EXPECT_TRUE(made.getOrientation().equals(row.expected, Ogre::Degree(0.5f)));
        EXPECT_NEAR(made.getBody()->getWorldTransform().getRotation().length(), 1, 1e-5);
    }
}

TEST_F(PlacementTest, PlacingAnObjectMovesNodeAndBodyAtOnce)
{
    PhysicalObject made(parts.world.get(), "o", "o", ObjectType::Other, &cube, Ogre::Vector3::ZERO,
                        Ogre::Quaternion::IDENTITY);
    made.createBody();
    made.setPosition(Ogre::Vector3(40, 0, 0));
    EXPECT_EQ(made.getPosition(), Ogre::Vector3(40, 0, 0));
    EXPECT_EQ(platform::toOgre(made.getBody()->getWorldTransform().getOrigin()), Ogre::Vector3(40, 0, 0));
    // A ray finds it there before any step.
    Ogre::Vector3 point;
    // The ray runs along Z at x = 40, so it passes 40 units from where the object was created.
    EXPECT_EQ(
        parts.world->getPhysics()->rayTestAllPoint(Ogre::Vector3(40, 0, 10), Ogre::Vector3(40, 0, -10), nullptr, point),
        &made);
}

} // namespace
