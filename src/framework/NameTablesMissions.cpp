/*
 * Translates the stored words of missions, cutscenes, the overworld and saves into codes and back,
 * and supplies the labels shown for some of those codes. Arrays are indexed by code, and the
 * tables at the end give each key list the code that an unknown text reads as. That code is either
 * an entry of the list, sometimes a closing "none", or a number past its end that no real kind
 * uses. Objective, mission and difficulty kinds have a second array of labels at the same indices,
 * so both arrays must be edited together.
 */
#include "framework/NameTablesMissions.h"

namespace
{
// "none" closes the list at code 28 and is also the fallback. A new kind placed before it moves
// "none" up by one, and the fallback below and the label array then have to follow.
const char* const objectiveTypeTexts[] = {
    "destroy_target", "destroy_faction", "destroy_faction_ships", "go_to_position", "go_to_object",
    "away_from_position", "away_from_object", "key", "build", "upgrade", "capture", "pick_up", "time", "message",
    "player_command", "repair", "damage", "new_named_object", "base_attack", "gate_activated",
    "gate_de_activated", "collision_with_type", "faction_kill_count", "ship_class_gate_travel",
    "object_check_exists", "check_reward_exists", "escort", "comms_target", "none",
};

// Runs parallel to the key list, entry for entry: code 22, `faction_kill_count`, shows "Destroy",
// and code 24, `object_check_exists`, shows "Survived". The three empty texts at the end keep the
// place of `escort`, `comms_target` and `none` (26 to 28), so that the array covers every
// objective code.
const char* const objectiveTypeDisplayTexts[] = {
    "Destroy target", "Destroy faction", "Destroy faction ships", "Go to position", "Go to object", "Move away",
    "Move away", "Key", "Build", "Upgrade", "Capture", "Pick up", "Time", "Message", "Player Command", "Repair",
    "Damage", "New object", "Base attack", "Gate activated", "Gate de-activated", "Collide with", "Destroy",
    "Gate Travel", "Survived", "N/A", "", "", "",
};

// The codes run from 0 to 111. Neighbouring string literals are joined by the language, so a comma
// lost between two names would still compile, merge them into one and lower every later code by
// one. `alter_physical_object` (42) and `alter_ship` (43) take their sub-kinds from the two lists
// that follow.
const char* const triggerTypeTexts[] = {
    "named_platform", "unnamed_ship", "named_ship", "set_target", "ship_clear_orders", "ship_command",
    "ship_speed_zero", "crew_control", "smart_thrust", "disable_maneuvering", "disable_engines", "launch_fighter",
    "launch_ship", "launch_docked", "destroy_named", "toggle_active", "activate_gate", "deactivate_gate",
    "activate_gate_travel", "gate_spawn_list", "gate_spawn", "gate_first_end_distance", "gate_force_exit_ships",
    "setup_gate_link", "faction_type", "object_faction", "mass_faction_swap", "explosion", "angular_force",
    "set_health", "set_position", "set_orientation", "clear_velocities", "set_linear_velocity",
    "set_angular_velocity", "load_new_map", "play_music", "queue_music", "stop_music", "preserve_ships",
    "remove_turrets", "player_ships_target", "alter_physical_object", "alter_ship", "unlock_instant_scenario",
    "enter_ship", "destroy_faction_ships", "destroy_ships_by_class", "create_debris", "create_cargo_pod",
    "create_other", "create_sun", "unlock_object", "unlock_screen", "toggle_gate_reinforcement", "trigger_save",
    "fire_weapons", "new_research", "complete_research", "all_faction_ships_target", "all_faction_ships_aiposture",
    "all_ship_class_target", "toggle_hangar_platform_offensive", "attach_object", "upgrade_completed",
    "toggle_base_offensive_ships", "set_base_max_attack_ships", "set_base_ship_attack_timer",
    "force_base_ai_ship_attack", "set_base_crew", "destroy_out_of_sector_bases", "toggle_base_dock_lights",
    "clear_gate_spawn", "command_ship_upgrade_unlock", "command_ship_upgrade_unhide",
    "command_ship_upgrade_max_level", "command_ship_hide_all_upgrades", "command_ship_tutorial_upgrade",
    "set_as_command_ship", "drop_all_carried", "prep_ship_in_gate", "spawn_area_of_effect", "unlock_research",
    "alter_gravity", "spawn_gravity_object", "destroy_attached_to", "game_over", "heal_object",
    "place_in_gravity_drive", "destroy_dock_object", "create_dock_object", "add_to_ship_build_list",
    "set_ship_target_priority_list", "create_formation", "disband_all_formations", "force_formation_position",
    "back_to_main_menu", "next_tutorial_trigger", "multiply_object_mass", "destroy_nearby_objects",
    "reload_weapons", "alter_weapon_damage", "change_ship_mode_background", "pre_load_assets",
    "create_enemy_object", "change_hostile_act_faction_score", "toggle_comms_override", "toggle_ship_switch",
    "toggle_tactical", "toggle_overworld", "next_mission", "create_tutorial_listener",
};

const char* const physicalObjectAlterationTexts[] = {
    "toggle_auto_repair", "toggle_must_survive", "must_survive_health", "set_damage_multiplier",
    "reset_damage_multiplier", "toggle_immune_to_damage_field",
};

// Enabling and permitting the gravity drive are separate changes, codes 1 and 3, and their keys
// differ in one word only.
const char* const shipAlterationTexts[] = {
    "toggle_crew_control", "toggle_enable_gravity_drive", "alter_ai_posture", "toggle_permit_gravity_drive",
};

const char* const rewardTypeTexts[] = {"ship", "station", "resource", "ship_unit_cap", "mercs", "credit"};

// The `_spawned` variants are kinds of their own: `destroy_defense_platform` is 13 and its spawned
// form is 14. Code that handles one has to name the other as well if it means both.
const char* const missionTypeTexts[] = {
    "standard", "hidden", "event", "bounty_hunt_civ_target", "bounty_hunt_pirate", "courier", "escort",
    "comms_escort", "clear_asteroid_field", "clear_mine_field", "defend_base", "defend_platform", "defend_ship",
    "destroy_defense_platform", "destroy_defense_platform_spawned", "destroy_comms_platform",
    "destroy_comms_platform_spawned", "destroy_old_platform_spawned", "destroy_debris", "destroy_military_debris",
    "destroy_asteroid", "scout_field", "scout_base", "pirate_kill_scout", "pirate_kill_courier",
    "pirate_kill_transport", "pirate_kill_military_transport", "pirate_kill_defend_asteroid_field",
    "race_track_00", "race_track_01", "race_track_02", "race_track_03", "one_on_two", "one_on_three",
    "one_on_four", "free_for_all", "team_versus_team",
};

// Several kinds share a label: codes 6 and 7 both show "Escort", and 13 to 17 all show "Destroy
// Platform". The repeats have to stay, since dropping one would shift the label of every later
// kind.
const char* const missionTypeDisplayTexts[] = {
    "Standard", "Hidden", "Event", "Bounty Hunt - Civilian", "Bounty Hunt - Pirate", "Courier", "Escort",
    "Escort", "Clear Asteroid Field", "Clear Mine Field", "Defend Base", "Defend Platform", "Defend Ship",
    "Destroy Platform", "Destroy Platform", "Destroy Platform", "Destroy Platform", "Destroy Platform",
    "Destroy Debris", "Destroy Military Debris", "Destroy Asteroid", "Scout Field", "Scout Base", "Kill Scout",
    "Kill Courier", "Kill Transport", "Kill Military Transport", "Defend Asteroid Field", "Race Track 00",
    "Race Track 01", "Race Track 02", "Race Track 03", "Versus Two", "Versus Three", "Versus Four",
    "Free For All", "Team Versus Team",
};

// The codes rise with the difficulty, from 0 for "very_easy" to 4 for "very_hard", so they can be
// compared as ranks. The fallback 5 would rank above "very_hard" in such a comparison and needs to
// be sorted out first.
const char* const difficultyTexts[] = {"very_easy", "easy", "medium", "hard", "very_hard"};
const char* const difficultyDisplayTexts[] = {"Novice", "Beginner", "Competent", "Expert", "Elite"};

// `attack_my_target`, `hold_here` and `form_up` are 44, 45 and 46 here but 56, 57 and 58 among the
// ship commands. The texts match and the codes do not, so a code cannot be passed from one
// enumeration to the other.
const char* const dialogTypeTexts[] = {
    "greeting", "greeting_friendly", "greeting_hostile", "greeting_hired_ship", "greeting_bounty_announcement",
    "bounty_announcement_response", "greeting_courier_attacker", "greeting_escorted", "greeting_escorted_attacker",
    "insult", "insult_response_hostile", "insult_response_submissive", "compliment", "compliment_response_hostile",
    "compliment_response_happy", "demand_payment", "demand_payment_response_no", "demand_payment_response_yes",
    "demand_payment_response_already_paid", "give_payment", "demand_cargo", "demand_cargo_response_no",
    "demand_cargo_response_yes", "demand_cargo_response_no_cargo", "give_cargo", "offer_protection",
    "request_protection", "offer_repair", "request_repair", "request_dock", "request_dock_response_hostile",
    "request_dock_response_enemies", "request_dock_response_criminal", "request_dock_response_not_criminal", "yes",
    "no", "not_right_now", "thanks", "collision", "stop_attacking_me", "damaged_friendly", "damaged_hostile",
    "dying_friendly", "dying_hostile", "attack_my_target", "hold_here", "form_up", "repair_target_or_me", "mining",
    "picking_up_cargo_pod", "none",
};

const char* const dialogSpeakerTexts[] = {"non_player", "player", "none"};

const char* const cameraCommandTexts[] = {
    "idle", "freelook", "orbit", "ship", "turret", "command", "map_move", "ship_change", "change_focus_obj",
    "change_focus_pos", "ship_death", "stop_and_idle", "simple_translate",
};

const char* const fadeModeTexts[] = {"fade_in", "fade_in_enter", "fade_in_white", "fade_in_orange", "fade_out"};

const char* const startTypeTexts[] = {
    "main_game", "load_game", "instant_action", "instant_action_mod", "arena_start", "skirmish_start",
    "custom_battle",
};

const char* const damageSettingTexts[] = {
    "no_player_damage_setting", "forgiving_setting", "game_breaking_setting",
};

const char* const missionLocationTypeTexts[] = {
    "sun", "gate", "asteroid_field", "debris_field", "radiation", "base", "platform", "asteroid", "cargo_pod",
    "ship", "ship_group", "mission_space", "misc",
};

// "weapons" is a commodity here, code 4.
const char* const resourceTypeTexts[] = {"energy", "food", "ore", "crew", "weapons", "narcotics"};
const char* const marketRoleTexts[] = {"producer", "retailer", "consumer", "no_use"};

const char* const distressSignalTexts[] = {
    "distress_signal_repair", "distress_signal_attack", "distress_signal_last_resort",
};

const char* const researchTypeTexts[] = {"ship_research", "station_research"};
} // namespace

