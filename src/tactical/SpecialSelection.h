#pragma once
// The special selections of tactical mode by their codes; the commands from select_player to
// select_non_combat_ships choose them in this order.
enum class SpecialSelection : int {
    CurrentShip = -1,
    CommandShip = -2,
    NearestBase = -3,
    NearestShipyard = -4,
    CombatShips = -5,
    NonCombatShips = -6,
};
