#pragma once
// Weapon kind codes, in the order of the "weaponType" name table. The same codes name the kind of damage
// passed with a hit: missiles 2, mines 3, damage over time 4, and None (11, no weapon) for every other source.

enum class WeaponType : int {
    Projectile = 0,
    Instant = 1,
    Missile = 2,
    Mine = 3,
    Beam = 4,
    Hangar = 5,
    Harpoon = 6,
    Collision = 7,
    ReleaseAttachedShip = 8,
    TractorBeam = 9,
    Turret = 10,
    None = 11,
};

// The code as stored in files and name tables.
constexpr int weaponTypeCode(WeaponType type)
{
    return static_cast<int>(type);
}
