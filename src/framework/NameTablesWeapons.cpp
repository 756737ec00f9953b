/*
 * Holds the fixed texts for weapon, upgrade, ship AI and formation kinds and wraps each list in a
 * NameTable. The position of a text in its list is its code, so order is part of the data:
 * inserting or moving an entry renumbers the ones behind it. Key lists also carry a default code,
 * which is either a real entry or, where no kind is a valid answer, the count of entries. Label
 * lists carry none and must stay parallel to the key list that shares their codes. Being
 * constexpr, the tables need no start-up code.
 */
#include "framework/NameTablesWeapons.h"

namespace {
// Codes run from 0 for "projectile" to 10 for "turret". Append new kinds at the end so that the
// existing codes keep their meaning.
const char* const weaponTypeTexts[] = {
    "projectile",   "instant", "missile", "mine", "beam", "hangar", "harpoon", "collision", "release_attached_ship",
    "tractor_beam", "turret",
};

const char* const projectileTypeTexts[] = {
    "tracer_projectile",
    "billboard_projectile",
    "mesh_projectile",
    "particle_projectile",
};

const char* const projectileWeaponTypeTexts[] = {"standard_gun", "scatter_gun"};
const char* const instantTypeTexts[] = {"invisible_instant", "chain_instant", "particle_instant"};
const char* const beamTypeTexts[] = {"basic_beam", "single_beam", "multi_beam", "flame_beam", "particle_beam"};

// Entry 0 is written with hyphens; files that name it rely on that spelling.
const char* const missileTypeTexts[] = {
    "do-not-use", "basic_missile", "torpedo", "particle_missile", "area_missile",
};

const char* const mineTypeTexts[] = {"basic_mine", "swarm_mine"};
const char* const collisionWeaponTypeTexts[] = {"basic", "drill", "particle_effect"};
const char* const recoilParentTypeTexts[] = {"parent_recoil", "turret_recoil"};
const char* const weaponFireTexts[] = {"auto", "primary", "secondary", "active_upgrade_fire"};
// Entry 3, "offense", is the default given to turretRoleNames below; if it moves, that number has
// to move with it.
const char* const turretRoleTexts[] = {"point_defense", "defense", "parents_target", "offense"};
const char* const shieldTypeTexts[] = {"hard_shield", "blink_shield"};

// Twelve entries, codes 0 to 11. A new ability would take code 12, which is the default of its
// table below, so that default has to grow along with the list.
const char* const shipActiveUpgradeTypeTexts[] = {
    "shield_recharge", "forward_speed", "reverse_speed",    "trigger_gdrive",        "armor_boost",     "front_shield",
    "right_shield",    "rear_shield",   "ability_recharge", "ability_time_extender", "target_scramble", "no_target",
};

const char* const upgradeTypeTexts[] = {"weapon", "engineering", "propulsion", "other"};
const char* const upgradeCategoryTexts[] = {"primary", "secondary", "active", "other"};
// Parallel to upgradeCategoryTexts: code 2 is "active" there and "Active Upgrade" here. A change
// in one list needs the same change at the same place in the other.
const char* const upgradeCategoryDisplayTexts[] = {
    "Primary Upgrade",
    "Secondary Upgrade",
    "Active Upgrade",
    "Other Upgrade",
};

// Codes run from 0 for "idle" to 38 for "use_repair_platform". The codes do not match those of the
// command list below even where the texts do: "attack" is 26 here and 37 there.
const char* const aiNodeTypeTexts[] = {
    "idle",
    "wait",
    "hold_position",
    "turn_position",
    "turn_object",
    "go_toward_position",
    "go_to_position",
    "go_to_positions",
    "thrust_to_position",
    "move_away_from_object",
    "evade_object",
    "go_to_object",
    "collide_with_object",
    "dock_with_object",
    "enter_gate",
    "gravity_drive",
    "travel_position",
    "travel_object",
    "align_object",
    "rally",
    "follow",
    "formation_follow",
    "patrol_position",
    "patrol_object",
    "pick_up_object",
    "attack_pattern",
    "attack",
    "transport",
    "deliver_ore_rock_to_position",
    "deliver_cargo_to_position",
    "deliver_to_transfer",
    "deliver_cargo",
    "retreat",
    "return_to_neutral",
    "repair",
    "being_repaired",
    "mine",
    "path_check",
    "use_repair_platform",
};

// Code 39 reads "delivery_cargo_to_position" where the AI node table reads "deliver_..."; saves rely on both.
const char* const aiCommandTypeTexts[] = {
    "idle",
    "wait",
    "forward_movement",
    "go_to_position",
    "go_to_positions",
    "move_away_from_object",
    "go_to_object",
    "follow_object",
    "follow_ship",
    "escort_ship",
    "formation_command",
    "attack_object",
    "attack_ship",
    "pirate_attack_ship",
    "player_attack_ship",
    "patrol_position",
    "patrol_object",
    "guard_object",
    "go_to_base",
    "go_to_base_hired",
    "transport_go_to_base",
    "find_cargo_pod_then_transport_to_base",
    "player_trading_ship",
    "player_trading_ship_buy",
    "player_trading_ship_sell",
    "combat_go_to_base",
    "military_patrol_to_base",
    "patrol",
    "pirate_patrol",
    "pirate_patrol_map_object",
    "pirate_patrol_field",
    "bounty_hunter_patrol",
    "clear_asteroid_field",
    "destroy_faction",
    "shuttle",
    "get_roid",
    "get_cargo_pod",
    "attack",
    "deliver_ore_rock_to_position",
    "delivery_cargo_to_position",
    "deliver_to_transfer",
    "retreat",
    "mine",
    "mining_ship",
    "rejoin_fleet",
    "repair",
    "repair_ship",
    "platform_repair_ship",
    "go_to_repair",
    "being_repaired",
};

// Entry 2, "defend", is the default of the table below.
const char* const combatAIClassTexts[] = {"pursue", "engage", "defend", "hold", "patrol", "search_and_destroy"};

// Codes 2 and 3 are written with a blank, code 9 with an underscore.
const char* const formationTypeTexts[] = {
    "file", "line", "right line", "left line", "wedge", "v", "x", "claw", "wall", "military_parade", "custom",
};

// Parallel to formationTypeTexts, entry by entry: code 2 is read as "right line" and shown as
// "Right Line".
const char* const formationTypeDisplayTexts[] = {
    "File", "Line", "Right Line", "Left Line", "Wedge", "V", "X", "Claw", "Wall", "Military Parade", "Custom",
};
} // namespace

