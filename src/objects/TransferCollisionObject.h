#pragma once
// The cargo-transfer zone of a station: cargo pods and asteroids touching it are handed to the station's
// onCollision, which decides what to take; every other kind is ignored.

#include "objects/CollisionObject.h"

class TransferCollisionObject : public CollisionObject
{
public:
    TransferCollisionObject(WorldFactory* world, const Ogre::Vector3& offset, const Ogre::Vector3& size,
                            PhysicalObject* owner);

    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
};
