/*
 * Supplies the common command set with its default bindings and its command names; the capture,
 * key map and button handling is inherited from MappedCommandCommon. The constructor fills the set
 * from the table below and then lays the player's key map over it. Command numbers run from 0 to
 * 24, yet the table has 24 rows, because command 4 is left out. A new command needs a row here if
 * it is to have a default, a higher count in the class and a name in the name tables.
 */
#include "frontend/CommonCommands.h"

#include <OIS/OISKeyboard.h>

#include "framework/NameTablesControls.h"

namespace {

using defaultBindingModifier::alt;
using defaultBindingModifier::ctrl;
using defaultBindingModifier::none;
using defaultBindingModifier::shift;

// Defaults, in build order (all buffered). Command 4 has no binding; command 0 has no buttons.
// Columns: command, held, key, modifier, mouse button, joystick button, tab, key/mouse/joystick button.
constexpr DefaultBindingRow commonDefaults[] = {
    {0, false, OIS::KC_RETURN, shift, -1, -1, nullptr, nullptr, nullptr, nullptr},
    {1, false, OIS::KC_SPACE, none, -1, -1, "General", "btnTacticalKey", "btnTacticalMouse", "btnTacticalJoy"},
    {2, false, OIS::KC_SPACE, shift, -1, -1, "General", "btnTacticalModeToggleKey", "btnTacticalModeToggleMouse",
     "btnTacticalModeToggleJoy"},
    {3, false, OIS::KC_RETURN, none, -1, -1, "General", "btnSwitchGuiKey", "btnSwitchGuiMouse", "btnSwitchGuiJoy"},
    {5, false, OIS::KC_PAUSE, none, -1, -1, "General", "btnPauseKey", "btnPauseMouse", "btnPauseJoy"},
    {6, false, OIS::KC_A, alt, -1, -1, "General", "btnAutopilotKey", "btnAutopilotMouse", "btnAutopilotJoy"},
    {7, false, OIS::KC_HOME, none, -1, -1, "General", "btnCommandShipKey", "btnCommandShipMouse", "btnCommandShipJoy"},
    {8, false, OIS::KC_L, none, -1, -1, "General", "btnLaunchFighterKey", "btnLaunchFighterMouse",
     "btnLaunchFighterJoy"},
    {9, false, OIS::KC_L, shift, -1, -1, "General", "btnLaunchAllFightersKey", "btnLaunchAllFightersMouse",
     "btnLaunchAllFightersJoy"},
    {10, false, OIS::KC_C, shift, -1, -1, "General", "btnCommsKey", "btnCommsMouse", "btnCommsJoy"},
    {11, false, OIS::KC_F8, none, -1, -1, "General", "btnQuickSaveKey", nullptr, nullptr},
    {12, false, OIS::KC_PGUP, none, -1, -1, "Abilities", "btnAbilityUpKey", "btnAbilityUpMouse", "btnAbilityUpJoy"},
    {13, false, OIS::KC_PGDOWN, none, -1, -1, "Abilities", "btnAbilityDownKey", "btnAbilityDownMouse",
     "btnAbilityDownJoy"},
    {14, false, OIS::KC_END, none, -1, -1, "Abilities", "btnAbilityActivateKey", "btnAbilityActivateMouse",
     "btnAbilityActivateJoy"},
    {15, false, OIS::KC_1, shift, -1, -1, "Abilities", "btnAbility0Key", "btnAbility0Mouse", nullptr},
    {16, false, OIS::KC_2, shift, -1, -1, "Abilities", "btnAbility1Key", "btnAbility1Mouse", nullptr},
    {17, false, OIS::KC_3, shift, -1, -1, "Abilities", "btnAbility2Key", "btnAbility2Mouse", nullptr},
    {18, false, OIS::KC_4, shift, -1, -1, "Abilities", "btnAbility3Key", "btnAbility3Mouse", nullptr},
    {19, false, OIS::KC_5, shift, -1, -1, "Abilities", "btnAbility4Key", "btnAbility4Mouse", nullptr},
    {20, false, OIS::KC_6, shift, -1, -1, "Abilities", "btnAbility5Key", "btnAbility5Mouse", nullptr},
    {21, false, OIS::KC_7, shift, -1, -1, "Abilities", "btnAbility6Key", "btnAbility6Mouse", nullptr},
    {22, false, OIS::KC_8, shift, -1, -1, "Abilities", "btnAbility7Key", "btnAbility7Mouse", nullptr},
    {23, false, OIS::KC_9, shift, -1, -1, "Abilities", "btnAbility8Key", "btnAbility8Mouse", nullptr},
    {24, false, OIS::KC_0, shift, -1, -1, "Abilities", "btnAbility9Key", "btnAbility9Mouse", nullptr},
};

} // namespace

CommonCommands::CommonCommands(const InputDevices& devices)
    : MappedCommandCommon(kind, count, "commonKeyMap.xml", devices)
{
    // The defaults must come first; in the other order they would be laid over what the key map
    // had set. The call stands here and not in the base constructor, because a virtual call made
    // there would not yet reach this class.
    fillDefaults();
    loadKeyMap();
}

CommonCommands::~CommonCommands() = default;

void CommonCommands::fillDefaults()
{
    // Row 6, for instance, binds Alt+A to command 6 and leaves mouse and joystick unbound with -1.
    fillFromTable(commonDefaults);
}

std::string CommonCommands::commandName(int commandID) const
{
    // The capture popup gets its command text through this virtual method, so it needs no
    // knowledge of which set it serves.
    return commonCommandToText(commandID);
}

int CommonCommands::commandIdFromName(const std::string& name) const
{
    // Reverse direction of commandName. Both rely on the shared name tables, so a changed spelling
    // belongs there.
    return commonCommandFromText(name);
}
