// The navigation bar of the tactical screens on the game's own layouts (the GUI without a window): every
// button of every screen's row is there, a click reaches the navigation with the button's target (the fleet
// screen's and the help buttons' clicks are left to their owners), and the tooltip shows in every screen's
// tooltip window and hides again.
#include "tactical/screens/TacticalNavigation.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "support/GuiTestSystem.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <vector>

namespace tacticalNavigation {
namespace {

// The tests fire GUI events at windows found by path, the navigation turns a click into a target,
// and this host records the targets for comparison. It switches no screen, so one button after
// another can be clicked in a single test. The GUI and its windows are shared by the whole suite,
// while each test makes its own navigation, which must be alive for an event to have any effect.
// Loops over many buttons empty the record before each click.
class RecordingNavigationHost : public TacticalNavigationHost
{
public:
    void navigate(NavTarget target) override { targets.push_back(target); }
    std::vector<NavTarget> targets;
};

// Sends the event straight to the window, so no mouse position has to be worked out and the
// button's screen need not be the one shown.
void fire(const std::string& path, const CEGUI::String& event)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

// Written out by hand, with one window per screen; the loops over it pass over windows whose
// layout is not loaded.
const std::vector<std::string> tooltipWindows{"Tactical/txtNavTooltip",   "Shipyard/txtNavTooltip",
                                              "Research/txtNavTooltip",   "Build/txtNavTooltip",
                                              "Base/txtNavTooltip",       "CommandShip/txtNavTooltip",
                                              "ShipSwitch/txtNavTooltip", "FormationManager/txtNavTooltip"};

class TacticalNavigationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The screen roots whose layouts are loaded: all eight once every screen is in the game.
    static std::vector<const TacticalNavigation::Screen*> loadedScreens()
    {
        std::vector<const TacticalNavigation::Screen*> loaded;
        for (const TacticalNavigation::Screen& screen : TacticalNavigation::screens) {
            // A root that is not found means its layout is not loaded, and the screen is left out
            // so that later lookups of its buttons do not fail.
            if (findLayoutRoot(screen.root))
                loaded.push_back(&screen);
        }
        return loaded;
    }

