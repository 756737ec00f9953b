/*
 * Converts between Ogre and Bullet maths types and carries a pose between a scene node and a rigid
 * body. Bullet asks for the pose through getWorldTransform and reports movement through
 * setWorldTransform, which is ignored unless physics drives the node. Rotation and position are
 * carried, scale is not.
 */
#include "platform/PhysicsMotionState.h"

#include <OgreSceneNode.h>

namespace platform {

namespace {

// The comparisons are exact, so a root moved, turned or scaled by the smallest amount fails the
// test, as does a node without a parent.
bool underPlainRoot(const Ogre::SceneNode& node)
{
    const Ogre::Node* parent = node.getParent();
    return parent && !parent->getParent() && parent->getPosition() == Ogre::Vector3::ZERO &&
           parent->getOrientation() == Ogre::Quaternion::IDENTITY && parent->getScale() == Ogre::Vector3::UNIT_SCALE;
}

} // namespace

btVector3 toBullet(const Ogre::Vector3& v)
{
    return btVector3(v.x, v.y, v.z);
}
// Bullet takes w last while Ogre takes it first, hence the reordering here and in the reverse
// conversion.
btQuaternion toBullet(const Ogre::Quaternion& q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Ogre::Vector3 toOgre(const btVector3& v)
{
    return Ogre::Vector3(v.x(), v.y(), v.z());
}
Ogre::Quaternion toOgre(const btQuaternion& q)
{
    return Ogre::Quaternion(q.w(), q.x(), q.y(), q.z());
}

PhysicsMotionState::PhysicsMotionState(Ogre::SceneNode* node, bool physicsDrivesNode)
    : node(node), drivesNode(physicsDrivesNode)
{}

btTransform PhysicsMotionState::nodeTransform() const
{
    if (!node)
        return btTransform::getIdentity();
    return btTransform(toBullet(node->_getDerivedOrientation()), toBullet(node->_getDerivedPosition()));
}

void PhysicsMotionState::getWorldTransform(btTransform& transform) const
{
    transform = nodeTransform();
}

void PhysicsMotionState::setWorldTransform(const btTransform& transform)
{
    if (!drivesNode || !node)
        return;
    // Most nodes hang straight under an untransformed scene root: their local transform is their world
    // transform, which spares the parent's inverse on every body of every step.
    if (underPlainRoot(*node)) {
        node->setOrientation(toOgre(transform.getRotation()));
        node->setPosition(toOgre(transform.getOrigin()));
        return;
    }
    // The derived setters take world values and convert them into the parent's space.
    node->_setDerivedOrientation(toOgre(transform.getRotation()));
    node->_setDerivedPosition(toOgre(transform.getOrigin()));
}

} // namespace platform
