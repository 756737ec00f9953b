/*
 * Turns the station class number of a definition into a new object of the matching C++ class. The
 * switch picks an instance of makeKind, and a small lambda passes it the caller's arguments
 * unchanged, so a new kind needs only its include and one case. The object comes from new and no
 * pointer to it is kept here.
 */
#include "stations/StationFactory.h"

#include "data/Station_LibraryObject.h"
#include "stations/AssaultStation.h"
#include "stations/CommsStation.h"
#include "stations/DefenseStation.h"
#include "stations/HangarStation.h"
#include "stations/MineSpreadStation.h"
#include "stations/RaceTrack.h"
#include "stations/RadiationStation.h"
#include "stations/RepairStation.h"
#include "stations/ShipyardStation.h"
#include "stations/TransferPlatform.h"

namespace {

// Kind must derive from Station and have a constructor with these nine arguments in this order,
// orientation before position. As all instances share one signature, the switch can treat them
// alike.
template <class Kind>
Station* makeKind(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                  Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                  const Ogre::Vector3& position, std::uint32_t factionId)
{
    return new Kind(world, name, displayName, parentBase, definition, built, orientation, position, factionId);
}

} // namespace

Station* makeStationOfKind(WorldFactory* world, const std::string& name, const std::string& displayName,
                           Base* parentBase, Station_LibraryObject* definition, bool built,
                           const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId)
{
    auto make = [&](auto maker) {
        return maker(world, name, displayName, parentBase, definition, built, orientation, position, factionId);
    };
    // Must come before stationClass is read below. The plain station is then constructed with the
    // null definition.
    if (!definition)
        return make(makeKind<Station>);
    const auto type = static_cast<StationType>(definition->stationClass);
    switch (type) {
    case StationType::TransferPlatform:
        return make(makeKind<TransferPlatform>);
    case StationType::DefenseStation:
        return make(makeKind<DefenseStation>);
    case StationType::ShipyardStation:
        return make(makeKind<ShipyardStation>);
    case StationType::HangarStation:
        return make(makeKind<HangarStation>);
    case StationType::AssaultPlatform:
        return make(makeKind<AssaultStation>);
    case StationType::MineSpread:
        return make(makeKind<MineSpreadStation>);
    case StationType::RadiationFieldPlatform:
        return make(makeKind<RadiationStation>);
    case StationType::RepairPlatform:
        return make(makeKind<RepairStation>);
    case StationType::CommsPlatform:
        return make(makeKind<CommsStation>);
    case StationType::RaceTrack:
        return make(makeKind<RaceTrack>);
    // Takes the types without a case above as well as numbers that match no enumerator, so unknown
    // data still yields a station.
    default:
        return make(makeKind<Station>);
    }
}
