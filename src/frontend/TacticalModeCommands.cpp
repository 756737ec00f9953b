#include "frontend/TacticalModeCommands.h"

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
    {2, false, 58, none, -1, -1, "General", "btnFactionHighlightKey", "btnFactionHighlightMouse", nullptr},
    {3, false, 35, shift, -1, -1, "General", "btnToggleGuiKey", "btnToggleGuiMouse", nullptr},
    {6, false, 11, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {7, false, 2, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {8, false, 3, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {9, false, 4, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {10, false, 5, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {11, false, 6, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {12, false, 7, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {13, false, 8, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {14, false, 9, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {15, false, 10, ctrl, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {16, false, 11, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {17, false, 2, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {18, false, 3, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {19, false, 4, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {20, false, 5, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {21, false, 6, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {22, false, 7, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {23, false, 8, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {24, false, 9, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {25, false, 10, none, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {26, false, 59, none, -1, -1, "General", "btnCurrentShipKey", "btnCurrentShipMouse", nullptr},
    {27, false, 60, none, -1, -1, "General", "btnCommandShipKey", "btnCommandShipMouse", nullptr},
    {28, false, 61, none, -1, -1, "General", "btnNearestBaseKey", "btnNearestBaseMouse", nullptr},
    {29, false, 62, none, -1, -1, "General", "btnNearestShipyardKey", "btnNearestShipyardMouse", nullptr},
    {30, false, 63, none, -1, -1, "General", "btnSelectCombatShipsKey", "btnSelectCombatShipsMouse", nullptr},
    {31, false, 63, shift, -1, -1, "General", "btnSelectNonCombatShipsKey", "btnSelectNonCombatShipsMouse", nullptr},
    {32, false, 49, none, -1, -1, "General", "btnCreateNavKey", "btnCreateNavMouse", nullptr},
    {33, false, 11, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {34, false, 2, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {35, false, 3, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {36, false, 4, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {37, false, 5, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {38, false, 6, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {39, false, 7, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {40, false, 8, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {41, false, 9, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {42, false, 10, alt, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {43, false, 211, none, -1, -1, "General", "btnDeleteKey", "btnDeleteMouse", nullptr},
    {45, false, 35, none, -1, -1, "Commands", "btnHoldKey", "btnHoldMouse", nullptr},
    {46, false, 23, none, -1, -1, "Commands", "btnIdleKey", "btnIdleMouse", nullptr},
    {47, false, 19, none, -1, -1, "Commands", "btnTurnKey", "btnTurnMouse", nullptr},
    {48, false, 25, none, -1, -1, "Commands", "btnPatrolKey", "btnPatrolMouse", nullptr},
    {49, false, 50, none, -1, -1, "Commands", "btnGoToKey", "btnGoToMouse", nullptr},
    {50, false, 30, shift, -1, -1, "Commands", "btnGoToAttackKey", "btnGoToAttackMouse", nullptr},
    {51, false, 20, none, -1, -1, "Commands", "btnWaitKey", "btnWaitMouse", nullptr},
    {4, false, 30, shift, -1, -1, "Commands", "btnAttackKey", "btnAttackMouse", nullptr},
    {5, false, 20, shift, -1, -1, "Commands", "btnCancelWaitKey", "btnCancelWaitMouse", nullptr},
    {52, false, 28, shift, -1, -1, "General", "btnSwitchAndExitKey", "btnSwitchAndExitMouse", nullptr},
    {44, false, 33, none, -1, -1, "Camera", "btnCamFocusKey", "btnCamFocusMouse", nullptr},
    {53, true, 17, none, -1, -1, "Camera", "btnForewardKey", "btnForewardMouse", nullptr},
    {54, true, 31, none, -1, -1, "Camera", "btnBackKey", "btnBackMouse", nullptr},
    {55, true, 16, none, -1, -1, "Camera", "btnUpKey", "btnUpMouse", nullptr},
    {56, true, 18, none, -1, -1, "Camera", "btnDownKey", "btnDownMouse", nullptr},
    {57, true, 32, none, -1, -1, "Camera", "btnRightKey", "btnRightMouse", nullptr},
    {58, true, 30, none, -1, -1, "Camera", "btnLeftKey", "btnLeftMouse", nullptr},
};

} // namespace

TacticalModeCommands::TacticalModeCommands(const InputDevices& devices)
    : MappedCommandCommon(kind, count, "tacticalKeyMap.xml", devices)
{
    fillDefaults();
    loadKeyMap();
}

TacticalModeCommands::~TacticalModeCommands() = default;

void TacticalModeCommands::fillDefaults()
{
    fillFromTable(tacticalModeDefaults);
}

std::string TacticalModeCommands::commandName(int commandID) const
{
    return tacticalCommandToText(commandID);
}

int TacticalModeCommands::commandIdFromName(const std::string& name) const
{
    return tacticalCommandFromText(name);
}
