#pragma once
// A comms platform: a plain station whose turrets and docks keep working while its base's upkeep is unpaid.

#include "stations/Station.h"

class CommsStation : public Station
{
public:
    CommsStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                 Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, std::uint32_t factionId);

protected:
    bool stopsWhenUpkeepUnpaid() const override { return false; }
};
