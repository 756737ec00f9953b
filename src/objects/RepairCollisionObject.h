#pragma once
// A station's repair zone: a ship that is not hostile to the station is healed by 5 % of its maximum health
// per second while it touches the zone, and the zone's effect runs while anything is being repaired.

#include "objects/CollisionObject.h"

class RepairCollisionObject : public CollisionObject
{
public:
    RepairCollisionObject(WorldFactory* world, const Ogre::Vector3& offset, const Ogre::Vector3& size,
                          PhysicalObject* owner);

    // Stops the effect when nothing was repaired since the last update.
    void update(float seconds) override;
    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    void startEffect();
    void stopEffect();
};
