// The tactical view's windows on the game's own layouts (the GUI without a window): every window the view
// names is there, the asset list, the group buttons, the hover text and the formation manager show the
// map's state, and their clicks reach the controller.
#include "TacticalFixture.h"

#include "ai/Formation.h"
#include "data/UnlockManager.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/WindowPath.h"
#include "game/PlayerResearch.h"
#include "ships/ShipFormations.h"
#include "stations/Station.h"
#include "support/GuiTestSystem.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/WindowSizedSurface.h"

#include <CEGUI/CEGUI.h>

#include <functional>

namespace {

// Checks the tactical view's windows in both directions: changes on the map have to appear in
// lists, texts and button states, and events fired at windows have to change the selection, the
// screen or the formations. The GUI is started once and shared by the whole suite. The click
// helper fires an event straight at a window, while the tests about the mouse being over a panel
// move CEGUI's own cursor and need a surface of known size. Hover and placement texts are
// rewritten by frame updates, and the formation panels by explicit refresh calls, so these come
// before the windows are read.
class TacticalWindowsTest : public TacticalFixture
{
protected:
    // GoogleTest calls this once before the first test of the suite, ahead of any fixture object,
    // so the GUI is up by the time the view looks for its windows.
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // Adding the station to the map is the step that brings it into the asset list; creating it in
    // the world comes first because the map needs the finished object.
    Station* station(const std::string& name, const std::string& faction, const Ogre::Vector3& position)
    {
        Station* made = world->getFactories().createStation(nullptr, name, name, true, hashString("defenseStation01"),
                                                            Ogre::Quaternion::IDENTITY, position, hashString(faction));
        tactical->addObject(made);
        return made;
    }

    // The event goes to the window's handlers without a mouse position or hit test. It therefore
    // arrives even when the window is disabled or its screen is not open, and several tests depend
    // on that. The default suits push buttons; lists and hover effects name their own event.
    static void click(const std::string& path, const CEGUI::String& event = CEGUI::PushButton::EventClicked)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }
    // The cast is unchecked, so the path has to name a listbox.
    static CEGUI::Listbox* list(const std::string& path) { return static_cast<CEGUI::Listbox*>(getWindow(path)); }
    // Reads the items by index, so comparing the result checks their order as well as their texts.
    static std::vector<std::string> texts(const std::string& path)
    {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < list(path)->getItemCount(); ++i)
            found.push_back(list(path)->getListboxItemFromIndex(i)->getText().c_str());
        return found;
    }
    // Setting the state from code raises the listbox's own selection event. The formation list
    // acts on that alone, while the asset list is sent a mouse click as well.
    static void selectItem(const std::string& path, std::size_t index) { list(path)->setItemSelectState(index, true); }
};

const char* const assetList = "Tactical/AssetList/ListBox";

