// The body records of many objects, each with its own body and a triangle-mesh follower, removed in an order
// unlike the one they were made in: each removal still takes the object's first record, and the objects left
// keep their own body first.
#include "data/PhysicalObject_LibraryObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/SpacePhysics.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

namespace {

struct Pair
{
    std::unique_ptr<PhysicalObject> object;
    btRigidBody* own = nullptr;
    btRigidBody* follower = nullptr;
};

bool inWorld(btDiscreteDynamicsWorld* dynamics, const btRigidBody* body)
{
    const btCollisionObjectArray& objects = dynamics->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i] == body)
            return true;
    return false;
}

bool drivesNode(const btRigidBody* body)
{
    return static_cast<const platform::PhysicsMotionState*>(body->getMotionState())->physicsDrivesNode();
}

TEST(SpacePhysicsRecordsTest, ScatteredRemovalsTakeEachObjectsOwnBodyFirst)
{
    WorldFixtureParts parts;
    SpacePhysics& physics = *parts.world->getPhysics();
    btDiscreteDynamicsWorld* dynamics = physics.getDynamicsWorld();
    PhysicalObject_LibraryObject definition(ObjectType::Other);
    definition.meshName = "unitCube.mesh";
    definition.collisionShape = ShapeBox;
    const int count = 64;
    std::vector<Pair> pairs(count);
    for (int i = 0; i < count; ++i) {
        pairs[i].object =
            std::make_unique<PhysicalObject>(parts.world.get(), "solid", "solid", ObjectType::Other, &definition,
                                             Ogre::Vector3(i * 10.0f, 0, 0), Ogre::Quaternion::IDENTITY);
        pairs[i].object->createBody();
        pairs[i].own = pairs[i].object->getBody();
        pairs[i].follower = physics.addTrimeshFollower(pairs[i].object.get(), headless::node(), -1);
    }
    ASSERT_EQ(physics.getBodyRecordCount(), 2u * count);

    // Every object but the multiples of 4 loses its own body, from the back, which closes the gaps left by
    // the removals on the way; the odd ones then lose their follower too.
    for (int i = count - 1; i >= 0; --i)
        if (i % 4 != 0)
            physics.removeObject(pairs[i].object.get());
    for (int i = 1; i < count; i += 2)
        physics.removeObject(pairs[i].object.get());

    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(inWorld(dynamics, pairs[i].own), i % 4 == 0) << i;
        EXPECT_EQ(inWorld(dynamics, pairs[i].follower), i % 2 == 0) << i;
    }
    EXPECT_EQ(physics.getBodyRecordCount(), static_cast<size_t>(count / 4 + count / 2));
    // A whole object's first record is still its own body, a half-removed one's its follower.
    physics.setSyncSuspended(pairs[8].object.get(), false);
    EXPECT_FALSE(drivesNode(pairs[8].own));
    EXPECT_FALSE(drivesNode(pairs[8].follower));
    physics.setSyncSuspended(pairs[6].object.get(), true);
    EXPECT_TRUE(drivesNode(pairs[6].follower));

    // Two more rounds take whatever is left.
    for (int round = 0; round < 2; ++round)
        for (Pair& pair : pairs)
            physics.removeObject(pair.object.get());
    EXPECT_EQ(physics.getBodyRecordCount(), 0u);
    EXPECT_EQ(dynamics->getNumCollisionObjects(), 0);
}

} // namespace
