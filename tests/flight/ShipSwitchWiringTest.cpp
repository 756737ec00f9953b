#include "flight/ControllerFixture.h"

namespace {

using ShipSwitching = Controller;

// The game state's ship-switch panel learns the controlled ship, opens and closes with the controller's toggle
// and runs only while it is open; commands wait while it is open.
TEST_F(ShipSwitching, ThePanelFollowsTheController)
{
    RecordingShipSwitch* panel = modes.shipSwitch;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->controlled, player);
    GameStateLink& link = game;
    link.setTarget(wingman, true);
    EXPECT_EQ(panel->controlled, wingman);

    events.clear();
    controller->update(0.1f);
    EXPECT_FALSE(logged("ship switch: update"));
    controller->toggleShipSwitchPanel();
    EXPECT_TRUE(logged("ship switch: rebuild"));
    controller->update(0.1f);
    EXPECT_TRUE(logged("ship switch: update"));
    EXPECT_TRUE(controller->handleEscape());
    EXPECT_TRUE(logged("ship switch: closePanel"));
    EXPECT_FALSE(controller->isShipSwitchPanelOpen());

    link.releasePlayerControl();
    EXPECT_EQ(panel->controlled, nullptr);
}

} // namespace
