// The unified in-game panel on the game's real sheets (CEGUI's NullRenderer): the watched slots on both sheets,
// the watch buttons, the running light, time dilation and the sheet the panel is written on.
#include "game/UnifiedInGameGUI.h"
#include "framework/GuiHelpers.h"
#include "game/FlightTargetLink.h"
#include "game/PanelHost.h"
#include "objects/PhysicalObject.h"
#include "support/GuiTestSystem.h"

#include <gtest/gtest.h>

#include <CEGUI/widgets/PushButton.h>

#include <vector>

namespace {

// Stands in for the game and records what the panel asks of it, so tests can compare whole lists
// of calls and cues. The flag passed with a time dilation call is not recorded.
class FakeHost : public PanelHost
{
public:
    GameMode getGameMode() const override { return mode; }
    // Differs from the "Credits: 7" a test writes by hand, so an unwanted update of that text
    // would show.
    int getPlayerCredits() const override { return 1234; }
    bool isPlayerWanted() const override { return false; }
    std::string getWantedText() const override { return ""; }
    std::string getOverworldStatusText() override { return "OVERWORLD - x"; }
    bool isTimeDilationActive() const override { return dilation; }
    // std::to_string prints six decimals, so a length of 2 is recorded as "start 2.000000".
    void startTimeDilation(float length, bool) override { calls.push_back("start " + std::to_string(length)); }
    void changeTimeDilation(float length, bool) override { calls.push_back("change " + std::to_string(length)); }
    void playCue(InterfaceCue cue) override { cues.push_back(cue); }
    Ship* getWorldPlayerShip() const override { return nullptr; }

    GameMode mode = GameMode::Ship;
    bool dilation = false;
    std::vector<std::string> calls;
    std::vector<InterfaceCue> cues;
};

class FakeFlight : public FlightTargetLink
{
public:
    bool isShipSwitchPanelOpen() const override { return switchOpen; }
    PhysicalObject* getHudTarget() const override { return target; }
    // With accepts off the old target stays, as when the flight side refuses a selection; the
    // panel can tell only by reading the target back.
    void selectObject(PhysicalObject* object) override { target = accepts ? object : target; }

