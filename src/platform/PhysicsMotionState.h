// Motion state that binds a Bullet rigid body to an Ogre scene node.
// With physicsDrivesNode set, each simulation step writes the body's transform onto the node (the usual
// behaviour). With it clear the body never moves the node: the owning world copies the node's transform
// into the body before each step instead, so scripted or parented nodes lead and the body follows.
#pragma once

#include <LinearMath/btMotionState.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre {
class SceneNode;
}

namespace platform {

btVector3 toBullet(const Ogre::Vector3& v);
btQuaternion toBullet(const Ogre::Quaternion& q);
Ogre::Vector3 toOgre(const btVector3& v);
Ogre::Quaternion toOgre(const btQuaternion& q);

class PhysicsMotionState : public btMotionState
{
public:
    explicit PhysicsMotionState(Ogre::SceneNode* node, bool physicsDrivesNode = true);

    void getWorldTransform(btTransform& transform) const override;
    void setWorldTransform(const btTransform& transform) override;

    Ogre::SceneNode* getNode() const { return node; }
    bool physicsDrivesNode() const { return drivesNode; }
    void setPhysicsDrivesNode(bool value) { drivesNode = value; }

    // The node's world transform as Bullet sees it.
    btTransform nodeTransform() const;

private:
    Ogre::SceneNode* node;
    bool drivesNode;
};

} // namespace platform
