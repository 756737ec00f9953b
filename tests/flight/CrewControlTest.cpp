// Crew control from the ship controller and the HUD's box: who flies the ship, what the crew then does with
// the player's target, what the player is told and where the mouse goes.
#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include "ai/AINode.h"
#include "ai/ShipAIManager.h"
#include "flight/ControllerFixture.h"
#include "flight/ShipControlBoxClicks.h"
#include "framework/GuiHelpers.h"

namespace {

using CrewControl = Controller;

// Walks one full round trip, so the second toggle starts from the state the first one left: crew
// flying, target kept, mouse free.
TEST_F(CrewControl, TheToggleHandsTheShipToTheCrewOnItsTargetAndTakesItBack)
{
    press(OIS::KC_F3);
    // Runs 240 frames of 1/60 s, four seconds, so the view change started by F3 is over before the
    // mouse mode is checked.
    settle();
    player->setTargetDirect(nearPirate);
    ASSERT_FALSE(player->isAIActive());
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);

    controller->toggleCrewControl();
    // The ship's AI manager is stepped by hand for one frame, because no controller or world frame
    // runs between the toggle and the checks on the active order.
    player->getAIManager()->update(1.0f / 60.0f);
    EXPECT_TRUE(player->isAIActive());
    ASSERT_NE(player->getActiveOrderNode(), nullptr);
    EXPECT_EQ(player->getActiveOrderNode()->getTargetObject(), nearPirate);
    EXPECT_EQ(guiLine(), "Crew control ON...");
    // Only the AI manager has been stepped since the toggle, so the line still has its full five
    // seconds.
    EXPECT_FLOAT_EQ(game.getWorld()->getMessages().get(WorldFactory::GuiLine).secondsLeft, 5.0f);
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui) << "the crew steers, the mouse is free";
    EXPECT_TRUE(isCheckboxSelected(crewBox));

    controller->toggleCrewControl();
    EXPECT_FALSE(player->isAIActive());
    EXPECT_EQ(player->getCurrentOrderType(), static_cast<int>(AINodeType::NoOrder));
    EXPECT_EQ(player->getTarget(), nearPirate) << "the player keeps the target for the guns";
    EXPECT_EQ(guiLine(), "Crew control OFF...");
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Maneuver);
}

TEST_F(CrewControl, TheToggleFollowsTheShipEvenWhenTheHiddenHudsBoxIsBehind)
{
    // The box is unticked before the HUD goes, so box and ship disagree once the order below puts
    // the crew in charge.
    setCheckboxSelected(crewBox, false);
    controller->hideHud();
    player->orderHoldPosition(Ogre::Vector3(0, 0, -50), false);
    ASSERT_TRUE(player->isAIActive());
    controller->update(0.1f);
    ASSERT_FALSE(isCheckboxSelected(crewBox)) << "a hidden HUD refreshes no box";
    // Going by the unticked box would switch the crew on; going by the ship, which the crew
    // already flies, switches it off.
    controller->toggleCrewControl();
    EXPECT_FALSE(player->isAIActive());
    EXPECT_EQ(guiLine(), "Crew control OFF...");
}

TEST_F(CrewControl, NoShipNoToggle)
{
    controller->releaseControl(false);
    player->setAIActive(false);
    // A marker text: if it is still there after the toggle, no crew message was written.
    game.getWorld()->getMessages().set(WorldFactory::GuiLine, "quiet", 5);
    controller->toggleCrewControl();
    EXPECT_FALSE(player->isAIActive());
    EXPECT_EQ(guiLine(), "quiet");
}

TEST_F(CrewControl, ClickingTheBoxHandsOverAndEndsAnArmedClick)
{
    press(OIS::KC_F5);
    controller->executeCommand(static_cast<int>(ShipCommand::GoTo));
    ASSERT_TRUE(controller->getHud()->isCommandClickArmed());
    // A click flips the box first, so starting unticked makes this click ask for the crew and the
    // next one ask for the player.
    setCheckboxSelected(crewBox, false);

    clickBox(crewBox);
    EXPECT_TRUE(player->isAIActive());
    EXPECT_FALSE(controller->getHud()->isCommandClickArmed()) << "the click's order step ran";
    clickBox(crewBox);
    EXPECT_FALSE(player->isAIActive());
}

TEST_F(CrewControl, ABoxAlreadyInStepWithTheShipChangesNothing)
{
    player->orderHoldPosition(Ogre::Vector3(0, 0, -50), false);
    setCheckboxSelected(crewBox, false);
    // The click ticks the box, which now agrees with a ship the crew already flies.
    clickBox(crewBox);
    ASSERT_TRUE(isCheckboxSelected(crewBox));
    EXPECT_EQ(player->getCurrentOrderType(), static_cast<int>(AINodeType::HoldPosition))
        << "the crew keeps its order rather than starting over on the target";
}

TEST_F(CrewControl, TheShipSwitchPanelKeepsTheFreeMouseWhenThePlayerTakesTheShipBack)
{
    press(OIS::KC_F3);
    settle();
    controller->toggleShipSwitchPanel();
    ASSERT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
    // The order puts the crew in charge directly, so the single toggle below is the one that takes
    // the ship back.
    player->orderHoldPosition(Ogre::Vector3(0, 0, -50), false);
    controller->toggleCrewControl();
    EXPECT_FALSE(player->isAIActive());
    EXPECT_EQ(controller->getHud()->getMouseMode(), ShipHud::MouseMode::Gui);
}

} // namespace
