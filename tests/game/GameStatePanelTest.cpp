// The game state's unified panel on a running GUI (NullRenderer): made when space is built, given the tactical
// controller, stepped in space with the scaled frame time, told of removed objects and emptied when the space
// objects go; and the watched slots of asteroid bases and ships in a real sector.
#include <CEGUI/widgets/ProgressBar.h>

#include <algorithm>
#include <iterator>

#include "data/Mission_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "game/SectorFixture.h"
#include "game/UnifiedInGameGUI.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "support/GuiTestSystem.h"

namespace {

class GameStatePanel : public SectorFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    GameStatePanel() { modes.makesPanel = true; }

    AsteroidBase* base(const std::string& name, const Faction& faction, int energy)
    {
        AsteroidBase* made =
            world().getFactories().createAsteroidBase(name, name, hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                      Ogre::Vector3(9000, 0, 0), true, faction.getIdentifierHash());
        Base& stocks = made->getBase();
        stocks.addResources(energy - stocks.getResource(Base::Energy), 150 - stocks.getResource(Base::Food),
                            100 - stocks.getResource(Base::Ore), 0);
        return made;
    }
    // The list is refreshed every 0.2 s of scaled time.
    void refreshList() { game.getPanel()->update(UnifiedInGameGUI::watchPeriod); }
};

TEST_F(GameStatePanel, LaunchingMakesThePanelWithTheTacticalControllerOnce)
{
    enterSpaceAsPlayer();
    const auto made =
        std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("panel made", 0) == 0; });
    EXPECT_EQ(made, 1);
    const auto tacticalSet = std::find(events.begin(), events.end(), "ship switch: tactical set");
    ASSERT_NE(tacticalSet, events.end());
    EXPECT_EQ(*(tacticalSet + 1), "panel made with tactical");
    ASSERT_NE(game.getPanel(), nullptr);
    game.exit();
}

TEST_F(GameStatePanel, WatchedObjectsFollowRemovalAndTheDeletionOfSpace)
{
    enterSpaceAsPlayer();
    Ship* escort = playerShip("escort", false);
    game.refreshWatchedObject(escort);
    game.refreshWatchedObject(escort);
    UnifiedInGameGUI& panel = *game.getPanel();
    EXPECT_EQ(panel.getWatched(1), escort);
    EXPECT_EQ(panel.getWatched(2), escort);
    EXPECT_EQ(getWindowText("Tactical/Watched/Watched2/txtName"), "escort");
    game.onObjectRemoved(escort, true);
    EXPECT_EQ(panel.getWatched(1), nullptr);
    EXPECT_EQ(panel.getWatched(2), nullptr);

    game.refreshWatchedObject(playerShip("second", false));
    game.deleteSpaceObjects();
    EXPECT_EQ(panel.getWatched(1), nullptr);
    EXPECT_FALSE(getWindow("HUD/Watched/Watched1")->isVisible());
    game.exit();
}

// The map folding a station back takes it off the world's list without destroying it; the panel still lets go.
TEST_F(GameStatePanel, AWatchedStationFoldedBackLeavesItsSlot)
{
    enterSpaceAsPlayer();
    Station* depot = playerStation("depot", {500, 0, 0});
    game.refreshWatchedObject(depot);
    UnifiedInGameGUI& panel = *game.getPanel();
    ASSERT_EQ(panel.getWatched(1), depot);
    world().removeStation(depot);
    EXPECT_EQ(panel.getWatched(1), nullptr);
    refreshList();
    game.exit();
}

TEST_F(GameStatePanel, TheSpaceStepDrivesTheRunningLightAndTheCredits)
{
    enterSpaceAsPlayer();
    playerShip("own", true);
    const unsigned before = game.getPanel()->getDotIndex();
    game.update(60.0);
    game.update(60.0);
    EXPECT_NE(game.getPanel()->getDotIndex(), before);
    EXPECT_EQ(getWindowText("HUD/unifiedHealthAndTime/CmdFrame/txtCredits").rfind("Credits: ", 0), 0u);
    game.exit();
}

