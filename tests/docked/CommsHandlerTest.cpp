// The comms window and the HUD strip on the game's layouts (the GUI without a window): every window the
// handler names, a mission's dialog typed and paged with Next, the sound switch, and the strip's timing.
#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>

#include "docked/CommsHandler.h"
#include "docked/CommsTestText.h"
#include "docked/RecordingCommsHost.h"
#include "framework/GuiHelpers.h"
#include "game/MissionDialog.h"
#include "support/GuiTestSystem.h"

namespace {

// A mission dialog the test fills by hand. getDialog hands out a reference to the member itself,
// so the entries have to be assigned before openWith is called. skipDialog only counts its calls,
// which lets a test check that closing the window reports back to the dialog.
class ScriptedDialog : public MissionDialog
{
public:
    const std::vector<DialogEntry>& getDialog() const override { return entries; }
    void skipDialog() override { ++skipped; }

    std::vector<DialogEntry> entries;
    int skipped = 0;
};

// Each test gets a fresh host and handler, but all of them work on one set of windows. The host is
// declared before comms because the handler is given it at construction.
class CommsHandlerTest : public ::testing::Test
{
protected:
    // The GUI starts once for the whole suite, so a window can still carry the state an earlier
    // test left it in; a test that depends on a starting state has to set it itself.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // Fires the button's click event directly, with no mouse position or hit testing, so
    // subscribed handlers have run by the time this returns.
    static void click(const std::string& path)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
    }
    static std::string shown(const std::string& path) { return visibleText(getWindowText(path)); }
    void run(float seconds)
    {
        // The margin of 0.0001 keeps rounding in the summed time from adding a step: run(0.05f)
        // makes five updates, at t = 0 to 0.04, and stops when t is about 0.05.
        for (float t = 0.0f; t < seconds - 0.0001f; t += 0.01f)
            comms.update(0.01f);
    }

    RecordingCommsHost host;
    // The random source gives 0 for each draw, so no result here depends on chance.
    CommsHandler comms{host, {nullptr, [](int) { return 0; }}};
    ScriptedDialog dialog;
};

TEST_F(CommsHandlerTest, EveryWindowTheHandlerNamesIsInTheLayouts)
{
    // EXPECT_NO_THROW lets the loop go on after a failure, so one run lists every missing window
    // by its path.
    for (const char* path : {"Comms/MainFrame/leftText",
                             "Comms/MainFrame/rightText",
                             "Comms/Portrait/Portrait",
                             "Comms/Portrait/txtName",
                             "Comms/Portrait/txtTitle",
                             "Comms/LeftFrame/imgSoundUpper",
                             "Comms/LeftFrame/imgSoundLower",
                             "Comms/RightFrame/btnNext",
                             "Comms/RightFrame/btnClose",
                             "Comms/RightFrame/btnSoundOn",
                             "Comms/RightFrame/btnSoundOff",
                             "Comms/PlayerCommsFrame/btnInsult",
                             "Comms/PlayerCommsFrame/btnCompliment",
                             "Comms/PlayerCommsFrame/btnDemandPayment",
                             "Comms/PlayerCommsFrame/btnGivePayment",
                             "Comms/PlayerCommsFrame/btnDemandCargo",
                             "Comms/PlayerCommsFrame/btnGiveCargo",
                             "Comms/PlayerCommsFrame/btnOfferProtection",
                             "Comms/PlayerCommsFrame/btnRequestProtection",
                             "Comms/PlayerCommsFrame/btnOfferRepair",
                             "Comms/PlayerCommsFrame/btnRequestRepair",
                             "Comms/PlayerCommsFrame/btnDockRequest",
                             "Comms/PlayerCommsFrame/btnBlank1",
                             "Comms/PlayerCommsFrame/btnBlank2",
                             "HUD/Comms",
                             "HUD/Comms/leftText",
                             "HUD/Comms/PortraitFrame",
                             "HUD/Comms/PortraitFrame/imgPortrait",
                             "HUD/Comms/PortraitFrame/txtName"})
        EXPECT_NO_THROW(getWindow(path)) << path;
    // Eight animation frames for each sound image, numbered from 0: frame 3 is looked up as
    // "twSoundUpper/frame03".
    for (int frame = 0; frame < 8; ++frame) {
        EXPECT_TRUE(CEGUI::ImageManager::getSingleton().isDefined("twSoundUpper/frame0" + std::to_string(frame)));
        EXPECT_TRUE(CEGUI::ImageManager::getSingleton().isDefined("twSoundLower/frame0" + std::to_string(frame)));
    }
}

