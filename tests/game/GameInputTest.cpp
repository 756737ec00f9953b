#include <OIS/OISJoyStick.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <string>

#include "flight/ShipController.h"
#include "frontend/BindingCapture.h"
#include "frontend/CommandBinding.h"
#include "frontend/ControlMapping.h"
#include "frontend/FakeInput.h"
#include "frontend/MappedCommandCommon.h"
#include "game/GameAbilityBar.h"
#include "game/GameFixture.h"
#include "game/TimeDilation.h"
#include "ships/Ship.h"
#include "support/BareModeFactory.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

namespace {

using Input = GameFixture;

OIS::KeyEvent key(OIS::KeyCode code)
{
    return OIS::KeyEvent(nullptr, code, 0);
}

OIS::MouseEvent mouse()
{
    return OIS::MouseEvent(nullptr, OIS::MouseState());
}

TEST_F(Input, KeysGoToTheControllerOfTheMode)
{
    enterSpace();
    game.leaveSpace();
    events.clear();
    game.keyPressed(key(OIS::KC_Q));
    EXPECT_TRUE(logged("map: key 16"));

    game.launchFromOverworld(false);
    game.enterTactical(false);
    events.clear();
    game.keyPressed(key(OIS::KC_2));
    EXPECT_TRUE(logged("tactical: key 3"));
    EXPECT_FALSE(logged("map: key 3"));
    game.exit();
}

TEST_F(Input, EscapeOpensAndClosesTheMenuAndNeverReachesAMode)
{
    enterSpace();
    game.enterTactical(false);
    events.clear();
    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_FALSE(logged("tactical: key 1"));
    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_EQ(game.getGameMode(), GameMode::Tactical);

    // With Ctrl and Alt held, Escape is a debug key, which is unbound.
    shell.ctrlAlt = true;
    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_EQ(game.getGameMode(), GameMode::Tactical);
    game.exit();
}

// While a fade covers the screen Escape does nothing: no menu, no pause, nothing left paused afterwards.
TEST_F(Input, EscapeDuringACoveringFadeDoesNothing)
{
    enterSpace();
    game.enterShipMode(false, false);
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    shell.screenEffects()->fadeInBlack(0.5f, true, 0.0f, false);
    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_FALSE(game.isWorldPaused());
    game.exit();
}

// In ship mode the flight panel takes Escape first: the open ship-switch panel closes, and only the next Escape
// opens the menu.
TEST_F(Input, EscapeInShipModeClosesTheShipSwitchPanelBeforeTheMenu)
{
    enterSpace();
    game.enterShipMode(false, false);
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    ASSERT_NE(game.getShipController(), nullptr);
    game.getShipController()->toggleShipSwitchPanel();
    ASSERT_TRUE(game.getShipController()->isShipSwitchPanelOpen());
    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_FALSE(game.getShipController()->isShipSwitchPanelOpen());
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    game.exit();
}

// With Ctrl and Alt held, F11 toggles the world's bounding boxes and F12 the physics debug drawing of space
// (ship and tactical mode only, or the docked mode's own); without them the keys are ordinary keys.
TEST_F(Input, TheDebugKeysInSpace)
{
    enterSpace();
    WorldFactory* world = game.getWorld();
    auto* ship = new Ship(world, "ship", "Ship", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
    world->insertObject(ship);
    const auto physicsDebug = [world] { return world->getPhysics()->isDebugDrawOn(); };

    game.keyPressed(key(OIS::KC_F12));
    EXPECT_FALSE(physicsDebug()) << "not a debug key without Ctrl and Alt";
    shell.ctrlAlt = true;
    struct Case
    {
        GameMode mode;
        bool physicsDrawn;
    };
    for (const Case& c : {Case{GameMode::Ship, true}, Case{GameMode::Overworld, true}, Case{GameMode::Tactical, false},
                          Case{GameMode::InGameMenu, false}}) {
        game.setGameMode(c.mode);
        game.keyPressed(key(OIS::KC_F12));
        EXPECT_EQ(physicsDebug(), c.physicsDrawn) << static_cast<int>(c.mode);
    }
    game.setGameMode(GameMode::Ship);
    game.keyPressed(key(OIS::KC_F11));
    EXPECT_TRUE(ship->getNode()->getShowBoundingBox());
    game.keyPressed(key(OIS::KC_F11));
    EXPECT_FALSE(ship->getNode()->getShowBoundingBox());
    shell.ctrlAlt = false;
    game.exit();
}

// While a binding waits, each frame asks the control mapping for the held input; the one taken ends the wait.
TEST_F(Input, AWaitingBindingTakesTheHeldInputInTheNextFrame)
{
    FakeDevices devices;
    ControlMapping mapping{devices.devices(false)};
    shell.mapping = &mapping;
    enterSpace();
    // The in-game menu opened the screen.
    mapping.setReturnTarget(1);
    CommandBinding& binding = *mapping.shipCommands->buffered.front();
    game.beginBindingCapture();
    mapping.shipCommands->capturing = true;
    mapping.shipCommands->captureDevice = BindingCapture::Mouse;
    mapping.shipCommands->captureBinding = &binding;

    devices.mouse.press(7);
    game.update(16);
    EXPECT_EQ(binding.mouseButton, 7);
    EXPECT_FALSE(mapping.shipCommands->capturing);
    EXPECT_EQ(game.getGameMode(), GameMode::ControlMapping);
    game.exit();
    shell.mapping = nullptr;
}

TEST_F(Input, EscapeCancelsAWaitingBindingThenLeavesTheControlMappingScreen)
{
    ControlMapping mapping{InputDevices{}};
    shell.mapping = &mapping;
    enterSpace();
    game.beginBindingCapture();
    mapping.shipCommands->capturing = true;

    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_FALSE(mapping.shipCommands->capturing) << "the waiting binding takes no input any more";
    EXPECT_EQ(game.getGameMode(), GameMode::ControlMapping);
    EXPECT_EQ(shell.sheet, GuiSheet::ControlMapping);

    game.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_EQ(shell.sheet, GuiSheet::InGameMenu);
    game.exit();
    shell.mapping = nullptr;
}

// A binding that waits for a joystick input takes a pushed axis or a hat from the game's listener; outside
// the capture the same events leave it waiting.
TEST_F(Input, AWaitingBindingTakesJoystickAxesAndHats)
{
    ControlMapping mapping{InputDevices{}};
    shell.mapping = &mapping;
    enterSpace();
    OIS::JoyStickState state;
    state.mAxes.resize(3);
    state.mAxes[2].abs = -32767;
    state.mPOV[0].direction = OIS::Pov::North;
    const OIS::JoyStickEvent event(nullptr, state);
    struct Case
    {
        bool waiting;
        bool axis;
        int expectedType;
    };
    const Case cases[] = {
        {true, true, JoystickAxis},
        {true, false, JoystickPov},
        {false, true, BindingValue::noJoystickInputType},
        {false, false, BindingValue::noJoystickInputType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waiting) + (c.axis ? " axis" : " hat"));
        CommandBinding binding;
        MappedCommandCommon& set = *mapping.commonCommands;
        set.capturing = true;
        set.captureDevice = BindingCapture::Joystick;
        set.captureBinding = &binding;
        if (c.waiting)
            game.beginBindingCapture();
        if (c.axis)
            game.axisMoved(event, 2);
        else
            game.povMoved(event, 0);
        EXPECT_EQ(binding.joystickInputType, c.expectedType);
        EXPECT_EQ(set.capturing, !c.waiting);
        set.capturing = false;
        set.captureBinding = nullptr;
        game.endBindingCapture();
    }
    game.exit();
    shell.mapping = nullptr;
}

TEST_F(Input, EscapeWithoutARunningGameReturnsToTheMainMenu)
{
    BareModeFactory noModes;
    GameState bare(shell, noModes);
    bare.setListener(&listener);
    bare.enter();
    EXPECT_FALSE(bare.isPopRequested());
    bare.keyPressed(key(OIS::KC_ESCAPE));
    EXPECT_TRUE(bare.isPopRequested());
    bare.exit();
}

// The name box takes the character each key typed (Shift and the keyboard layout included, so a space and
// capitals arrive as typed), but never one that would make the name a path, whichever key typed it.
TEST_F(Input, TheSaveBoxTypesTheTypedCharactersButNoPathCharacters)
{
    game.enter();
    game.setGameMode(GameMode::InGameMenu);
    game.setTextEntryActive(true);
    const struct
    {
        OIS::KeyCode key;
        char32_t text;
        char32_t typed;
    } cases[] = {
        {OIS::KC_M, U'M', U'M'},  {OIS::KC_SPACE, U' ', U' '},       {OIS::KC_1, U'!', U'!'}, {OIS::KC_PERIOD, U'.', 0},
        {OIS::KC_SLASH, U'/', 0}, {OIS::KC_BACKSLASH, U'\\', 0},     {OIS::KC_7, U'/', 0},    {OIS::KC_LSHIFT, 0, 0},
        {OIS::KC_SYSRQ, 0, 0},    {OIS::KC_E, U'\u00e9', U'\u00e9'},
    };
    for (const auto& entry : cases) {
        shell.typedText.clear();
        game.keyPressed(OIS::KeyEvent(nullptr, entry.key, static_cast<unsigned int>(entry.text)));
        EXPECT_EQ(shell.typed.back(), entry.key);
        EXPECT_EQ(shell.typedText, std::u32string(1, entry.typed)) << "key " << entry.key;
    }
    EXPECT_FALSE(logged("screenshot"));

    game.setTextEntryActive(false);
    game.keyPressed(key(OIS::KC_SYSRQ));
    EXPECT_TRUE(logged("screenshot"));
    game.exit();
}

TEST_F(Input, MouseEventsFollowTheMode)
{
    enterSpace();
    game.dock();
    events.clear();
    game.mouseMoved(mouse());
    game.mousePressed(mouse(), OIS::MB_Left);
    game.mouseReleased(mouse(), OIS::MB_Left);
    EXPECT_EQ(events, (EventLog{"docked: mouseMoved", "docked: mousePressed", "docked: mouseReleased"}));
    game.exit();
}

// A click that comes in one frame with a move is read before that move: its buttons reach the GUI at the
// pointer's place of the event while the drawn cursor stands on the pointer, and leave a hidden cursor where
// it is.
TEST_F(Input, MouseButtonsReachTheGuiWhereThePointerIs)
{
    enterSpace();
    game.dock();
    OIS::MouseState at;
    at.width = 1280;
    at.height = 800;
    at.X.abs = 300;
    at.Y.abs = 200;
    game.mousePressed(OIS::MouseEvent(nullptr, at), OIS::MB_Left);
    game.mouseReleased(OIS::MouseEvent(nullptr, at), OIS::MB_Left);
    EXPECT_EQ(shell.buttons, (std::vector<std::string>{"down 0 at 300 200", "up 0 at 300 200"}));

    shell.buttons.clear();
    shell.cursorShown = false; // a mode turns its camera with the cursor hidden
    at.X.abs = 900;
    game.mousePressed(OIS::MouseEvent(nullptr, at), OIS::MB_Right);
    EXPECT_EQ(shell.buttons, std::vector<std::string>{"down 1 at 300 200"});
    game.exit();
}

TEST_F(Input, TheCommonCommandsOfTacticalMode)
{
    enterSpace();
    game.enterTactical(false);
    events.clear();
    for (int command : {6, 8, 9})
        game.executeCommonCommand(command);
    EXPECT_EQ(events,
              (EventLog{"tactical: toggleCrewControl", "tactical: launchFighter", "tactical: launchAllFighters"}));
    game.executeCommonCommand(2); // "tactical_mode_toggle"
    EXPECT_EQ(modes.tactical->viewMode, 1);
    game.executeCommonCommand(2);
    EXPECT_EQ(modes.tactical->viewMode, 0);
    events.clear();
    for (int unknown : {-1, 25, 99})
        game.executeCommonCommand(unknown);
    EXPECT_TRUE(events.empty());
    game.exit();
}

TEST_F(Input, TheShipSwitchCommandTogglesTheFleetPanelOfTheMode)
{
    enterSpace();
    events.clear();
    game.executeCommonCommand(3); // "ship_switch_gui"
    game.executeCommonCommand(3);
    EXPECT_EQ(events, (EventLog{"ship switch: rebuild", "ship switch: closePanel"}));
    game.enterTactical(false);
    events.clear();
    game.executeCommonCommand(3);
    EXPECT_EQ(events, (EventLog{"tactical: toggleShipSwitch"}));
    game.exit();
}

// "objective_gui" opens the mission screen over ship or tactical mode and closes it again; "time_dilation"
// slows time; Pause does the same in a cutscene.
TEST_F(Input, TheMissionScreenAndTimeDilationCommands)
{
    enterSpace();
    game.createMissionManager("Data/MainGame/Missions", "missions.xml", false);
    events.clear();
    game.executeCommonCommand(4);
    EXPECT_EQ(game.getGameMode(), GameMode::MissionScreen);
    EXPECT_TRUE(logged("missions: suspend"));
    game.executeCommonCommand(4);
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_TRUE(logged("missions: resume"));

    game.executeCommonCommand(5);
    EXPECT_TRUE(game.getTimeDilation().isEngaged());
    game.stepTimeDilation(10.0f);
    game.enterCutsceneMode();
    game.keyPressed(key(OIS::KC_PAUSE));
    EXPECT_EQ(game.getTimeDilation().getPhase(), TimeDilation::Phase::Recovering);
    game.exit();
}

// "switch_to_command_ship", or any ship key with Home held, flies the ability bar's ship in ship mode and
// brings the tactical view back to it; nothing without a command ship.
TEST_F(Input, TheCommandShipCommandFollowsTheMode)
{
    enterSpace();
    game.update(16);
    WorldFactory* world = game.getWorld();
    auto* commandShip =
        new Ship(world, "flagship", "Flagship", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u);
    world->insertObject(commandShip);
    ShipController* controller = game.getShipController();
    ASSERT_NE(controller, nullptr);
    Ship* flown = controller->getShip();

    game.executeCommonCommand(7);
    EXPECT_EQ(controller->getShip(), flown) << "no command ship on the bar";
    game.getAbilities()->bar().setShip(commandShip);
    game.executeCommonCommand(7);
    EXPECT_EQ(controller->getShip(), commandShip);

    controller->switchToShip(flown);
    shell.heldKey = OIS::KC_HOME;
    game.keyPressed(key(OIS::KC_W));
    EXPECT_EQ(controller->getShip(), commandShip) << "a ship key with Home held";
    shell.heldKey = -1;

    game.enterTactical(false);
    events.clear();
    game.executeCommonCommand(7);
    EXPECT_EQ(events, (EventLog{"tactical: focusPlayerShip"}));
    game.exit();
}

TEST_F(Input, TheAbilityCommandsReachTheBarWhileAWorldHasOne)
{
    game.executeCommonCommand(13); // no world, no bar: nothing
    enterSpace();
    game.update(16);
    ASSERT_NE(game.getAbilities(), nullptr);
    const ShipActiveUpgradeHandler& bar = game.getAbilities()->bar();
    game.executeCommonCommand(13); // "ability_down": an empty bar runs round to the last slot
    EXPECT_EQ(bar.getSelectedSlot(), 9);
    game.executeCommonCommand(12); // "ability_up": and back round to the first
    EXPECT_EQ(bar.getSelectedSlot(), 0);
    game.executeCommonCommand(22); // "ability_7" on an empty slot
    game.exit();
    EXPECT_EQ(game.getAbilities(), nullptr);
}

// The load screen takes Return and Delete for its selected save; no other menu screen does.
TEST_F(Input, TheLoadScreenKeysActOnTheSelectedSave)
{
    struct Case
    {
        MenuScreen screen;
        OIS::KeyCode pressed;
        EventLog expected;
    };
    const Case cases[] = {
        {MenuScreen::Load, OIS::KC_RETURN, {"load selected save"}},
        {MenuScreen::Load, OIS::KC_DELETE, {"delete selected save"}},
        {MenuScreen::None, OIS::KC_RETURN, {}},
        {MenuScreen::Options, OIS::KC_DELETE, {}},
    };
    game.enter();
    game.openInGameMenu();
    for (const Case& c : cases) {
        game.setMenuScreen(c.screen);
        events.clear();
        game.keyPressed(key(c.pressed));
        EXPECT_EQ(events, c.expected) << static_cast<int>(c.screen) << " " << c.pressed;
    }
    game.exit();
}

} // namespace
