#pragma once
// The summed sizes of the ships the world counts as arriving at a gravity-drive target (zero when none is), read
// by adding nothing for one more ship and letting that ship go again.

#include "world/FleetCaps.h"
#include "world/WorldFactory.h"

inline Ogre::Vector3 arrivingAt(WorldFactory& world, const PhysicalObject* target)
{
    const Ogre::Vector3 total = world.getFleet().addArrivalOffset(target, Ogre::Vector3::ZERO);
    world.getFleet().releaseArrival(target);
    return total;
}
