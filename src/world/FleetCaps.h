#pragma once
// The player's fleet in one sector world: ships counted by class, the default cap of each capped class and
// the cap bonuses that rewards add. Classes outside a table count nothing and have a default cap of 1;
// a count never falls below 0.

#include <array>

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

private:
    std::array<int, countedShipClasses> shipCounts{};
    std::array<int, cappedShipClasses> defaultShipCaps{};
    std::array<int, cappedShipClasses> shipCapBonuses{};
};
