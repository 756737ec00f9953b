// The selection panel on the game's own layout, driven by the tactical controller's selection: a group of
// the player's ships shows its order and posture frames and its list, a foreign ship its values without
// the frames, the build placeholder its name alone after a ship was shown, and a click on a turret's
// preview selects every turret of its carrier, one on an own ship every own ship of its definition.
#include "TacticalFixture.h"

#include "data/Station_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "support/GuiTestSystem.h"
#include "support/ScopedDefinition.h"
#include "tactical/TurretTacticalObject.h"
#include "weapons/Turret.h"

#include <CEGUI/CEGUI.h>

namespace tacticalSelectionPanel {
namespace {

// Reads and clicks the panel's windows by their path below this prefix, while the controller's
// selection decides what they show. Each test changes the selection, runs frames until the
// periodic refresh has brought the panel up to date, and only then looks at the windows. In the
// other direction, a click changes the selection at once and can be checked without a refresh. The
// GUI system is started once for the suite, and the map is opened anew for each test.
const std::string panelPath = "Tactical/MasterSelection/";

bool visible(const std::string& window)
{
    return getWindow(panelPath + window)->isVisible();
}

// Fires the event straight at the window's handlers. No pointer is moved and no hit test is made,
// so the window itself does not react as it would to a real click; a list, for one, marks no row.
void click(const std::string& window)
{
    CEGUI::MouseEventArgs args(getWindow(panelPath + window));
    getWindow(panelPath + window)->fireEvent(CEGUI::Window::EventMouseClick, args);
}

// The cast is not checked, so lstShips has to be a Listbox in the layout. The texts are copied in
// the order of the list.
std::vector<std::string> listRows()
{
    auto* list = static_cast<CEGUI::Listbox*>(getWindow(panelPath + "lstShips"));
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        rows.push_back(list->getListboxItemFromIndex(i)->getText().c_str());
    return rows;
}

class TacticalSelectionPanelTest : public TacticalFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    void SetUp() override { tactical->enter(nullptr, false); }
    // The controller goes first, while the GUI and the base fixture's other members still exist.
    ~TacticalSelectionPanelTest() override { tactical.reset(); }

    // Enough frames for at least one periodic refresh of the main screen.
    void refresh()
    {
        // Three frames of 0.05 s make 0.15 s of map time.
        for (int frame = 0; frame < 3; ++frame)
            tactical->update(1.0f / 20.0f);
    }

    TacticalSelection& selection() { return tactical->selection(); }
};

TEST_F(TacticalSelectionPanelTest, AGroupOfOwnShipsShowsItsOrderFramesAndListAForeignShipNoFrames)
{
    Ship* one = ship("one", "player", {0, 0, 0});
    Ship* two = ship("two", "player", {400, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {-400, 0, 0});

    // The box runs from x = -100 to x = 500, so it takes in the ships at 0 and 400 and leaves out
    // the foreign one at -400.
    drag({-100, 0, -100}, {500, 0, 100});
    ASSERT_EQ(selection().ships().size(), 2u);
    refresh();
    EXPECT_TRUE(getWindow("Tactical/MasterSelection")->isVisible());
    EXPECT_EQ(getWindowText(panelPath + "txtName"), "Ships: 2");
    EXPECT_TRUE(visible("shipFrame")) << "the group's order buttons";
    EXPECT_TRUE(visible("shipFrameRight")) << "the group's posture boxes";
    EXPECT_EQ(listRows(), (std::vector<std::string>{proxyOf(one)->getName(), proxyOf(two)->getName()}));
    EXPECT_FALSE(visible("txtSpeed")) << "a group has no one speed";
    EXPECT_FALSE(isWindowDisabled(panelPath + "btnSelfDestruct"));

    // A click on a row of the list makes its ship the selection.
    static_cast<CEGUI::Listbox*>(getWindow(panelPath + "lstShips"))->setItemSelectState(std::size_t(1), true);
    // The event names no row, so the row had to be marked before it. Rows count from 0, which
    // makes row 1 the second ship.
    click("lstShips");
    EXPECT_EQ(selection().master(), proxyOf(two));
    refresh();
    EXPECT_TRUE(visible("shipFrame")) << "an own ship takes orders";
    EXPECT_TRUE(visible("txtSpeed"));
    EXPECT_FALSE(visible("lstShips"));

    selection().select(proxyOf(hostile), false);
    refresh();
    EXPECT_EQ(getWindowText(panelPath + "txtName"), proxyOf(hostile)->getName());
    EXPECT_FALSE(visible("shipFrame")) << "a foreign ship takes no orders";
    EXPECT_FALSE(visible("shipFrameRight"));
    EXPECT_TRUE(visible("txtSpeed"));
    EXPECT_TRUE(visible("txtDistance"));
    EXPECT_FALSE(isWindowDisabled(panelPath + "prgsStatus"));
}

TEST_F(TacticalSelectionPanelTest, TheTargetsHealthShowsUnderItsPreview)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {0, 0, -600});
    const std::string bar = panelPath + "SelectionsTarget/prgsStatus";
    selection().select(proxyOf(own), false);
    refresh();
    // The bar has to be hidden first, so that its showing later is due to the target.
    EXPECT_FALSE(visible("SelectionsTarget/prgsStatus")) << "no target yet";

