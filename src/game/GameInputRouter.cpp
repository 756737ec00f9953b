/*
 * Takes each keyboard, mouse and joystick event and decides who gets it: the GUI, a common
 * command, the ship controller or the current mode's ModeInput. Keyboard presses pass a fixed
 * chain of debug keys, Escape, common commands and then the mode, while mouse events reach the GUI
 * before anything else. Commands are looked up from the input first and then run by id, and
 * running one may change the mode in the middle of an event. For that reason presses remember the
 * mode they began in, and mode objects are looked up again after the command.
 */
#include "game/GameInputRouter.h"

#include "game/CutscenePlayback.h"

#include <OGRE/OgreCamera.h>
#include <OIS/OISKeyboard.h>

#include "flight/ShipController.h"
#include "frontend/CommandBinding.h"
#include "frontend/CommonCommands.h"
#include "frontend/ControlMapping.h"
#include "frontend/Options.h"
#include "frontend/SaveAndLoad.h"
#include "game/CommonCommand.h"
#include "game/CutscenePlayback.h"
#include "game/DockedMode.h"
#include "game/GameAbilityBar.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/ModeInput.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "view/ScreenEffectManager.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

namespace {

// Keys the save dialog's name box never types: they would make the name a path.
bool isFilteredTextKey(int key)
{
    return key == OIS::KC_RETURN || key == OIS::KC_LSHIFT || key == OIS::KC_RSHIFT || key == OIS::KC_BACKSLASH ||
           key == OIS::KC_PERIOD || key == OIS::KC_SLASH;
}

// The same characters typed by other keys of another keyboard layout.
bool isPathCharacter(char32_t text)
{
    return text == U'.' || text == U'/' || text == U'\\';
}

} // namespace

// The result is null both for a mode without a ModeInput and for a mode whose object does not
// exist, so callers test it. Ship mode is among the first kind: its controller is called
// separately.
ModeInput* GameInputRouter::modeInputOf(GameMode mode) const
{
    switch (mode) {
    case GameMode::Overworld:
        return game.overworld.get();
    case GameMode::Docked:
        return game.docked.get();
    case GameMode::Tactical:
        return game.tactical.get();
    default:
        return nullptr;
    }
}

// The order of the steps matters: with Ctrl and Alt held a key is only a debug key, and Escape
// never gets as far as the commands or the mode objects below. Every path returns true, whether or
// not the key did anything.
bool GameInputRouter::keyPressed(OIS::KeyCode key, char32_t text)
{
    GameShell& shell = game.shell;
    if (shell.isCtrlAltDown()) {
        debugKey(key);
        return true;
    }
    if (key == OIS::KC_ESCAPE) {
        // The tactical view takes escape first to leave an order placement or a screen.
        if (game.mode == GameMode::Tactical && game.tactical && game.tactical->escapePressed())
            return true;
        // The map takes it to close its fleet, details or route screen.
        if (game.mode == GameMode::Overworld && game.overworld && game.overworld->backFromSubScreen())
            return true;
        toggleInGameMenu();
        return true;
    }
    // The key goes to the mode it was pressed in, even when a common command changes the mode.
    const GameMode pressedIn = game.mode;
    switch (pressedIn) {
    case GameMode::InGameMenu:
        // With the name box open the key ends here, so the screenshot key does not act while a
        // name is typed.
        if (menuKey(key, text))
            return true;
        break;
    case GameMode::Overworld:
    case GameMode::Tactical:
        runCommonCommand(key, keyInput);
        break;
    case GameMode::Ship:
        // The command runs before the ship sees the key, so shipKey tests the pause and the
        // controller as the command left them.
        runCommonCommand(key, keyInput);
        shipKey(key);
        break;
    case GameMode::Cutscene:
        if (key == OIS::KC_PAUSE)
            game.toggleTimeDilation();
        break;
    default:
        break;
    }
    // The mode is the remembered one, but its object is fetched only now: if the command removed
    // it, the lookup gives null instead of a stale pointer.
    if (ModeInput* active = modeInputOf(pressedIn))
        active->keyPressed(key);
    if (key == OIS::KC_SYSRQ)
        shell.takeScreenshot();
    return true;
}

