/*
 * Checks what selecting an object on the map does to the selection panel, its buttons and the
 * ships behind them. Selecting shows the panel and enables the buttons that suit the object; the
 * click handlers then act on whatever is selected. The plain fixture uses a selection without
 * callbacks, and a derived one adds a second selection that records its cues and previews. Both
 * selections write to the same windows and map lists, so a test drives just one of them.
 */
#include <gtest/gtest.h>

#include "framework/GuiHelpers.h"
#include "overworld/MapShipFixture.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/screens/MapSelection.h"
#include "support/GuiTestSystem.h"

namespace {

using Ogre::Vector3;

class MapSelectionTest : public MapShipFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
    void SetUp() override
    {
        player = addPlayer(Vector3(0, 0, 0));
        // The GUI lives as long as the suite, so an earlier test may have left the panels open.
        // Hidden here, they can only be visible if the test itself has shown them.
        hideWindow("Overworld/Selection");
        hideWindow("Overworld/SelectionControl");
    }
    static bool shown(const char* path) { return getWindow(path)->isVisible(); }
    static bool enabled(const char* path) { return !isWindowDisabled(path); }

    PlayerOverworldObject* player = nullptr;
    // Built without a cue or preview callback, so these tests also show that the selection works
    // when both are null.
    MapSelection selection{map->lists(), map->factions(), nullptr, nullptr};
};

// A selection that records its cues and what its preview shows.
class HeardSelectionTest : public MapSelectionTest
{
protected:
    std::vector<InterfaceCue> cues;
    std::vector<const PhysicalObject_LibraryObject*> previews;
    // The callbacks write into the two lists through this, so the lists are declared first and
    // exist before the selection that uses them.
    MapSelection heard{map->lists(), map->factions(), [this](InterfaceCue cue) { cues.push_back(cue); },
                       [this](const PhysicalObject_LibraryObject* shown) { previews.push_back(shown); }};
};

TEST_F(HeardSelectionTest, SelectingPlaysTheSelectCueAndPreviewsTheModel)
{
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Vector3(0, 0, 90), 40);
    heard.selectByKind(*base);
    EXPECT_EQ(cues, std::vector<InterfaceCue>{InterfaceCue::Select});
    // Compares pointers: the preview must receive the library record itself, here the fighter that
    // the landmark is made from.
    EXPECT_EQ(previews, std::vector<const PhysicalObject_LibraryObject*>{fighter});

    // Kinds other than bases and ships play the cue once more.
    cues.clear();
    heard.selectByKind(*addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "Wreck", Vector3(0, 0, 200), 40));
    EXPECT_EQ(cues, (std::vector<InterfaceCue>{InterfaceCue::Select, InterfaceCue::Select}));
}

TEST_F(HeardSelectionTest, GoToOrdersThePlayersShipWithTheGoToCue)
{
    BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Vector3(0, 0, 90), 40);
    heard.selectByKind(*base);
    // Drops the select cue, so that the list holds what the go-to button caused.
    cues.clear();
    heard.onGoToClicked();
    EXPECT_EQ(cues, std::vector<InterfaceCue>{InterfaceCue::GoToPoint});
    EXPECT_EQ(player->getCurrentTarget(), base);
}

// While nothing is selected the hovered object takes the panel; a selection keeps it.
TEST_F(HeardSelectionTest, TheHoveredObjectIsPreviewedOnlyWithoutASelection)
{
    ShipOverworldObject* trader = addShip("Trader One", Vector3(50, 0, 0));
    heard.previewHovered(trader);
    EXPECT_TRUE(shown("Overworld/Selection"));
    EXPECT_EQ(getWindowText("Overworld/Selection/txtName"), "Trader One");
    EXPECT_EQ(previews, std::vector<const PhysicalObject_LibraryObject*>{fighter});
    // Hovering over nothing closes the panel again, as there is no selection to fall back on.
    heard.previewHovered(nullptr);
    EXPECT_FALSE(shown("Overworld/Selection"));

    // Differs from the trader in name and model, so a wrong preview would show in the panel's text
    // or in the recorded previews.
    ShipOverworldObject* other = addShip("Other", Vector3(90, 0, 0), "pirates", transport);
    heard.setSelected(*trader, false);
    previews.clear();
    heard.previewHovered(other);
    EXPECT_EQ(getWindowText("Overworld/Selection/txtName"), "Trader One");
    EXPECT_TRUE(previews.empty());
}

