#include "editor/Ship_Object.h"

#include <OGRE/OgreSceneNode.h>

Ship_Object::Ship_Object(const ObjectServices& services, const PhysicalObject_LibraryObject& definition)
    : InstantPhysicalObject(services, definition)
{}

void Ship_Object::setTarget(Object* newTarget)
{
    target = newTarget;
    if (!target)
        dropLinkLine();
    data.ship.targetName = newTarget ? newTarget->settings().name : std::string();
}

void Ship_Object::clearTarget()
{
    setTarget(nullptr);
}

void Ship_Object::reorient()
{
    if (!target) {
        InstantPhysicalObject::reorient();
        return;
    }
    InstantPhysicalObject::reorient(); // restarts the timer and honours auto-rotate
    if (!data.autoRotate || target->getPosition().positionEquals(getPosition()))
        return;
    node->lookAt(target->getPosition(), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    Ogre::Matrix3 turn;
    node->getOrientation().ToRotationMatrix(turn);
    Ogre::Radian yaw, pitch, roll;
    turn.ToEulerAnglesYXZ(yaw, pitch, roll);
    Ogre::Matrix3 kept;
    kept.FromEulerAnglesYXZ(yaw, pitch, Ogre::Radian(0));
    node->setOrientation(Ogre::Quaternion(kept));
}
