// The transport panel on the game's own layouts (the GUI without a window): shown for an own transport as the
// master selection, its choices written into the ship's two routes, CLEAR, the refusals, an end that leaves the
// world, and a route set from the panel that the transport then runs.
#include "TacticalFixture.h"

#include "ai/AINodeType.h"
#include "ai/TransportShipAIManager.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/WindowPath.h"
#include "stations/Station.h"
#include "support/GuiTestSystem.h"

#include <CEGUI/CEGUI.h>

namespace transportPanel {
namespace {

// Works the panel the way a player would, but through window paths: the helpers mark list rows and
// fire button clicks, and the tests read back the rows, the hauler's routes and the cues the host
// recorded. The fixture sets an own hauler between a transfer platform and a shipyard, and the row
// numbers used throughout follow from which of these ends a list admits. A selection needs some
// frames before the panel is checked, while the effects of a click or of a removed object are
// checked at once.
const std::string panel = "Tactical/Transport";

// The cast is unchecked, so the path has to name a listbox; any other window type would be
// undefined behaviour, not a failed test.
CEGUI::Listbox* listbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

void click(const std::string& path)
{
    // The event goes straight to the window, without mouse position or hit test, and its
    // subscribers run inside fireEvent, so results can be checked on the next line.
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
}

// The texts of a list's rows, or of its selected rows only.
std::vector<std::string> rows(const std::string& path, bool selectedOnly = false)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < listbox(path)->getItemCount(); ++i) {
        const CEGUI::ListboxItem* item = listbox(path)->getListboxItemFromIndex(i);
        if (!selectedOnly || item->isSelected())
            texts.push_back(item->getText().c_str());
    }
    return texts;
}

void pick(const std::string& list, std::initializer_list<std::size_t> indices)
{
    // Clearing first makes the given rows the whole selection. Otherwise rows from an earlier pick
    // would stay marked in a list that allows several; an empty index list just clears.
    listbox("Tactical/Transport/" + list)->clearAllSelections();
    for (std::size_t index : indices)
        listbox("Tactical/Transport/" + list)->setItemSelectState(index, true);
}

class TransportPanelTest : public TacticalFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    void SetUp() override
    {
        tactical->enter(nullptr, false);
        hauler = ship("hauler", "player", {0, 0, 0}, "hauler01");
        // The order of creation fixes the TO rows: Depot is 0, Yard is 1, and a further station
        // made by a test comes after them.
        depot = station("Depot", {1500, 0, 0}, "transferPlatform01");
        yard = station("Yard", {-1500, 0, 0});
    }
    // Runs before the base fixture's members are destroyed, so the tactical map goes while the
    // world it was showing still exists.
    ~TransportPanelTest() override { tactical.reset(); }

    Station* station(const std::string& name, const Ogre::Vector3& position,
                     const std::string& definition = "shipyardStation01", const std::string& faction = "player")
    {
        Station* made = world->getFactories().createStation(nullptr, name, name, true, hashString(definition),
                                                            Ogre::Quaternion::IDENTITY, position, hashString(faction));
        tactical->addObject(made);
        return made;
    }
    // Enough frames for at least one periodic refresh of the main screen.
    void refresh()
    {
        // Three steps of 1/20 s, 0.15 s of game time in all.
        for (int frame = 0; frame < 3; ++frame)
            tactical->update(1.0f / 20.0f);
    }
    void selectAndRefresh(PhysicalObject* object)
    {
        tactical->selection().select(proxyOf(object), false);
        refresh();
    }
    // Dereferences the manager unchecked, so the hauler's definition must be one that has a
    // transport manager.
    TransportShipAIManager& routes() const { return *hauler->getTransportAIManager(); }

    Ship* hauler = nullptr;
    Station* depot = nullptr;
    Station* yard = nullptr;
};

