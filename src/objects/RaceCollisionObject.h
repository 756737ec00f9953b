#pragma once
// A gate of a race track: the first object through it passes the gate (one-shot until resetPassed); an
// accelerator gate also adds 800 units a second along that object's own forward axis.

#include "objects/CollisionObject.h"

class RaceCollisionObject : public CollisionObject
{
public:
    RaceCollisionObject(WorldFactory* world, const Ogre::Vector3& offset, const Ogre::Vector3& size, bool accelerator,
                        PhysicalObject* station);

    void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume) override;
    void resetPassed() { passed = false; }
    bool isPassed() const { return passed; }
    bool isAccelerator() const { return accelerator; }

private:
    bool passed = false;
    bool accelerator;
};
