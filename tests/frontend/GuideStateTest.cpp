/*
 * Checks the in-game guide from its page table up to the running state. The first two tests call
 * the page lookup and the text decoration as plain functions. The others open `GuideState` on the
 * null renderer with the shipped topics and compare window texts, button states and fades.
 * Framework and library are loaded once and shared by the suite, while the key bindings, the state
 * stack and the guide are new for each test. Key names in the topic texts come from the control
 * mapping, so the expected texts are built from it as well.
 */
#include "FakeInput.h"
#include "support/GuiTestSystem.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/WindowSizedSurface.h"

#include "data/DataLibrary.h"
#include "data/GuideTopic_LibraryObject.h"
#include "framework/AppStateListener.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "frontend/CommonCommands.h"
#include "frontend/ControlMapping.h"
#include "frontend/GuidePages.h"
#include "frontend/GuideState.h"
#include "frontend/ShipModeCommands.h"

#include <gtest/gtest.h>

namespace {

// An inert state stack that counts pops, which is how a test sees that the guide has left.
class RecordingListener : public AppStateListener
{
public:
    void registerState(std::string, AppState*) override {}
    AppState* findState(const std::string&) override { return nullptr; }
    void changeState(AppState*) override {}
    bool pushState(AppState*) override { return true; }
    void popState() override { ++pops; }
    void shutdown() override {}
    int pops = 0;
};

// The guide with a recording state stack as its parent.
class ParentedGuide : public GuideState
{
public:
    ParentedGuide(const DataLibrary* library, const ControlMapping* mapping, OgreFramework* framework,
                  AppStateListener* listener)
        : GuideState(library, mapping, framework)
    {
        // Set directly in place of a real state stack; leaving the guide calls `popState` on it.
        parent = listener;
    }
};

// The guide over the shipped guide topics, with the default key bindings, on the GUI's null renderer.
class GuideStateTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        GuiTestSystem::start();
        // The GUI must be running by now, because the framework is given the pointer to the CEGUI
        // system.
        framework = new OgreFramework();
        framework->guiSystem = CEGUI::System::getSingletonPtr();
        // Points at the shipped data just while the library loads. The scope ends with this
        // function, and the tests then run in their temporary folder.
        ScopedBaseFolder run(KESTRAVA_RUN_DIR);
        library = new DataLibrary();
    }
    static void TearDownTestSuite()
    {
        // Taken down in reverse order, with the GUI last because the framework still holds a
        // pointer to it.
        delete library;
        delete framework;
        GuiTestSystem::stop();
    }

    // The guide keeps to the mapping and the listener by address, so both are declared before it
    // and outlive it.
    GuideStateTest() : mapping(input.devices()), guide(library, &mapping, framework, &listener) {}

    void open(int page)
    {
        // The page is chosen before entering, since entering is what fills the windows for it.
        guide.setPage(page);
        guide.enter();
    }
    static void click(const std::string& path)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
    }
    // The shown text of a shipped topic.
    std::string topicText(const char* topic)
    {
        // Topics are looked up by the hash of their ID. Showing the topic builds the text anew, so
        // a changed binding is picked up at this point.
        guide.showTopic(library->getGuideTopic(hashString(topic)));
        return getWindowText("GuideMain/TopicWindow/MainText");
    }
    // Gives the topic's displayed name, not the ID it is looked up by, or "none" when no topic is
    // selected.
    std::string topicId() const { return guide.getCurrentTopic() ? guide.getCurrentTopic()->topicName : "none"; }
    static std::vector<std::string> listedTopics()
    {
        auto* list = static_cast<CEGUI::Listbox*>(getWindow("GuideMain/TopicsList/listbox"));
        std::vector<std::string> names;
        for (std::size_t i = 0; i < list->getItemCount(); ++i)
            names.push_back(list->getListboxItemFromIndex(i)->getText().c_str());
        return names;
    }

    static inline OgreFramework* framework = nullptr;
    static inline DataLibrary* library = nullptr;
    TempFolder folder;
    // In force before the mapping is built, so no saved key map is found and the bindings are the
    // defaults.
    ScopedBaseFolder base{folder.path()};
    FakeDevices input;
    ControlMapping mapping;
    RecordingListener listener;
    ParentedGuide guide;
};

