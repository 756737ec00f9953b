/*
 * Supplies the tactical-mode command set with its default bindings and its id and name conversion,
 * on top of the binding storage in MappedCommandCommon. The constructor fills the defaults first
 * and then applies the key map. The ids in the table are the values of TacticalCommand from 0 to
 * 58, so the two have to be changed together; TacticalCommand::None is 59, one past the last
 * command. The digit keys form three blocks told apart by modifier: digit n is command 6 + n with
 * Ctrl, 16 + n alone and 33 + n with Alt, so 7 gives 13, 23 and 40.
 */
#include "frontend/TacticalModeCommands.h"

#include <OIS/OISKeyboard.h>

#include "framework/NameTablesControls.h"

namespace {

using defaultBindingModifier::alt;
using defaultBindingModifier::ctrl;
using defaultBindingModifier::none;
using defaultBindingModifier::shift;

// Defaults, in build order: 53 buffered, then 6 held. "attack_move" comes before "attack" on Shift+A, so
// the earlier one answers until one of them is rebound.
// Columns: command, held, key, modifier, mouse button, joystick button, tab, key/mouse/joystick button.
constexpr DefaultBindingRow tacticalModeDefaults[] = {
    {0, false, -1, none, 0, -1, "General", "btnSelectKey", "btnSelectMouse", nullptr},
    {1, false, -1, none, 1, -1, "General", "btnOrbitKey", "btnOrbitMouse", nullptr},
    {2, false, OIS::KC_CAPITAL, none, -1, -1, "General", "btnFactionHighlightKey", "btnFactionHighlightMouse", nullptr},
    {3, false, OIS::KC_H, shift, -1, -1, "General", "btnToggleGuiKey", "btnToggleGuiMouse", nullptr},
    {6, false, OIS::KC_0, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {7, false, OIS::KC_1, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {8, false, OIS::KC_2, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {9, false, OIS::KC_3, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {10, false, OIS::KC_4, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {11, false, OIS::KC_5, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {12, false, OIS::KC_6, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {13, false, OIS::KC_7, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {14, false, OIS::KC_8, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {15, false, OIS::KC_9, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {16, false, OIS::KC_0, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {17, false, OIS::KC_1, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {18, false, OIS::KC_2, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {19, false, OIS::KC_3, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {20, false, OIS::KC_4, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {21, false, OIS::KC_5, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {22, false, OIS::KC_6, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {23, false, OIS::KC_7, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {24, false, OIS::KC_8, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {25, false, OIS::KC_9, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {26, false, OIS::KC_F1, none, -1, -1, "General", "btnCurrentShipKey", "btnCurrentShipMouse", nullptr},
    {27, false, OIS::KC_F2, none, -1, -1, "General", "btnCommandShipKey", "btnCommandShipMouse", nullptr},
    {28, false, OIS::KC_F3, none, -1, -1, "General", "btnNearestBaseKey", "btnNearestBaseMouse", nullptr},
    {29, false, OIS::KC_F4, none, -1, -1, "General", "btnNearestShipyardKey", "btnNearestShipyardMouse", nullptr},
    {30, false, OIS::KC_F5, none, -1, -1, "General", "btnSelectCombatShipsKey", "btnSelectCombatShipsMouse", nullptr},
    {31, false, OIS::KC_F5, shift, -1, -1, "General", "btnSelectNonCombatShipsKey", "btnSelectNonCombatShipsMouse",
     nullptr},
    {32, false, OIS::KC_N, none, -1, -1, "General", "btnCreateNavKey", "btnCreateNavMouse", nullptr},
    {33, false, OIS::KC_0, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {34, false, OIS::KC_1, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {35, false, OIS::KC_2, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {36, false, OIS::KC_3, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {37, false, OIS::KC_4, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {38, false, OIS::KC_5, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {39, false, OIS::KC_6, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {40, false, OIS::KC_7, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {41, false, OIS::KC_8, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {42, false, OIS::KC_9, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {43, false, OIS::KC_DELETE, none, -1, -1, "General", "btnDeleteKey", "btnDeleteMouse", nullptr},
    {45, false, OIS::KC_H, none, -1, -1, "Commands", "btnHoldKey", "btnHoldMouse", nullptr},
    {46, false, OIS::KC_I, none, -1, -1, "Commands", "btnIdleKey", "btnIdleMouse", nullptr},
    {47, false, OIS::KC_R, none, -1, -1, "Commands", "btnTurnKey", "btnTurnMouse", nullptr},
    {48, false, OIS::KC_P, none, -1, -1, "Commands", "btnPatrolKey", "btnPatrolMouse", nullptr},
    {49, false, OIS::KC_M, none, -1, -1, "Commands", "btnGoToKey", "btnGoToMouse", nullptr},
    {50, false, OIS::KC_A, shift, -1, -1, "Commands", "btnGoToAttackKey", "btnGoToAttackMouse", nullptr},
    {51, false, OIS::KC_T, none, -1, -1, "Commands", "btnWaitKey", "btnWaitMouse", nullptr},
    {4, false, OIS::KC_A, shift, -1, -1, "Commands", "btnAttackKey", "btnAttackMouse", nullptr},
    {5, false, OIS::KC_T, shift, -1, -1, "Commands", "btnCancelWaitKey", "btnCancelWaitMouse", nullptr},
    {52, false, OIS::KC_RETURN, shift, -1, -1, "General", "btnSwitchAndExitKey", "btnSwitchAndExitMouse", nullptr},
    {44, false, OIS::KC_F, none, -1, -1, "Camera", "btnCamFocusKey", "btnCamFocusMouse", nullptr},
    {53, true, OIS::KC_W, none, -1, -1, "Camera", "btnForewardKey", "btnForewardMouse", nullptr},
    {54, true, OIS::KC_S, none, -1, -1, "Camera", "btnBackKey", "btnBackMouse", nullptr},
    {55, true, OIS::KC_Q, none, -1, -1, "Camera", "btnUpKey", "btnUpMouse", nullptr},
    {56, true, OIS::KC_E, none, -1, -1, "Camera", "btnDownKey", "btnDownMouse", nullptr},
    {57, true, OIS::KC_D, none, -1, -1, "Camera", "btnRightKey", "btnRightMouse", nullptr},
    {58, true, OIS::KC_A, none, -1, -1, "Camera", "btnLeftKey", "btnLeftMouse", nullptr},
};

} // namespace

// Kind 2 and the separate key-map file keep this set apart from the ship-mode set, which uses kind
// 1. The count of 59 equals the number of table rows, so adding a command means changing both.
TacticalModeCommands::TacticalModeCommands(const InputDevices& devices)
    : MappedCommandCommon(kind, count, "tacticalKeyMap.xml", devices)
{
    // Runs in this body because the override is not reachable through a virtual call while the
    // base constructor is running.
    fillDefaults();
    // Comes second so that the key map works on a complete set of defaults. Run the other way
    // round, the defaults would be filled in after the player's own bindings.
    loadKeyMap();
}

// Nothing is owned at this level, so the base destructor does all the work.
TacticalModeCommands::~TacticalModeCommands() = default;

// Uses the table alone and leaves the key map to the caller. Every row has -1 as its joystick
// button and no joystick control name, so this set starts with keyboard and mouse bindings only.
void TacticalModeCommands::fillDefaults()
{
    // Row order matters as well as content, and it is not id order: commands 4 and 5 follow 51,
    // and 44 closes the buffered rows. Sorting the table by id would put command 4 ahead of 50,
    // and with it change which of the two answers Shift+A.
    fillFromTable(tacticalModeDefaults);
}

// The id is passed on unchecked; 0 to 58 are the commands of this set, and TacticalCommand::None
// lies just outside that range.
std::string TacticalModeCommands::commandName(int commandID) const
{
    return tacticalCommandToText(commandID);
}

// Has to mirror commandName, so that a command's name leads back to the same id and thus to the
// same TacticalCommand value.
int TacticalModeCommands::commandIdFromName(const std::string& name) const
{
    return tacticalCommandFromText(name);
}