TEST_F(TacticalWindowsTest, EveryWindowTheViewNamesIsInTheLayouts)
{
    // A missing window is reported as null and the loop goes on, so one run names every path that
    // fails. The paths have to match the layouts letter for letter, and a rename there has to be
    // repeated here. For the group buttons the first and the last stand for the row.
    for (const char* path : {"Tactical/AssetList",
                             "Tactical/AssetList/txtHeader",
                             "Tactical/AssetList/btnShips",
                             "Tactical/AssetList/btnStations",
                             "Tactical/AssetList/btnBases",
                             "Tactical/AssetList/btnOther",
                             "Tactical/AssetList/btnHideAssets",
                             "Tactical/AssetList/ListBox",
                             "Tactical/HiddenAssetList",
                             "Tactical/HiddenAssetList/btnShowAssets",
                             "Tactical/Groups/btn0",
                             "Tactical/Groups/btn9",
                             "Tactical/txtMouseOver",
                             "Tactical/txtGui",
                             "Tactical/txtCombat",
                             "Tactical/txtEconomy",
                             "Tactical/txtLocalShip",
                             "Tactical/btnFormation",
                             "FormationManager/shipsFrame",
                             "FormationManager/shipsFrame/lstShips",
                             "FormationManager/shipsFrame/btnDisbandAll",
                             "FormationManager/Formations",
                             "FormationManager/Formations/btnFileFormation",
                             "FormationManager/Formations/btnLineFormation",
                             "FormationManager/Formations/btnWedgeFormation",
                             "FormationManager/Formations/btnVFormation",
                             "FormationManager/Formations/btnXFormation",
                             "FormationManager/Formations/btnClawFormation",
                             "FormationManager/Formations/btnWallFormation",
                             "FormationManager/Formations/btnCutomFormation",
                             "FormationManager/Formations/btnNewLeader",
                             "FormationManager/Formations/btnLeave",
                             "FormationManager/Formations/btnSelectLeader",
                             "FormationManager/Formations/btnFormUp",
                             "FormationManager/Formations/btnDisband",
                             "FormationManager/Formations/tooltipFrame",
                             "FormationManager/Formations/tooltipFrame/txtTooltipText",
                             "FormationManager/txtMouseOver",
                             "FormationManager/btnReturn",
                             "EmptyInfo/MoveCommand",
                             "EmptyInfo/MoveCommand/txtSnapMessage",
                             "EmptyInfo/PatrolCircle",
                             "EmptyInfo/PatrolCircle/txtRadius",
                             "EmptyInfo/TurnCircle"})
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(TacticalWindowsTest, TheAssetListListsTheObjectsOfTheChosenKind)
{
    ship("Wasp", "player", {0, 0, 0});
    // A foreign ship belongs in the list too: the filter goes by the kind of object, not by its
    // owner.
    ship("Hornet", "pirate", {500, 0, 0});
    station("Depot", "player", {-800, 0, 0});
    EXPECT_EQ(getWindowText("Tactical/AssetList/txtHeader"), "SENSOR CONTACTS: SHIPS");
    EXPECT_TRUE(isWindowDisabled("Tactical/AssetList/btnShips"));
    // The list starts collapsed, with the small panel in its place, yet it is already filled: the
    // names are read below while it is hidden.
    EXPECT_FALSE(getWindow("Tactical/AssetList")->isVisible());
    EXPECT_TRUE(getWindow("Tactical/HiddenAssetList")->isVisible());
    EXPECT_EQ(texts(assetList), (std::vector<std::string>{"Wasp", "Hornet"}));

    // Choosing a kind does more than refill the list. It also opens the collapsed panel, and the
    // disabled button moves from ships to stations to mark the current filter.
    click("Tactical/AssetList/btnStations");
    EXPECT_EQ(getWindowText("Tactical/AssetList/txtHeader"), "SENSOR CONTACTS: PLATFORMS");
    EXPECT_EQ(texts(assetList), std::vector<std::string>{"Depot"});
    EXPECT_TRUE(isWindowDisabled("Tactical/AssetList/btnStations"));
    EXPECT_FALSE(isWindowDisabled("Tactical/AssetList/btnShips"));
    EXPECT_TRUE(getWindow("Tactical/AssetList")->isVisible());
    EXPECT_FALSE(getWindow("Tactical/HiddenAssetList")->isVisible());
    EXPECT_EQ(host->lastCue(), "goToPoint00");

    // The filter it already has: only the deny cue.
    click("Tactical/AssetList/btnStations");
    // The button is disabled by now and the click gets through because the helper fires the event
    // itself. The handler has to notice the unchanged filter on its own and leave the list as it
    // is.
    EXPECT_EQ(host->lastCue(), "deny01");
    EXPECT_EQ(texts(assetList), std::vector<std::string>{"Depot"});

    click("Tactical/AssetList/btnHideAssets");
    EXPECT_FALSE(getWindow("Tactical/AssetList")->isVisible());
    click("Tactical/HiddenAssetList/btnShowAssets");
    EXPECT_TRUE(getWindow("Tactical/AssetList")->isVisible());
}

TEST_F(TacticalWindowsTest, AnAssetListClickSelectsAndARemovedObjectLeavesTheList)
{
    ship("Wasp", "player", {0, 0, 0});
    Ship* hornet = ship("Hornet", "pirate", {500, 0, 0});
    // Index 1 is Hornet, since ships are listed in the order they were added. The item has to be
    // selected before the click is fired, because the event itself does not say which line was
    // meant.
    selectItem(assetList, 1);
    click(assetList, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(tactical->selection().master(), proxyOf(hornet));

    // Hornet is still the master at this point, so both the list and the selection have to let go
    // of it. A line left behind would stand for an object that is no longer on the map.
    tactical->removeObject(hornet);
    EXPECT_EQ(texts(assetList), std::vector<std::string>{"Wasp"});
    EXPECT_EQ(tactical->selection().master(), nullptr);
}

TEST_F(TacticalWindowsTest, AGroupButtonIsEnabledWhileItsGroupHasMembersAndSelectsIt)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    EXPECT_TRUE(isWindowDisabled("Tactical/Groups/btn2"));
    tactical->selection().select(proxyOf(own), false);
    tactical->executeCommand(static_cast<TacticalCommand>(static_cast<int>(TacticalCommand::DesignateGroup0) + 2));
    // The button follows the stored group at once; no frame is run in between.
    EXPECT_FALSE(isWindowDisabled("Tactical/Groups/btn2"));

    // Cleared first, so that the master found after the click can only have come from the button.
    tactical->selection().clearSelection();
    click("Tactical/Groups/btn2");
    EXPECT_EQ(tactical->selection().master(), proxyOf(own));

    // Nobody stores anything here: losing its last member empties the group, and that alone has to
    // disable the button again.
    tactical->removeObject(own);
    EXPECT_TRUE(isWindowDisabled("Tactical/Groups/btn2"));
}

TEST_F(TacticalWindowsTest, TheHoverTextShowsTheObjectUnderTheCursorBesideIt)
{
    Ship* own = ship("Wasp", "player", {0, 0, 0});
    tactical->enter(nullptr, false);
    const Ogre::Vector2 at = screenOf(own->getPosition());
    pointAt(at);
    tactical->update(0.02f); // the refresh runs in the first frame that finds its countdown below zero
    tactical->update(0.02f);
    tactical->update(0.02f);
    CEGUI::Window* hover = getWindow("Tactical/txtMouseOver");
    ASSERT_TRUE(hover->isVisible());
    // Searched for and not compared whole, so the text may hold more than the name.
    EXPECT_NE(std::string(hover->getText().c_str()).find("Wasp"), std::string::npos);
    // Both values are fractions of the width, so the text starts two hundredths to the right of
    // the cursor: for a ship at 0.50 it would stand at 0.52.
    EXPECT_FLOAT_EQ(hover->getXPosition().d_scale, at.x + 0.02f);

    pointAt({0.9f, 0.95f}); // empty space at the corner
    // Two frames again, because the first may do no more than run the countdown below zero and
    // leave the refresh to the second.
    tactical->update(0.05f);
    tactical->update(0.05f);
    EXPECT_FALSE(hover->isVisible());
}

// The research screen writes the hover text into its own window, as every management screen does, not into
// the window of the screen open before it.
TEST_F(TacticalWindowsTest, TheResearchScreenShowsTheHoverTextInItsOwnWindow)
{
    // The research notes what it adds in the player's unlock file: a folder of its own keeps the shipped one.
    TempFolder folder;
    // Declared after the folder and before the research. Destructors run in reverse order, so the
    // temporary folder outlives everything that uses it.
    ScopedBaseFolder base{folder.path()};
    UnlockManager unlocks;
    PlayerResearch research(*host, hashString("player"), {library(), unlocks, 0});
    research.addResearch({library().research.front().get()});
    tactical->setResearchManager(&research);
    Ship* own = ship("Wasp", "player", {0, 0, 0});
    tactical->enter(nullptr, false);
    tactical->openResearchScreen();
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Research);
    pointAt(screenOf(own->getPosition()));
    tactical->update(0.02f);
    tactical->update(0.02f);
    tactical->update(0.02f);
    CEGUI::Window* hover = getWindow("Research/txtMouseOver");
    ASSERT_TRUE(hover->isVisible());
    EXPECT_NE(std::string(hover->getText().c_str()).find("Wasp"), std::string::npos);
    // The research is a local of this test and is destroyed before the fixture's map, so the
    // pointer handed over above is taken back first.
    tactical->setResearchManager(nullptr);
}