TEST(GuidePages, EachPageNamesItsTitleListButtonAndFirstTopic)
{
    struct Case
    {
        int page;
        const char* title;
        const char* list;
        const char* button;
        const char* topic;
    };
    // Pages 2, 5 and 9 share title, list and button and differ in the topic they open with; an
    // empty topic leaves the choice to the list. The numbers 22 and -1 lie just outside the known
    // pages and give an empty page.
    const Case cases[] = {
        {0, "General Info/Guide:", "general", "GuideMain/btnGeneral", ""},
        {2, "Tactical Mode:", "tacticalMode", "GuideMain/btnTacticalMode", ""},
        {5, "Tactical Mode:", "tacticalMode", "GuideMain/btnTacticalMode", "buildingPlatforms"},
        {9, "Tactical Mode:", "tacticalMode", "GuideMain/btnTacticalMode", "upgradingShipActiveUpgradeHandler"},
        {11, "Instant Action Mode:", "instantAction", "GuideMain/btnInstantAction", "battleEditor"},
        {16, "Hints, Tips and Tricks:", "tipsAndTricks", "GuideMain/btnTips", "mission3"},
        {21, "Hints, Tips and Tricks:", "tipsAndTricks", "GuideMain/btnTips", "difficulty"},
        {22, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const Case& c : cases) {
        const GuidePage page = guidePage(c.page);
        EXPECT_EQ(c.title, page.title) << c.page;
        EXPECT_EQ(c.list, page.listID) << c.page;
        EXPECT_EQ(c.button, page.disabledButton) << c.page;
        EXPECT_EQ(c.topic, page.firstTopic) << c.page;
    }
}

TEST(GuidePages, TheNthKeyDecoratesTheNthLine)
{
    EXPECT_EQ("Speed up: W\nSlow down: S\nKeep going.\n",
              decorateGuideText({"Speed up:", "Slow down:", "Keep going."}, {"W", "S"}));
    // An empty key leaves its line as it is, without a trailing space, and keys beyond the last
    // line are dropped.
    EXPECT_EQ("One\nTwo K\n", decorateGuideText({"One", "Two"}, {"", "K", "unused"}));
}

TEST_F(GuideStateTest, TheMenuOpensTheGeneralPageWithItsFirstTopicAndTheKeysOfThePlayer)
{
    open(0);
    EXPECT_EQ("General Info/Guide:", getWindowText("GuideMain/TopicsList/txtHeader"));
    // The button of the page being shown is disabled, which marks it and keeps it from being
    // clicked again.
    EXPECT_TRUE(isWindowDisabled("GuideMain/btnGeneral"));
    EXPECT_FALSE(isWindowDisabled("GuideMain/btnShipMode"));
    EXPECT_EQ(
        (std::vector<std::string>{"Welcome to Kestrava", "The strategic map", "Clicks on the map", "Docking at a base",
                                  "Trading", "Hiring ships", "Missions", "Time", "Back to the map",
                                  "Simulator and battle editor", "Menus and saving", "Changing the controls"}),
        listedTopics());
    EXPECT_EQ("Welcome to Kestrava", topicId());
    const std::string key = mapping.getCommandKeyText("command_common", "tactical");
    // An empty key would make the search below pointless, so the test stops here.
    ASSERT_FALSE(key.empty());
    // The line break after the key shows that nothing else follows it on that line.
    EXPECT_NE(std::string::npos, getWindowText("GuideMain/TopicWindow/MainText")
                                     .find("Switch between flying and commanding at any time: " + key + "\n"));
}

TEST_F(GuideStateTest, PagesSelectTheirTopicOrFallBackToTheFirst)
{
    open(21);
    EXPECT_EQ("Difficulty", topicId());
    open(16);
    EXPECT_EQ("Mission: The Digger", topicId());
    open(4); // no "buildingShips" topic is shipped: the list's first topic stands in
    EXPECT_EQ("Tactical overview", topicId());
    open(5);
    // Changing page by button must release the old page's button as well as disable the new one.
    click("GuideMain/btnShipMode");
    EXPECT_EQ(1, guide.getPage());
    EXPECT_EQ("Flying", topicId());
    EXPECT_FALSE(isWindowDisabled("GuideMain/btnTacticalMode"));
    EXPECT_TRUE(isWindowDisabled("GuideMain/btnShipMode"));
    // An unknown page still opens, but with no header and no topics, and with every topic button
    // enabled.
    open(40);
    EXPECT_EQ("", getWindowText("GuideMain/TopicsList/txtHeader"));
    EXPECT_TRUE(listedTopics().empty());
    for (const std::string& button : guideTopicButtons())
        EXPECT_FALSE(isWindowDisabled(button)) << button;
}

// Every line that names a command shows the input the player presses for it, and every picture is one the GUI has.
TEST_F(GuideStateTest, EveryShippedTopicNamesABoundInputForEachCommandAndKnownPictures)
{
    ASSERT_FALSE(library->guideTopics.empty());
    for (const auto& topic : library->guideTopics) {
        // Type and ID are parallel lists with one entry per text line. The shorter one sets the
        // limit, so an ID without a type is not read.
        for (std::size_t i = 0; i < topic->commandTypeName.size() && i < topic->commandIDName.size(); ++i) {
            // A line that belongs to no command; it gets no key.
            if (topic->commandTypeName[i] == "none")
                continue;
            const std::string key = mapping.getCommandKeyText(topic->commandTypeName[i], topic->commandIDName[i]);
            // Fails for an empty text and for one made of spaces alone, either of which would
            // leave the player without an input to press.
            EXPECT_NE(key.find_first_not_of(' '), std::string::npos)
                << topic->topicName << ": " << topic->commandIDName[i] << " names no input";
        }
        for (const GuideImage* image : {&topic->imageOne, &topic->imageTwo, &topic->imageThree, &topic->mainImage}) {
            // Picture slots are optional, and an empty name means that none is shown.
            if (image->image.empty())
                continue;
            EXPECT_TRUE(isImageDefined(image->image)) << topic->topicName << ": " << image->image;
            EXPECT_EQ(image->image.rfind("zlGUI_ship_classes/", 0), std::string::npos)
                << topic->topicName << " shows a fleet-class badge";
        }
    }
}

// The way in and out of space, docking and the guns read the player's own bindings, rebound ones included.
TEST_F(GuideStateTest, TopicsShowTheKeysAndButtonsAsThePlayerHasBoundThem)
{
    open(0);
    const std::string mapKey = mapping.getCommandKeyText("command_common", "overworld");
    // Fixes the starting point: the default is Shift plus Return, so the rebound key further down
    // is certain to be a different one.
    ASSERT_EQ(mapKey, "shift + " + mapping.commonCommands->getKeyName(OIS::KC_RETURN));
    EXPECT_NE(topicText("backToMap").find("Return from space to the map: " + mapKey), std::string::npos);
    const std::string docking = topicText("docking");
    EXPECT_NE(docking.find("From the map: give the order on the base with Right mouse button"), std::string::npos)
        << docking;
    EXPECT_NE(docking.find("your target with " + mapping.shipCommands->getKeyName(OIS::KC_COMMA)), std::string::npos)
        << docking;
    EXPECT_NE(topicText("weapons").find("Fire the primary weapons: Right mouse button"), std::string::npos);
    const std::string flight = topicText("flight");
    // Ends with the line break, so a longer key name that merely begins the same way does not
    // match.
    EXPECT_NE(flight.find("roll left: " + mapping.shipCommands->getKeyName(OIS::KC_Z) + "\n"), std::string::npos)
        << flight;
    EXPECT_NE(flight.find("Roll right: " + mapping.shipCommands->getKeyName(OIS::KC_C) + "\n"), std::string::npos)
        << flight;

    // Changes just the key, so the Shift modifier stays and the text must read "shift + " followed
    // by the name of M.
    mapping.commonCommands->buffered.front()->keyID = OIS::KC_M; // "overworld" moved to Shift + M
    EXPECT_NE(topicText("backToMap")
                  .find("Return from space to the map: shift + " + mapping.commonCommands->getKeyName(OIS::KC_M)),
              std::string::npos);
}

// A quick click that came with a move of the pointer in the same frame: its press and release are read before
// the move, and still land on the button under the pointer.
TEST_F(GuideStateTest, AClickLandsWhereThePointerIsBeforeItsMoveIsRead)
{
    // Gives the GUI a known size of 1280 by 800, from which the button's pixel rectangle is worked
    // out.
    const WindowSizedSurface surface(CEGUI::Sizef(1280.0f, 800.0f));
    open(0);
    // One step of 300 finishes the fade-in, so the click meets a guide that is fully shown.
    guide.update(300.0);
    // Parks the GUI's own pointer in the corner, away from the button. The click can reach the
    // button only if the position is taken from the mouse event.
    guiContext().injectMousePosition(0.0f, 0.0f);
    const CEGUI::Rectf area = getWindow("GuideMain/btnTacticalMode")->getUnclippedOuterRect().get();
    OIS::MouseState state;
    // Aims at the middle of the button: its left edge plus half its width, and likewise downwards.
    state.X.abs = static_cast<int>(area.left() + area.getWidth() / 2);
    state.Y.abs = static_cast<int>(area.top() + area.getHeight() / 2);
    ASSERT_GT(state.X.abs, 0);
    // No move event is sent before the press or between press and release, which is the case under
    // test.
    guide.mousePressed(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    guide.mouseReleased(OIS::MouseEvent(nullptr, state), OIS::MB_Left);
    EXPECT_EQ("Tactical Mode:", getWindowText("GuideMain/TopicsList/txtHeader"));
    guide.exit();
}

TEST_F(GuideStateTest, ClosingFadesBackAndThenLeaves)
{
    CEGUI::Window* caller = findLayoutRoot("MainMenu");
    // The window that must be back on screen once the guide has closed.
    guide.setReturnSheet(caller);
    open(0);
    guide.update(100.0);
    // After 100 the fade-in is still running, so the click below interrupts it.
    EXPECT_TRUE(guide.isFading());
    click("GuideMain/btnExitGuide"); // during the fade-in: the fade-out starts fully dark
    EXPECT_FLOAT_EQ(1.0f, guide.getFadeAlpha());
    // Two steps of 100 are not enough to finish the fade-out; the third one ends it and pops the
    // state exactly once.
    guide.update(100.0);
    guide.update(100.0);
    EXPECT_EQ(0, listener.pops);
    guide.update(100.0);
    EXPECT_EQ(1, listener.pops);
    // Popping does not switch the windows by itself in this test; `exit` puts the caller's sheet
    // back as the root.
    guide.exit();
    EXPECT_EQ(caller, CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow());

    open(0); // a long frame ends a fade in one step
    guide.update(300.0);
    EXPECT_FALSE(guide.isFading());
    guide.close();
    guide.update(300.0);
    // The count runs on from the first round: one more pop makes two, so the guide can be opened
    // and closed again.
    EXPECT_EQ(2, listener.pops);
}

} // namespace