    // A quarter is neither empty nor full, so a bar left at either end would be noticed.
    hostile->setHealthFraction(0.25f);
    own->orderAttackTarget(hostile, false);
    // The attack order gives the ship its target only once the AI has taken it up.
    settle();
    ASSERT_EQ(own->getTarget(), hostile);
    refresh();
    EXPECT_TRUE(visible("SelectionsTarget/prgsStatus"));
    // Compared with the health read at the same moment rather than with 0.25, so a change since it
    // was set does no harm.
    EXPECT_FLOAT_EQ(static_cast<CEGUI::ProgressBar*>(getWindow(bar))->getProgress(), hostile->getHealthFraction());
}

TEST_F(TacticalSelectionPanelTest, ThePlaceholderShowsItsNameWithoutTheValuesOfTheShipShownBefore)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    selection().select(proxyOf(own), false);
    refresh();
    // The windows checked below belong to a ship's view. Only if they were shown before does their
    // absence prove that the refresh hid them.
    ASSERT_TRUE(visible("txtSpeed"));

    // The placeholder goes the way of real placing: set up, carried, set down. The release leaves
    // it selected without a call to select().
    tactical->placeholder().setUp(*library().getStation(hashString("defenseStation01")), *own);
    tactical->enterPlacementMode();
    tactical->releasePlaceholder();
    ASSERT_EQ(selection().master(), &tactical->placeholder());
    refresh();
    EXPECT_EQ(getWindowText(panelPath + "txtName"), "Defense Platform");
    for (const char* window : {"imgSpeed", "txtSpeed", "imgDistance", "txtDistance", "txtSelectionStatus", "shipFrame",
                               "shipFrameRight", "lstShips"})
        EXPECT_FALSE(visible(window)) << window;
    EXPECT_TRUE(isWindowDisabled(panelPath + "prgsStatus")) << "a scaffold has no health yet";
    EXPECT_TRUE(isWindowDisabled(panelPath + "btnSelfDestruct"));
    // The two general buttons take on the placeholder's own choices.
    EXPECT_EQ(getWindowText(panelPath + "btnButton1"), "Build");
    EXPECT_EQ(getWindowText(panelPath + "btnButton2"), "Cancel");
}

