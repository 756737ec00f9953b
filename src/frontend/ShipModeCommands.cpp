/*
 * Supplies the ship-mode command set with its default bindings and with the conversion between
 * command ids and names; holding and loading the bindings is left to MappedCommandCommon.
 * Construction gives the base the set's identity and key-map file, fills in the table of defaults
 * and then applies the key map. The table has one row for each id from 0 to 60, so its length has
 * to stay equal to the count of 61. Modifiers let one key serve several commands: T alone is
 * command 22, Shift+T is 46 and Ctrl+T is 60.
 */
#include "frontend/ShipModeCommands.h"

#include <OIS/OISKeyboard.h>

#include "framework/NameTablesControls.h"

namespace {

using defaultBindingModifier::alt;
using defaultBindingModifier::ctrl;
using defaultBindingModifier::none;
using defaultBindingModifier::shift;

// Defaults, in build order: 40 buffered, then 21 held. Every command 0..60 has a binding.
// Columns: command, held, key, modifier, mouse button, joystick button, tab, key/mouse/joystick button.
constexpr DefaultBindingRow shipModeDefaults[] = {
    {0, false, -1, none, 0, 2, "Targeting", "btnClickSelectKey", "btnClickSelectMouse", "btnClickSelectJoy"},
    {1, false, -1, none, 1, -1, "General", nullptr, "btnOrbitMouseToggle", nullptr},
    {2, false, OIS::KC_F, none, -1, -1, "Movement", "btnAutoThrustKey", "btnAutoThrustMouse", "btnAutoThrustJoy"},
    {6, false, OIS::KC_BACK, none, -1, -1, "Movement", "btnCruiseKey", "btnCruiseMouse", "btnCruiseJoy"},
    {7, false, OIS::KC_BACKSLASH, none, -1, -1, "Movement", "btnZeroSpeedKey", "btnZeroSpeedMouse", "btnZeroSpeedJoy"},
    {20, false, OIS::KC_G, none, -1, -1, "Targeting", "btnGravityAnchorKey", "btnGravityAnchorMouse",
     "btnGravityAnchorJoy"},
    {21, false, OIS::KC_R, none, -1, -1, "Targeting", "btnTargetingYouKey", "btnTargetingYouMouse",
     "btnTargetingYouJoy"},
    {22, false, OIS::KC_T, none, -1, -1, "Targeting", "btnNearestEnemyKey", "btnNearestEnemyMouse",
     "btnNearestEnemyJoy"},
    {23, false, OIS::KC_M, shift, -1, -1, "Targeting", "btnMissileKey", "btnMissileMouse", "btnMissileJoy"},
    {24, false, OIS::KC_UNASSIGNED, none, -1, -1, "Targeting", "btnTargetsTargetKey", "btnTargetsTargetMouse",
     "btnTargetsTargetJoy"},
    {25, false, OIS::KC_COMMA, none, -1, -1, "Targeting", "btnNextTargetKey", "btnNextTargetMouse", "btnNextTargetJoy"},
    {26, false, OIS::KC_PERIOD, none, -1, -1, "Targeting", "btnPrevTargetKey", "btnPrevTargetMouse",
     "btnPrevTargetJoy"},
    {27, false, OIS::KC_V, none, -1, -1, "General", "btnNextShipKey", "btnNextShipMouse", "btnNextShipJoy"},
    {28, false, OIS::KC_B, none, -1, -1, "General", "btnPrevShipKey", "btnPrevShipMouse", "btnPrevShipJoy"},
    {29, false, OIS::KC_F1, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {30, false, OIS::KC_F2, none, -1, -1, "General", "btnCockpitKey", "btnCockpitMouse", "btnCockpitJoy"},
    {31, false, OIS::KC_F3, none, -1, -1, "General", "btnChaseKey", "btnChaseMouse", "btnChaseJoy"},
    {32, false, OIS::KC_F6, none, -1, -1, "General", "btnOrbitKey", "btnOrbitMouse", "btnOrbitJoy"},
    {33, false, OIS::KC_F4, none, -1, -1, "General", "btnTurretKey", "btnTurretMouse", "btnTurretJoy"},
    {34, false, OIS::KC_F5, none, -1, -1, "General", "btnCommandKey", "btnCommandMouse", "btnCommandJoy"},
    {35, false, OIS::KC_CAPITAL, none, -1, -1, "General", "btnEnableMouseGUIKey", "btnEnableMouseGUIMouse", nullptr},
    {36, false, OIS::KC_M, none, -1, -1, "General", "btnEnableMouseLookToTurnKey", "btnEnableMouseLookToTurnMouse",
     nullptr},
    {37, false, OIS::KC_BACK, shift, -1, -1, "Movement", "btnGSpeedKey", "btnGSpeedMouse", "btnGSpeedJoy"},
    {38, false, OIS::KC_G, shift, -1, -1, "Movement", "btnInitializeKey", "btnInitializeMouse", "btnInitializeJoy"},
    {39, false, OIS::KC_H, shift, -1, -1, "General", "btnToggleHUDKey", "btnToggleHUDMouse", "btnToggleHUDJoy"},
    {46, false, OIS::KC_T, shift, -1, -1, "Command", "btnTurretTargetKey", "btnTurretTargetMouse", nullptr},
    {47, false, OIS::KC_A, shift, -1, -1, "Command", "btnTurretTrackKey", "btnTurretTrackMouse", nullptr},
    {48, false, OIS::KC_SLASH, none, -1, -1, "Weapons", "btnAllTurretsAutoKey", "btnAllTurretsAutoMouse",
     "btnAllTurretsAutoJoy"},
    {49, false, OIS::KC_1, none, -1, -1, "Command", "btnGoToKey", "btnGoToMouse", nullptr},
    {50, false, OIS::KC_2, none, -1, -1, "Command", "btnThrusterGoToKey", "btnThrusterGoToMouse", nullptr},
    {51, false, OIS::KC_3, none, -1, -1, "Command", "btnRotateKey", "btnRotateMouse", nullptr},
    {52, false, OIS::KC_4, none, -1, -1, "Command", "btnReturnToNeutralKey", "btnReturnToNeutralMouse", nullptr},
    {53, false, OIS::KC_0, none, -1, -1, "Command", "btnCancelKey", "btnCancelMouse", nullptr},
    {54, false, OIS::KC_S, shift, -1, -1, "Command", "btnToggleSprogModeKey", "btnToggleSprogModeMouse", nullptr},
    {55, false, OIS::KC_F5, shift, -1, -1, "Command", "btnPrimaryFireToggleKey", "btnPrimaryFireToggleMouse", nullptr},
    {56, false, OIS::KC_A, ctrl, -1, -1, "Wingmen", "btnAttackTargetKey", "btnAttackTargetMouse", "btnAttackTargetJoy"},
    {57, false, OIS::KC_H, ctrl, -1, -1, "Wingmen", "btnHoldPositionKey", "btnHoldPositionMouse", "btnHoldPositionJoy"},
    {58, false, OIS::KC_F, ctrl, -1, -1, "Wingmen", "btnFormUpKey", "btnFormUpMouse", "btnFormUpJoy"},
    {59, false, OIS::KC_R, ctrl, -1, -1, "Wingmen", "btnRepairKey", "btnRepairMouse", "btnRepairJoy"},
    {60, false, OIS::KC_T, ctrl, -1, -1, "Wingmen", "btnInsultKey", "btnInsultMouse", "btnInsultJoy"},
    {3, true, OIS::KC_EQUALS, none, -1, -1, "Movement", "btnFasterKey", "btnFasterMouse", "btnFasterJoy"},
    {4, true, OIS::KC_MINUS, none, -1, -1, "Movement", "btnSlowerKey", "btnSlowerMouse", "btnSlowerJoy"},
    {5, true, OIS::KC_TAB, none, -1, -1, "Movement", "btnAfterburnerKey", "btnAfterburnerMouse", "btnAfterburnerJoy"},
    {8, true, OIS::KC_W, none, -1, -1, "Movement", "btnForewardKey", "btnForewardMouse", "btnForewardJoy"},
    {9, true, OIS::KC_S, none, -1, -1, "Movement", "btnBackKey", "btnBackMouse", "btnBackJoy"},
    {10, true, OIS::KC_D, none, -1, -1, "Movement", "btnRightKey", "btnRightMouse", "btnRightJoy"},
    {11, true, OIS::KC_A, none, -1, -1, "Movement", "btnLeftKey", "btnLeftMouse", "btnLeftJoy"},
    {12, true, OIS::KC_Q, none, -1, -1, "Movement", "btnUpKey", "btnUpMouse", "btnUpJoy"},
    {13, true, OIS::KC_E, none, -1, -1, "Movement", "btnDownKey", "btnDownMouse", "btnDownJoy"},
    {14, true, OIS::KC_C, none, -1, -1, "Movement", "btnRollRightKey", "btnRollRightMouse", "btnRollRightJoy"},
    {15, true, OIS::KC_Z, none, -1, -1, "Movement", "btnRollLeftKey", "btnRollLeftMouse", "btnRollLeftJoy"},
    {16, true, -1, none, -1, -1, "Movement", "btnPitchUpKey", nullptr, nullptr},
    {17, true, -1, none, -1, -1, "Movement", "btnPitchDownKey", nullptr, nullptr},
    {18, true, -1, none, -1, -1, "Movement", "btnYawRightKey", nullptr, nullptr},
    {19, true, -1, none, -1, -1, "Movement", "btnYawLeftKey", nullptr, nullptr},
    {40, true, -1, none, 1, 0, "Weapons", "btnPrimaryKey", "btnPrimaryMouse", "btnPrimaryJoy"},
    {41, true, OIS::KC_X, none, -1, -1, "Weapons", "btnSecondaryKey", "btnSecondaryMouse", "btnSecondaryJoy"},
    {42, true, OIS::KC_Q, shift, -1, -1, "Command", "btnCamUpKey", "btnCamUpMouse", nullptr},
    {43, true, OIS::KC_E, shift, -1, -1, "Command", "btnCamDownKey", "btnCamDownMouse", nullptr},
    {44, true, OIS::KC_W, shift, -1, -1, "Command", "btnCamRightKey", "btnCamRightMouse", nullptr},
    {45, true, OIS::KC_S, shift, -1, -1, "Command", "btnCamLeftKey", "btnCamLeftMouse", nullptr},
};

} // namespace

// The base receives kind 1, count 61 and the key-map file name before this body runs. Both numbers
// are static constexpr members, so they can be used here although the object is not yet built. The
// devices are only passed on; this class keeps no reference to them.
ShipModeCommands::ShipModeCommands(const InputDevices& devices)
    : MappedCommandCommon(kind, count, "shipKeyMap.xml", devices)
{
    // This call belongs in the derived constructor: a virtual call made while the base is still
    // being built would not reach the override in this class. Here it resolves to
    // ShipModeCommands::fillDefaults.
    fillDefaults();
    // Has to come after fillDefaults, because the key map is applied to bindings that are already
    // in place. Command 2, for instance, starts from KC_F in its table row before the file is
    // considered.
    loadKeyMap();
}

// The class adds no data members of its own, so all cleanup is left to the base.
ShipModeCommands::~ShipModeCommands() = default;

// Hands over the table and reads no file, so applying the key map stays a separate step. Command
// 7, for example, is given KC_BACKSLASH without a modifier, and -1 in both the mouse and the
// joystick column.
void ShipModeCommands::fillDefaults()
{
    // A row names its command in the first column, not by its position: the held rows follow the
    // 40 buffered ones, so command 3 sits in row 41. Commands 16 to 19 carry -1 for key, mouse and
    // joystick alike.
    fillFromTable(shipModeDefaults);
}

// Passes the id on without a range check; the ids of this set run from 0 to 60. The texts have to
// agree with those commandIdFromName understands, or a name would not lead back to its command.
std::string ShipModeCommands::commandName(int commandID) const
{
    return shipCommandToText(commandID);
}

// The opposite direction of commandName, with the name passed on unchanged. The resulting id has
// meaning only within this set: 4 is the slower command here but the attack command in tactical
// mode.
int ShipModeCommands::commandIdFromName(const std::string& name) const
{
    return shipCommandFromText(name);
}
