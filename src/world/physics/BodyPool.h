#pragma once
// The rigid bodies of one physics world with their motion states, made side by side in blocks, so that the
// walks of a simulation step over every body touch memory in order rather than all over the heap. A freed
// place is taken again by the next body made. The pool owns what it makes and destroys it when a body is
// released or when the pool goes; the physics world must have let go of the bodies by then.
// Edge cases: releasing a body the pool did not make, or one already released, does nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class btCollisionShape;
class btRigidBody;
class btVector3;
namespace Ogre {
class SceneNode;
}

class BodyPool
{
public:
    BodyPool();
    ~BodyPool();
    BodyPool(const BodyPool&) = delete;
    BodyPool& operator=(const BodyPool&) = delete;

    // A body whose motion state binds it to the node (platform::PhysicsMotionState).
    btRigidBody* make(Ogre::SceneNode* node, bool physicsDrivesNode, float mass, btCollisionShape* shape,
                      const btVector3& inertia);
    // Destroys the body and its motion state; false when the pool holds no such body.
    bool release(btRigidBody* body);
    void forEachBody(const std::function<void(btRigidBody*)>& each) const;
    size_t size() const { return held; }

private:
    struct Block;
    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<size_t> freePlaces;
    size_t held = 0;
};