TEST_F(MapSelectionTest, AnotherShipShowsItsNameAndOnlyTheGoToButton)
{
    ShipOverworldObject* trader = addShip("Trader One", Vector3(50, 0, 0));
    selection.selectByKind(*trader);
    EXPECT_EQ(selection.getSelected(), trader);
    EXPECT_TRUE(shown("Overworld/Selection"));
    EXPECT_EQ(getWindowText("Overworld/Selection/txtName"), "Trader One");
    EXPECT_TRUE(shown("Overworld/SelectionControl"));
    EXPECT_TRUE(enabled("Overworld/SelectionControl/btnGoTo"));
    // The trader is not on the player's side, so the three fleet buttons stay disabled.
    EXPECT_FALSE(enabled("Overworld/SelectionControl/Ship/btnReJoin"));
    EXPECT_FALSE(enabled("Overworld/SelectionControl/Ship/btnSeperate"));
    EXPECT_FALSE(enabled("Overworld/SelectionControl/Ship/btnDisband"));
}

TEST_F(MapSelectionTest, SelectingThePlayersOwnShipDeselects)
{
    // Something else is selected first, so that there is a selection and an open panel to clear.
    selection.selectByKind(*addShip("Trader One", Vector3(50, 0, 0)));
    selection.selectByKind(*player);
    EXPECT_EQ(selection.getSelected(), nullptr);
    EXPECT_FALSE(shown("Overworld/Selection"));
    EXPECT_FALSE(shown("Overworld/SelectionControl"));
}

TEST_F(MapSelectionTest, APlayerSideShipOutsideTheFleetCanRejoinOrBeDisbanded)
{
    // On the player's side but never added to the fleet. It is already apart, so separating is
    // disabled while rejoining and disbanding are offered.
    ShipOverworldObject* wing = addShip("Wing", Vector3(10, 0, 0), "player");
    selection.selectByKind(*wing);
    EXPECT_TRUE(enabled("Overworld/SelectionControl/Ship/btnReJoin"));
    EXPECT_FALSE(enabled("Overworld/SelectionControl/Ship/btnSeperate"));
    EXPECT_TRUE(enabled("Overworld/SelectionControl/Ship/btnDisband"));
}

TEST_F(MapSelectionTest, DisbandingAShipThatIsNotInTheFleetDoesNotListItTwice)
{
    ShipOverworldObject* wing = addShip("Wing", Vector3(10, 0, 0), "player");
    selection.selectByKind(*wing);
    // Disbanding a fleet ship adds it to the map's list. This one is there already, so the length
    // must not change, and it also keeps its faction.
    const std::size_t ships = map->lists().ships.size();
    selection.onDisbandClicked();
    EXPECT_EQ(map->lists().ships.size(), ships);
    EXPECT_EQ(wing->getFaction(), faction("player"));
}

TEST_F(MapSelectionTest, ADisbandedFleetShipJoinsTheMapAsACivilian)
{
    // Created without addShip, so that the ship is in the fleet but not yet in the map's list; the
    // count of 1 below then comes from the disbanding.
    auto* wing = new ShipOverworldObject(
        MapObjectParams{*map, "Wing", "Wing", faction("player"), nullptr, Vector3(5, 0, 0)}, *fighter);
    player->addToFleet(wing);
    selection.setSelected(*wing, false);
    selection.onDisbandClicked();
    ASSERT_EQ(std::count(map->lists().ships.begin(), map->lists().ships.end(), wing), 1);
    EXPECT_EQ(wing->getFaction(), faction("civ"));
    EXPECT_EQ(selection.getSelected(), wing);
}

TEST_F(MapSelectionTest, ButtonsDoNothingWithoutASuitableSelection)
{
    ShipOverworldObject* trader = addShip("Trader One", Vector3(50, 0, 0));
    // With nothing selected the click has to return without using the null selection.
    selection.onGoToClicked();
    selection.selectByKind(*trader);
    // Called directly although the buttons would be disabled for this ship: the handlers have to
    // check the selection themselves.
    selection.onSeparateClicked();
    selection.onDisbandClicked();
    EXPECT_FALSE(trader->isSeparatedFromFleet());
    EXPECT_EQ(trader->getFaction(), faction("civ"));
}

TEST_F(MapSelectionTest, AnObjectLeavingTheMapIsNoLongerSelected)
{
    ShipOverworldObject* trader = addShip("Trader One", Vector3(50, 0, 0));
    selection.selectByKind(*trader);
    // The selection holds a pointer to the object, so it has to let go when the object leaves the
    // map, or it could later use a ship that no longer exists.
    selection.onMapObjectUnregistered(*trader);
    EXPECT_EQ(selection.getSelected(), nullptr);
}

} // namespace
