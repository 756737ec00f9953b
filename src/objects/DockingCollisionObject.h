#pragma once
// A docking zone: every object touching it is offered the zone's owner to dock with (enterDockingArea);
// the object decides. The flag marks an asteroid base's extra docking areas.

#include "objects/CollisionObject.h"

class DockingCollisionObject : public CollisionObject
{
public:
    DockingCollisionObject(WorldFactory* world, const Ogre::Vector3& offset, const Ogre::Vector3& size,
                           PhysicalObject* owner);

    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    void setDockingFlag(bool value) { dockingFlag = value; }

private:
    bool dockingFlag = false;
};
