#pragma once
// A discrete dynamics world whose moving bodies leave their list at once: Bullet searches that list from the
// front for each body removed, which makes emptying a sector quadratic. Each listed body keeps its place in
// the list in its third user index; removal swaps the last body into the gap just as Bullet does, so the list,
// and with it the order in which bodies are stepped, is the same as Bullet's own.

#include <btBulletDynamicsCommon.h>

class IndexedDynamicsWorld : public btDiscreteDynamicsWorld
{
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

private:
    void notePlace(btRigidBody* body, int sizeBefore);
};
