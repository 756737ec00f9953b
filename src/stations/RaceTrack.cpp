/*
 * Sets up a gate station that skips construction: the constructor passes true as the built flag
 * and ignores its own, and the finishing hook makes the collision volume that resetGate later
 * clears.
 */
#include "stations/RaceTrack.h"

#include "data/Station_LibraryObject.h"
#include "objects/RaceCollisionObject.h"

#include <OgreEntity.h>

RaceTrack::RaceTrack(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                     Station_LibraryObject* definition, bool, const Ogre::Quaternion& orientation,
                     const Ogre::Vector3& position, std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, true, orientation, position, factionId)
{
    // Runs here because virtual calls reach this class's overrides only once Station's constructor
    // is done.
    start();
}

RaceTrack::~RaceTrack() = default;

void RaceTrack::onConstructionFinished()
{
    commission();
    // A station without a model gets a volume of zero size.
    const Ogre::Vector3 size = entity ? entity->getBoundingBox().getSize() * gateShare : Ogre::Vector3::ZERO;
    gate =
        std::make_unique<RaceCollisionObject>(world, Ogre::Vector3::ZERO, size, stationDefinition->bAccelerator, this);
    if (stationDefinition->bStartGate)
        setGravityHop(true);
}

bool RaceTrack::isStartGate() const
{
    return stationDefinition->bStartGate;
}

bool RaceTrack::isEndGate() const
{
    return stationDefinition->bEndGate;
}

void RaceTrack::resetGate()
{
    gate->resetPassed();
}