TEST_F(TacticalWindowsTest, OnlyWindowsThatTakeClicksCountAsTheMouseBeingOverTheGui)
{
    struct Case
    {
        const char* type;
        const char* name;
        const char* guiClick; // null: no "GuiClick" user string
        bool takes;
    };
    // The table pins down three rules. The two container types take clicks without any mark. A
    // button needs the user string with the value "true"; "false" and no string at all both mean
    // no. A marked DefaultWindow, and marked windows with the names Tactical or Build, still let
    // the mouse through to the map.
    const std::vector<Case> cases = {
        {"DefaultWindow", "plain", "true", false},        {"VerticalLayoutContainer", "column", nullptr, true},
        {"ScrolledContainer", "scrolled", nullptr, true}, {"zlGUI/Button", "marked", "true", true},
        {"zlGUI/Button", "markedFalse", "false", false},  {"zlGUI/Button", "unmarked", nullptr, false},
        {"zlGUI/Button", "Tactical", "true", false},      {"zlGUI/Button", "Build", "true", false},
    };
    CEGUI::WindowManager& manager = CEGUI::WindowManager::getSingleton();
    for (const Case& c : cases) {
        CEGUI::Window* window = manager.createWindow(c.type, c.name);
        // With null the string is not set at all, which keeps a missing mark apart from one that
        // says "false".
        if (c.guiClick)
            window->setUserString("GuiClick", c.guiClick);
        EXPECT_EQ(TacticalWindows::takesClicks(window), c.takes) << c.type << " " << c.name;
        // The window was never attached to a parent that would destroy it, so each round gives it
        // back itself.
        manager.destroyWindow(window);
    }
    EXPECT_FALSE(TacticalWindows::takesClicks(nullptr));
}