TEST_F(TransportPanelTest, AnOwnTransportShowsThePanelWithItsEndsAndTheCargoTypes)
{
    // The same definition as the depot, so its absence from both lists can only come from its
    // faction.
    station("Raider dock", {0, 0, 1500}, "transferPlatform01", "pirates");
    Ship* fighter = ship("fighter", "player", {0, 0, -1500});
    // Matches the hauler in all but faction, while the fighter matches it in faction but is no
    // transport: each fails one condition.
    Ship* stranger = ship("stranger", "pirates", {800, 0, 800}, "hauler01");
    EXPECT_FALSE(getWindow(panel)->isVisible());

    selectAndRefresh(hauler);
    ASSERT_TRUE(getWindow(panel)->isVisible());
    // Only the ship's own hold and a transfer platform hand cargo out; the ship is no place to deliver to.
    EXPECT_EQ(rows("Tactical/Transport/lstFrom"), (std::vector<std::string>{"Own cargo", "Depot"}));
    EXPECT_EQ(rows("Tactical/Transport/lstTo"), (std::vector<std::string>{"Depot", "Yard"}));
    const std::vector<std::string> cargo{"Energy", "Food", "Ore", "Crew", "Weapons", "Narcotics"};
    EXPECT_EQ(rows("Tactical/Transport/lstOutward"), cargo);
    EXPECT_EQ(rows("Tactical/Transport/lstReturn"), cargo);

    // The casts give the braced list one element type. The hauler was selected just before, so the
    // first pass proves that the panel closes again and the later ones that it stays closed.
    for (PhysicalObject* other : {static_cast<PhysicalObject*>(fighter), static_cast<PhysicalObject*>(stranger),
                                  static_cast<PhysicalObject*>(depot)}) {
        selectAndRefresh(other);
        EXPECT_FALSE(getWindow(panel)->isVisible()) << other->getName();
    }
}

TEST_F(TransportPanelTest, SetWritesBothRoutesAndReopeningShowsThem)
{
    // A transfer platform, because the return route needs an end that can hand out cargo. Being
    // made last, it is row 2 of both lists, after "Own cargo" and Depot in FROM and after Depot
    // and Yard in TO.
    Station* exchange = station("Exchange", {0, 0, 1500}, "transferPlatform01");
    selectAndRefresh(hauler);
    pick("lstFrom", {1});
    pick("lstTo", {2});
    // The row index is also the cargo number stored in the route: rows 2 and 4, Ore and Weapons,
    // come back as wantedCargo {2, 4}.
    pick("lstOutward", {2, 4});
    pick("lstReturn", {1});
    setCheckboxSelected("Tactical/Transport/chkRepeat", true);
    click("Tactical/Transport/btnSet");

    EXPECT_EQ(routes().getRouteA().supplier, depot);
    EXPECT_EQ(routes().getRouteA().consumer, exchange);
    EXPECT_EQ(routes().getRouteA().wantedCargo, (std::vector<int>{2, 4}));
    // Route B is route A with its ends swapped, carrying the cargo of the return list.
    EXPECT_EQ(routes().getRouteB().supplier, exchange);
    EXPECT_EQ(routes().getRouteB().consumer, depot);
    EXPECT_EQ(routes().getRouteB().wantedCargo, (std::vector<int>{1}));
    EXPECT_EQ(routes().getRouteA().repeat, 1);
    EXPECT_EQ(routes().getRouteB().repeat, 1);
    EXPECT_EQ(host->lastCue(), "confirm00");

    tactical->selection().clearSelection();
    refresh();
    // Wipes the marks while the hauler is not selected, so the rows found after reselecting must
    // have been read from the routes, not left over from the earlier pick.
    pick("lstOutward", {});
    selectAndRefresh(hauler);
    EXPECT_EQ(rows("Tactical/Transport/lstFrom", true), (std::vector<std::string>{"Depot"}));
    EXPECT_EQ(rows("Tactical/Transport/lstTo", true), (std::vector<std::string>{"Exchange"}));
    EXPECT_EQ(rows("Tactical/Transport/lstOutward", true), (std::vector<std::string>{"Ore", "Weapons"}));
    EXPECT_EQ(rows("Tactical/Transport/lstReturn", true), (std::vector<std::string>{"Food"}));
    EXPECT_TRUE(isCheckboxSelected("Tactical/Transport/chkRepeat"));

    click("Tactical/Transport/btnClear");
    for (const TransportRoute* route : {&routes().getRouteA(), &routes().getRouteB()}) {
        EXPECT_EQ(route->supplier, nullptr);
        EXPECT_EQ(route->consumer, nullptr);
        EXPECT_TRUE(route->wantedCargo.empty());
        EXPECT_EQ(route->repeat, 0);
    }
    EXPECT_TRUE(rows("Tactical/Transport/lstFrom", true).empty());
}

