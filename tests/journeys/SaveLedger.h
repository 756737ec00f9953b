#pragma once
// What a save says of the player's game, for comparing two saves of one game.
#include <map>
#include <string>

// The values a save holds for each of the player's accounts: credits, standings, permits, the fleet, the holds.
// A save's other lines (times, the map's moving ships) change as the game runs and are not the player's account.
struct Ledger
{
    std::map<std::string, std::string> values;

    static Ledger of(const std::string& save);
    // The first account that differs from the other's, as "name: before -> after"; empty when none.
    std::string differenceFrom(const Ledger& before) const;
};

// What of a save is the player's game: the standings with every faction, and the player's ship with what it holds
// (credits, permits, the missions accepted, the fleet, the holds, its position). The rest of the map draws its
// own looks and timers anew as it runs.
std::string playersPart(const std::string& save);
// The first line where two saves differ beyond what a frame or two of play moves (a number within a hundredth
// of itself, or half a unit); empty when they hold the same game.
std::string firstDifference(const std::string& first, const std::string& second);
// Whether a logged line tells of an event moving the player's accounts: a purchase, a sale, a hire, a fitting,
// a repair, a reward, a bounty, a ransom, an upkeep.
bool isAccountEvent(const std::string& line);