bool GameInputRouter::menuKey(int key, char32_t text)
{
    if (game.menuScreen == MenuScreen::Load && key == OIS::KC_RETURN)
        game.shell.loadSelectedSave();
    if (game.menuScreen == MenuScreen::Load && key == OIS::KC_DELETE)
        game.shell.deleteSelectedSave();
    // The name box is open only in the save dialog.
    if ((game.menuScreen == MenuScreen::Save || game.textEntryActive) && key == OIS::KC_RETURN)
        game.saveFromMenu();
    // Tested after the save call, so when saving has ended the text entry its Return is not
    // injected into the GUI as well.
    if (!game.textEntryActive)
        return false;
    // The character the key typed, with the keyboard's layout and Shift, not the key's name.
    game.shell.injectKey(key, isFilteredTextKey(key) || isPathCharacter(text) ? 0 : text);
    return true;
}

void GameInputRouter::shipKey(int key)
{
    // A paused world holds back key presses only; keyReleased does not test the pause, so the
    // controller still learns of a key let go meanwhile.
    if (game.worldPaused || !game.shipController)
        return;
    if (game.shell.isKeyDown(OIS::KC_HOME))
        game.switchToCommandShip();
    game.shipController->onKeyPressed(key);
}

void GameInputRouter::debugKey(int key)
{
    switch (key) {
    case OIS::KC_F8:
        game.shell.toggleFrameStats();
        break;
    case OIS::KC_F10: {
        if (!game.shipCamera)
            break;
        static const Ogre::PolygonMode polygonModes[] = {Ogre::PM_SOLID, Ogre::PM_WIREFRAME, Ogre::PM_POINTS};
        // The step is counted here and not read back from the camera. It starts at 0, solid, so
        // the first press gives 1, wireframe, the next 2, points, and the third wraps to 0.
        polygonModeStep = (polygonModeStep + 1) % 3;
        game.shipCamera->setPolygonMode(polygonModes[polygonModeStep]);
        break;
    }
    case OIS::KC_F11:
        if (game.world)
            game.world->getListServices().toggleBoundingBoxes();
        break;
    case OIS::KC_F12:
        if (game.mode == GameMode::Docked && game.docked)
            game.docked->togglePhysicsDebug();
        if ((game.mode == GameMode::Ship || game.mode == GameMode::Tactical) && game.world)
            game.world->getPhysics()->toggleDebugDraw();
        break;
    default:
        break;
    }
}

// Screens with a back step of their own are asked before the menu opens. For the docked view and
// the flight panel that happens here, but for the tactical view and the map it happens in
// keyPressed, so a direct call to this method skips their back steps.
void GameInputRouter::toggleInGameMenu()
{
    // A fade covering the screen hands the view over on its own: the menu waits until it shows.
    if (const ScreenEffectManager* effects = game.shell.screenEffects(); effects && effects->isScreenCovered())
        return;
    // Without a map, a sector world or a docked view there is nothing to return to, so this comes
    // before the tests of the mode.
    if (!game.overworld && !game.world && !game.docked) {
        game.requestPop();
        return;
    }
    if (game.mode == GameMode::InGameMenu) {
        backInMenu();
        return;
    }
    if (game.mode == GameMode::Docked && game.docked && game.docked->backToMainScreen())
        return;
    // The flight panel takes Escape first to close the ship-switch panel or drop an armed command-view order.
    if (game.mode == GameMode::Ship && game.shipController && game.shipController->handleEscape())
        return;
    // The first six modes open the menu over the running game, while the others close or cancel
    // what they show. InGameMenu has already returned above, so every other mode of the enum has
    // its own case.
    switch (game.mode) {
    case GameMode::Overworld:
    case GameMode::Docked:
    case GameMode::Ship:
    case GameMode::Tactical:
    case GameMode::MapChange:
    case GameMode::GateTravel:
        game.openInGameMenu();
        break;
    case GameMode::ControlMapping:
        game.closeControlMapping();
        break;
    case GameMode::Difficulty:
        game.leaveDifficultyScreen();
        break;
    case GameMode::WaitingForBinding:
        game.cancelBindingCapture();
        break;
    case GameMode::Cutscene:
        if (game.cutscenePlayer)
            game.cutscenePlayer->escapePressed();
        break;
    case GameMode::Comms:
        game.closeComms();
        break;
    case GameMode::MissionScreen:
        game.closeMissionScreen();
        break;
    default:
        break;
    }
}

void GameInputRouter::backInMenu()
{
    if (!game.menuScreenOpen) {
        game.closeMenu();
        return;
    }
    SaveAndLoad* loadScreen = game.saveAndLoad;
    // The call to back stands last because it acts and does not just ask: it must run only for a
    // load screen that is shown. When it returns true it has used up the Escape, and the load
    // screen stays.
    if (game.menuScreen == MenuScreen::Load && loadScreen && loadScreen->shown && loadScreen->back())
        return;
    Options* options = game.shell.options();
    // The options screen keeps an open state of its own, which is cleared before the menu is shown
    // again.
    if (game.menuScreen == MenuScreen::Options && options && options->isOpen())
        options->clearOpen();
    game.showInGameMenu();
}

