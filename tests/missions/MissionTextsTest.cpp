// The mission texts on the game's GUI (CEGUI's NullRenderer): a pane that is cleared is empty and hidden, the
// secondary panes as much as the main ones, so a finished mission leaves no empty frame on the HUD or the map.
#include <gtest/gtest.h>

#include <CEGUI/Window.h>

#include <utility>

#include "framework/WindowPath.h"
#include "missions/MissionTexts.h"
#include "support/GuiTestSystem.h"

namespace {

class MissionTextsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
};

TEST_F(MissionTextsTest, EveryClearedPaneIsEmptyAndHidden)
{
    using Pane = MissionTexts::Pane;
    const std::pair<Pane, const char*> panes[] = {
        {Pane::Hud, "HUD/txtMissionHUDText"},
        {Pane::HudSecondary, "HUD/txtMissionHUDText/txtSecondaryText"},
        {Pane::Tactical, "Tactical/txtMissionTacticalText"},
        {Pane::TacticalSecondary, "Tactical/txtMissionTacticalText/txtSecondaryText"},
    };
    MissionTexts texts;
    for (const auto& [pane, path] : panes) {
        const CEGUI::Window* window = findWindowByPath(path);
        ASSERT_NE(window, nullptr) << path;
        texts.append(pane, {"Reach the beacon"});
        EXPECT_TRUE(window->isVisible()) << path;
        EXPECT_EQ(texts.text(pane), "Reach the beacon\n") << path;
        texts.clear(pane);
        EXPECT_EQ(texts.text(pane), "") << path;
        EXPECT_FALSE(window->isVisible()) << path;
    }
}

} // namespace
