/*
 * Checks that the pool hands out distinct bodies, takes freed places again in last-freed order,
 * and refuses to release bodies it does not hold. The bodies share a shape on the stack, declared
 * before the pool so that it outlives them.
 */
#include "world/physics/BodyPool.h"
#include "platform/PhysicsMotionState.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <set>

namespace {

TEST(BodyPoolTest, BodiesAreBoundToTheirNodesAndFreedPlacesAreTakenAgain)
{
    btBoxShape box(btVector3(1, 1, 1));
    BodyPool pool;
    std::vector<btRigidBody*> made;
    // More than one block, so that release and reuse cross a block's end.
    for (int i = 0; i < 100; ++i)
        made.push_back(pool.make(nullptr, i % 2 == 0, 2, &box, btVector3(1, 1, 1)));
    EXPECT_EQ(pool.size(), 100u);
    EXPECT_EQ(std::set<btRigidBody*>(made.begin(), made.end()).size(), 100u);
    // The flag passed to make was i % 2 == 0, so body 3 must not drive its node and body 4 must.
    const auto* state = static_cast<const platform::PhysicsMotionState*>(made[3]->getMotionState());
    EXPECT_FALSE(state->physicsDrivesNode());
    EXPECT_TRUE(static_cast<const platform::PhysicsMotionState*>(made[4]->getMotionState())->physicsDrivesNode());
    EXPECT_FLOAT_EQ(made[4]->getMass(), 2);
    EXPECT_EQ(made[4]->getCollisionShape(), &box);

    EXPECT_TRUE(pool.release(made[70]));
    EXPECT_TRUE(pool.release(made[5]));
    EXPECT_EQ(pool.size(), 98u);
    // The last place freed is the first taken again.
    EXPECT_EQ(pool.make(nullptr, true, 1, &box, btVector3(0, 0, 0)), made[5]);
    EXPECT_EQ(pool.make(nullptr, true, 1, &box, btVector3(0, 0, 0)), made[70]);
    size_t visited = 0;
    pool.forEachBody([&visited](btRigidBody*) { ++visited; });
    EXPECT_EQ(visited, 100u);
}

TEST(BodyPoolTest, ReleasingWhatThePoolDoesNotHoldDoesNothing)
{
    btBoxShape box(btVector3(1, 1, 1));
    BodyPool pool;
    btRigidBody* held = pool.make(nullptr, true, 1, &box, btVector3(0, 0, 0));
    btRigidBody stranger(1, nullptr, &box);
    btRigidBody numbered(1, nullptr, &box);
    // Copies the held body's index, so release has to compare the body itself as well as the
    // number. The later attempt repeats this once the place is free.
    numbered.setUserIndex2(held->getUserIndex2());

    EXPECT_FALSE(pool.release(&stranger));
    EXPECT_FALSE(pool.release(&numbered));
    EXPECT_TRUE(pool.release(held));
    EXPECT_FALSE(pool.release(&numbered));
    EXPECT_EQ(pool.size(), 0u);
}

} // namespace