TEST_F(TacticalWindowsTest, NothingIsHoveredWhileTheMouseIsOverAButtonOfTheSheet)
{
    // Gives the GUI a surface of known size, so the layout's relative positions turn into pixel
    // rectangles and the cursor can be put on a real button.
    const WindowSizedSurface screen(CEGUI::Sizef(1280.0f, 720.0f));
    Ship* own = ship("Wasp", "player", {0, 0, 0});
    tactical->enter(nullptr, false);
    // Two pointers are in play. This one belongs to the map and is given in fractions of the
    // window; injectMousePosition moves CEGUI's cursor, in pixels. The map's pointer stays on the
    // ship throughout, so the different results below come from CEGUI's cursor alone.
    pointAt(screenOf(own->getPosition()));
    const CEGUI::Rectf button = getWindow("Tactical/btnFormation")->getUnclippedOuterRect().get();
    guiContext().injectMousePosition(button.getPosition().d_x + button.getWidth() / 2,
                                     button.getPosition().d_y + button.getHeight() / 2);
    EXPECT_FALSE(tactical->updateHover()) << "the Formations button takes the click";
    EXPECT_EQ(tactical->getHovered(), nullptr);

    const CEGUI::Sizef surface = guiContext().getSurfaceSize();
    guiContext().injectMousePosition(surface.d_width / 2, surface.d_height / 2);
    // The return value tells whether the map has the mouse. The ship is found now although the
    // map's pointer has not moved since the first check.
    EXPECT_TRUE(tactical->updateHover()) << "the sheet itself lets the map have the mouse";
    EXPECT_EQ(tactical->getHovered(), proxyOf(own));
}

// While the right button turns the camera the cursor is hidden and waits in the middle of the window, so a long
// drag never carries it to an edge (where the map would scroll away); the release shows it again.
TEST_F(TacticalWindowsTest, TheCursorHidesInTheMiddleWhileTheCameraTurns)
{
    const WindowSizedSurface screen(CEGUI::Sizef(1280.0f, 720.0f));
    tactical->enter(nullptr, false);
    CEGUI::MouseCursor& cursor = guiContext().getMouseCursor();
    // Well away from the middle, so the position checked later cannot simply be the one the cursor
    // started from.
    guiContext().injectMousePosition(1000.0f, 300.0f);
    tactical->mousePressed(OIS::MB_Right);
    EXPECT_FALSE(cursor.isVisible());
    tactical->update(0.2f); // past the grace of a right click
    // The event reports the spot where the cursor was put, as fractions: 1000 / 1280 = 0.78125
    // across and 300 / 720, about 0.417, down. It adds a relative movement of 40.
    PointerMotion drag;
    drag.x = 1000.0f / 1280.0f;
    drag.y = 300.0f / 720.0f;
    drag.relativeX = 40.0f;
    tactical->mouseMoved(drag);
    // Half of 1280 by 720. The event still reports the old spot at 1000, 300, so the cursor has to
    // be put in the middle and not where the event says.
    EXPECT_EQ(cursor.getPosition(), CEGUI::Vector2f(640.0f, 360.0f));
    EXPECT_FALSE(cursor.isVisible());
    tactical->mouseReleased(OIS::MB_Right);
    EXPECT_TRUE(cursor.isVisible());
}

