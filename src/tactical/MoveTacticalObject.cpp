/*
 * Turns mouse movement into movement of the marker's node, scaled by the last frame time. A drag
 * ends in onMoved and a turn in testPlacement, where subclasses react.
 */
#include "tactical/MoveTacticalObject.h"

#include "tactical/TacticalMap.h"

#include <OGRE/OgreSceneNode.h>

namespace {

// Marker movement per mouse unit and second, and turn in degrees per mouse unit and second.
constexpr float moveRate = 10;
// For example, 2 mouse units in a frame of 0.05 seconds turn the marker by 2 * 30 * 0.05 = 3
// degrees.
constexpr float turnRate = 30;

} // namespace

void MoveTacticalObject::setPosition(const Ogre::Vector3& position)
{
    if (node)
        node->setPosition(position);
}

void MoveTacticalObject::hideMarker()
{
    if (!shown)
        return;
    shown = false;
    if (!node)
        return;
    map.forgetSceneNode(node);
    // The node is only detached, not destroyed, so it can be attached again later.
    if (node->getParent())
        node->getParent()->removeChild(node);
}

void MoveTacticalObject::moveBy(int dx, int dy, const Ogre::Quaternion& cameraOrientation, bool vertical)
{
    if (!node)
        return;
    const Ogre::Vector3 step = vertical ? Ogre::Vector3(0, static_cast<float>(-dy), 0)
                                        : Ogre::Vector3(static_cast<float>(dx), 0, static_cast<float>(dy));
    node->translate(cameraOrientation * step * (moveRate * frameTime), Ogre::Node::TS_PARENT);
    onMoved();
}

void MoveTacticalObject::turnBy(int d)
{
    if (!node)
        return;
    node->yaw(Ogre::Degree(static_cast<float>(d) * turnRate * frameTime), Ogre::Node::TS_LOCAL);
    testPlacement();
}
