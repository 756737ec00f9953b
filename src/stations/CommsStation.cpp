/*
 * Builds a station and calls start() from its own constructor body, because virtual calls made
 * while the Station constructor runs would not reach this class's override.
 */
#include "stations/CommsStation.h"

CommsStation::CommsStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                           Base* parentBase, Station_LibraryObject* definition, bool built,
                           const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    start();
}
