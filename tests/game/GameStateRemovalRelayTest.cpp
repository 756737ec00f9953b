// An object leaving the world reaches every party that holds it, in order; the ability bar goes with its ship
// once the tactical view has let go of it; the camera position the game state answers in each mode; and where
// the missions' markers go.
#include "flight/ShipController.h"
#include "game/GameAbilityBar.h"
#include "game/SectorFixture.h"
#include "ships/Ship.h"
#include "stations/Station.h"

namespace {

using RemovalRelay = SectorFixture;

EventLog relayed(const EventLog& events)
{
    EventLog out;
    for (const std::string& line : events)
        if (line.rfind("missions: ", 0) == 0 || line.rfind("cutscenes: removed", 0) == 0 ||
            line.rfind("ship switch: onObjectRemoved", 0) == 0 || line.rfind("tactical: ability bar", 0) == 0 ||
            line.rfind("tactical: removeObject", 0) == 0)
            out.push_back(line);
    return out;
}

TEST_F(RemovalRelay, ARemovalReachesTheMissionsTheCutsceneAndTheViewsInOrder)
{
    enterSpaceAsPlayer();
    game.createMissionManager("Data/MainGame/Missions", "missions.xml", false);
    game.playCutscenes({"opening"});
    Ship* pirate = pirateShip("raider", {0, 0, -500});
    events.clear();
    world().removeObject(pirate, false, false);
    EXPECT_EQ(relayed(events),
              (EventLog{"missions: destroyed raider", "missions: removed raider", "cutscenes: removed raider",
                        "tactical: removeObject raider", "ship switch: onObjectRemoved"}));
    ASSERT_NE(game.getAbilities(), nullptr) << "a ship the bar does not hold leaves the bar alone";
    game.exit();
}

// Folded back by the map: the same holders let go in the same order, and nobody hears of a loss.
TEST_F(RemovalRelay, AnObjectTakenOffItsListReachesEveryHolderInOrder)
{
    enterSpaceAsPlayer();
    game.createMissionManager("Data/MainGame/Missions", "missions.xml", false);
    game.playCutscenes({"opening"});
    Station* depot = playerStation("depot", {0, 0, -500});
    events.clear();
    world().removeStation(depot);
    EXPECT_EQ(relayed(events), (EventLog{"missions: left sector depot", "cutscenes: removed depot",
                                         "tactical: removeObject depot", "ship switch: onObjectRemoved"}));
    game.exit();
}

// The ship the bar commands is the player's: losing it loses the game even while another ship is flown, unless
// the removal is quiet.
class BarShipLoss : public RemovalRelay, public ::testing::WithParamInterface<bool>
{};

TEST_P(BarShipLoss, LosingTheBarsShipLosesTheGameUnlessQuiet)
{
    const bool quiet = GetParam();
    enterSpaceAsPlayer();
    Ship* flown = playerShip("flown", true);
    Ship* command = playerShip("command", false);
    game.getShipController()->setControlledShip(flown, false);
    game.getAbilities()->bar().setShip(command);
    world().removeObject(command, false, quiet);
    EXPECT_EQ(game.getAbilities(), nullptr);
    EXPECT_EQ(game.isGameOver(), !quiet);
    game.exit();
}

INSTANTIATE_TEST_SUITE_P(LoudAndQuiet, BarShipLoss, ::testing::Bool());

TEST_F(RemovalRelay, TheBarGoesWithItsShipAfterTheTacticalViewLetGoOfIt)
{
    enterSpaceAsPlayer();
    Ship* own = playerShip("own", true);
    ASSERT_NE(game.getAbilities(), nullptr);
    game.getAbilities()->bar().setShip(own);
    events.clear();
    world().removeObject(own, false, false);
    EXPECT_EQ(game.getAbilities(), nullptr);
    EXPECT_TRUE(logged("tactical: ability bar cleared"));
    game.exit();
}

TEST_F(RemovalRelay, TheCameraPositionFollowsTheMode)
{
    enterSpaceAsPlayer();
    Ship* own = playerShip("own", true, {100, 0, 0});
    ShipController* controller = game.getShipController();
    ASSERT_NE(controller, nullptr);
    controller->setControlledShip(own, false);
    game.setGameMode(GameMode::Ship);
    EXPECT_EQ(game.getCameraPosition(), controller->getCameraPosition());
    game.setGameMode(GameMode::Cutscene);
    EXPECT_EQ(game.getCameraPosition(), Ogre::Vector3(7, 8, 9)) << "the cutscene camera";
    game.setGameMode(GameMode::InGameMenu);
    EXPECT_EQ(game.getCameraPosition(), Ogre::Vector3(100, 0, 0)) << "the flown ship, not the camera";
    game.exit();
}

TEST_F(RemovalRelay, MissionMarkersGoToTheTacticalMapAndNoneToTheFlightView)
{
    enterSpaceAsPlayer();
    MissionHost& host = game;
    events.clear();
    const MissionHost::MarkerHandle handle = host.addTacticalMarker({5, 0, 0});
    EXPECT_NE(handle, MissionHost::noMarker);
    host.removeTacticalMarker(handle);
    EXPECT_EQ(host.placePointMarker({5, 0, 0}), MissionHost::noMarker);
    EXPECT_EQ(events, (EventLog{"tactical: addMarker " + std::to_string(handle) + " at 5",
                                "tactical: removeMarker " + std::to_string(handle)}));
    game.exit();
}

} // namespace