// The first character comes half a second after opening; Next writes the rest of the entry, an empty line and
// the next entry's speaker; after the last entry Next goes off and the termination line follows.
TEST_F(CommsHandlerTest, AMissionDialogIsTypedPagedWithNextAndTerminated)
{
    // Speaker 0 writes in the left column and speaker 1 in the right.
    dialog.entries = {dialogEntry(0, {"Pilot, we need you at the gate.", "Hurry."}), dialogEntry(1, {"On my way."})};
    comms.openWith(dialog);
    EXPECT_EQ(host.log, std::vector<std::string>{"sheet"});
    // The player's own lines are switched off while a mission's dialog has the window.
    EXPECT_TRUE(isWindowDisabled("Comms/PlayerCommsFrame/btnInsult"));
    run(0.49f);
    EXPECT_EQ(shown("Comms/MainFrame/leftText"), "");
    run(0.05f);
    // How many characters are out by now depends on how steps of 10 ms fall against the typing
    // interval, so any non-empty beginning of the line is accepted rather than an exact text.
    const std::string started = shown("Comms/MainFrame/leftText");
    EXPECT_FALSE(started.empty());
    EXPECT_EQ(std::string("Pilot, we need").find(started), 0u);
    EXPECT_NE(getWindow("Comms/LeftFrame/imgSoundUpper")->getProperty("Image"), "");
    EXPECT_FALSE(isWindowDisabled("Comms/RightFrame/btnNext"));

    click("Comms/RightFrame/btnNext");
    // Each line ends in a space and a newline, and the blank separator is itself a space, which
    // gives the two spaces before the last newline. The right column gets three bare newlines for
    // these three lines.
    EXPECT_EQ(shown("Comms/MainFrame/leftText"), "Pilot, we need you at the gate. \nHurry. \n  \n");
    EXPECT_EQ(shown("Comms/MainFrame/rightText"), "\n\n\n");
    run(0.12f);
    // rfind from position 0 can match only at the very start, so this is a "starts with" check and
    // lets later text follow.
    EXPECT_EQ(shown("Comms/MainFrame/rightText").rfind("\n\n\nOn my way.  \n", 0), 0u);
    EXPECT_TRUE(isWindowDisabled("Comms/RightFrame/btnNext"));

    run(0.5f);
    // shown() drops text in a transparent colour, so these checks cover what the player sees: each
    // text in its own column only.
    const std::string left = shown("Comms/MainFrame/leftText");
    EXPECT_NE(left.find(CommsConversation::terminationLine), std::string::npos);
    EXPECT_EQ(left.find("On my way."), std::string::npos);
    EXPECT_EQ(shown("Comms/MainFrame/rightText").find("TERMINATED"), std::string::npos);
    // Counted on the raw text: both columns need the same number of newlines, or lines of the two
    // speakers would no longer stand at matching heights.
    EXPECT_EQ(lineCount(getWindowText("Comms/MainFrame/leftText")),
              lineCount(getWindowText("Comms/MainFrame/rightText")));
    comms.close();
    // Closing skips the dialog exactly once, even though it had already run to its end.
    EXPECT_EQ(dialog.skipped, 1);
}

TEST_F(CommsHandlerTest, AClearingEntryEmptiesBothColumns)
{
    dialog.entries = {dialogEntry(0, {"Old orders."}), dialogEntry(0, {"New orders."}, true)};
    comms.openWith(dialog);
    // Half a second of delay plus 11 characters at 1/120 s is about 0.6 s, so the first entry is
    // fully typed before Next is clicked.
    run(0.7f);
    click("Comms/RightFrame/btnNext");
    run(0.2f);
    EXPECT_EQ(shown("Comms/MainFrame/leftText").rfind("New orders.  \n", 0), 0u);
    // The raw text is searched here, so a copy of the old line left in a transparent colour would
    // fail too.
    EXPECT_EQ(getWindowText("Comms/MainFrame/rightText").find("Old"), std::string::npos);
}

