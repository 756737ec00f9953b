#include "frontend/CommonCommands.h"

#include "framework/NameTablesControls.h"

namespace {

using defaultBindingModifier::alt;
using defaultBindingModifier::ctrl;
using defaultBindingModifier::none;
using defaultBindingModifier::shift;

// Defaults, in build order (all buffered). Command 4 has no binding; command 0 has no buttons.
// Columns: command, held, key, modifier, mouse button, joystick button, tab, key/mouse/joystick button.
constexpr DefaultBindingRow commonDefaults[] = {
    {0, false, 28, shift, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {1, false, 57, none, -1, -1, "General", "btnTacticalKey", "btnTacticalMouse", "btnTacticalJoy"},
    {2, false, 57, shift, -1, -1, "General", "btnTacticalModeToggleKey", "btnTacticalModeToggleMouse",
     "btnTacticalModeToggleJoy"},
    {3, false, 28, none, -1, -1, "General", "btnSwitchGuiKey", "btnSwitchGuiMouse", "btnSwitchGuiJoy"},
    {5, false, 197, none, -1, -1, "General", "btnPauseKey", "btnPauseMouse", "btnPauseJoy"},
    {6, false, 30, alt, -1, -1, "General", "btnAutopilotKey", "btnAutopilotMouse", "btnAutopilotJoy"},
    {7, false, 199, none, -1, -1, "General", "btnCommandShipKey", "btnCommandShipMouse", "btnCommandShipJoy"},
    {8, false, 38, none, -1, -1, "General", "btnLaunchFighterKey", "btnLaunchFighterMouse", "btnLaunchFighterJoy"},
    {9, false, 38, shift, -1, -1, "General", "btnLaunchAllFightersKey", "btnLaunchAllFightersMouse",
     "btnLaunchAllFightersJoy"},
    {10, false, 46, shift, -1, -1, "General", "btnCommsKey", "btnCommsMouse", "btnCommsJoy"},
    {11, false, 66, none, -1, -1, "General", "btnQuickSaveKey", nullptr, nullptr},
    {12, false, 201, none, -1, -1, "Abilities", "btnAbilityUpKey", "btnAbilityUpMouse", "btnAbilityUpJoy"},
    {13, false, 209, none, -1, -1, "Abilities", "btnAbilityDownKey", "btnAbilityDownMouse", "btnAbilityDownJoy"},
    {14, false, 207, none, -1, -1, "Abilities", "btnAbilityActivateKey", "btnAbilityActivateMouse",
     "btnAbilityActivateJoy"},
    {15, false, 2, shift, -1, -1, "Abilities", "btnAbility0Key", "btnAbility0Mouse", nullptr},
    {16, false, 3, shift, -1, -1, "Abilities", "btnAbility1Key", "btnAbility1Mouse", nullptr},
    {17, false, 4, shift, -1, -1, "Abilities", "btnAbility2Key", "btnAbility2Mouse", nullptr},
    {18, false, 5, shift, -1, -1, "Abilities", "btnAbility3Key", "btnAbility3Mouse", nullptr},
    {19, false, 6, shift, -1, -1, "Abilities", "btnAbility4Key", "btnAbility4Mouse", nullptr},
    {20, false, 7, shift, -1, -1, "Abilities", "btnAbility5Key", "btnAbility5Mouse", nullptr},
    {21, false, 8, shift, -1, -1, "Abilities", "btnAbility6Key", "btnAbility6Mouse", nullptr},
    {22, false, 9, shift, -1, -1, "Abilities", "btnAbility7Key", "btnAbility7Mouse", nullptr},
    {23, false, 10, shift, -1, -1, "Abilities", "btnAbility8Key", "btnAbility8Mouse", nullptr},
    {24, false, 11, shift, -1, -1, "Abilities", "btnAbility9Key", "btnAbility9Mouse", nullptr},
};

} // namespace

CommonCommands::CommonCommands(const InputDevices& devices)
    : MappedCommandCommon(kind, count, "commonKeyMap.xml", devices)
{
    fillDefaults();
    loadKeyMap();
}

CommonCommands::~CommonCommands() = default;

void CommonCommands::fillDefaults()
{
    fillFromTable(commonDefaults);
}

std::string CommonCommands::commandName(int commandID) const
{
    return commonCommandToText(commandID);
}

int CommonCommands::commandIdFromName(const std::string& name) const
{
    return commonCommandFromText(name);
}