// A release goes to the mode that is current now, unlike a press. When a key's command changed the
// mode, the new mode gets the release of a key whose press it never received.
bool GameInputRouter::keyReleased(OIS::KeyCode key)
{
    if (game.mode == GameMode::Ship && game.shipController)
        game.shipController->onKeyReleased(key);
    if (ModeInput* active = modeInputOf(game.mode))
        active->keyReleased(key);
    return true;
}

// Returns the player's motion and, near an edge, moves the pointer to the centre and notes the
// jump for the next call. In an 800 by 600 window a pointer at x 790 is past 760, so it goes to
// 400 and the jump is -390; if the next event reports -385, the player moved -385 + 390 = 5.
Ogre::Vector2 GameInputRouter::steeringMotion(const OIS::MouseState& state)
{
    constexpr int edgeMargin = 40; // pixels
    // The jump back to the centre comes as motion of its own, maybe together with the player's next move.
    const Ogre::Vector2 motion(static_cast<float>(state.X.rel) - recentringJump.x,
                               static_cast<float>(state.Y.rel) - recentringJump.y);
    // The jump is taken off once only; left standing, it would be subtracted from every later
    // motion.
    recentringJump = Ogre::Vector2::ZERO;
    const int centreX = state.width / 2;
    const int centreY = state.height / 2;
    // In a window 80 pixels wide the centre, 40, already counts as near the right edge, so each
    // event would move the pointer again. Such small windows are left without re-centring.
    const bool roomy = state.width > 2 * edgeMargin && state.height > 2 * edgeMargin;
    const bool nearEdge = state.X.abs < edgeMargin || state.Y.abs < edgeMargin ||
                          state.X.abs >= state.width - edgeMargin || state.Y.abs >= state.height - edgeMargin;
    if (roomy && nearEdge) {
        game.shell.movePointer(centreX, centreY);
        recentringJump =
            Ogre::Vector2(static_cast<float>(centreX - state.X.abs), static_cast<float>(centreY - state.Y.abs));
    }
    return motion;
}

