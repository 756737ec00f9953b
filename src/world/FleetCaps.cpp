/*
 * Keeps per-class ship numbers in plain arrays and finds the slot for a class by searching a
 * constant table of classes. Counts use one table, caps and bonuses another, so the same class can
 * have a different index in each. The arrival spacing is separate: a small list with one record
 * per destination, holding how many ships are on their way and the offset summed so far.
 */
#include "world/FleetCaps.h"

#include "data/ShipClass.h"

#include <algorithm>

namespace {

// Counted ship classes, in the order of shipCounts.
constexpr std::array<ShipClass, FleetCaps::countedShipClasses> countedClasses = {
    ShipClass::Transport, ShipClass::Fighter, ShipClass::Corvette, ShipClass::Frigate, ShipClass::Destroyer,
    ShipClass::Capture,   ShipClass::Repair,  ShipClass::Mining,   ShipClass::Tug,
};
// Capped ship classes and their default caps, in the order of defaultShipCaps.
constexpr std::array<ShipClass, FleetCaps::cappedShipClasses> cappedClasses = {
    ShipClass::Fighter,   ShipClass::Corvette, ShipClass::Frigate, ShipClass::Destroyer,
    ShipClass::Cruiser,   ShipClass::Carrier,  ShipClass::Capture, ShipClass::Repair,
    ShipClass::Transport, ShipClass::Mining,   ShipClass::Tug,
};
// Matched to cappedClasses by position: Frigate is entry 2 there, so its default cap is 10.
// Reordering one table means reordering the other.
constexpr std::array<int, FleetCaps::cappedShipClasses> defaultCaps = {25, 15, 10, 5, 2, 1, 10, 4, 5, 6, 1};

// Gives the position in the table passed in, or -1 when the class is not in it. Frigate is 3 in
// countedClasses but 2 in cappedClasses, so an index must only be used with the arrays of its own
// table.
template <size_t N>
int indexOfClass(const std::array<ShipClass, N>& classes, int shipClass)
{
    auto found = std::find(classes.begin(), classes.end(), shipClassOf(shipClass));
    return found == classes.end() ? -1 : static_cast<int>(found - classes.begin());
}

} // namespace

FleetCaps::FleetCaps() : defaultShipCaps(defaultCaps) {}

int FleetCaps::getShipCountOfClass(int shipClass) const
{
    const int index = indexOfClass(countedClasses, shipClass);
    return index < 0 ? 0 : shipCounts[static_cast<size_t>(index)];
}

void FleetCaps::incrementShipCountOfClass(int shipClass)
{
    const int index = indexOfClass(countedClasses, shipClass);
    if (index >= 0)
        ++shipCounts[static_cast<size_t>(index)];
}

void FleetCaps::decrementShipCountOfClass(int shipClass)
{
    const int index = indexOfClass(countedClasses, shipClass);
    if (index < 0)
        return;
    int& count = shipCounts[static_cast<size_t>(index)];
    count = std::max(count - 1, 0);
}

void FleetCaps::clearShipCounts()
{
    shipCounts.fill(0);
}

int FleetCaps::getDefaultShipCap(int shipClass) const
{
    const int index = indexOfClass(cappedClasses, shipClass);
    return index < 0 ? 1 : defaultShipCaps[static_cast<size_t>(index)];
}

int FleetCaps::getShipCapBonus(int shipClass) const
{
    const int index = indexOfClass(cappedClasses, shipClass);
    return index < 0 ? 0 : shipCapBonuses[static_cast<size_t>(index)];
}

void FleetCaps::addShipCapBonus(int shipClass, int amount)
{
    const int index = indexOfClass(cappedClasses, shipClass);
    // The sum has no lower bound, so a negative amount lowers the bonus, below zero if it is large
    // enough.
    if (index >= 0)
        shipCapBonuses[static_cast<size_t>(index)] += amount;
}

Ogre::Vector3 FleetCaps::addArrivalOffset(const PhysicalObject* destination, const Ogre::Vector3& size)
{
    auto record = std::find_if(arrivalOffsets.begin(), arrivalOffsets.end(),
                               [destination](const ArrivalOffsetRecord& r) { return r.destination == destination; });
    if (record == arrivalOffsets.end())
        record = arrivalOffsets.insert(arrivalOffsets.end(), {destination, 0, Ogre::Vector3::ZERO});
    ++record->ships;
    // The size is added before the offset is returned, so the first ship already gets its own
    // size. Sizes of 50 and then 30 along one axis give offsets of 50 and 80.
    record->offset += size;
    return record->offset;
}

void FleetCaps::releaseArrival(const PhysicalObject* destination)
{
    auto record = std::find_if(arrivalOffsets.begin(), arrivalOffsets.end(),
                               [destination](const ArrivalOffsetRecord& r) { return r.destination == destination; });
    // An unknown destination is ignored. While other ships are still on their way the offset is
    // not reduced: after 50 and 30, one release leaves it at 80, and a next ship of size 20 gets
    // 100.
    if (record != arrivalOffsets.end() && --record->ships <= 0)
        arrivalOffsets.erase(record);
}

void FleetCaps::releaseAll(const PhysicalObject* destination)
{
    arrivalOffsets.erase(
        std::remove_if(arrivalOffsets.begin(), arrivalOffsets.end(),
                       [destination](const ArrivalOffsetRecord& r) { return r.destination == destination; }),
        arrivalOffsets.end());
}
