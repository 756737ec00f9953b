/*
 * Shows a load failure notice, clicks it away and shows a second one in the same window. The GUI
 * system runs for the whole suite, and the test finds the window by its path.
 */
#include <gtest/gtest.h>

#include <CEGUI/Window.h>

#include "framework/GuiHelpers.h"
#include "game/LoadFailureNotice.h"
#include "support/GuiTestSystem.h"

namespace {

class Notice : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
};

TEST_F(Notice, NamesTheFileOnTheMenuUntilClickedAway)
{
    LoadFailureNotice::show("Missing save: Save/Gone.sav1");
    CEGUI::Window* notice = getWindow(LoadFailureNotice::windowPath);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_NE(getWindowText(LoadFailureNotice::windowPath).find("Save/Gone.sav1"), std::string::npos);

    // The event is fired on the window itself, so no pointer position matters.
    CEGUI::WindowEventArgs click(notice);
    notice->fireEvent(CEGUI::Window::EventMouseClick, click);
    EXPECT_FALSE(notice->isVisible());

    // The next failure reuses the one line with its own file.
    LoadFailureNotice::show("Missing sector file: Data/MainGame/nowhere.xml");
    EXPECT_EQ(getWindow(LoadFailureNotice::windowPath), notice);
    EXPECT_TRUE(notice->isVisible());
    // The new text must replace the old one, not be added to it.
    EXPECT_EQ(getWindowText(LoadFailureNotice::windowPath).find("Gone"), std::string::npos);
    EXPECT_NE(getWindowText(LoadFailureNotice::windowPath).find("nowhere.xml"), std::string::npos);
}

} // namespace
