/*
 * Converts integer codes from definition records into screen text, and ship classes also into a
 * coarse size number. Four of the lookups index a fixed array through one bounds-checked helper,
 * so a word's position in its array is its code, and each lookup passes its own fall-back text.
 * Rank titles and size groups go through shipClassOf and a switch instead, because several classes
 * share one answer there. Nothing is kept between calls.
 */
#include "data/DefinitionLabels.h"

#include "data/ShipClass.h"

#include <array>

namespace {

// N is deduced from the array, so the upper bound follows the table when labels are added.
template <std::size_t N>
std::string labelOf(const std::array<const char*, N>& labels, int code, const char* outside)
{
    // The range tests must come before the element access. A nullptr entry marks a code without a
    // label and has to be caught here, since a std::string must not be built from a null pointer.
    if (code < 0 || code >= static_cast<int>(N) || labels[code] == nullptr)
        return outside;
    return labels[code];
}

} // namespace

std::string shipClassDisplayName(int shipClass)
{
    // Code 2 gives "Fighter" and 15 "Dreadnaught", while -1 and 16 give "N/A". Inserting a word in
    // the middle would shift the label of each later code.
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
    // The nullptr holds place 11 so that "Debris" stays at 12; code 11 therefore reads "Unknown".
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
    // The colon and space belong to the returned title, also in the default case.
    switch (shipClassOf(shipClass)) {
    case ShipClass::OreDrone:
    case ShipClass::FighterDrone:
        return "Operator: ";
    case ShipClass::Corvette:
        return "Sergeant: ";
    case ShipClass::Frigate:
    case ShipClass::Capture:
        return "Commander: ";
    case ShipClass::Destroyer:
        return "Colonel: ";
    case ShipClass::Cruiser:
    case ShipClass::Carrier:
    case ShipClass::Dreadnaught:
        return "Captain: ";
    default:
        return "Lieutenant: ";
    }
}

int shipClassSizeGroup(int shipClass)
{
    // Groups do not follow the order of the display labels: Capture and Transport are listed after
    // Frigate there, yet fall in group 3 below its 4. Classes not named here, such as Fighter, get
    // 1.
    switch (shipClassOf(shipClass)) {
    case ShipClass::OreDrone:
    case ShipClass::FighterDrone:
        return 0;
    case ShipClass::Gunship:
        return 2;
    case ShipClass::Corvette:
    case ShipClass::Shuttle:
    case ShipClass::Capture:
    case ShipClass::Transport:
        return 3;
    case ShipClass::Frigate:
        return 4;
    case ShipClass::Destroyer:
        return 5;
    case ShipClass::Cruiser:
        return 6;
    case ShipClass::Carrier:
        return 7;
    case ShipClass::Dreadnaught:
        return 8;
    default:
        return 1;
    }
}
