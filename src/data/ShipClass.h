#pragma once
// Ship class codes, in the order of the "shipClass" name table: the code is the index of the class's word, so
// definitions, mission files and saves keep these values. A ship's size class is a ship class too, and the
// classes are ordered by size: comparisons such as "at most a gunship" compare codes.

enum class ShipClass : int {
    OreDrone = 0,
    FighterDrone = 1,
    Fighter = 2,
    Gunship = 3,
    Corvette = 4,
    Repair = 5,
    Mining = 6,
    Shuttle = 7,
    Frigate = 8,
    Capture = 9,
    Transport = 10,
    Tug = 11,
    Destroyer = 12,
    Cruiser = 13,
    Carrier = 14,
    Dreadnaught = 15,
    AttackStation = 16,
    AttackBase = 17,
    AttackGate = 18,
    // One past the table: "no class" where a class may be missing (a mission with no minimum, a mine that
    // destroys no class outright).
    None = 19,
};

// The code as stored in files and name tables.
constexpr int shipClassCode(ShipClass shipClass)
{
    return static_cast<int>(shipClass);
}

// The class of a code read from a file or a name table; a code outside the table stays as it is.
constexpr ShipClass shipClassOf(int code)
{
    return static_cast<ShipClass>(code);
}
