#pragma once
// Cargo types, the codes of the resource type name table: what a cargo pod or a cargo bay holds. None is what
// a pod dock without a pod answers.

enum class CargoType : int {
    Energy = 0,
    Food = 1,
    Ore = 2,
    Crew = 3,
    Weapons = 4,
    Narcotics = 5,
    None = 6,
};

constexpr int cargoCode(CargoType type)
{
    return static_cast<int>(type);
}