TEST_F(TacticalWindowsTest, PressesOverAButtonStayWithThePanel)
{
    const WindowSizedSurface screen(CEGUI::Sizef(1280.0f, 720.0f));
    Ship* own = ship("Wasp", "player", {0, 0, 0});
    tactical->enter(nullptr, false);
    tactical->selection().select(proxyOf(own), false);
    const CEGUI::Rectf button = getWindow("Tactical/btnFormation")->getUnclippedOuterRect().get();
    guiContext().injectMousePosition(button.getPosition().d_x + button.getWidth() / 2,
                                     button.getPosition().d_y + button.getHeight() / 2);
    // If the press reached the map here, it would start a rectangle and could cost the ship its
    // selection. The mode and the master are both checked for that reason.
    pointAt({0.9f, 0.95f}); // empty map under the button

    tactical->executeCommand(TacticalCommand::MouseSelect);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui) << "no selection rectangle starts under a panel";
    EXPECT_EQ(tactical->selection().master(), proxyOf(own));
    tactical->executeCommand(TacticalCommand::MouseOrbit);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui) << "the camera does not take a press on a panel";

    const CEGUI::Sizef surface = guiContext().getSurfaceSize();
    guiContext().injectMousePosition(surface.d_width / 2, surface.d_height / 2);
    // The same command as before, with nothing changed but CEGUI's cursor. It shows that the
    // earlier press was held back by the button and not by the state of the map.
    tactical->executeCommand(TacticalCommand::MouseSelect);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Selecting) << "the sheet itself lets the map have it";
}

TEST_F(TacticalWindowsTest, ToggleHudHidesAndShowsTheMainSheetOnTheMainScreenOnly)
{
    tactical->enter(nullptr, false);
    CEGUI::Window* sheet = getWindow("Tactical");
    ASSERT_TRUE(sheet->isVisible());
    tactical->executeCommand(TacticalCommand::ToggleHud);
    EXPECT_FALSE(sheet->isVisible());
    tactical->executeCommand(TacticalCommand::ToggleHud);
    EXPECT_TRUE(sheet->isVisible());

    click("Tactical/btnFormation");
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Formations);
    tactical->executeCommand(TacticalCommand::ToggleHud);
    // isVisible reads the sheet's own flag, so it can be true while another screen is open. A
    // toggle that worked on every screen would have cleared it unseen, and the main screen would
    // come back empty.
    EXPECT_TRUE(sheet->isVisible()) << "only the main screen hides its interface";
}

