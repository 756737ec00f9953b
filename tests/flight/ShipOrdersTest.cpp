#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include "ai/AINodeType.h"
#include "flight/ControllerFixture.h"
#include "flight/ShipControlBoxClicks.h"
#include "support/XmlRecord.h"

namespace {

using ShipOrders = Controller;

int crewOrderOf(const Ship* ship)
{
    return ship->getCurrentOrderType();
}

constexpr int crewHoldOrder = static_cast<int>(AINodeType::HoldPosition);
constexpr int crewNoOrder = static_cast<int>(AINodeType::NoOrder);

TEST_F(ShipOrders, CancelCommandEndsTheCrewsOrderOrSaysWhyNot)
{
    press(OIS::KC_F5);
    ASSERT_EQ(controller->getHud()->getHudMode(), ShipHud::HudMode::Command);
    const int cancel = static_cast<int>(ShipCommand::CancelCommand);

    controller->executeCommand(cancel);
    EXPECT_EQ(guiLine(), "Not under crew control...");

    player->setAIActive(true);
    controller->executeCommand(cancel);
    EXPECT_EQ(guiLine(), "No orders to cancel...");

    player->orderHoldPosition(Ogre::Vector3(0, 0, -50), false);
    ASSERT_EQ(crewOrderOf(player), crewHoldOrder);
    controller->executeCommand(cancel);
    EXPECT_EQ(guiLine(), "Canceling current order...");
    EXPECT_NE(crewOrderOf(player), crewHoldOrder);
}

TEST_F(ShipOrders, SprogModeTogglesInTheCommandViewAndEndsWithIt)
{
    const int sprog = static_cast<int>(ShipCommand::ToggleSprogMode);
    // The flight view has no SPROG mode.
    controller->executeCommand(sprog);
    EXPECT_FALSE(controller->isSprogMode());

    press(OIS::KC_F5);
    controller->executeCommand(sprog);
    EXPECT_TRUE(controller->isSprogMode());
    EXPECT_EQ(guiLine(), "SPROG Mode: [colour='FF00FF00']On");
    controller->executeCommand(sprog);
    EXPECT_FALSE(controller->isSprogMode());
    EXPECT_EQ(guiLine(), "SPROG Mode: [colour='FFFF0000']Off");

    EXPECT_FALSE(controller->getCamera()->isShipAimEnabled());

    controller->executeCommand(sprog);
    ASSERT_TRUE(controller->getCamera()->isShipAimEnabled());
    press(OIS::KC_F3);
    EXPECT_FALSE(controller->isSprogMode());
    EXPECT_FALSE(controller->getCamera()->isShipAimEnabled()) << "leaving the view ends the camera's part too";
}

TEST_F(ShipOrders, TheSprogAndManeuverBoxesSetTheControllerAndFollowIt)
{
    const std::string sprogBox = "HUD/ShipControls/imgFrame/chkCmdSprogFire";
    const std::string maneuverBox = "HUD/ShipControls/imgFrame/chkCmdModeMouseManeuver";
    press(OIS::KC_F5);
    setCheckboxSelected(sprogBox, false);
    clickBox(sprogBox);
    EXPECT_TRUE(controller->isSprogMode());
    EXPECT_FALSE(controller->getCamera()->isShipAimEnabled()) << "only the SPROG key gives the camera the flag";
    controller->executeCommand(static_cast<int>(ShipCommand::ToggleSprogMode));
    EXPECT_FALSE(controller->isSprogMode());
    EXPECT_FALSE(isCheckboxSelected(sprogBox)) << "the key's toggle shows on the box";
    clickBox(sprogBox);
    ASSERT_TRUE(controller->isSprogMode());
    clickBox(sprogBox);
    EXPECT_FALSE(controller->isSprogMode());
    clickBox(sprogBox);
    press(OIS::KC_F3);
    EXPECT_FALSE(controller->isSprogMode());
    EXPECT_FALSE(isCheckboxSelected(sprogBox)) << "leaving the command view unticks it";

    setCheckboxSelected(maneuverBox, false);
    clickBox(maneuverBox);
    EXPECT_TRUE(controller->isManeuveringControl());
    clickBox(maneuverBox);
    EXPECT_FALSE(controller->isManeuveringControl());
    controller->setManeuveringControl(true);
    EXPECT_TRUE(isCheckboxSelected(maneuverBox));
}

TEST_F(ShipOrders, ReturnToNeutralIsAnOrderThatEndsAnArmedClick)
{
    press(OIS::KC_F5);
    controller->executeCommand(static_cast<int>(ShipCommand::GoTo));
    ASSERT_TRUE(controller->getHud()->isCommandClickArmed());
    controller->executeCommand(static_cast<int>(ShipCommand::ReturnToNeutral));
    EXPECT_FALSE(controller->getHud()->isCommandClickArmed());
}

TEST_F(ShipOrders, AutoThrustTogglesTheSpeedControlAndSaysSoWhileThePilotFlies)
{
    const int autoThrust = static_cast<int>(ShipCommand::AutoThrust);
    player->setBraking(false);
    controller->executeCommand(autoThrust);
    EXPECT_TRUE(player->isBraking());
    EXPECT_EQ(guiLine(), "Auto thrust ON...");
    controller->executeCommand(autoThrust);
    EXPECT_FALSE(player->isBraking());
    EXPECT_EQ(guiLine(), "Auto thrust OFF...");

    player->setAIActive(true);
    const bool crewsChoice = player->isBraking();
    controller->executeCommand(autoThrust);
    EXPECT_EQ(player->isBraking(), crewsChoice) << "the crew flies the ship";
    EXPECT_EQ(guiLine(), "Auto thrust OFF...");
}

TEST_F(ShipOrders, SpeedCommandsSetTheTargetSpeedAndSaySo)
{
    player->setMaxSpeed(123.456789f);
    controller->executeCommand(static_cast<int>(ShipCommand::CruiseSpeed));
    EXPECT_FLOAT_EQ(player->getTargetSpeed(), -123.456789f);
    EXPECT_EQ(guiLine(), "Speed set to 123.457");
    controller->executeCommand(static_cast<int>(ShipCommand::ZeroSpeed));
    EXPECT_FLOAT_EQ(player->getTargetSpeed(), 0.0f);
    EXPECT_EQ(guiLine(), "Main engines set to 0");

    // The crew flying the ship keeps its own speed.
    player->setAIActive(true);
    controller->executeCommand(static_cast<int>(ShipCommand::CruiseSpeed));
    EXPECT_FLOAT_EQ(player->getTargetSpeed(), 0.0f);
}

// Held, a speed key changes the target speed by half the cruise speed a second, half as much again after
// every further second of the hold, up to 100 a second; let go for a quarter second, it starts over. The other
// key starts over at once.
TEST_F(ShipOrders, HeldSpeedKeysRampUpEverySecondAndStartOverOnRelease)
{
    player->setMaxSpeed(100.0f);
    player->setTargetSpeed(0.0f);
    const auto heldFrame = [&](ShipCommand key) {
        const float before = player->getTargetSpeed();
        controller->update(0.25f);
        controller->runHeldFlightCommands({key});
        return before - player->getTargetSpeed();
    };
    // Forward is negative: increase lowers the target speed by the step times the frame.
    const float expected[] = {12.5f, 12.5f, 12.5f, 12.5f, 18.75f, 18.75f, 18.75f, 18.75f, 25.0f, 25.0f};
    for (float change : expected)
        EXPECT_FLOAT_EQ(heldFrame(ShipCommand::IncreaseSpeed), change);

    controller->update(0.3f); // released for longer than a quarter second
    EXPECT_FLOAT_EQ(heldFrame(ShipCommand::IncreaseSpeed), 12.5f);
    for (int frame = 0; frame < 4; ++frame)
        heldFrame(ShipCommand::IncreaseSpeed);
    EXPECT_FLOAT_EQ(heldFrame(ShipCommand::DecreaseSpeed), -12.5f) << "the other key starts from the first step";
}

// A speed key's press counts for the frame after it even when the key was let go before that frame polled the
// keyboard, and only for that frame; a key still down at the poll counts once, not once more for its press.
TEST_F(ShipOrders, ASpeedKeyTappedBetweenTwoFramesStillCountsForOneFrame)
{
    player->setMaxSpeed(100.0f);
    player->setTargetSpeed(0.0f);
    const auto polledFrame = [&] {
        const float before = player->getTargetSpeed();
        controller->update(0.25f);
        controller->pollHeldKeys();
        return before - player->getTargetSpeed();
    };
    press(OIS::KC_EQUALS); // pressed and let go: the keyboard shows it up at the poll
    EXPECT_FLOAT_EQ(polledFrame(), 12.5f) << "the tap is lost";
    EXPECT_FLOAT_EQ(polledFrame(), 0.0f) << "one tap counts for one frame";

    keyboard.press({OIS::KC_MINUS});
    press(OIS::KC_MINUS);
    EXPECT_FLOAT_EQ(polledFrame(), -12.5f) << "a key held down counts once a frame";
    EXPECT_FLOAT_EQ(polledFrame(), -12.5f);
    keyboard.releaseAll();
    EXPECT_FLOAT_EQ(polledFrame(), 0.0f);
}

// The first step is half the cruise speed the hull's definition gives, whatever top speed upgrades have raised.
TEST_F(ShipOrders, TheSpeedRampStepsFromTheHullsCruiseSpeed)
{
    const std::unique_ptr<Ship_LibraryObject> hull = makeRecord<Ship_LibraryObject>("<cruiseSpeed attr1=\"100\"/>\n");
    auto* upgraded = new Ship(game.getWorld(), "upgraded", "Upgraded", hull.get(), true, Ogre::Quaternion::IDENTITY,
                              Ogre::Vector3(0, 0, 500), 0u);
    game.getWorld()->insertObject(upgraded);
    upgraded->setMaxSpeed(250.0f);
    upgraded->setTargetSpeed(0.0f);
    controller->setControlledShip(upgraded, false);
    controller->update(0.25f);
    controller->runHeldFlightCommands({ShipCommand::IncreaseSpeed});
    EXPECT_FLOAT_EQ(upgraded->getTargetSpeed(), -12.5f);
}

TEST_F(ShipOrders, WingmenHoldAndFormUpWithoutTheControlledShip)
{
    controller->executeCommand(static_cast<int>(ShipCommand::HoldHere));
    EXPECT_EQ(guiLine(), "[colour='FFFF0000']Hold current positions...");
    EXPECT_EQ(crewOrderOf(wingman), crewHoldOrder);
    EXPECT_EQ(crewOrderOf(player), crewNoOrder);

    controller->executeCommand(static_cast<int>(ShipCommand::FormUp));
    EXPECT_EQ(guiLine(), "[colour='FFFF0000']Form up with me...");
    EXPECT_TRUE(wingman->isInFormationWith(player));
    EXPECT_NE(crewOrderOf(wingman), crewHoldOrder);
}

// The player's wingman orders and the taunt at the HUD's target are the player's own lines on the comms strip;
// a taunt without a target goes to no one.
TEST_F(ShipOrders, ThePlayersOrdersAndTauntGoOutOnTheCommsStrip)
{
    const auto strip = [this] {
        EventLog lines;
        for (const std::string& entry : events)
            if (entry.rfind("comms: hud ", 0) == 0)
                lines.push_back(entry);
        return lines;
    };
    events.clear();
    controller->executeCommand(static_cast<int>(ShipCommand::Insult));
    controller->executeCommand(static_cast<int>(ShipCommand::HoldHere));
    controller->executeCommand(static_cast<int>(ShipCommand::FormUp));
    press(OIS::KC_T);
    controller->executeCommand(static_cast<int>(ShipCommand::AttackMyTarget));
    controller->executeCommand(static_cast<int>(ShipCommand::Insult));
    EXPECT_EQ(strip(), (EventLog{"comms: hud 45 from player", "comms: hud 46 from player", "comms: hud 44 from player",
                                 "comms: hud 9 from player"}));
}

TEST_F(ShipOrders, WingmanOrdersWithNobodyToOrder)
{
    struct Case
    {
        ShipCommand command;
        const char* message;
    };
    // No HUD target, and no repair ship in the fleet.
    const Case cases[] = {
        {ShipCommand::AttackMyTarget, "[colour='FFFF0000']No target..."},
        {ShipCommand::Repair, "[colour='FFFF0000']No repair ships to command..."},
    };
    for (const Case& c : cases) {
        controller->executeCommand(static_cast<int>(c.command));
        EXPECT_EQ(guiLine(), c.message) << static_cast<int>(c.command);
    }

    // Only the controlled ship among the player's ships: no complaint, and nobody is ordered.
    game.getWorld()->removeObject(wingman, true, true);
    controller->executeCommand(static_cast<int>(ShipCommand::HoldHere));
    EXPECT_EQ(guiLine(), "[colour='FFFF0000']Hold current positions...");
    EXPECT_EQ(crewOrderOf(player), crewNoOrder);
}

TEST_F(ShipOrders, GravityCommandsWithoutADriveAreRefused)
{
    controller->executeCommand(static_cast<int>(ShipCommand::EngageGravityDrive));
    EXPECT_EQ(guiLine(), "[colour='FFFF0000']Ship doesn't have gravity drive...");
    controller->executeCommand(static_cast<int>(ShipCommand::NextHop));
    EXPECT_EQ(player->getTarget(), nullptr);
}

TEST_F(ShipOrders, TheSelectKeyOrdersTheShipOntoTheObjectUnderTheMarker)
{
    controller->getHud()->setMarkerTarget(farPirate);
    controller->executeCommand(static_cast<int>(ShipCommand::TargetSelect));
    EXPECT_EQ(player->getTarget(), farPirate);
}

// In the command view a targeting key gives its object to the view's selected turrets, which the HUD shows.
TEST_F(ShipOrders, TargetingInTheCommandViewGoesThroughTheHud)
{
    press(OIS::KC_F5);
    press(OIS::KC_T);
    EXPECT_EQ(controller->getHud()->getShownTarget(), nearPirate);
}

} // namespace
