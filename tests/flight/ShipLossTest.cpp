#include "flight/ControllerFixture.h"
#include "framework/GuiHelpers.h"
#include "frontend/Options.h"

namespace {

using ShipLoss = Controller;

const float lossSeconds = 2.0f;

// Runs the controller's frames for that long, in steps of a tenth of a second.
void run(ShipController& controller, float seconds)
{
    for (float left = seconds; left > 0.0f; left -= 0.1f)
        controller.update(0.1f);
}

// The world's target call makes a ship the controlled one: the camera and the tactical focus follow, and the
// ship flown before goes back to its crew.
TEST_F(ShipLoss, TheWorldsTargetCallHandsTheShipOver)
{
    GameStateLink& link = game;
    events.clear();
    link.setTarget(wingman, true);
    EXPECT_EQ(controller->getShip(), wingman);
    EXPECT_FALSE(wingman->isAIActive());
    EXPECT_TRUE(wingman->isPlayerControlled());
    EXPECT_TRUE(player->isAIActive());
    EXPECT_FALSE(player->isPlayerControlled());
    EXPECT_TRUE(logged("tactical: setFocusShip"));
    EXPECT_EQ(controller->getShipPosition(), wingman->getPosition());

    // Releasing control is the gate exit's call and works only in ship mode.
    game.setGameMode(GameMode::Tactical);
    link.releasePlayerControl();
    EXPECT_EQ(controller->getShip(), wingman);
    game.setGameMode(GameMode::Ship);
    link.releasePlayerControl();
    EXPECT_EQ(controller->getShip(), nullptr);
    EXPECT_TRUE(wingman->isAIActive());
    EXPECT_FALSE(wingman->isPlayerControlled());
}

// Another own ship left: control is off for two seconds, then the nearest ship is taken.
TEST_F(ShipLoss, LosingTheControlledShipSwitchesToTheNextAfterTwoSeconds)
{
    GameStateLink& link = game;
    link.setTarget(wingman, true);
    game.getWorld()->removeObject(wingman, false, false);
    EXPECT_FALSE(game.isGameOver());
    EXPECT_EQ(controller->getShip(), nullptr);
    EXPECT_FALSE(controller->isControlEnabled());

    run(*controller, lossSeconds - 0.2f);
    EXPECT_FALSE(controller->isControlEnabled());
    run(*controller, 0.4f);
    EXPECT_TRUE(controller->isControlEnabled());
    EXPECT_EQ(controller->getShip(), player);
    EXPECT_EQ(guiLine(), "Ship changed...");
    EXPECT_FALSE(controller->isDefeated());
}

// A ship taken during the countdown (the tactical view's switch hands it over through the world's target call)
// is the one flown when the countdown ends: control comes back on it, and no other own ship is switched to,
// although the nearest one to the lost ship is nearer.
TEST_F(ShipLoss, AShipTakenDuringTheLossCountdownIsFlownWhenItEnds)
{
    Ship* far = addShip("far", "Far Wing", false, Ogre::Vector3(500, 0, 0), &own);
    GameStateLink& link = game;
    link.setTarget(wingman, true);
    game.getWorld()->removeObject(wingman, false, false);
    run(*controller, 1.0f);
    link.setTarget(far, false);
    EXPECT_EQ(controller->getShip(), far);
    EXPECT_FALSE(controller->isControlEnabled()) << "the countdown still runs";

    run(*controller, lossSeconds);
    EXPECT_TRUE(controller->isControlEnabled());
    EXPECT_EQ(controller->getShip(), far);
    EXPECT_TRUE(far->isPlayerControlled());
    EXPECT_FALSE(player->isPlayerControlled());
}

// Whether a loss defeats the player at once: the player's own ship in the main game, or the last ship that could
// be flown; a quiet removal never does, and a simulator run does not end with the player's ship alone.
TEST_F(ShipLoss, ALossThatLeavesNothingToFlyDefeatsThePlayer)
{
    struct Case
    {
        const char* name;
        bool simulator;
        bool wingmanGone;
        bool quiet;
        bool defeated;
    };
    const Case cases[] = {
        {"own ship in the main game", false, false, false, true},
        {"own ship, quiet removal", false, false, true, false},
        {"own ship in the simulator with a wingman", true, false, false, false},
        {"own ship in the simulator, last ship", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.exit();
        enterSpace();
        modes.map->simulator = c.simulator;
        player = addShip("player", "Kestrel", true, Ogre::Vector3::ZERO, &own);
        wingman = addShip("wing", "Wingman", false, Ogre::Vector3(100, 0, 0), &own);
        game.deleteShipController();
        game.ensureShipController(true);
        controller = game.getShipController();
        controller->enterShipMode(false, nullptr, false);
        if (c.wingmanGone)
            game.getWorld()->removeObject(wingman, false, true);
        game.getWorld()->removeObject(player, false, c.quiet);
        EXPECT_EQ(game.isGameOver(), c.defeated);
        EXPECT_EQ(controller->isDefeated(), c.defeated);
        EXPECT_EQ(controller->getShip(), nullptr);
    }
}

// With ship changes withdrawn the own ships left cannot be taken: losing the flown one defeats the player at
// once, with no countdown and no refused switch at its end.
TEST_F(ShipLoss, WithShipChangesWithdrawnLosingTheFlownShipDefeatsAtOnce)
{
    GameStateLink& link = game;
    link.setTarget(wingman, true);
    modes.map->shipChangePermitted = false;
    EXPECT_FALSE(controller->switchToNextShip());
    EXPECT_EQ(guiLine(), "[colour='FFFF0000']Can not remotely control ships...");
    EXPECT_EQ(controller->getShip(), wingman);

    game.getWorld()->getMessages().set(WorldFactory::GuiLine, " ", 10.0f);
    game.getWorld()->removeObject(wingman, false, false);
    EXPECT_TRUE(controller->isDefeated());
    EXPECT_TRUE(game.isGameOver());
    EXPECT_EQ(controller->getShip(), nullptr);
    run(*controller, lossSeconds + 0.2f);
    EXPECT_NE(guiLine(), "[colour='FFFF0000']Can not remotely control ships...");
    EXPECT_EQ(shell.sheet, GuiSheet::Defeat);
}

// next_ship steps from the nearest ship outwards and starts again from the ship reached; previous_ship goes
// back; ten seconds without a step start the cycle afresh from the controlled ship.
TEST_F(ShipLoss, TheShipCycleStepsThroughTheFleet)
{
    Ship* far = addShip("far", "Far Wing", false, Ogre::Vector3(500, 0, 0), &own);
    EXPECT_TRUE(controller->switchToNextShip());
    EXPECT_EQ(controller->getShip(), wingman);
    EXPECT_EQ(guiLine(), "Ship changed...");
    EXPECT_TRUE(controller->switchToPreviousShip());
    EXPECT_EQ(controller->getShip(), player);

    run(*controller, 10.5f);
    EXPECT_FALSE(controller->switchToPreviousShip()) << "the cycle was forgotten";
    EXPECT_TRUE(controller->switchToNextShip());
    EXPECT_EQ(controller->getShip(), wingman);
    EXPECT_TRUE(controller->switchToNextShip());
    EXPECT_EQ(controller->getShip(), far);
    EXPECT_TRUE(controller->switchToNextShip());
    EXPECT_EQ(controller->getShip(), wingman) << "the list ran out and was built again from the far ship";
    EXPECT_TRUE(controller->switchToPreviousShip());
    EXPECT_EQ(controller->getShip(), far);
}

// The next and previous ship keys hand the HUD over to the ship taken, which is flown with it shown; a ship
// taken while ship mode is away, or from the open ship-switch panel, leaves the HUD hidden.
TEST_F(ShipLoss, ASwitchedShipIsFlownWithTheHudShown)
{
    game.setGameMode(GameMode::Ship);
    ASSERT_TRUE(controller->isHudShown());
    press(OIS::KC_V);
    EXPECT_EQ(controller->getShip(), wingman);
    EXPECT_TRUE(controller->isHudShown());
    EXPECT_TRUE(getWindow("HUD")->isVisible());
    EXPECT_TRUE(controller->switchToPreviousShip());
    EXPECT_EQ(controller->getShip(), player);
    EXPECT_TRUE(controller->isHudShown());

    controller->toggleShipSwitchPanel();
    GameStateLink& link = game;
    link.setTarget(wingman, true);
    EXPECT_FALSE(controller->isHudShown()) << "the panel stays over the view";
    controller->toggleShipSwitchPanel();
    EXPECT_TRUE(controller->isHudShown());

    controller->suspendShipMode();
    link.setTarget(player, true);
    EXPECT_EQ(controller->getShip(), player);
    EXPECT_FALSE(controller->isHudShown()) << "ship mode is away";
}

// The options bind the flight axes; an axis event that no flight axis takes is looked up as a command.
TEST_F(ShipLoss, TheOptionsBindTheFlightAxes)
{
    Options options;
    options.pitchAxis = 4;
    options.pitchAxisDeviceID = 2;
    options.bEnableMultiController = true;
    shell.settings = &options;
    shell.joysticks = true;
    game.applyOptions();
    controller->onJoystickAxisMoved(4, 900, 3);
    EXPECT_EQ(controller->getFlightAxes().value(FlightAxes::Axis::Pitch), 0.0f) << "another device";
    controller->onJoystickAxisMoved(4, 900, 2);
    EXPECT_EQ(controller->getFlightAxes().value(FlightAxes::Axis::Pitch), 900.0f);

    options.bDisableJoystick = true;
    game.applyOptions();
    controller->onJoystickAxisMoved(4, -500, 2);
    EXPECT_EQ(controller->getFlightAxes().value(FlightAxes::Axis::Pitch), 900.0f) << "the joystick is off";
    shell.settings = nullptr;
}

} // namespace