TEST_F(CommsHandlerTest, WithTheSoundOffNoTypingCuePlays)
{
    dialog.entries = {dialogEntry(0, {"One."}), dialogEntry(1, {"Two."})};
    comms.openWith(dialog);
    run(0.6f);
    // The line has four characters and all are out by now, yet the cue was played once: it does
    // not sound for each character.
    EXPECT_EQ(host.count(InterfaceCue::TextSound01), 1);
    // The visible button shows the current state, so clicking "on" turns the sound off and swaps
    // the two buttons.
    click("Comms/RightFrame/btnSoundOn");
    EXPECT_FALSE(comms.isSoundOn());
    EXPECT_FALSE(getWindow("Comms/RightFrame/btnSoundOn")->isVisible());
    EXPECT_TRUE(getWindow("Comms/RightFrame/btnSoundOff")->isVisible());
    click("Comms/RightFrame/btnNext");
    run(0.3f);
    // The line must really have been typed, otherwise a cue count of zero would prove nothing.
    EXPECT_NE(shown("Comms/MainFrame/rightText").find("Two."), std::string::npos);
    EXPECT_EQ(host.count(InterfaceCue::TextSound00), 0);
    click("Comms/RightFrame/btnSoundOff");
    EXPECT_TRUE(comms.isSoundOn());
    EXPECT_TRUE(getWindow("Comms/RightFrame/btnSoundOn")->isVisible());
}

TEST_F(CommsHandlerTest, TheCloseButtonAsksTheGameToCloseTheWindow)
{
    comms.openWith(dialog);
    click("Comms/RightFrame/btnClose");
    // The button only asks the host; the test for paging calls close() itself. The last log entry
    // is checked because opening the window logs too.
    EXPECT_EQ(host.log.back(), "close");
}

// A remark shows ten seconds with its portrait frame and the name "Unknown" for a sender without a character,
// then the strip hides with its cue; one second later only the player's own message is taken.
TEST_F(CommsHandlerTest, TheHudStripShowsOneMessageThenCoolsDown)
{
    host.mode = GameMode::Ship;
    // The last argument tells whether the message is the player's own: false is a contact's
    // remark, true the player's.
    comms.showHudMessage(nullptr, DialogType::Collision, false);
    EXPECT_TRUE(getWindow("HUD/Comms")->isVisible());
    EXPECT_TRUE(getWindow("HUD/Comms/PortraitFrame")->isVisible());
    EXPECT_EQ(visibleText(getWindowText("HUD/Comms/PortraitFrame/txtName")), "Unknown");
    EXPECT_EQ(visibleText(getWindowText("HUD/Comms/leftText")), "Unknown:\n");
    EXPECT_EQ(host.count(InterfaceCue::CommsOn), 1);
    // Even the player's own message is dropped while another shows, so the cue count stays at one.
    comms.showHudMessage(nullptr, DialogType::FormUp, true);
    EXPECT_EQ(host.count(InterfaceCue::CommsOn), 1);
    // 9.9 s and then 0.2 s more bracket the ten-second limit from both sides.
    run(9.9f);
    EXPECT_TRUE(getWindow("HUD/Comms")->isVisible());
    run(0.2f);
    EXPECT_FALSE(getWindow("HUD/Comms")->isVisible());
    EXPECT_EQ(host.count(InterfaceCue::CommsOff), 1);
    // This lands about halfway through the two-second cooldown, where the two kinds of sender are
    // treated differently.
    run(1.0f);
    comms.showHudMessage(nullptr, DialogType::Collision, false);
    EXPECT_FALSE(getWindow("HUD/Comms")->isVisible());
    comms.showHudMessage(nullptr, DialogType::FormUp, true);
    EXPECT_TRUE(getWindow("HUD/Comms")->isVisible());
    // The player's own message comes without a portrait frame.
    EXPECT_FALSE(getWindow("HUD/Comms/PortraitFrame")->isVisible());
}

TEST_F(CommsHandlerTest, TheHudStripTakesNothingOutsideShipMode)
{
    host.mode = GameMode::Tactical;
    // Hidden by hand first, since the shared window may still be showing from an earlier test.
    getWindow("HUD/Comms")->hide();
    comms.showHudMessage(nullptr, DialogType::Collision, false);
    EXPECT_FALSE(getWindow("HUD/Comms")->isVisible());
}

} // namespace
