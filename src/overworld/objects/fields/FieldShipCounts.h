#pragma once
// The four ship classes a field breeds and holds (fighter, gunship, corvette, frigate), as counts or caps.
// Classes outside the four have no slot: they count nothing and are never "below" or "at" a cap.

#include "data/ShipClass.h"

#include <array>
#include <optional>

class FieldShipCounts
{
public:
    static constexpr std::array<ShipClass, 4> classes{ShipClass::Fighter, ShipClass::Gunship, ShipClass::Corvette,
                                                      ShipClass::Frigate};

    FieldShipCounts() = default;
    FieldShipCounts(int fighters, int gunShips, int corvettes, int frigates)
        : values{fighters, gunShips, corvettes, frigates}
    {}

    // The slot of a class, or none for any class but the four.
    static std::optional<std::size_t> slotOf(ShipClass shipClass)
    {
        for (std::size_t slot = 0; slot < classes.size(); ++slot) {
            if (classes[slot] == shipClass)
                return slot;
        }
        return std::nullopt;
    }

    int of(ShipClass shipClass) const
    {
        const auto slot = slotOf(shipClass);
        return slot ? values[*slot] : 0;
    }
    void set(ShipClass shipClass, int value)
    {
        if (const auto slot = slotOf(shipClass))
            values[*slot] = value;
    }
    void add(ShipClass shipClass)
    {
        if (const auto slot = slotOf(shipClass))
            ++values[*slot];
    }
    int total() const { return values[0] + values[1] + values[2] + values[3]; }

private:
    std::array<int, 4> values{};
};