TEST_F(TacticalWindowsTest, TheFormationManagerFormsTheSelectedShipsUpAndListsTheFormation)
{
    Ship* first = ship("First", "player", {0, 0, 0});
    Ship* second = ship("Second", "player", {300, 0, 0});
    click("Tactical/btnFormation");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Formations);
    EXPECT_EQ(host->lastCue(), "tacticalMenuEnter00");
    EXPECT_FALSE(getWindow("FormationManager/Formations")->isVisible()); // nothing commanded
    EXPECT_FALSE(getWindow("FormationManager/shipsFrame")->isVisible());

    tactical->selection().applyBoxSelection({proxyOf(first), proxyOf(second)}, true, TacticalModifier::None);
    // No frame is run, so the panels are brought up to date by this call. Two commanded ships are
    // enough to show the shapes, but a new leader has to be one single ship and its button stays
    // disabled.
    tactical->refreshFormationManager();
    EXPECT_TRUE(getWindow("FormationManager/Formations")->isVisible());
    EXPECT_TRUE(isWindowDisabled("FormationManager/Formations/btnNewLeader")); // two ships

    click("FormationManager/Formations/btnWedgeFormation");
    EXPECT_EQ(host->lastCue(), "confirm02");
    // hasFormation is true for the ship that leads, here the first of the two selected. A ship
    // that does not lead answers false, as the test of the new leader shows.
    ASSERT_TRUE(first->formations().hasFormation());
    EXPECT_EQ(first->formations().getFormationType(), FormationType::Wedge);
    tactical->formationListAdd(first); // as the world's formation registry reports it
    EXPECT_TRUE(getWindow("FormationManager/shipsFrame")->isVisible());
    EXPECT_EQ(texts("FormationManager/shipsFrame/lstShips"), std::vector<std::string>{"First - Wedge"});

    tactical->refreshFormationManager();
    // The shape the formation already has is disabled and the others stay open, the same way the
    // asset list marks its current filter.
    EXPECT_TRUE(isWindowDisabled("FormationManager/Formations/btnWedgeFormation"));
    EXPECT_FALSE(isWindowDisabled("FormationManager/Formations/btnLineFormation"));
    EXPECT_TRUE(isWindowDisabled("FormationManager/Formations/btnLeave"));

    click("FormationManager/Formations/btnLineFormation");
    EXPECT_EQ(first->formations().getFormationType(), FormationType::Line);
    // The line in the list carries the name of the shape, so a change of shape has to be reported
    // before the text is rewritten from Wedge to Line.
    tactical->formationListUpdate(first);
    EXPECT_EQ(texts("FormationManager/shipsFrame/lstShips"), std::vector<std::string>{"First - Line"});

    // The helper carries hover events as well: entering a button shows the tooltip frame with that
    // button's text, and leaving hides it again.
    click("FormationManager/Formations/btnFormUp", CEGUI::Window::EventMouseEntersArea);
    EXPECT_TRUE(getWindow("FormationManager/Formations/tooltipFrame")->isVisible());
    EXPECT_EQ(getWindowText("FormationManager/Formations/tooltipFrame/txtTooltipText"), "Form Up");
    click("FormationManager/Formations/btnFormUp", CEGUI::Window::EventMouseLeavesArea);
    EXPECT_FALSE(getWindow("FormationManager/Formations/tooltipFrame")->isVisible());

    tactical->selection().clearSelection();
    // No click follows, since the change of the item's state is enough to select the leader on the
    // map. The selection was cleared before, so the master cannot be left over from the earlier
    // steps.
    selectItem("FormationManager/shipsFrame/lstShips", 0);
    EXPECT_EQ(tactical->selection().master(), proxyOf(first));
    click("FormationManager/shipsFrame/lstShips", CEGUI::Window::EventMouseDoubleClick);
    // The double click only sends the camera off; it becomes a child of the ship's node when it
    // arrives.
    cameraArrives(proxyOf(first)->getNode());
    EXPECT_EQ(tactical->currentCamera().parentNode(), proxyOf(first)->getNode()) << "a double click follows the leader";

    click("FormationManager/btnReturn");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->lastCue(), "tacticalReturn00");
}

TEST_F(TacticalWindowsTest, NewLeaderHandsAFormationsLeadToTheOneSelectedMember)
{
    Ship* lead = ship("Lead", "player", {0, 0, 0});
    Ship* member = ship("Member", "player", {300, 0, 0});
    tactical->selection().applyBoxSelection({proxyOf(lead), proxyOf(member)}, true, TacticalModifier::None);
    // The formation screen is never opened in this test. The button works on the current
    // selection, whichever screen is shown.
    click("FormationManager/Formations/btnWedgeFormation");
    Formation* formation = lead->formations().getFormation();
    // Fatal, because the pointer is used without a further check down to the end of the test.
    ASSERT_TRUE(formation);
    // Both ships refer to the same formation object, the leader through getFormation and the other
    // through getMemberFormation. The object stays while the lead changes hands, so the pointer
    // taken above remains good.
    ASSERT_EQ(member->formations().getMemberFormation(), formation);

    // The button is refused twice, for different reasons: first too many ships are commanded, then
    // the one commanded ship is the leader already. The handler has to check this itself, as the
    // fired event does not depend on the button's state.
    click("FormationManager/Formations/btnNewLeader");
    EXPECT_EQ(host->lastCue(), "deny01") << "two commanded ships";
    EXPECT_EQ(formation->getLeadShip(), lead);
    tactical->selection().clearSelection();
    tactical->selection().select(proxyOf(lead), false);
    click("FormationManager/Formations/btnNewLeader");
    EXPECT_EQ(host->lastCue(), "deny01") << "the leader already leads";

    tactical->selection().select(proxyOf(member), false);
    tactical->refreshFormationManager();
    EXPECT_FALSE(isWindowDisabled("FormationManager/Formations/btnNewLeader"));
    click("FormationManager/Formations/btnNewLeader");
    EXPECT_EQ(host->lastCue(), "confirm02");
    EXPECT_EQ(formation->getLeadShip(), member);
    EXPECT_TRUE(member->formations().hasFormation());
    // The lead is moved and not copied: of the two ships exactly one answers hasFormation at any
    // of these checks.
    EXPECT_FALSE(lead->formations().hasFormation());
}

