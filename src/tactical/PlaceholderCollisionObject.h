#pragma once
// The collision volume of the build placeholder: a trigger box in the placeholder group, which meets only
// solid objects. A contact in the physics step marks it touched; its owner's update, after reading the
// mark, clears it for the next step. A new volume is clear, and a clear volume is an inactive one.
#include "objects/CollisionObject.h"

class PlaceholderCollisionObject : public CollisionObject
{
public:
    explicit PlaceholderCollisionObject(WorldFactory* world)
        : CollisionObject(world, nullptr, CollisionType::Placeholder)
    {}

    // A box of the full extents, parked until it is placed.
    void createBody(float sizeX, float sizeY, float sizeZ);
    void update(float seconds) override;
    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;

    bool isClear() const { return isInactive(); }
};
