#pragma once
// A mission reward as the missions hand it to the sector world: its kind and the values that kind reads.

#include <string>

// The reward kinds, in the order of the reward type names.
enum class RewardType { Ship = 0, Station = 1, Resource = 2, ShipUnitCap = 3, Mercs = 4, Credit = 5 };

struct Reward
{
    RewardType type = RewardType::Ship;
    std::string name;      // the display name: "rewardName", else the kind's default ("Credits: ")
    std::string shipId;    // Ship
    std::string stationId; // Station
    std::string baseName;  // Resource: the asteroid base, else the station, of that name
    int energy = 0;
    int ore = 0;
    int food = 0;
    int crew = 0;
    int weapons = 0;
    int narcotics = 0;
    std::string shipClass; // ShipUnitCap: a ship class name, raised by addToCap
    int addToCap = 0;
    std::string faction; // Mercs
    int credits = 0;     // Credit

    // The text that names what the reward gives: the ship, station, base, ship class or faction identifier,
    // or for credits the amount in decimal.
    std::string identifier() const;
};