// The panel shows the world as the step left it, before research and the missions react to it: its quiet check
// of the way back to the map comes between the world's update and theirs.
TEST_F(GameStatePanel, ThePanelStepsAfterTheWorldAndBeforeResearchAndTheMissions)
{
    enterSpaceAsPlayer();
    playerShip("own", true);
    game.completeResearch();
    ASSERT_NE(modes.research, nullptr);
    const Mission_LibraryObject school;
    static_cast<MapHost&>(game).loadMissionFile(school);
    modes.map->logsReturnChecks = true;
    modes.research->logsUpdates = true;
    events.clear();
    game.update(16.0);
    EventLog steps;
    std::copy_if(events.begin(), events.end(), std::back_inserter(steps), [](const std::string& entry) {
        return entry == "map: getReturnStatusText" || entry == "research: update" || entry == "missions: update" ||
               entry == "map: updateInSpace";
    });
    EXPECT_EQ(steps,
              (EventLog{"map: getReturnStatusText", "research: update", "missions: update", "map: updateInSpace"}));
    game.exit();
}

float progress(const std::string& path)
{
    return static_cast<CEGUI::ProgressBar*>(getWindow(path))->getProgress();
}

// With the formation manager open the panel is written on its sheet, the watched list on the map's; the watch
// button takes the hovered object and the icon highlights it.
TEST_F(GameStatePanel, TacticalModeSplitsThePanelFromTheWatchedList)
{
    enterSpaceAsPlayer();
    Ship* watched = playerShip("watched", false);
    game.refreshWatchedObject(watched);
    setWindowText("FormationManager/unifiedHealthAndTime/OverworldFrame/txtOverworld", "");
    setProgressBar("Tactical/Watched/Watched1/prgsStatus", 0.0f);
    setProgressBar("HUD/Watched/Watched1/prgsStatus", 0.0f);
    game.setGameMode(GameMode::Tactical);
    modes.tactical->screenNumber = 7;
    refreshList();
    EXPECT_EQ(
        getWindowText("FormationManager/unifiedHealthAndTime/OverworldFrame/txtOverworld").rfind("OVERWORLD - ", 0),
        0u);
    EXPECT_FLOAT_EQ(progress("Tactical/Watched/Watched1/prgsStatus"), watched->getHealthFraction());
    EXPECT_FLOAT_EQ(progress("HUD/Watched/Watched1/prgsStatus"), 0.0f);

    modes.tactical->hovered = watched;
    game.getPanel()->toggleWatchSlot(3);
    EXPECT_EQ(game.getPanel()->getWatched(3), watched);
    events.clear();
    game.getPanel()->focusWatched(3);
    EXPECT_EQ(events, EventLog{"tactical: highlight watched"});
    game.exit();
}

// Below 100 a stock line is red; a base of another side shows only its crew.
TEST_F(GameStatePanel, AsteroidBaseSlotsShowCrewAndStocks)
{
    enterSpaceAsPlayer();
    AsteroidBase* own = base("own base", player, 99);
    AsteroidBase* theirs = base("their base", pirates, 50);
    game.refreshWatchedObject(own);
    game.refreshWatchedObject(theirs);
    refreshList();
    const std::string slot1 = "HUD/Watched/Watched1/";
    EXPECT_EQ(getWindowText(slot1 + "txt1"), "Crew: " + std::to_string(own->getBase().getCrew()));
    EXPECT_EQ(getWindowText(slot1 + "txt2"), "[colour='FFFF0000']Energy: 99");
    EXPECT_EQ(getWindowText(slot1 + "txt3"), "Food: 150");
    EXPECT_EQ(getWindowText(slot1 + "txt4"), "Ore: 100");
    EXPECT_FALSE(getWindow(slot1 + "prgsStatus")->isVisible());
    EXPECT_EQ(getWindow(slot1 + "image")->getProperty("Image"), "");
    const std::string slot2 = "HUD/Watched/Watched2/";
    EXPECT_EQ(getWindowText(slot2 + "txt1"), "Crew: " + std::to_string(theirs->getBase().getCrew()));
    EXPECT_EQ(getWindowText(slot2 + "txt2"), "");
    game.exit();
}

} // namespace