    bool switchOpen = false;
    bool accepts = true;
    PhysicalObject* target = nullptr;
};

PhysicalObject object(const std::string& name, ObjectType type)
{
    return PhysicalObject(nullptr, name, name, type, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
}

// Each slot has two windows, one for the filled and one for the empty state. A slot counts as
// shown only when the first is visible and the second is not.
bool slotShown(const std::string& sheet, int slot)
{
    const std::string root = sheet + "/Watched/";
    return getWindow(root + "Watched" + std::to_string(slot))->isVisible() &&
           !getWindow(root + "Hidden" + std::to_string(slot))->isVisible();
}

// Fires the event straight at the window, so its handlers run before this returns and no mouse
// position is involved. It does not tick a checkbox; a test sets that state itself first.
void click(const std::string& path, const CEGUI::String& event)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

class UnifiedInGameGUITest : public ::testing::Test
{
protected:
    // The GUI system is started once for the suite and not for each test, while every test gets
    // its own panel, host and objects.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    UnifiedInGameGUITest() { panel.setShipController(&flight); }

    FakeHost host;
    FakeFlight flight;
    // Declared after the host and the flight link, so both exist when the panel is built and
    // outlive it.
    UnifiedInGameGUI panel{host, nullptr};
    PhysicalObject station = object("Dock One", ObjectType::Station);
    PhysicalObject buoy = object("Buoy", ObjectType::Other);
};

TEST_F(UnifiedInGameGUITest, WatchObjectFillsSlotsOneToFourOnBothSheets)
{
    // The same object may fill several slots, as watchObject() takes the next free one without
    // looking for duplicates.
    for (int i = 0; i < 4; ++i)
        panel.watchObject(&station);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(panel.getWatched(slot), &station) << slot;
        EXPECT_TRUE(slotShown("HUD", slot)) << slot;
        EXPECT_TRUE(slotShown("Tactical", slot)) << slot;
        EXPECT_EQ(getWindowText("Tactical/Watched/Watched" + std::to_string(slot) + "/txtName"), "Dock One");
    }
    // All four slots are taken, so this object is dropped. Asking for slot 5 gives null.
    panel.watchObject(&buoy);
    EXPECT_EQ(panel.getWatched(5), nullptr);
    EXPECT_FALSE(slotShown("HUD", 5));
    EXPECT_EQ(getWindow("HUD/Watched/Watched1/image")->getProperty("Image"), "zlGUI_asset_list/stations");
}

TEST_F(UnifiedInGameGUITest, RemovingAWatchedObjectEmptiesEverySlotOnBothSheets)
{
    panel.watchObject(&buoy);
    panel.watchObject(&station);
    // The slots now hold buoy, station, buoy. Removal must clear 1 and 3 while the station stays
    // in slot 2, as slots do not close up.
    panel.watchObject(&buoy);
    panel.onObjectRemoved(&buoy);
    for (int slot : {1, 3}) {
        EXPECT_EQ(panel.getWatched(slot), nullptr);
        EXPECT_FALSE(slotShown("HUD", slot));
        EXPECT_FALSE(slotShown("Tactical", slot));
        EXPECT_EQ(getWindowText("HUD/Watched/Watched" + std::to_string(slot) + "/txtName"), "");
    }
    EXPECT_EQ(panel.getWatched(2), &station);
}

// Each press plays the confirm cue: the target fills the slot, pressing again with the same target empties
// it, another target replaces it, no target empties it.
TEST_F(UnifiedInGameGUITest, WatchButtonTogglesWithTheHudTarget)
{
    struct Case
    {
        PhysicalObject* target;
        const char* button;
        PhysicalObject* expected;
    };
    // The cases run in order on slot 2, each starting from what the one before left. An empty slot
    // is pressed through its Hidden window and a filled one through its Watched window: station
    // fills, station again empties, the Tactical sheet fills, buoy replaces, no target empties.
    const Case cases[] = {
        {&station, "HUD/Watched/Hidden2/btnWatch", &station},      {&station, "HUD/Watched/Watched2/btnWatch", nullptr},
        {&station, "Tactical/Watched/Hidden2/btnWatch", &station}, {&buoy, "HUD/Watched/Watched2/btnWatch", &buoy},
        {nullptr, "HUD/Watched/Watched2/btnWatch", nullptr},
    };
    for (const Case& c : cases) {
        flight.target = c.target;
        host.cues.clear();
        click(c.button, CEGUI::PushButton::EventClicked);
        EXPECT_EQ(panel.getWatched(2), c.expected) << c.button;
        EXPECT_EQ(host.cues, std::vector<InterfaceCue>{InterfaceCue::Confirm00}) << c.button;
    }
}

TEST_F(UnifiedInGameGUITest, IconClickSelectsTheObjectInShipMode)
{
    panel.watchObject(&station);
    click("HUD/Watched/Watched1/image", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(flight.target, &station);
    // The refused selection leaves the target null, so the second click earns the deny cue in
    // place of the select cue.
    flight.accepts = false;
    flight.target = nullptr;
    click("Tactical/Watched/Watched1/image", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(host.cues, (std::vector<InterfaceCue>{InterfaceCue::Select, InterfaceCue::Deny00}));
    host.cues.clear();
    // Slot 2 is empty, so a click on its icon gives no cue, not even the deny one.
    click("HUD/Watched/Watched2/image", CEGUI::Window::EventMouseClick);
    EXPECT_TRUE(host.cues.empty());
}

TEST_F(UnifiedInGameGUITest, RunningLightStepsEveryDotPeriodAndWraps)
{
    panel.update(0.03f);
    EXPECT_EQ(panel.getDotIndex(), 0u);
    // The first 0.03 s is too short for a step; together with this frame 0.06 s have passed and
    // the light moves one dot. The dot it leaves gets its plain image back.
    panel.update(0.03f);
    EXPECT_EQ(panel.getDotIndex(), 1u);
    EXPECT_EQ(getWindow("HUD/unifiedHealthAndTime/imgDot1")->getProperty("Image"), "zlGUI_dot_4/zlGUI_dot_4");
    EXPECT_EQ(getWindow("HUD/unifiedHealthAndTime/imgDot0")->getProperty("Image"), "zlGUI_dot_1/zlGUI_dot_1");
    // Nine more steps from index 1 make ten, which wraps to 0, so the light runs over ten dots.
    for (int i = 0; i < 9; ++i)
        panel.update(0.05f);
    EXPECT_EQ(panel.getDotIndex(), 0u);
}

TEST_F(UnifiedInGameGUITest, PanelFollowsTheShipSwitchScreenAndTimeDilation)
{
    flight.switchOpen = true;
    host.dilation = true;
    panel.update(0.01f);
    EXPECT_EQ(panel.getSheetPrefix(), "ShipSwitch");
    EXPECT_TRUE(isCheckboxSelected("ShipSwitch/unifiedHealthAndTime/chkTimeDilation"));
    // The text always holds the whole word; while dilation is active the "IN" is darkened, so that
    // it reads as ACTIVE.
    EXPECT_EQ(getWindowText("ShipSwitch/unifiedHealthAndTime/chkTimeDilation/txtINACTIVE"),
              "[colour='FF282828']IN[colour='FFFFFFFF']ACTIVE");
    setCheckboxSelected("ShipSwitch/unifiedHealthAndTime/chkTimeDilation", false);
    click("ShipSwitch/unifiedHealthAndTime/chkTimeDilation", CEGUI::Window::EventMouseClick);
    // The two sheets' checkboxes now disagree, so the recorded calls show which one was read: the
    // unticked ShipSwitch box ends the dilation and the ticked HUD box starts it, each with a 2 s
    // ramp. No update() is needed between closing the switch screen and the click.
    setCheckboxSelected("HUD/unifiedHealthAndTime/chkTimeDilation", true);
    flight.switchOpen = false;
    click("HUD/unifiedHealthAndTime/chkTimeDilation", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"change 2.000000", "start 2.000000"}));
}

TEST_F(UnifiedInGameGUITest, OverworldFrameHidesAndNoPlayerShipLeavesCreditsAlone)
{
    setWindowText("HUD/unifiedHealthAndTime/CmdFrame/txtCredits", "Credits: 7");
    panel.hideOverworldFrame();
    // Written after hiding, so an update() that still filled the hidden frame would replace "old".
    setWindowText("HUD/unifiedHealthAndTime/OverworldFrame/txtOverworld", "old");
    panel.update(0.01f);
    EXPECT_FALSE(getWindow("HUD/unifiedHealthAndTime/OverworldFrame")->isVisible());
    EXPECT_EQ(getWindowText("HUD/unifiedHealthAndTime/OverworldFrame/txtOverworld"), "old");
    // The host has no player ship, so its 1234 credits are not written over the text set above.
    EXPECT_EQ(getWindowText("HUD/unifiedHealthAndTime/CmdFrame/txtCredits"), "Credits: 7");
    panel.showOverworldFrame();
    panel.update(0.01f);
    EXPECT_EQ(getWindowText("HUD/unifiedHealthAndTime/OverworldFrame/txtOverworld"), "OVERWORLD - x");
}

} // namespace
