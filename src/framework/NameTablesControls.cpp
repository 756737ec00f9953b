/*
 * Lists the texts under which player commands, joystick inputs, outline looks and sound kinds are
 * stored, and builds one lookup table over each list. An entry's position in its array is its
 * code, so reordering a list changes what stored names mean to the rest of the program. The arrays
 * are private to this file; other files reach them through the tables, which the header declares
 * and wraps in lookups.
 */
#include "framework/NameTablesControls.h"

namespace
{
const char* const commandTypeTexts[] = {"command_common", "ship_command", "tactical_command", "no_type_command"};

// The numbered abilities are consecutive: `ability_0` is code 15 and `ability_9` is code 24, so
// ability n is 15 + n.
const char* const commonCommandTexts[] = {
    "overworld", "tactical", "tactical_mode_toggle", "ship_switch_gui", "objective_gui", "time_dilation",
    "auto_pilot", "switch_to_command_ship", "launch_fighter", "launch_all_fighters", "comms", "quick_save",
    "ability_up", "ability_down", "ability_activate", "ability_0", "ability_1", "ability_2", "ability_3",
    "ability_4", "ability_5", "ability_6", "ability_7", "ability_8", "ability_9",
};

// Key maps store command 59 (the wingmen's repair order) as "comms_insult"; existing files rely on that, so the
// comms insult itself, command 60, gets a name of its own to keep its binding across restarts.
// "thrust_foreward" is spelt as stored.
const char* const shipCommandTexts[] = {
    "target_select", "mouse_orbit", "auto_thrust", "increase_speed", "decrease_speed", "afterburner",
    "cruise_speed", "zero_speed", "thrust_foreward", "thrust_back", "thrust_right", "thrust_left", "thrust_up",
    "thrust_down", "roll_right", "roll_left", "pitch_up", "pitch_down", "yaw_right", "yaw_left", "next_hop",
    "target_nearest_targeting", "target_enemy", "target_missile", "target_targets_target", "next_target",
    "previous_target", "next_ship", "previous_ship", "cockpit_actual", "cockpit", "chase", "orbit", "turret",
    "command", "enable_mouse_gui", "enable_mouse_look_to_turn", "engage_speed", "engage_gravity_drive",
    "toggle_hud", "fire_primary", "fire_secondary", "camera_up", "camera_down", "camera_right", "camera_left",
    "turret_target_only", "turret_track", "all_turrets_auto", "go_to", "thrust", "turn", "return_to_neutral",
    "cancel_command", "toggle_sprog_mode", "toggle_command_mode_primary_fire", "attack_my_target", "hold_here",
    "form_up", "comms_insult", "comms_insult_target",
};

// Three runs of ten are consecutive: `designate_grp0` starts at 6, `select_grp0` at 16 and
// `select_nav0` at 33. `toggle_hud` and `turn` are 3 and 47 here but 39 and 51 in the ship list,
// so a stored name has to be read together with its command set.
const char* const tacticalCommandTexts[] = {
    "mouse_select", "mouse_orbit", "highlight", "toggle_hud", "attack", "cancel_wait", "designate_grp0",
    "designate_grp1", "designate_grp2", "designate_grp3", "designate_grp4", "designate_grp5", "designate_grp6",
    "designate_grp7", "designate_grp8", "designate_grp9", "select_grp0", "select_grp1", "select_grp2",
    "select_grp3", "select_grp4", "select_grp5", "select_grp6", "select_grp7", "select_grp8", "select_grp9",
    "select_player", "select_command", "select_base", "select_shipyard", "select_combat_ships",
    "select_non_combat_ships", "create_nav", "select_nav0", "select_nav1", "select_nav2", "select_nav3",
    "select_nav4", "select_nav5", "select_nav6", "select_nav7", "select_nav8", "select_nav9", "delete", "follow",
    "hold", "idle", "turn", "patrol", "move", "attack_move", "wait", "switch_to_this_ship", "foreward", "backward",
    "up", "down", "right", "left",
};

const char* const joystickInputTypeTexts[] = {"joystick_button", "joystick_axis", "joystick_slider", "joystick_pov"};
const char* const shipModeVisualTypeTexts[] = {"none", "outline", "outline_toon", "magic_theatre"};
const char* const soundTypeTexts[] = {"fx", "voice", "music", "ui"};

const char* const soundEngineSoundTypeTexts[] = {
    "basic", "continuous", "looping", "pick_one", "one_at_a_time", "sequence", "random", "random_continuous",
};
} // namespace

// A constexpr variable at namespace scope has internal linkage unless an earlier declaration makes
// it extern. The header included above does that, and without it other files could not link to
// these tables.
constexpr NameTable commandTypeNames = NameTable::keys(commandTypeTexts, 3);
// The fallback is the entry count and has to grow with the list. If a 26th name were added and 25
// kept, an unknown name would read as that new command.
constexpr NameTable commonCommandNames = NameTable::keys(commonCommandTexts, 25);
constexpr NameTable shipCommandNames = NameTable::keys(shipCommandTexts, 61);
constexpr NameTable tacticalCommandNames = NameTable::keys(tacticalCommandTexts, 59);
// The fallback lies below the range because 0 is already a real kind, `joystick_button`.
constexpr NameTable joystickInputTypeNames = NameTable::keys(joystickInputTypeTexts, -1);
constexpr NameTable shipModeVisualTypeNames = NameTable::keys(shipModeVisualTypeTexts, 0);
constexpr NameTable soundTypeNames = NameTable::keys(soundTypeTexts, 0);
constexpr NameTable soundEngineSoundTypeNames = NameTable::keys(soundEngineSoundTypeTexts, 0);
