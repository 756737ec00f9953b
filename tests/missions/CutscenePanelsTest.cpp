// The cutscene's full-screen picture on the game's GUI (CEGUI's NullRenderer): a blank or unknown image name
// removes the picture instead of throwing out of the caller, which starts the game with it.
#include <gtest/gtest.h>

#include <CEGUI/ImageManager.h>

#include "missions/CutscenePanels.h"
#include "support/GuiTestSystem.h"

namespace {

class CutscenePanelsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
};

TEST_F(CutscenePanelsTest, BlankOrUnknownImagesRemoveThePictureAndKnownOnesShow)
{
    CEGUI::ImageManager::getSingleton().create("BasicImage", "CutsceneTest/still");
    CutscenePanels::setImage("CutsceneTest/still");
    EXPECT_EQ(CutscenePanels::image(), "CutsceneTest/still");

    for (const char* name : {" ", "", "NoSuchSet/noSuchImage"}) {
        CutscenePanels::setImage("CutsceneTest/still");
        EXPECT_NO_THROW(CutscenePanels::setImage(name)) << "'" << name << "'";
        EXPECT_EQ(CutscenePanels::image(), "") << "'" << name << "'";
    }
    CutscenePanels::setImage("CutsceneTest/still");
    EXPECT_NO_THROW(CutscenePanels::blank());
    EXPECT_EQ(CutscenePanels::image(), "");
}

} // namespace