constexpr NameTable objectiveTypeNames = NameTable::keys(objectiveTypeTexts, 28);
// Label tables take no fallback code, because the header offers them only from code to text.
// Reading back would be ambiguous anyway: "Move away" belongs to both 5 and 6.
constexpr NameTable objectiveTypeDisplayNames = NameTable::labels(objectiveTypeDisplayTexts);
// 112 equals the number of entries, so each added trigger kind has to raise it by one.
constexpr NameTable triggerTypeNames = NameTable::keys(triggerTypeTexts, 112);
constexpr NameTable physicalObjectAlterationNames = NameTable::keys(physicalObjectAlterationTexts, 6);
constexpr NameTable shipAlterationNames = NameTable::keys(shipAlterationTexts, 4);
// An unknown text reads as 2, "resource", which is a real reward. The code alone therefore cannot
// show that a stored reward kind was misspelt.
constexpr NameTable rewardTypeNames = NameTable::keys(rewardTypeTexts, 2);
constexpr NameTable missionTypeNames = NameTable::keys(missionTypeTexts, 37);
constexpr NameTable missionTypeDisplayNames = NameTable::labels(missionTypeDisplayTexts);
constexpr NameTable difficultyNames = NameTable::keys(difficultyTexts, 5);
constexpr NameTable difficultyDisplayNames = NameTable::labels(difficultyDisplayTexts);
// 50 is the index of "none", the last entry, so the fallback is a kind with a text of its own,
// unlike the fallback of the mission kinds, which has no entry.
constexpr NameTable dialogTypeNames = NameTable::keys(dialogTypeTexts, 50);
constexpr NameTable dialogSpeakerNames = NameTable::keys(dialogSpeakerTexts, 2);
// Unknown camera modes read as "idle", an ordinary mode, whereas an unknown fade in the next table
// reads as a code outside its list.
constexpr NameTable cameraCommandNames = NameTable::keys(cameraCommandTexts, 0);
constexpr NameTable fadeModeNames = NameTable::keys(fadeModeTexts, 5);
constexpr NameTable startTypeNames = NameTable::keys(startTypeTexts, 0);
constexpr NameTable damageSettingNames = NameTable::keys(damageSettingTexts, 0);
// The thirteen entries take codes 0 to 12 and an unknown text reads as 14, so 13 is neither a kind
// nor the fallback. A test for a missing kind that compares with 13 would not match.
constexpr NameTable missionLocationTypeNames = NameTable::keys(missionLocationTypeTexts, 14);
constexpr NameTable resourceTypeNames = NameTable::keys(resourceTypeTexts, 0);
// 3 is "no_use", so a base whose role is unknown counts as not trading in that commodity, rather
// than as a "producer", which is code 0.
constexpr NameTable marketRoleNames = NameTable::keys(marketRoleTexts, 3);
constexpr NameTable distressSignalNames = NameTable::keys(distressSignalTexts, 0);
constexpr NameTable researchTypeNames = NameTable::keys(researchTypeTexts, 0);