    RecordingNavigationHost host;
};

TEST_F(TacticalNavigationTest, TheScreensOfThisChangeCarryTheirWholeRowAndTooltipWindow)
{
    // These six must be loaded. Build and Base are not demanded here, but the loop below checks
    // their buttons as soon as their layouts are there.
    for (const char* root : {"Tactical", "Shipyard", "Research", "CommandShip", "ShipSwitch", "FormationManager"}) {
        ASSERT_NE(findLayoutRoot(root), nullptr) << root;
        EXPECT_NE(findWindowByPath(std::string(root) + "/txtNavTooltip"), nullptr) << root;
        EXPECT_NE(findWindowByPath(std::string(root) + "/txtMouseOver"), nullptr) << root;
    }
    for (const TacticalNavigation::Screen* screen : loadedScreens()) {
        for (const char* button : screen->buttons)
            EXPECT_NE(findWindowByPath(std::string(screen->root) + "/" + button), nullptr)
                << screen->root << "/" << button;
    }
}

struct ClickCase
{
    const char* path;
    // A list instead of a single target: empty means that the click must reach nothing, and a
    // click reported twice fails as well.
    std::vector<NavTarget> reached;
};

TEST_F(TacticalNavigationTest, AClickReachesTheTargetOfItsButtonButOnTheFleetScreenAndTheHelpButtons)
{
    // Not used by name again, but it has to live until the end of the test, since the clicks reach
    // the host through it.
    const TacticalNavigation navigation(host);
    // The outcome depends on the screen as well as on the button: btnShipyard leads to Shipyard
    // from the Tactical and Research screens, but to nothing from ShipSwitch.
    const std::vector<ClickCase> cases{
        {"Tactical/btnBase", {NavTarget::Base}},
        {"Tactical/btnShipyard", {NavTarget::Shipyard}},
        {"Tactical/btnBuild", {NavTarget::Build}},
        {"Tactical/btnCommandShip", {NavTarget::CommandShip}},
        {"Tactical/btnResearch", {NavTarget::Research}},
        {"Tactical/btnShipSwitch", {NavTarget::ShipSwitch}},
        {"Tactical/btnShipMode", {NavTarget::ShipMode}},
        {"Shipyard/btnReturn", {NavTarget::Main}},
        {"Shipyard/btnFormation", {NavTarget::Formations}},
        {"Research/btnShipyard", {NavTarget::Shipyard}},
        {"CommandShip/btnShipSwitch", {NavTarget::ShipSwitch}},
        {"CommandShip/btnReturn", {NavTarget::Main}},
        {"FormationManager/btnReturn", {NavTarget::Main}},
        {"FormationManager/btnCommandShip", {NavTarget::CommandShip}},
        {"Tactical/btnHelp", {}},
        {"Shipyard/btnHelp", {}},
        {"ShipSwitch/btnShipyard", {}},
        {"ShipSwitch/btnTactical", {}},
        {"ShipSwitch/btnShipMode", {}},
    };
    for (const ClickCase& click : cases) {
        host.targets.clear();
        fire(click.path, CEGUI::PushButton::EventClicked);
        EXPECT_EQ(host.targets, click.reached) << click.path;
    }
}

TEST_F(TacticalNavigationTest, EveryRowButtonOfEveryScreenButTheFleetScreenNavigates)
{
    const TacticalNavigation navigation(host);
    for (const TacticalNavigation::Screen* screen : loadedScreens()) {
        if (std::string(screen->root) == "ShipSwitch")
            continue;
        for (const char* button : screen->buttons) {
            host.targets.clear();
            fire(std::string(screen->root) + "/" + button, CEGUI::PushButton::EventClicked);
            // Only the number of targets is checked, so a button added to a row is covered without
            // a new entry; which target it reaches is the matter of the test above.
            EXPECT_EQ(host.targets.size(), std::string(button) == "btnHelp" ? 0u : 1u) << screen->root << button;
        }
    }
}

TEST_F(TacticalNavigationTest, TheTooltipShowsInEveryScreensWindowAndHidesOnLeaving)
{
    const TacticalNavigation navigation(host);
    // The fleet screen's buttons do not navigate, yet hovering over one must still show the
    // tooltip.
    fire("ShipSwitch/btnShipyard", CEGUI::Window::EventMouseEntersArea);
    for (const std::string& window : tooltipWindows) {
        if (!findWindowByPath(window))
            continue;
        EXPECT_TRUE(getWindow(window)->isVisible()) << window;
        EXPECT_EQ(getWindowText(window), "SHIPYARD - BUILD SHIPS") << window;
    }
    // No leave event comes in between: entering another button must replace the text by itself.
    fire("CommandShip/btnHelp", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("Tactical/txtNavTooltip"), "GUIDE");
    fire("Research/btnReturn", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("FormationManager/txtNavTooltip"), "TACTICAL MODE MAIN");
    // One leave event hides the tooltip in all the loaded windows, although three buttons were
    // entered before it.
    fire("Research/btnReturn", CEGUI::Window::EventMouseLeavesArea);
    for (const std::string& window : tooltipWindows) {
        if (findWindowByPath(window)) {
            EXPECT_FALSE(getWindow(window)->isVisible()) << window;
        }
    }
}

TEST_F(TacticalNavigationTest, NoClickReachesANavigationThatIsGone)
{
    {
        // The inner scope destroys the navigation while the windows live on. A subscription left
        // behind would call into the destroyed object when the events below are fired.
        const TacticalNavigation navigation(host);
    }
    fire("Tactical/btnShipyard", CEGUI::PushButton::EventClicked);
    fire("Tactical/btnShipyard", CEGUI::Window::EventMouseEntersArea);
    EXPECT_TRUE(host.targets.empty());
    EXPECT_FALSE(getWindow("Tactical/txtNavTooltip")->isVisible());
}

} // namespace
} // namespace tacticalNavigation
