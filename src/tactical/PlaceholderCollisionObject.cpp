/*
 * Passes the box on in the placeholder group and uses the inherited active flag as the touched
 * mark: contact sets it, update clears it.
 */
#include "tactical/PlaceholderCollisionObject.h"

#include "world/physics/SpacePhysics.h"

void PlaceholderCollisionObject::createBody(float sizeX, float sizeY, float sizeZ)
{
    CollisionObject::createBody(sizeX, sizeY, sizeZ, GroupPlaceholder);
}

void PlaceholderCollisionObject::update(float seconds)
{
    setFrameTime(seconds);
    setActive(false);
}

void PlaceholderCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    setContact(solid);
    setActive(true);
}
