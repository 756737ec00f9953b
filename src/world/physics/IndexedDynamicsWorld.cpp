/*
 * Keeps an index on each listed body in step with Bullet's list of non-static bodies, so that
 * removal needs no search.
 */
#include "world/physics/IndexedDynamicsWorld.h"

namespace {
constexpr int unlisted = -1;
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body)
{
    const int sizeBefore = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body);
    notePlace(body, sizeBefore);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask)
{
    const int sizeBefore = m_nonStaticRigidBodies.size();
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    notePlace(body, sizeBefore);
}

void IndexedDynamicsWorld::notePlace(btRigidBody* body, int sizeBefore)
{
    // Bullet appends only non-static bodies, so growth shows that this body took the old size as
    // its place.
    const bool listed = m_nonStaticRigidBodies.size() > sizeBefore;
    body->setUserIndex3(listed ? sizeBefore : unlisted);
}

void IndexedDynamicsWorld::removeRigidBody(btRigidBody* body)
{
    const int place = body->getUserIndex3();
    // A body that was never listed here, or whose place is out of date, takes Bullet's own search.
    if (place < 0 || place >= m_nonStaticRigidBodies.size() || m_nonStaticRigidBodies[place] != body) {
        btDiscreteDynamicsWorld::removeRigidBody(body);
        return;
    }
    const int last = m_nonStaticRigidBodies.size() - 1;
    // Removing B from A, B, C, D puts D in place 1 and leaves A, D, C. If the body is itself last,
    // the swap changes nothing and its index is reset below.
    m_nonStaticRigidBodies.swap(place, last);
    m_nonStaticRigidBodies[place]->setUserIndex3(place);
    m_nonStaticRigidBodies.pop_back();
    body->setUserIndex3(unlisted);
    btCollisionWorld::removeCollisionObject(body);
}