TEST_F(TacticalWindowsTest, ShapeButtonsWithNothingCommandedOnlyDeny)
{
    click("FormationManager/Formations/btnVFormation");
    EXPECT_EQ(host->lastCue(), "deny00");
    click("FormationManager/Formations/btnFormUp");
    // Form Up refuses with a cue other than that of the shape buttons, so this check cannot pass
    // on the cue left by the click before it.
    EXPECT_EQ(host->lastCue(), "deny01");
}

// Each order placement shows its own hints over an otherwise empty screen; escape brings the main sheet back.
TEST_F(TacticalWindowsTest, EachOrderPlacementShowsItsHintsUntilItEnds)
{
    tactical->enter(nullptr, false);
    Ship* own = ship("Own", "player", {0, 0, 0});
    tactical->selection().select(proxyOf(own), false);
    const struct
    {
        const char* name;
        // The three orders start through different calls, and a std::function lets them share one
        // table. The lambdas capture by reference, which holds because they run inside this test.
        std::function<void()> start;
        // A std::string on purpose of the comparison below: with it, == compares the text of the
        // two paths, where two plain char pointers would be compared by address.
        std::string shown;
    } cases[] = {
        {"move", [&] { tactical->moveCommand(true); }, "EmptyInfo/MoveCommand"},
        {"patrol", [&] { tactical->executeCommand(TacticalCommand::Patrol); }, "EmptyInfo/PatrolCircle"},
        {"turn", [&] { tactical->executeCommand(TacticalCommand::Turn); }, "EmptyInfo/TurnCircle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        EXPECT_EQ(guiContext().getRootWindow(), getWindow("EmptyInfo"));
        // All three hints are looked at in each round, so one left visible by the round before
        // would be caught.
        for (const char* part : {"EmptyInfo/MoveCommand", "EmptyInfo/PatrolCircle", "EmptyInfo/TurnCircle"})
            EXPECT_EQ(getWindow(part)->isVisible(), part == c.shown) << part;
        // True means that the placement used up the key. It also brings the main screen back, from
        // which the next case starts.
        EXPECT_TRUE(tactical->escapePressed());
        EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
        EXPECT_EQ(guiContext().getRootWindow(), getWindow("Tactical"));
    }
}

// The placements' live lines: the patrol circle's radius as it is dragged (350 to start with, never below 300),
// and the move's snap line while ctrl is not held.
TEST_F(TacticalWindowsTest, ThePlacementLinesFollowTheDragAndTheSnapKey)
{
    tactical->enter(nullptr, false);
    Ship* own = ship("Own", "player", {0, 0, 0});
    tactical->selection().select(proxyOf(own), false);
    // Three frames of 0.05 seconds, 0.15 in all, give the countdown time to run out and the texts
    // time to be rewritten before they are read.
    const auto refresh = [&] {
        for (int frame = 0; frame < 3; ++frame)
            tactical->update(1.0f / 20.0f);
    };
    tactical->executeCommand(TacticalCommand::Patrol);
    refresh();
    EXPECT_EQ(getWindow("EmptyInfo/PatrolCircle/txtRadius")->getText(), "Patrol radius: 350");
    PointerMotion shrink;
    shrink.x = shrink.y = 0.5f;
    // Moving left shrinks the circle. The move is long enough to take the radius from 350 down to
    // its limit, so the text stops at 300.
    shrink.relativeX = -200.0f;
    tactical->mouseMoved(shrink);
    refresh();
    EXPECT_EQ(getWindow("EmptyInfo/PatrolCircle/txtRadius")->getText(), "Patrol radius: 300");
    // Ends the patrol placement, so the move below starts from the main screen.
    tactical->escapePressed();

    tactical->moveCommand(true);
    refresh();
    // getText returns the text with its markup, so the colour tag is part of the comparison. CEGUI
    // reads the eight digits as alpha, red, green and blue, which makes FFFF0000 an opaque red.
    EXPECT_EQ(getWindow("EmptyInfo/MoveCommand/txtSnapMessage")->getText(),
              "Snap to object: [colour='FFFF0000']Disabled");
    tactical->escapePressed();
}

} // namespace
