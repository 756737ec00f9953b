#pragma once
// The player's fleet in one sector world: ships counted by class, the default cap of each capped class and
// the cap bonuses that rewards add. Classes outside a table count nothing, have a default cap of 1 and no
// bonus; a count never falls below 0. Also the arrival spacing: ships gravity-driving to one destination get
// offsets that grow by each arriving ship's size, and start from zero again once every ship has arrived.

#include <OgreVector.h>

#include <array>
#include <vector>

class PhysicalObject;

class FleetCaps
{
public:
    static constexpr int countedShipClasses = 9;
    static constexpr int cappedShipClasses = 11;

    FleetCaps();

    int getShipCountOfClass(int shipClass) const;
    void incrementShipCountOfClass(int shipClass);
    void decrementShipCountOfClass(int shipClass);
    void clearShipCounts();
    int getDefaultShipCap(int shipClass) const;
    int getShipCapBonus(int shipClass) const;
    void addShipCapBonus(int shipClass, int amount);

    // The summed offset for one more ship of that size arriving at the destination.
    Ogre::Vector3 addArrivalOffset(const PhysicalObject* destination, const Ogre::Vector3& size);
    // A ship no longer heads there; the destination's record goes once no ship does.
    void releaseArrival(const PhysicalObject* destination);
    // Every destination's record goes (when the game state enters ship mode).
    void clearArrivalOffsets() { arrivalOffsets.clear(); }
    // A destination that leaves the world takes its record with it.
    void forget(const PhysicalObject* destination) { releaseAll(destination); }

private:
    struct ArrivalOffsetRecord
    {
        const PhysicalObject* destination;
        int ships;
        Ogre::Vector3 offset;
    };
    void releaseAll(const PhysicalObject* destination);

    std::vector<ArrivalOffsetRecord> arrivalOffsets;
    std::array<int, countedShipClasses> shipCounts{};
    std::array<int, cappedShipClasses> defaultShipCaps{};
    std::array<int, cappedShipClasses> shipCapBonuses{};
};
