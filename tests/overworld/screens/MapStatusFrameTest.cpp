/*
 * Checks how the status frame copies the reported game state into its windows and how the light
 * runs along its ten dots. A test fills a MapStatus and passes it to updateStatusFrame(), or steps
 * the light alone with stepTimeDots(). The time dilation box follows the status, whereas the
 * distress box is read from the window itself and just gets its label. The windows outlive a test,
 * so they are reset before the next.
 */
#include <CEGUI/widgets/ProgressBar.h>
#include <gtest/gtest.h>

#include "framework/GuiHelpers.h"
#include "overworld/screens/MapStatusFrame.h"
#include "support/GuiTestSystem.h"

namespace {

const char* const litImage = "zlGUI_dot_4/zlGUI_dot_4";
const char* const unlitImage = "zlGUI_dot_1/zlGUI_dot_1";

class MapStatusFrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
    void SetUp() override
    {
        // A new MapStatusFrame starts with dot 0 lit, while the windows keep the images of the
        // previous test. Setting them here makes both agree again.
        for (int i = 0; i < 10; ++i)
            getWindow(MapStatusFrame::dotPath(i))->setProperty("Image", i == 0 ? litImage : unlitImage);
        setCheckboxSelected("Overworld/unifiedHealthAndTime/chkDistresSignal", false);
    }
    static std::string dotImage(int index)
    {
        return getWindow(MapStatusFrame::dotPath(index))->getProperty("Image").c_str();
    }
    static bool visible(const char* path) { return getWindow(path)->isVisible(); }

    MapStatusFrame frame;
    // Neither wanted nor in time dilation; a test switches on what it needs.
    MapStatus status{"1500", false, "", 0.75f, false};
};

TEST_F(MapStatusFrameTest, ShowsCreditsHealthAndTheWantedWarningOnlyWhileWanted)
{
    status.wanted = true;
    status.wantedText = "[colour='FFFF0000']Wanted:[colour='FFFFFFFF'] 30";
    frame.updateStatusFrame(status, 0.01f);
    EXPECT_EQ(getWindowText("Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits"), "Credits: 1500");
    EXPECT_TRUE(visible("Overworld/unifiedHealthAndTime/WantedFrame"));
    EXPECT_EQ(getWindowText("Overworld/unifiedHealthAndTime/WantedFrame/txtWanted"), status.wantedText);
    auto* health = static_cast<CEGUI::ProgressBar*>(getWindow("Overworld/unifiedHealthAndTime/healthBG/Health"));
    EXPECT_FLOAT_EQ(health->getProgress(), 0.75f);
    // Updated again on the same frame, so the warning must also disappear after it has been shown.
    status.wanted = false;
    frame.updateStatusFrame(status, 0.01f);
    EXPECT_FALSE(visible("Overworld/unifiedHealthAndTime/WantedFrame"));
}

TEST_F(MapStatusFrameTest, BoxesMirrorTheirStateWithTheirLabels)
{
    status.timeDilationActive = true;
    // The status has no field for the distress signal, so the test sets the box and expects the
    // label to follow.
    setCheckboxSelected("Overworld/unifiedHealthAndTime/chkDistresSignal", true);
    frame.updateStatusFrame(status, 0.01f);
    EXPECT_TRUE(isCheckboxSelected("Overworld/unifiedHealthAndTime/chkTimeDilation"));
    // Both states show the same word INACTIVE. While active, its first two letters are merely
    // darkened so that ACTIVE stands out.
    EXPECT_EQ(getWindowText("Overworld/unifiedHealthAndTime/chkTimeDilation/txtINACTIVE"),
              "[colour='FF282828']IN[colour='FFFFFFFF']ACTIVE");
    EXPECT_EQ(getWindowText("Overworld/unifiedHealthAndTime/chkDistresSignal/txtINACTIVE"),
              "[colour='FF282828']IN[colour='FFFFFFFF']ACTIVE");
    // A click the game state refused: the box goes back to what the game state reports.
    status.timeDilationActive = false;
    setCheckboxSelected("Overworld/unifiedHealthAndTime/chkDistresSignal", false);
    frame.updateStatusFrame(status, 0.01f);
    EXPECT_FALSE(isCheckboxSelected("Overworld/unifiedHealthAndTime/chkTimeDilation"));
    EXPECT_EQ(getWindowText("Overworld/unifiedHealthAndTime/chkTimeDilation/txtINACTIVE"),
              "[colour='FFFFFFFF']INACTIVE");
    EXPECT_EQ(getWindowText("Overworld/unifiedHealthAndTime/chkDistresSignal/txtINACTIVE"),
              "[colour='FFFFFFFF']INACTIVE");
}

TEST_F(MapStatusFrameTest, TheLightRunsOneDotPerPeriodAndWrapsAfterTen)
{
    frame.stepTimeDots(0.12f, false); // a long frame: one dot only
    EXPECT_EQ(frame.getLitDot(), 1);
    EXPECT_EQ(dotImage(0), unlitImage);
    EXPECT_EQ(dotImage(1), litImage);
    // The surplus of the long frame is dropped. The period lies above 0.04 and not above 0.06, so
    // at least 0.06 of the 0.12 would be left over, and this call would then step the light.
    frame.stepTimeDots(0.04f, false); // within the period: no step
    EXPECT_EQ(frame.getLitDot(), 1);
    // Nine steps from dot 1 go past dot 9 and wrap to dot 0.
    for (int step = 0; step < 9; ++step)
        frame.stepTimeDots(0.06f, false);
    EXPECT_EQ(frame.getLitDot(), 0);
    EXPECT_EQ(dotImage(0), litImage);
    EXPECT_EQ(dotImage(9), unlitImage);
}

TEST_F(MapStatusFrameTest, TheLightIsTenTimesSlowerWhileTimeDilationRuns)
{
    frame.stepTimeDots(0.4f, true); // counts as 0.04
    EXPECT_EQ(frame.getLitDot(), 0);
    // Time below the period adds up over calls: 0.04 and 0.02 reach it together, though neither
    // does alone.
    frame.stepTimeDots(0.2f, true); // 0.06 in all
    EXPECT_EQ(frame.getLitDot(), 1);
}

} // namespace