bool GameInputRouter::mouseMoved(const OIS::MouseState& state)
{
    float relativeX = static_cast<float>(state.X.rel);
    float relativeY = static_cast<float>(state.Y.rel);
    const float relativeZ = static_cast<float>(state.Z.rel);
    GameShell& shell = game.shell;
    // The wheel motion is scaled by the frame time: 120 in a frame of 0.02 seconds gives 0.6.
    shell.injectMouseWheel(relativeZ * 0.25f * game.frameSeconds);
    // The drawn cursor stands under the pointer whenever it shows; while the mouse steers the ship, or a mode other
    // than the flight view has hidden the cursor to turn its camera, the motion counts, and the pointer is kept off
    // the window's edge.
    if (!cursorFollowsPointer()) {
        const Ogre::Vector2 motion = steeringMotion(state);
        relativeX = motion.x;
        relativeY = motion.y;
        // The mouse factor scales the GUI cursor only; the controllers below get the motion
        // without it.
        shell.injectMouseMove(relativeX * game.mouseFactor, relativeY * game.mouseFactor);
    } else {
        // A jump still noted from steering is dropped here, or it would distort the first motion
        // when steering starts again.
        recentringJump = Ogre::Vector2::ZERO;
        shell.injectMousePosition(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    }
    // The cursor's place is cut to whole pixels. The ship controller gets it in pixels, a
    // ModeInput as a fraction of the mouse area: 400.7 becomes 400, which is 0.5 in an area 800
    // wide.
    const float x = static_cast<float>(static_cast<int>(shell.cursorX()));
    const float y = static_cast<float>(static_cast<int>(shell.cursorY()));
    if (game.mode == GameMode::Ship && game.shipController)
        game.shipController->onMouseMoved(x, y, relativeX, relativeY, relativeZ);
    if (ModeInput* active = modeInputOf(game.mode))
        active->mouseMoved({x / shell.mouseAreaWidth(), y / shell.mouseAreaHeight(), relativeX, relativeY, relativeZ});
    return true;
}

bool GameInputRouter::cursorFollowsPointer() const
{
    const bool inFlight = game.mode == GameMode::Ship;
    // Without a ship controller nothing steers, so in ship mode the cursor then follows the
    // pointer. Whether the cursor is shown matters only outside ship mode.
    const bool steering = inFlight && game.shipController && game.shipController->steersWithMouse();
    return !steering && (inFlight || game.shell.isMouseCursorShown());
}

// OIS reports a frame's buttons as it reads them and that frame's motion only after the last of them: a button
// that came with a move reaches the GUI where the pointer is, not where it was.
void GameInputRouter::injectButtonAtPointer(const OIS::MouseState& state, OIS::MouseButtonID button, bool pressed)
{
    if (cursorFollowsPointer())
        game.shell.injectMousePosition(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    game.shell.injectMouseButton(button, pressed);
}

bool GameInputRouter::mousePressed(const OIS::MouseState& state, OIS::MouseButtonID button)
{
    // The GUI gets the button before the mode is read, so if handling it changed the mode, the
    // press counts for the new one.
    injectButtonAtPointer(state, button, true);
    // The button goes to the mode it was pressed in, even when a common command changes the mode.
    const GameMode pressedIn = game.mode;
    switch (pressedIn) {
    case GameMode::Overworld:
    case GameMode::Docked:
    case GameMode::Tactical:
        runCommonCommand(button, mouseInput);
        break;
    case GameMode::Ship:
        runCommonCommand(button, mouseInput);
        if (game.shipController)
            game.shipController->onMouseButtonPressed(button);
        break;
    default:
        break;
    }
    if (ModeInput* active = modeInputOf(pressedIn))
        active->mousePressed(button);
    return true;
}

bool GameInputRouter::mouseReleased(const OIS::MouseState& state, OIS::MouseButtonID button)
{
    injectButtonAtPointer(state, button, false);
    // The flag swallows a single release, and only for the controller and the mode objects: the
    // GUI has already had it above, so its buttons do not stay pressed.
    if (game.ignoreNextMouseRelease) {
        game.ignoreNextMouseRelease = false;
        return true;
    }
    if (game.mode == GameMode::Ship && game.shipController)
        game.shipController->onMouseButtonReleased(button);
    if (ModeInput* active = modeInputOf(game.mode))
        active->mouseReleased(button);
    return true;
}

// The in-game menu's options screen reads the joystick for its captures; a binding that waits for its input
// takes axes and hats; ship mode flies with all of it. Button releases do nothing anywhere.
bool GameInputRouter::joystickButtonPressed(int button, int device)
{
    if (game.mode == GameMode::InGameMenu) {
        if (Options* options = game.shell.options())
            options->onJoystickButton(device, button);
        return true;
    }
    if (game.mode != GameMode::Ship)
        return true;
    runCommonCommand(button, joystickInput, device);
    if (game.shipController)
        game.shipController->onJoystickButtonPressed(button, device);
    return true;
}

bool GameInputRouter::joystickAxisMoved(int axis, int value, int device)
{
    if (game.mode == GameMode::InGameMenu) {
        if (Options* options = game.shell.options())
            options->onJoystickAxisMoved(axis, value, device);
    } else if (game.mode == GameMode::Ship) {
        if (game.shipController)
            game.shipController->onJoystickAxisMoved(axis, value, device);
    } else if (game.mode == GameMode::WaitingForBinding) {
        if (ControlMapping* mapping = game.shell.controlMapping())
            mapping->onJoystickInputWhileMapping(axis, value, device);
    }
    return true;
}

bool GameInputRouter::joystickSliderMoved(int slider, int x, int y, int device)
{
    // The options screen is handed only the slider's x value, the ship controller both values.
    if (game.mode == GameMode::InGameMenu) {
        if (Options* options = game.shell.options())
            options->onJoystickSliderMoved(slider, x, device);
    } else if (game.mode == GameMode::Ship && game.shipController) {
        game.shipController->onJoystickSliderMoved(slider, x, y, device);
    }
    return true;
}

bool GameInputRouter::joystickPovMoved(int pov, int direction, int device)
{
    if (game.mode == GameMode::Ship) {
        if (game.shipController)
            game.shipController->onJoystickPovMoved(pov, direction, device);
    } else if (game.mode == GameMode::WaitingForBinding) {
        if (ControlMapping* mapping = game.shell.controlMapping())
            mapping->onInputWhileMapping(pov, direction, device);
    }
    return true;
}

// Turns an input into a command id with the lookup for its kind and runs it. Only the key lookup
// takes the held modifier into account, and only the joystick lookup the device. An unknown kind
// runs nothing.
void GameInputRouter::runCommonCommand(int input, int inputKind, int joystickDevice)
{
    const CommonCommands* commands = game.shell.commonCommands();
    if (!commands)
        return;
    const Options* options = game.shell.options();
    // Missing options count as several controllers being switched off.
    const bool multiController = options && options->bEnableMultiController;
    switch (inputKind) {
    case keyInput:
        executeCommonCommand(commands->findCommandByKeys(input, commands->getPressedModifier()));
        break;
    case mouseInput:
        executeCommonCommand(commands->getCommandId(input));
        break;
    case joystickInput:
        executeCommonCommand(commands->findCommand(input, 0, JoystickButton, joystickDevice, 0, multiController));
        break;
    default:
        break;
    }
}

// The mode is read once on entry, so the branches judge by the mode the command was given in.
// Commands with a ship and a tactical branch do nothing in other modes.
void GameInputRouter::executeCommonCommand(int commandId)
{
    const bool ship = game.mode == GameMode::Ship;
    const bool tactical = game.mode == GameMode::Tactical;
    ShipController* controller = game.shipController.get();
    TacticalMode* tacticalMode = game.tactical.get();
    switch (static_cast<CommonCommand>(commandId)) {
    case CommonCommand::Overworld:
        game.switchOverworldSpace();
        break;
    case CommonCommand::Tactical:
        if (ship) {
            // The view is chosen before the mode is entered, so the tactical mode already has it
            // on entry.
            if (tacticalMode && game.shell.options())
                tacticalMode->setViewMode(game.shell.options()->getDefaultTacticalMode());
            game.enterTactical(true);
        } else if (tactical)
            game.enterShipMode(true, true);
        break;
    case CommonCommand::TacticalModeToggle:
        if (ship) {
            const Options* options = game.shell.options();
            const int defaultView = options ? options->getDefaultTacticalMode() : 1;
            // From the flight view this command opens the view that is not the default: default 0
            // gives 1, and any other default gives 0. Without options the default counts as 1, so
            // view 0 opens.
            if (tacticalMode)
                tacticalMode->setViewMode(defaultView == 0 ? 1 : 0);
            game.enterTactical(true);
        } else if (tactical && tacticalMode)
            tacticalMode->toggleViewMode();
        break;
    case CommonCommand::AutoPilot:
        if (ship && controller)
            controller->toggleCrewControl();
        else if (tactical && tacticalMode)
            tacticalMode->toggleCrewControl();
        break;
    case CommonCommand::LaunchFighter:
        if (ship && controller)
            controller->launchFighters();
        else if (tactical && tacticalMode)
            tacticalMode->launchFighterFromFocusShip();
        break;
    case CommonCommand::LaunchAllFighters:
        if (ship && controller)
            controller->launchAllFighters();
        else if (tactical && tacticalMode)
            tacticalMode->launchAllFightersFromFocusShip();
        break;
    case CommonCommand::ShipSwitchGui:
        game.toggleShipSwitch();
        break;
    case CommonCommand::ObjectiveGui:
        game.toggleMissionScreen();
        break;
    case CommonCommand::TimeDilation:
        game.toggleTimeDilation();
        break;
    case CommonCommand::SwitchToCommandShip:
        game.switchToCommandShip();
        break;
    case CommonCommand::QuickSave:
        if (game.saveAndLoad)
            game.saveAndLoad->quickSave();
        break;
    case CommonCommand::AbilityUp:
    case CommonCommand::AbilityDown:
    case CommonCommand::AbilityActivate:
        abilityCommand(static_cast<CommonCommand>(commandId));
        break;
    case CommonCommand::Comms:
        game.hailHudTarget();
        break;
    default:
        // The ability keys are recognised by range, which needs their codes to lie together in the
        // enum. An id outside it that has no case above does nothing.
        if (commandId >= static_cast<int>(CommonCommand::Ability0) &&
            commandId <= static_cast<int>(CommonCommand::Ability9))
            abilityCommand(static_cast<CommonCommand>(commandId));
        break;
    }
}

void GameInputRouter::abilityCommand(CommonCommand command)
{
    if (!game.abilities)
        return;
    ShipActiveUpgradeHandler& bar = game.abilities->bar();
    switch (command) {
    case CommonCommand::AbilityUp:
        bar.selectPrevious();
        break;
    case CommonCommand::AbilityDown:
        bar.selectNext();
        break;
    case CommonCommand::AbilityActivate:
        bar.activateSelected();
        break;
    default:
        // The key number is the distance from Ability0, so Ability0 itself gives 0. Any command
        // without a case lands here, so the caller must let through only the ability commands.
        bar.activateByKey(static_cast<int>(command) - static_cast<int>(CommonCommand::Ability0));
        break;
    }
}
