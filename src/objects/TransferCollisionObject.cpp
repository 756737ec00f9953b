/*
 * Acts as a filter in front of its owner: the box is placed once at construction, and a contact of
 * a fitting kind is passed on. Without an owner a contact has no effect.
 */
#include "objects/TransferCollisionObject.h"

#include "objects/PhysicalObject.h"

TransferCollisionObject::TransferCollisionObject(WorldFactory* world, const Ogre::Vector3& offset,
                                                 const Ogre::Vector3& size, PhysicalObject* owner)
    : CollisionObject(world, owner, CollisionType::RepairTransfer)
{
    placeBox(offset, size);
}

void TransferCollisionObject::onContact(PhysicalObject* solid, const Ogre::Vector3&, const Ogre::Vector3&)
{
    const ObjectType kind = solid->getObjectType();
    if (getOwner() && (kind == ObjectType::CargoPod || kind == ObjectType::Asteroid))
        getOwner()->onCollision(solid);
}