// The include at the top declares these names extern first. Without that declaration a constexpr
// object would be private to this source file, and the other users would not link.
constexpr NameTable weaponTypeNames = NameTable::keys(weaponTypeTexts, 0);
constexpr NameTable projectileTypeNames = NameTable::keys(projectileTypeTexts, 0);
constexpr NameTable projectileWeaponTypeNames = NameTable::keys(projectileWeaponTypeTexts, 0);
constexpr NameTable instantTypeNames = NameTable::keys(instantTypeTexts, 0);
constexpr NameTable beamTypeNames = NameTable::keys(beamTypeTexts, 1);
// Default 1 is "basic_missile", so the fallback is a usable kind and not entry 0.
constexpr NameTable missileTypeNames = NameTable::keys(missileTypeTexts, 1);
constexpr NameTable mineTypeNames = NameTable::keys(mineTypeTexts, 0);
constexpr NameTable collisionWeaponTypeNames = NameTable::keys(collisionWeaponTypeTexts, 0);
constexpr NameTable recoilParentTypeNames = NameTable::keys(recoilParentTypeTexts, 0);
constexpr NameTable weaponFireNames = NameTable::keys(weaponFireTexts, 0);
constexpr NameTable turretRoleNames = NameTable::keys(turretRoleTexts, 3);
constexpr NameTable shieldTypeNames = NameTable::keys(shieldTypeTexts, 0);
// Default 12 is one past the last entry, a code that no text has, which stands for no ability.
constexpr NameTable shipActiveUpgradeTypeNames = NameTable::keys(shipActiveUpgradeTypeTexts, 12);
constexpr NameTable upgradeTypeNames = NameTable::keys(upgradeTypeTexts, 3);
constexpr NameTable upgradeCategoryNames = NameTable::keys(upgradeCategoryTexts, 3);
constexpr NameTable upgradeCategoryDisplayNames = NameTable::labels(upgradeCategoryDisplayTexts);
// 39 is the number of AI node texts, so the default lies just past code 38 and means no order.
constexpr NameTable aiNodeTypeNames = NameTable::keys(aiNodeTypeTexts, 39);
// 50 is likewise the number of command texts; the last real code is 49, "being_repaired".
constexpr NameTable aiCommandTypeNames = NameTable::keys(aiCommandTypeTexts, 50);
constexpr NameTable combatAIClassNames = NameTable::keys(combatAIClassTexts, 2);
// Default 1 is "line", not the first entry "file".
constexpr NameTable formationTypeNames = NameTable::keys(formationTypeTexts, 1);
constexpr NameTable formationTypeDisplayNames = NameTable::labels(formationTypeDisplayTexts);
