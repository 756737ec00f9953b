/*
 * Runs the same additions and removals through Bullet's btDiscreteDynamicsWorld and through
 * IndexedDynamicsWorld, and compares the two after each change. Bodies with equal numbers play the
 * same part in both worlds, so the moving-body lists can be compared as lists of numbers although
 * the pointers differ. Order counts as well as content, because Bullet's solver works through
 * bodies in list order and a different order could change results.
 */
#include "world/physics/IndexedDynamicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Two worlds fed the same bodies: Bullet's own and ours.
struct TwoWorlds
{
    // Index 0 serves the plain world and index 1 the indexed one. These parts are declared before
    // the worlds that keep pointers to them, so they are destroyed after them.
    btDbvtBroadphase broadphase[2];
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher[2]{btCollisionDispatcher(&configuration), btCollisionDispatcher(&configuration)};
    btSequentialImpulseConstraintSolver solver[2];
    btDiscreteDynamicsWorld plain{&dispatcher[0], &broadphase[0], &solver[0], &configuration};
    IndexedDynamicsWorld indexed{&dispatcher[1], &broadphase[1], &solver[1], &configuration};
    btBoxShape box{btVector3(1, 1, 1)};
    std::vector<std::unique_ptr<btRigidBody>> plainBodies;
    std::vector<std::unique_ptr<btRigidBody>> indexedBodies;

    // Body i of each world; every fourth has no mass, so that Bullet keeps it off its moving-body list.
    void add(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The pattern starts afresh with each call: add(12) gives bodies 0, 4 and 8 no mass,
            // and a following add(3) gives none to body 12.
            const btScalar mass = i % 4 == 0 ? 0 : 1;
            plainBodies.push_back(std::make_unique<btRigidBody>(mass, nullptr, &box));
            indexedBodies.push_back(std::make_unique<btRigidBody>(mass, nullptr, &box));
            plain.addRigidBody(plainBodies.back().get());
            // Alternating between the two overloads covers both ways in, with Bullet's default
            // filter and with an explicit group and mask.
            if (i % 2 == 0)
                indexed.addRigidBody(indexedBodies.back().get());
            else
                indexed.addRigidBody(indexedBodies.back().get(), 1, -1);
        }
    }

    // Body numbers in each world's moving-body list, in its order.
    static std::vector<int> numbers(const btDiscreteDynamicsWorld& world,
                                    const std::vector<std::unique_ptr<btRigidBody>>& bodies)
    {
        std::vector<int> result;
        const btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
        // A body found in the list but not among the given ones adds no number, so a stray entry
        // shows up as a shorter result.
        for (int i = 0; i < moving.size(); ++i)
            for (size_t b = 0; b < bodies.size(); ++b)
                if (bodies[b].get() == moving[i])
                    result.push_back(static_cast<int>(b));
        return result;
    }

    void expectSameLists()
    {
        EXPECT_EQ(numbers(indexed, indexedBodies), numbers(plain, plainBodies));
        // This count includes the bodies without mass, which the moving-body lists leave out.
        EXPECT_EQ(indexed.getNumCollisionObjects(), plain.getNumCollisionObjects());
    }

    ~TwoWorlds()
    {
        // The body vectors are declared after the worlds and so are freed before them; emptying
        // the worlds here keeps them from holding freed bodies. Going backwards keeps the index
        // valid as the array shrinks.
        for (int i = plain.getNumCollisionObjects() - 1; i >= 0; --i)
            plain.removeCollisionObject(plain.getCollisionObjectArray()[i]);
        for (int i = indexed.getNumCollisionObjects() - 1; i >= 0; --i)
            indexed.removeCollisionObject(indexed.getCollisionObjectArray()[i]);
    }
};

TEST(IndexedDynamicsWorldTest, RemovalLeavesTheSameMovingBodiesInTheSameOrderAsBullet)
{
    TwoWorlds worlds;
    worlds.add(12);
    worlds.expectSameLists();
    // Front, back, middle, a body without mass, through both removal calls, and a body added after removals.
    const int order[] = {1, 11, 6, 4, 2, 9};
    // Bullet fills a gap with the last entry instead of shifting the rest: removing 1 from 1 2 3 5
    // 6 7 9 10 11 gives 11 2 3 5 6 7 9 10. Any index kept per body must follow that move.
    for (int number : order) {
        worlds.plain.removeRigidBody(worlds.plainBodies[number].get());
        // Bodies 6 and 9 leave through the general call and the others through the rigid-body
        // call; both must keep the list in step.
        if (number % 3 == 0)
            worlds.indexed.removeCollisionObject(worlds.indexedBodies[number].get());
        else
            worlds.indexed.removeRigidBody(worlds.indexedBodies[number].get());
        worlds.expectSameLists();
    }
    worlds.add(3);
    worlds.expectSameLists();
    for (int number : {14, 3, 13, 5}) {
        worlds.plain.removeRigidBody(worlds.plainBodies[number].get());
        worlds.indexed.removeRigidBody(worlds.indexedBodies[number].get());
        worlds.expectSameLists();
    }
}

TEST(IndexedDynamicsWorldTest, ABodyRemovedTwiceOrAddedAgainLeavesCleanly)
{
    TwoWorlds worlds;
    worlds.add(4);
    btRigidBody* moved = worlds.indexedBodies[2].get();
    worlds.indexed.removeRigidBody(moved);
    // Removing a body the world no longer holds changes nothing.
    worlds.indexed.removeRigidBody(moved);
    worlds.plain.removeRigidBody(worlds.plainBodies[2].get());
    worlds.expectSameLists();
    // Adding the body again puts it at the end, so the moving bodies read 1 3 2 and no position
    // from its first stay may be reused.
    worlds.indexed.addRigidBody(moved);
    worlds.plain.addRigidBody(worlds.plainBodies[2].get());
    worlds.expectSameLists();
    worlds.indexed.removeRigidBody(moved);
    worlds.plain.removeRigidBody(worlds.plainBodies[2].get());
    worlds.expectSameLists();
    // A null handle shows that the body also left the broadphase, not just the lists.
    EXPECT_EQ(moved->getBroadphaseHandle(), nullptr);
}

} // namespace