// The depot has nothing to load, so each run of the route ends soon; a repeating route keeps its ends and starts
// again.
TEST_F(TransportPanelTest, TheTransportRunsTheOutwardRouteSetFromThePanel)
{
    selectAndRefresh(hauler);
    pick("lstFrom", {1});
    pick("lstTo", {1});
    pick("lstOutward", {2});
    setCheckboxSelected("Tactical/Transport/chkRepeat", true);
    click("Tactical/Transport/btnSet");
    int framesRunning = 0;
    // Counts over many frames, because a single look could fall between two runs of the route.
    for (int frame = 0; frame < 180; ++frame) {
        settle();
        // Comparing addresses tells route A from route B, and the node type tells that the ship is
        // really carrying out the transport, not just holding the route.
        if (routes().getCurrentRoute() == &routes().getRouteA() &&
            routes().getActiveNodeType() == AINodeType::Transport)
            ++framesRunning;
    }
    EXPECT_GT(framesRunning, 0);
    EXPECT_EQ(routes().getRouteA().supplier, depot);
}

// Rows: FROM "Own cargo", "Depot" (a transfer platform); TO "Depot", "Yard" (a shipyard, which hands out nothing).
TEST_F(TransportPanelTest, SetIsRefusedWithoutTwoDifferentEndsOrWithAReturnThatCannotWork)
{
    selectAndRefresh(hauler);
    // The initializer_list members only refer to arrays that live as long as this aggregate.
    // Giving the struct a constructor that takes the lists would leave them dangling.
    const struct
    {
        const char* name;
        // An index means different ends in the two lists, since FROM starts with "Own cargo":
        // Depot is row 1 here but row 0 in TO, which is why "one end twice" is {1} with {0}.
        std::initializer_list<std::size_t> from;
        std::initializer_list<std::size_t> to;
        std::initializer_list<std::size_t> returnCargo;
    } cases[] = {
        {"no first end", {}, {1}, {}},
        {"no second end", {1}, {}, {}},
        {"one end twice", {1}, {0}, {}},
        {"return cargo from a shipyard", {1}, {1}, {2}},
        {"return cargo to the ship itself", {0}, {0}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pick("lstFrom", c.from);
        pick("lstTo", c.to);
        // Always a valid choice, so a refusal must come from the ends or the return cargo.
        pick("lstOutward", {2});
        pick("lstReturn", c.returnCargo);
        // Emptied after the picks, so the comparison below demands exactly one cue, and from this
        // click.
        host->cues.clear();
        click("Tactical/Transport/btnSet");
        EXPECT_EQ(host->cues, std::vector<std::string>{"deny00"});
        // No case ever sets a route, so these stay empty only if a refused SET writes nothing at
        // all, not even its valid outward half.
        EXPECT_EQ(routes().getRouteA().supplier, nullptr);
        EXPECT_EQ(routes().getRouteA().consumer, nullptr);
        EXPECT_TRUE(routes().getRouteA().wantedCargo.empty());
    }
}

TEST_F(TransportPanelTest, AnEndLeavingTheWorldLeavesTheListsAndTheTransportLeavingHidesThePanel)
{
    selectAndRefresh(hauler);
    pick("lstFrom", {0});
    pick("lstTo", {0});
    pick("lstOutward", {2});
    click("Tactical/Transport/btnSet");
    ASSERT_EQ(routes().getRouteA().consumer, depot);
    // No frame passes before the checks, so the removal itself has to update the lists.
    tactical->removeObject(depot);
    EXPECT_EQ(rows("Tactical/Transport/lstFrom"), (std::vector<std::string>{"Own cargo"}));
    EXPECT_EQ(rows("Tactical/Transport/lstTo"), (std::vector<std::string>{"Yard"}));
    // Yard has moved up to row 0, where Depot was marked; the mark must go with Depot and not pass
    // to its successor.
    EXPECT_EQ(rows("Tactical/Transport/lstTo", true), std::vector<std::string>{});
    EXPECT_EQ(rows("Tactical/Transport/lstFrom", true), (std::vector<std::string>{"Own cargo"}));

    tactical->removeObject(hauler);
    EXPECT_FALSE(getWindow(panel)->isVisible());
}

} // namespace
} // namespace transportPanel
