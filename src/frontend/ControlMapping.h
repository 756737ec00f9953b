#pragma once
// The control mapping: owns the three command sets (common, ship mode, tactical mode) for the whole
// run and drives the control-mapping screen. Created by the framework at start-up, which builds each
// set's defaults and applies its key map (a key map that is not well-formed XML throws and ends the
// start). The app state that opens the screen registers itself here and sets the return target;
// a binding button makes that state wait for an input (BindingCapture), the default button resets
// every set, and closing the screen writes the key maps (saveAll).
// Main thread only.

#include "frontend/BindingCapture.h"
#include "frontend/CommonCommands.h"
#include "frontend/GuiConnections.h"
#include "frontend/ShipModeCommands.h"
#include "frontend/TacticalModeCommands.h"

#include <memory>
#include <string>

class ControlMappingOwner;
class OgreFramework;
class Options;

class ControlMapping
{
public:
    // The settings, when given, name the joystick buttons a binding capture passes over; the framework, when
    // given, puts up the capture pop-up and the joystick preset sheets.
    explicit ControlMapping(const InputDevices& devices, const Options* options = nullptr,
                            OgreFramework* framework = nullptr);
    ~ControlMapping();
    ControlMapping(const ControlMapping&) = delete;
    ControlMapping& operator=(const ControlMapping&) = delete;

    // 0: the main menu opened the screen, 1: the game.
    void setReturnTarget(int target) { returnTarget = target; }
    void setMenuState(ControlMappingOwner* state);
    void setGameState(ControlMappingOwner* state);

    // Writes the key map of each set that has changed bindings: common, ship, tactical.
    void saveAll() const;

    // Called by the owner every frame while it waits for a binding input.
    void updateCapture();
    // Joystick axis and POV events from the owners' listeners.
    void onJoystickInputWhileMapping(int axis, int position, int deviceID);
    void onInputWhileMapping(int pov, int direction, int deviceID);
    // The owner left capture mode without an input (Escape): no set waits any longer.
    void cancelCapture() { capture.cancel(); }
    void onClose();
    void onDefault();

    // Key text of a command named by its set ("command_common", "ship_command", "tactical_command")
    // and its name; empty for any other set or an unbound command.
    std::string getCommandKeyText(const std::string& commandType, const std::string& commandName) const;

    std::unique_ptr<CommonCommands> commonCommands;
    std::unique_ptr<ShipModeCommands> shipCommands;
    std::unique_ptr<TacticalModeCommands> tacticalCommands;
    int returnTarget = 0;
    ControlMappingOwner* menuState = nullptr;
    ControlMappingOwner* gameState = nullptr;

    BindingCapture capture;
    OgreFramework* framework;

private:
    void handOwnersToSets();
    void bindScreen();
    void endCaptureOnOwner();
    ControlMappingOwner* owner() const;

    GuiConnections connections;
    const MappedCommandCommon* setOfType(int commandType) const;
};
