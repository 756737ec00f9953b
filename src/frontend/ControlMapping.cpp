/*
 * Owns the three command sets and the capture that rebinds them, and connects both to the control
 * mapping screen and to the menu and game states. Construction builds the sets and, if the layout
 * is there, fills and subscribes the buttons. During a capture the polls and joystick events are
 * passed on to BindingCapture; once it reports the end, the state chosen by returnTarget is told
 * to leave capture mode.
 */
#include "frontend/ControlMapping.h"

#include "framework/GuiHelpers.h"
#include "framework/NameTablesControls.h"
#include "framework/OgreFramework.h"
#include "framework/WindowPath.h"
#include "frontend/ControlMappingOwner.h"
#include "frontend/InterfaceCue.h"

#include <CEGUI/widgets/PushButton.h>

namespace {

const char* const infoLine = "ControlMapping/txtGeneralInfo";
// Same order as presetSheets in bindScreen, since one index serves both arrays.
const char* const presetButtons[] = {"ControlMapping/Main/Tab/Common/Tab/General/btnJoystickPreset",
                                     "ControlMapping/Main/Tab/Common/Tab/General/btnXbox360Preset"};

} // namespace

// The capture receives plain pointers taken from the three sets, so the sets must be declared
// before it in the class: members are built in declaration order. Common has to be first in the
// list, as conflictOrder relies on it.
ControlMapping::ControlMapping(const InputDevices& devices, const Options* options, OgreFramework* framework)
    : commonCommands(std::make_unique<CommonCommands>(devices)),
      shipCommands(std::make_unique<ShipModeCommands>(devices)),
      tacticalCommands(std::make_unique<TacticalModeCommands>(devices)),
      capture({commonCommands.get(), shipCommands.get(), tacticalCommands.get()}, options, framework),
      framework(framework)
{
    // Without the layout nothing is subscribed, but the sets exist and still answer for their key
    // texts.
    if (findLayoutRoot("ControlMapping"))
        bindScreen();
}

// The buttons show the bindings as the key maps left them; each is subscribed once for the run.
void ControlMapping::bindScreen()
{
    // The casts give the list one common element type, which three different set classes would
    // not.
    for (const MappedCommandCommon* set : {static_cast<MappedCommandCommon*>(commonCommands.get()),
                                           static_cast<MappedCommandCommon*>(shipCommands.get()),
                                           static_cast<MappedCommandCommon*>(tacticalCommands.get())})
        set->refreshAllButtons();
    const CEGUI::String& clicked = CEGUI::PushButton::EventClicked;
    connections.subscribe("ControlMapping/btnClose", clicked, [this] { onClose(); });
    connections.subscribe("ControlMapping/btnDefault", clicked, [this] { onDefault(); });
    // Pointers to members, so the sheet is read from the framework at the click and not when the
    // button is subscribed.
    CEGUI::Window* OgreFramework::*const presetSheets[] = {&OgreFramework::joystickPresetLayout,
                                                           &OgreFramework::xbox360PresetLayout};
    for (int i = 0; i < 2; ++i) {
        connections.subscribe(presetButtons[i], clicked, [this, sheet = presetSheets[i]] {
            if (framework)
                framework->setGuiSheet(framework->*sheet);
        });
        hideWindow(presetButtons[i]);
    }
    capture.subscribeButtons(connections);
    setWindowText(infoLine, "");
}

ControlMapping::~ControlMapping() = default;

void ControlMapping::setMenuState(ControlMappingOwner* state)
{
    menuState = state;
    handOwnersToSets();
}

void ControlMapping::setGameState(ControlMappingOwner* state)
{
    gameState = state;
    handOwnersToSets();
}

void ControlMapping::handOwnersToSets()
{
    // Each set gets both states again whenever one changes; a null is passed on too, and the
    // capture skips it when it notifies them.
    commonCommands->setOwners(menuState, gameState);
    shipCommands->setOwners(menuState, gameState);
    tacticalCommands->setOwners(menuState, gameState);
}

void ControlMapping::saveAll() const
{
    commonCommands->writeKeyMap();
    shipCommands->writeKeyMap();
    tacticalCommands->writeKeyMap();
}

const MappedCommandCommon* ControlMapping::setOfType(int commandType) const
{
    switch (commandType) {
    case CommonCommands::kind:
        return commonCommands.get();
    case ShipModeCommands::kind:
        return shipCommands.get();
    case TacticalModeCommands::kind:
        return tacticalCommands.get();
    default:
        // An unknown type gives null, which getCommandKeyText turns into an empty text.
        return nullptr;
    }
}

std::string ControlMapping::getCommandKeyText(const std::string& commandType, const std::string& commandName) const
{
    const MappedCommandCommon* set = setOfType(commandTypeFromText(commandType));
    return set ? set->getCommandKeyText(commandName) : std::string();
}

ControlMappingOwner* ControlMapping::owner() const
{
    // 0 selects the menu state, 1 the game state, any other value none. The chosen state may
    // itself be null, so callers test the result.
    return returnTarget == 0 ? menuState : returnTarget == 1 ? gameState : nullptr;
}

void ControlMapping::endCaptureOnOwner()
{
    if (ControlMappingOwner* state = owner())
        state->endBindingCapture();
}

void ControlMapping::updateCapture()
{
    // Polling that is still waiting returns false, and the owner then stays in capture mode.
    if (capture.updateCapture())
        endCaptureOnOwner();
}

void ControlMapping::onJoystickInputWhileMapping(int axis, int position, int deviceID)
{
    if (capture.onJoystickAxis(axis, position, deviceID))
        endCaptureOnOwner();
}

void ControlMapping::onInputWhileMapping(int pov, int direction, int deviceID)
{
    if (capture.onJoystickPov(pov, direction, deviceID))
        endCaptureOnOwner();
}

void ControlMapping::onClose()
{
    if (ControlMappingOwner* state = owner())
        state->closeControlMapping();
}

void ControlMapping::onDefault()
{
    // All three sets go back together, whichever tab is open.
    commonCommands->resetToDefaults();
    shipCommands->resetToDefaults();
    tacticalCommands->resetToDefaults();
    playInterfaceCue(InterfaceCue::GoToPoint);
    // The capture writes its "Cleared:" notices to this same line; after a reset they would no
    // longer be true.
    if (findWindowByPath(infoLine))
        setWindowText(infoLine, "");
}
