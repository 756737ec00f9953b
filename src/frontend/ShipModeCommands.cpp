#include "frontend/ShipModeCommands.h"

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
    {2, false, 33, none, -1, -1, "Movement", "btnAutoThrustKey", "btnAutoThrustMouse", "btnAutoThrustJoy"},
    {6, false, 14, none, -1, -1, "Movement", "btnCruiseKey", "btnCruiseMouse", "btnCruiseJoy"},
    {7, false, 43, none, -1, -1, "Movement", "btnZeroSpeedKey", "btnZeroSpeedMouse", "btnZeroSpeedJoy"},
    {20, false, 34, none, -1, -1, "Targeting", "btnGravityAnchorKey", "btnGravityAnchorMouse", "btnGravityAnchorJoy"},
    {21, false, 19, none, -1, -1, "Targeting", "btnTargetingYouKey", "btnTargetingYouMouse", "btnTargetingYouJoy"},
    {22, false, 20, none, -1, -1, "Targeting", "btnNearestEnemyKey", "btnNearestEnemyMouse", "btnNearestEnemyJoy"},
    {23, false, 50, shift, -1, -1, "Targeting", "btnMissileKey", "btnMissileMouse", "btnMissileJoy"},
    {24, false, 0, none, -1, -1, "Targeting", "btnTargetsTargetKey", "btnTargetsTargetMouse", "btnTargetsTargetJoy"},
    {25, false, 51, none, -1, -1, "Targeting", "btnNextTargetKey", "btnNextTargetMouse", "btnNextTargetJoy"},
    {26, false, 52, none, -1, -1, "Targeting", "btnPrevTargetKey", "btnPrevTargetMouse", "btnPrevTargetJoy"},
    {27, false, 47, none, -1, -1, "General", "btnNextShipKey", "btnNextShipMouse", "btnNextShipJoy"},
    {28, false, 48, none, -1, -1, "General", "btnPrevShipKey", "btnPrevShipMouse", "btnPrevShipJoy"},
    {29, false, 59, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {30, false, 60, none, -1, -1, "General", "btnCockpitKey", "btnCockpitMouse", "btnCockpitJoy"},
    {31, false, 61, none, -1, -1, "General", "btnChaseKey", "btnChaseMouse", "btnChaseJoy"},
    {32, false, 64, none, -1, -1, "General", "btnOrbitKey", "btnOrbitMouse", "btnOrbitJoy"},
    {33, false, 62, none, -1, -1, "General", "btnTurretKey", "btnTurretMouse", "btnTurretJoy"},
    {34, false, 63, none, -1, -1, "General", "btnCommandKey", "btnCommandMouse", "btnCommandJoy"},
    {35, false, 58, none, -1, -1, "General", "btnEnableMouseGUIKey", "btnEnableMouseGUIMouse", nullptr},
    {36, false, 50, none, -1, -1, "General", "btnEnableMouseLookToTurnKey", "btnEnableMouseLookToTurnMouse", nullptr},
    {37, false, 14, shift, -1, -1, "Movement", "btnGSpeedKey", "btnGSpeedMouse", "btnGSpeedJoy"},
    {38, false, 34, shift, -1, -1, "Movement", "btnInitializeKey", "btnInitializeMouse", "btnInitializeJoy"},
    {39, false, 35, shift, -1, -1, "General", "btnToggleHUDKey", "btnToggleHUDMouse", "btnToggleHUDJoy"},
    {46, false, 20, shift, -1, -1, "Command", "btnTurretTargetKey", "btnTurretTargetMouse", nullptr},
    {47, false, 30, shift, -1, -1, "Command", "btnTurretTrackKey", "btnTurretTrackMouse", nullptr},
    {48, false, 53, none, -1, -1, "Weapons", "btnAllTurretsAutoKey", "btnAllTurretsAutoMouse", "btnAllTurretsAutoJoy"},
    {49, false, 2, none, -1, -1, "Command", "btnGoToKey", "btnGoToMouse", nullptr},
    {50, false, 3, none, -1, -1, "Command", "btnThrusterGoToKey", "btnThrusterGoToMouse", nullptr},
    {51, false, 4, none, -1, -1, "Command", "btnRotateKey", "btnRotateMouse", nullptr},
    {52, false, 5, none, -1, -1, "Command", "btnReturnToNeutralKey", "btnReturnToNeutralMouse", nullptr},
    {53, false, 11, none, -1, -1, "Command", "btnCancelKey", "btnCancelMouse", nullptr},
    {54, false, 31, shift, -1, -1, "Command", "btnToggleSprogModeKey", "btnToggleSprogModeMouse", nullptr},
    {55, false, 63, shift, -1, -1, "Command", "btnPrimaryFireToggleKey", "btnPrimaryFireToggleMouse", nullptr},
    {56, false, 30, ctrl, -1, -1, "Wingmen", "btnAttackTargetKey", "btnAttackTargetMouse", "btnAttackTargetJoy"},
    {57, false, 35, ctrl, -1, -1, "Wingmen", "btnHoldPositionKey", "btnHoldPositionMouse", "btnHoldPositionJoy"},
    {58, false, 33, ctrl, -1, -1, "Wingmen", "btnFormUpKey", "btnFormUpMouse", "btnFormUpJoy"},
    {59, false, 19, ctrl, -1, -1, "Wingmen", "btnRepairKey", "btnRepairMouse", "btnRepairJoy"},
    {60, false, 20, ctrl, -1, -1, "Wingmen", "btnInsultKey", "btnInsultMouse", "btnInsultJoy"},
    {3, true, 13, none, -1, -1, "Movement", "btnFasterKey", "btnFasterMouse", "btnFasterJoy"},
    {4, true, 12, none, -1, -1, "Movement", "btnSlowerKey", "btnSlowerMouse", "btnSlowerJoy"},
    {5, true, 15, none, -1, -1, "Movement", "btnAfterburnerKey", "btnAfterburnerMouse", "btnAfterburnerJoy"},
    {8, true, 17, none, -1, -1, "Movement", "btnForewardKey", "btnForewardMouse", "btnForewardJoy"},
    {9, true, 31, none, -1, -1, "Movement", "btnBackKey", "btnBackMouse", "btnBackJoy"},
    {10, true, 32, none, -1, -1, "Movement", "btnRightKey", "btnRightMouse", "btnRightJoy"},
    {11, true, 30, none, -1, -1, "Movement", "btnLeftKey", "btnLeftMouse", "btnLeftJoy"},
    {12, true, 16, none, -1, -1, "Movement", "btnUpKey", "btnUpMouse", "btnUpJoy"},
    {13, true, 18, none, -1, -1, "Movement", "btnDownKey", "btnDownMouse", "btnDownJoy"},
    {14, true, 46, none, -1, -1, "Movement", "btnRollRightKey", "btnRollRightMouse", "btnRollRightJoy"},
    {15, true, 44, none, -1, -1, "Movement", "btnRollLeftKey", "btnRollLeftMouse", "btnRollLeftJoy"},
    {16, true, -1, none, -1, -1, "Movement", "btnPitchUpKey", nullptr, nullptr},
    {17, true, -1, none, -1, -1, "Movement", "btnPitchDownKey", nullptr, nullptr},
    {18, true, -1, none, -1, -1, "Movement", "btnYawRightKey", nullptr, nullptr},
    {19, true, -1, none, -1, -1, "Movement", "btnYawLeftKey", nullptr, nullptr},
    {40, true, -1, none, 1, 0, "Weapons", "btnPrimaryKey", "btnPrimaryMouse", "btnPrimaryJoy"},
    {41, true, 45, none, -1, -1, "Weapons", "btnSecondaryKey", "btnSecondaryMouse", "btnSecondaryJoy"},
    {42, true, 16, shift, -1, -1, "Command", "btnCamUpKey", "btnCamUpMouse", nullptr},
    {43, true, 18, shift, -1, -1, "Command", "btnCamDownKey", "btnCamDownMouse", nullptr},
    {44, true, 17, shift, -1, -1, "Command", "btnCamRightKey", "btnCamRightMouse", nullptr},
    {45, true, 31, shift, -1, -1, "Command", "btnCamLeftKey", "btnCamLeftMouse", nullptr},
};

} // namespace

ShipModeCommands::ShipModeCommands(const InputDevices& devices)
    : MappedCommandCommon(kind, count, "shipKeyMap.xml", devices)
{
    fillDefaults();
    loadKeyMap();
}

ShipModeCommands::~ShipModeCommands() = default;

void ShipModeCommands::fillDefaults()
{
    fillFromTable(shipModeDefaults);
}

std::string ShipModeCommands::commandName(int commandID) const
{
    return shipCommandToText(commandID);
}

int ShipModeCommands::commandIdFromName(const std::string& name) const
{
    return shipCommandFromText(name);
}
