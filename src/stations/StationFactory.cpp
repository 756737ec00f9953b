#include "stations/StationFactory.h"

#include "data/Station_LibraryObject.h"
#include "stations/CommsStation.h"
#include "stations/DefenseStation.h"
#include "stations/HangarStation.h"
#include "stations/MineSpreadStation.h"
#include "stations/RaceTrack.h"
#include "stations/RadiationStation.h"

namespace {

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
    const StationType type =
        definition ? static_cast<StationType>(definition->stationClass) : StationType::TransferPlatform;
    auto make = [&](auto maker) {
        return maker(world, name, displayName, parentBase, definition, built, orientation, position, factionId);
    };
    switch (type) {
    case StationType::DefenseStation:
        return make(makeKind<DefenseStation>);
    case StationType::HangarStation:
        return make(makeKind<HangarStation>);
    case StationType::MineSpread:
        return make(makeKind<MineSpreadStation>);
    case StationType::RadiationFieldPlatform:
        return make(makeKind<RadiationStation>);
    case StationType::CommsPlatform:
        return make(makeKind<CommsStation>);
    case StationType::RaceTrack:
        return make(makeKind<RaceTrack>);
    default:
        return make(makeKind<Station>);
    }
}
