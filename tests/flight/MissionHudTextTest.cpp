// The flight HUD's mission text: launched from the map into space, it shows the map's status lines of the
// running missions, one after the other as the map wrote them.
#include <gtest/gtest.h>

#include "framework/GuiHelpers.h"
#include "frontend/ShipModeCommands.h"
#include "game/GameFixture.h"
#include "support/GuiTestSystem.h"

namespace {

class MissionHudTextTest : public GameFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    MissionHudTextTest()
    {
        shell.gui = true;
        shell.shipModeCommands = &keyMap;
        game.enter();
        game.setGameMode(GameMode::Overworld);
    }
    ~MissionHudTextTest() override { game.exit(); }

    ShipModeCommands keyMap{InputDevices{}};
};

TEST_F(MissionHudTextTest, LaunchingIntoSpaceShowsTheMapsMissionLines)
{
    ASSERT_NE(modes.map, nullptr);
    modes.map->statusLines = {"Courier: fly to [colour='FF00FF00']Far Port\n", "Bounty: Raider\n"};

    game.launchFromOverworld(false);

    EXPECT_EQ(getWindowText("HUD/txtMissionHUDText"), " Courier: fly to [colour='FF00FF00']Far Port\nBounty: Raider\n")
        << "the colour tag shows as written";
}

TEST_F(MissionHudTextTest, WithoutRunningMissionsTheTextIsBlank)
{
    game.launchFromOverworld(false);

    EXPECT_EQ(getWindowText("HUD/txtMissionHUDText"), " ");
}

} // namespace