TEST_F(TacticalSelectionPanelTest, APreviewClickOnATurretSelectsEveryTurretOfItsCarrierAndAnotherTheFirst)
{
    // Two frigates, each with its first turret always on the map, so the list holds turrets of both.
    Ship* own = addShip("bastion01", "own", "player", {0, 0, 0});
    Ship* wing = addShip("bastion01", "wing", "player", {800, 0, 0});
    // Both frigates share one definition, and with it the definition of this turret, so the change
    // reaches the wing's turret as well.
    ScopedDefinition<Turret_LibraryObject> alwaysShown(
        const_cast<Turret_LibraryObject*>(own->weapons().getArmedTurrets().front()->getDefinition()));
    alwaysShown->bAlwaysShowInTactical = true;
    // The ships join the map only now, after the turret definition was changed. The wing goes
    // first, so taking whatever turret was added first would give the wrong carrier's.
    tactical->addObject(wing);
    tactical->addObject(own);
    selection().select(proxyOf(own), false);
    refresh();

    TacticalSelection::Proxies ofOwn;
    bool othersListed = false;
    // Gathered while the own ship is selected and after a refresh, because the turrets on the map
    // depend on the selection. The list owns them, so these plain pointers last only as long as it
    // keeps the turrets.
    for (const auto& turret : tactical->objects().turrets()) {
        if (&turret->getParent() == proxyOf(own))
            ofOwn.push_back(turret.get());
        else
            othersListed = true;
    }
    ASSERT_GE(ofOwn.size(), 2u);
    ASSERT_TRUE(othersListed) << "the wing's turret is on the map too";

    // The last turret is chosen so that the first one, expected at the end, cannot be a leftover
    // of this selection.
    selection().select(ofOwn.back(), false);
    refresh();
    EXPECT_EQ(getWindowText(panelPath + "txtName"), "");
    EXPECT_TRUE(visible("Turret/comRole"));
    EXPECT_TRUE(visible("Turret/chkPrimary")) << "a ship's turret";

    // Counted before the click, as the selection changes from one turret to a group and none of
    // them may drop off the map through that.
    const std::size_t onTheMap = tactical->objects().turrets().size();
    host->cues.clear();
    click("rttImage");
    // A group has no single selected object; its members are in turrets() instead.
    EXPECT_EQ(selection().master(), nullptr);
    EXPECT_EQ(selection().turrets(), ofOwn) << "the carrier's turrets in the map's order, the wing's left out";
    for (const TacticalObject* turret : ofOwn)
        EXPECT_TRUE(turret->isSelected());
    EXPECT_EQ(host->cues, std::vector<std::string>{"goToPoint00"});
    refresh();
    EXPECT_TRUE(getWindow("Tactical/MasterSelection")->isVisible());
    EXPECT_EQ(getWindowText(panelPath + "txtName"), "Turrets: " + std::to_string(ofOwn.size()));
    EXPECT_EQ(tactical->objects().turrets().size(), onTheMap) << "the selected turrets stay on the map";

    // With a group of turrets shown, the same window works the other way round: it goes back to a
    // single turret, the first of the group.
    click("rttImage");
    EXPECT_EQ(selection().master(), ofOwn.front());
    EXPECT_TRUE(selection().turrets().empty());
    EXPECT_EQ(host->lastCue(), "selectCommon00");
}

TEST_F(TacticalSelectionPanelTest, APreviewClickOnAnOwnShipSelectsEveryOwnShipOfItsDefinition)
{
    Ship* one = ship("one", "player", {0, 0, 0});
    Ship* two = ship("two", "player", {400, 0, 0});
    Ship* frigate = ship("frigate", "player", {-400, 0, 0}, "bastion01");
    ship("pirate", "pirates", {0, 0, -400});

    // The second ship is the one clicked, so finding the first one ahead of it proves that the
    // map's order counts and not the clicked ship.
    selection().select(proxyOf(two), false);
    host->cues.clear();
    click("rttImage");
    EXPECT_EQ(selection().master(), nullptr);
    EXPECT_EQ(selection().ships(), (TacticalSelection::Proxies{proxyOf(one), proxyOf(two)}))
        << "the map's order; neither the frigate nor the pirate's fighter";
    EXPECT_EQ(host->cues, std::vector<std::string>{"selectCommon00"});

    // The only one of its definition stays the single selection.
    selection().select(proxyOf(frigate), false);
    click("rttImage");
    // A match of one makes no group, so the frigate stays the master and ships() stays empty.
    EXPECT_EQ(selection().master(), proxyOf(frigate));
    EXPECT_TRUE(selection().ships().empty());
}

TEST_F(TacticalSelectionPanelTest, AStationsTurretShowsItsControlsButNotTheStationsSelfDestruct)
{
    // The mesh name is read from the station's definition, and the box has to exist under it
    // before the station is created.
    combat::boxMesh(library().getStation(hashString("defenseStation01"))->meshName, Ogre::Vector3(40, 20, 60));
    Station* post = world->getFactories().createStation(nullptr, "post", "Post", true, hashString("defenseStation01"),
                                                        Ogre::Quaternion::IDENTITY, {0, 0, 0}, hashString("player"));
    tactical->addObject(post);
    selection().select(proxyOf(post), false);
    refresh();
    // Enabled for the station itself, so the disabled button further down has to come from
    // selecting the turret.
    EXPECT_FALSE(isWindowDisabled(panelPath + "btnSelfDestruct")) << "an own station may blow itself up";
    // Taking front() of an empty list would be undefined, so the test stops here if the station
    // brought no turret.
    ASSERT_FALSE(tactical->objects().turrets().empty());

    selection().select(tactical->objects().turrets().front().get(), false);
    refresh();
    EXPECT_TRUE(isWindowDisabled(panelPath + "btnSelfDestruct")) << "the turret does not answer for its station";
    EXPECT_TRUE(isWindowDisabled(panelPath + "prgsStatus"));
    EXPECT_TRUE(visible("Turret/comRole"));
    EXPECT_FALSE(visible("Turret/chkPrimary")) << "only a ship's turrets have the primary box";
}

} // namespace
} // namespace tacticalSelectionPanel
