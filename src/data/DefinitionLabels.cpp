#include "data/DefinitionLabels.h"

#include <array>

namespace {

template <std::size_t N>
std::string labelOf(const std::array<const char*, N>& labels, int code, const char* outside)
{
    if (code < 0 || code >= static_cast<int>(N) || labels[code] == nullptr)
        return outside;
    return labels[code];
}

} // namespace

std::string shipClassDisplayName(int shipClass)
{
    static constexpr std::array<const char*, 16> labels{
        "Ore Drone", "Fighter Drone", "Fighter",   "Gunship", "Corvette",  "Repair",  "Mining",  "Shuttle",
        "Frigate",   "Capture",       "Transport", "Tug",     "Destroyer", "Cruiser", "Carrier", "Dreadnaught"};
    return labelOf(labels, shipClass, "N/A");
}

std::string stationClassDisplayName(int stationClass)
{
    static constexpr std::array<const char*, 7> labels{"Trading Platform",
                                                       "Defense Platform",
                                                       "Shipyard Platform",
                                                       "Hangar Platform",
                                                       "Colony Platform",
                                                       "Assault Platform",
                                                       "Mines"};
    return labelOf(labels, stationClass, "Platform");
}

std::string objectKindDisplayName(int objectKind)
{
    static constexpr std::array<const char*, 13> labels{"Sun",  "Planet", "Station", "Gate",     "Asteroid Base",
                                                        "Ship", "Other",  "Pod",     "Asteroid", "Missile",
                                                        "Mine", nullptr,  "Debris"};
    return labelOf(labels, objectKind, "Unknown");
}

std::string resourceTypeDisplayName(int resource)
{
    static constexpr std::array<const char*, 4> labels{"Energy", "Food", "Ore", "Crew"};
    return labelOf(labels, resource, "N/A");
}

std::string crewRankTitle(int shipClass)
{
    switch (shipClass) {
    case 0:
    case 1:
        return "Operator: ";
    case 4:
        return "Sergeant: ";
    case 8:
    case 9:
        return "Commander: ";
    case 12:
        return "Colonel: ";
    case 13:
    case 14:
    case 15:
        return "Captain: ";
    default:
        return "Lieutenant: ";
    }
}

int shipClassSizeGroup(int shipClass)
{
    switch (shipClass) {
    case 0:
    case 1:
        return 0;
    case 3:
        return 2;
    case 4:
    case 7:
    case 9:
    case 10:
        return 3;
    case 8:
        return 4;
    case 12:
        return 5;
    case 13:
        return 6;
    case 14:
        return 7;
    case 15:
        return 8;
    default:
        return 1;
    }
}
