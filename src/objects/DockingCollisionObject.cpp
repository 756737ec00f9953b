/*
 * Makes a box-shaped docking zone and answers each contact by offering its owner to the touching
 * object, with the flag's current value; contact points are ignored.
 */
#include "objects/DockingCollisionObject.h"

#include "objects/PhysicalObject.h"

DockingCollisionObject::DockingCollisionObject(WorldFactory* world, const Ogre::Vector3& offset,
                                               const Ogre::Vector3& size, PhysicalObject* owner)
    : CollisionObject(world, owner, CollisionType::Docking)
{
    placeBox(offset, size);
}

void DockingCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    solid->enterDockingArea(getOwner(), dockingFlag);
}
