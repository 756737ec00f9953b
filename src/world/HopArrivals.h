#pragma once
// Where gravity drives arrive: for each drive target, the summed sizes of the ships driving to it now, so
// that each new arrival is scattered over a region that grows with the ships already on their way. An entry
// goes when its last ship has dropped out. Owned by the world; keyed by object, never dereferenced.

#include <OgreVector.h>

#include <map>

class PhysicalObject;

class HopArrivals
{
public:
    // Adds a ship of that size; answers the target's new total.
    Ogre::Vector3 addHopArrival(const PhysicalObject* target, const Ogre::Vector3& shipSize);
    void releaseHopArrival(const PhysicalObject* target);
    int count(const PhysicalObject* target) const;

private:
    struct Entry
    {
        Ogre::Vector3 total = Ogre::Vector3::ZERO;
        int ships = 0;
    };
    std::map<const PhysicalObject*, Entry> entries;
};
