// Journeys across space and the map: what a ship gains or does in space is what the map keeps, and the encounter
// follows the player from place to place while space shows.
#include "journeys/JourneyFixture.h"

#include <cmath>

#include "framework/Hash.h"
#include "framework/Random.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/ships/ShipCommandSlots.h"
#include "stations/MarketTerms.h"
#include "world/ObjectFactories.h"

namespace {

class SpaceAndMapJourneys : public Journeys
{
protected:
    // The map's player ship.
    PlayerOverworldObject* mapPlayer() const
    {
        auto* mode = dynamic_cast<OverworldMode*>(game->map());
        return mode ? mode->map().getPlayerShip() : nullptr;
    }
    ShipOverworldObject* mapShip(const std::string& name) const
    {
        auto* mode = dynamic_cast<OverworldMode*>(game->map());
        return mode ? mode->map().registry().findShipByName(name) : nullptr;
    }
    // The player's ship put at the spot in space and held there until the map has taken its place over (once a
    // second) and the condition holds; from then on it flies free.
    bool holdUntil(const Ogre::Vector3& spot, const std::function<bool()>& condition)
    {
        return game->stepUntil(
            [&] {
                if (condition())
                    return true;
                holdPlayerAt(spot);
                return false;
            },
            modeChangeSteps);
    }
    // The map's selection put on the object, as a click on it does, and its GO TO pressed; the ship's order is
    // what the log says the press gave.
    void orderOnto(MapOverworldObject& object)
    {
        auto& mode = dynamic_cast<OverworldMode&>(*game->map());
        mode.selection().selectByKind(object);
        ASSERT_TRUE(game->stepUntil([this] { return game->click("Overworld/SelectionControl/btnGoTo"); }, 20))
            << "no GO TO on " << object.getName();
        game->step(2);
    }
};

// ---- Back to a place in space ------------------------------------------------------------------------------------

// The player leaves Fort Halden's encounter far behind in space (the flight is not the journey's business: the ship
// is put out there) and the fort folds back to the map; flying back within its reach brings it into space again,
// around the player.
TEST_F(SpaceAndMapJourneys, FortHaldenLeftBehindInSpaceIsThereAgainWhenThePlayerFliesBack)
{
    ASSERT_TRUE(game->newGame(StartMap().playerAt(1200, 330).str()));
    intoSpace();
    ASSERT_NE(spaceObject("Fort Halden"), nullptr) << "the fort is not in space";
    ASSERT_TRUE(hopIsOver()) << "the hop into the encounter did not end";
    const MapOverworldObject* fort = mapPlayer()->getEncounterLink();
    ASSERT_NE(fort, nullptr);
    ASSERT_EQ(fort->getName(), "Fort Halden");

    ASSERT_TRUE(holdUntil({0, 0, 90000}, [this] { return spaceObject("Fort Halden") == nullptr; }))
        << "the fort did not fold back";
    EXPECT_EQ(mapPlayer()->getEncounterLink(), nullptr);
    const float away = mapPlayer()->getPosition().distance(fort->getPosition());
    ASSERT_GT(away, fort->getRadius() + MapUnits::nearRange);

    // Straight back the way it came: the map position comes within reach of the fort.
    const Ogre::Vector3 back(0, 0, -away * MapUnits::unitScale);
    ASSERT_TRUE(holdUntil(back, [this] { return spaceObject("Fort Halden") != nullptr; }))
        << "flying back built nothing; the map player is " << mapPlayer()->getPosition().distance(fort->getPosition())
        << " map units from the fort";
    EXPECT_EQ(mapPlayer()->getEncounterLink(), fort);
    const Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
    ASSERT_NE(player, nullptr);
    EXPECT_LT(spaceObject("Fort Halden")->getPosition().distance(player->getPosition()),
              (fort->getRadius() + MapUnits::nearRange) * MapUnits::unitScale)
        << "the fort stands where the player's map position puts it";
    backOnMap(clearOfThePlace());
    EXPECT_NE(mapPlayer(), nullptr);
}

// ---- Docking and cargo in space ----------------------------------------------------------------------------------

// The player's hauler beside Fort Halden, and a trader bound for the fort's bay on its run.
std::string tradeStartMap()
{
    return withHauler(
        StartMap()
            .playerAt(1200, 330)
            .add("<ship_Object>\n     <objectID attr1=\"hauler01\"/>\n     <name attr1=\"Trade Hauler\"/>\n"
                 "     <displayName attr1=\"Hauler\"/>\n     <position x=\"1200\" y=\"0\" z=\"332\"/>\n"
                 "     <faction attr1=\"tsf\"/>\n     <bDiscovered attr1=\"1\"/>\n"
                 "     <currentOverworldCommand>\n          <commandType attr1=\"transport_go_to_base\"/>\n"
                 "          <goToObject attr1=\"Fort Halden\"/>\n     </currentOverworldCommand>\n"
                 "</ship_Object>\n")
            .str());
}

// A trader that flies into the fort's bay in space docks there and stays on the map; a pod that only space knew
// (9 units of food drifting by) taken aboard by the player's hauler is in its hold back on the map.
TEST_F(SpaceAndMapJourneys, ATraderDockingInSpaceStaysOnTheMapAndAPodTakenInSpaceStaysInTheHold)
{
    ASSERT_TRUE(game->newGame(tradeStartMap()));
    intoSpace();
    ASSERT_NE(spaceObject("Trade Hauler"), nullptr) << "the trader is not in space";
    ASSERT_TRUE(hopIsOver()) << "the hop into the encounter did not end";

    const Ogre::Vector3 spot = game->game().getWorld()->getQueries().getPlayerShip()->getPosition();
    ASSERT_TRUE(game->stepUntil(
        [&] {
            holdPlayerAt(spot);
            return spaceObject("Trade Hauler") == nullptr;
        },
        flyInSteps * 2))
        << "the trader never flew into the fort";
    ShipOverworldObject* trader = mapShip("Trade Hauler");
    ASSERT_NE(trader, nullptr) << "the trader that docked in space is gone from the map";
    ASSERT_NE(trader->getDockedBase(), nullptr);
    EXPECT_EQ(trader->getDockedBase()->getName(), "Fort Halden");

    WorldFactory* world = game->game().getWorld();
    const Ship* hauler = world->getQueries().getPlayerShip();
    CargoPod* drifting = world->getFactories().createCargoPod(hauler->getOrientation(), hauler->getPosition(),
                                                              hashString("foodPod"), hashString("civilians"));
    ASSERT_NE(drifting, nullptr);
    int food = 9;
    drifting->getCargoBay().add(static_cast<int>(Commodity::Food), food, 1.0F);
    const std::string podName = drifting->getName();
    ASSERT_TRUE(targetByKey(podName)) << "the pod cannot be targeted";
    const bool taken = thrustIntoPod(podName);
    ASSERT_TRUE(taken) << "the hauler did not take the pod aboard";

    backOnMap(clearOfThePlace());
    const std::string save = game->quickSave();
    const auto [at, length] = playerElement(save);
    ASSERT_NE(at, std::string::npos);
    const std::string player = save.substr(at, length);
    EXPECT_NE(player.find("<objectID attr1=\"foodPod\"/>"), std::string::npos) << "the hold has no food pod";
    EXPECT_NE(player.find("<cargoAmount attr1=\"9\"/>"), std::string::npos) << player;
    EXPECT_NE(save.find("<name attr1=\"Trade Hauler\"/>"), std::string::npos) << "the save lost the docked trader";
}

// ---- The player's ship through every crossing ---------------------------------------------------------------------

// Whether a save holds the player's ship.
bool savesThePlayer(const std::string& save)
{
    return playerElement(save).first != std::string::npos;
}

// A new player sends the ship with a click to a point of the map past Fort Halden; reaching the fort on the way
// builds space there, the ship still under way on the map. It docks at the fort, launches and goes back to the map:
// the ship is on the map, and a save taken at each moment of the way (under way, in space, docked with its ship
// hidden on the map, during the launch, back on the map and a while later) holds it.
TEST_F(SpaceAndMapJourneys, AShipDockedWhileUnderWayOnTheMapIsOnTheMapAgainAfterItsLaunch)
{
    ASSERT_TRUE(game->newGame());
    auto& mode = dynamic_cast<OverworldMode&>(*game->map());
    // The order button on open map just past the fort, the select button to confirm the route.
    const Ogre::Vector3 clip = mode.getViewProjection() * Ogre::Vector3(1260, 0, 315);
    ASSERT_LT(std::max(std::abs(clip.x), std::abs(clip.y)), 0.9F) << "the point is out of view";
    const double x = (clip.x + 1.0F) / 2.0F;
    const double y = (1.0F - clip.y) / 2.0F;
    ASSERT_TRUE(game->clickAt(x, y, 3));
    game->step();
    ASSERT_TRUE(game->clickAt(x, y, 1));
    game->step(2);
    ASSERT_NE(mapPlayer()->commands().current(), nullptr) << "the click gave the ship no order";
    const auto expectSaved = [this](const char* moment) {
        EXPECT_TRUE(savesThePlayer(game->quickSave())) << "a save " << moment << " lost the player's ship";
    };
    expectSaved("under way on the map");

    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, flyInSteps)) << "the fort built no space";
    ASSERT_NE(mapPlayer()->commands().current(), nullptr) << "the ship was no longer under way";
    expectSaved("in space");
    dockAtTheFort();
    expectSaved("docked");
    ASSERT_TRUE(game->click("DockedMain/btnUndock"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no launch into space";
    expectSaved("during the launch");
    ASSERT_TRUE(hopIsOver());
    backOnMap(clearOfThePlace());
    expectSaved("back on the map");
    ASSERT_NE(mapPlayer(), nullptr) << "back on the map, the map has lost the player's ship";
    game->step(40);
    expectSaved("a while later on the map");
}

// ---- A wreck the fort's board names --------------------------------------------------------------------------------

// The seed of the wreck's journey.
constexpr unsigned wreckSeed = 1;

// The player's ship docked at Fort Halden, where a new player first takes a board job.
std::string dockedAtTheFort()
{
    return StartMap().playerAt(1200, 300).playerHolds("<dockedBase attr1=\"Fort Halden\"/>").str();
}

// The fort's board job to destroy a military wreck, taken as a new player takes it (in a ship of no faction), and
// flown to from the map: the map names the wreck, the wreck stands in space, leaving it
// there takes the distance its contact needs (the map would throw the player straight back in), and back on the
// map the player is free to fly elsewhere.
TEST_F(SpaceAndMapJourneys, TheBoardsMilitaryWreckIsNamedStandsInSpaceAndTheMapLetsThePlayerGo)
{
    ASSERT_TRUE(game->newGame(dockedAtTheFort()));
    ASSERT_TRUE(game->stepUntil([this] { return game->isWindowShown("DockedMain/btnUndock"); }, modeChangeSteps));
    ASSERT_TRUE(game->click("DockedMain/btnMissions"));
    const std::string board = "DockedMission/DockedMissionsFrame/lstMissions";
    ASSERT_TRUE(game->stepUntil([&] { return game->clickListItem(board, "Destroy Military Debris"); }, 100));
    game->step(2);
    ASSERT_TRUE(game->click("DockedMission/Mission/btnAccept"));
    game->step(2);
    ASSERT_TRUE(game->click("DockedMission/btnDockedMain"));
    game->step(2);
    // A fixed draw of the wreck's spot and of the flight to it, one whose hop into the encounter ends within the
    // wreck's reach, where leaving at once would hand the player back to the wreck's contact.
    seedRandom(wreckSeed);
    ASSERT_TRUE(game->click("DockedMain/btnUndock"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no launch";
    const std::vector<Mission_LibraryObject*> held =
        mapPlayer()->missions().getMissionsOfType(MissionType::DestroyMilitaryDebris);
    ASSERT_EQ(held.size(), 1u);
    auto& mode = dynamic_cast<OverworldMode&>(*game->map());
    DebrisOverworldObject* wreck = mode.map().registry().findDebrisByName(held.front()->missionLocation);
    ASSERT_NE(wreck, nullptr) << "the job placed no wreck";
    // Out of the fort on the wreck's side, so that the way to it does not run back into the fort's reach.
    const MapOverworldObject* launchedFrom = mapPlayer()->getEncounterLink();
    ASSERT_NE(launchedFrom, nullptr);
    const Ogre::Vector3 side = (wreck->getPosition() - launchedFrom->getPosition()).normalisedCopy();
    backOnMap(side * (launchedFrom->getArrivalDistance() + 5.0F) * MapUnits::scaledUnit);
    const std::string wreckName = wreck->getName();
    orderOnto(*wreck);
    ASSERT_NE(wreck->getDefinition(), nullptr);
    EXPECT_EQ(game->windowText("Overworld/Selection/txtName"), wreck->getDefinition()->displayName);
    EXPECT_FALSE(game->windowText("Overworld/Selection/txtName").empty()) << "the map names no wreck";

    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, flyInSteps * 4)) << "the wreck was not reached";
    ASSERT_TRUE(hopIsOver());
    ASSERT_NE(spaceObject(wreckName), nullptr) << "no wreck in space";
    // Asked to leave from where the hop into the encounter ended (held still there), space is left only out of the
    // wreck's reach: within it the leave is refused with the distance it takes, and the ship is flown out (the
    // flight is not the journey's business). Either way the map then keeps the player.
    const auto stopFor = [this](int steps) {
        for (int step = 0; step < steps && game->isInSpace(); ++step) {
            holdPlayerAt(game->game().getWorld()->getQueries().getPlayerShip()->getPosition());
            game->step();
        }
    };
    bool refused = false;
    for (int stroke = 0; stroke < 10 && game->isInSpace() && !refused; ++stroke) {
        EXPECT_TRUE(game->strokeKeys("shift+Return"));
        stopFor(leaveKeySteps);
        refused = game->windowText("HUD/txtGui").find("More distance required") != std::string::npos;
    }
    if (refused) {
        EXPECT_LT(mapPlayer()->getPosition().distance(wreck->getPosition()), wreck->getArrivalDistance());
        const Ship* ship = game->game().getWorld()->getQueries().getPlayerShip();
        const Ogre::Vector3 away = ship->getPosition() - spaceObject(wreckName)->getPosition();
        const float out = (wreck->getArrivalDistance() + 5.0F) * MapUnits::unitScale;
        backOnMap(ship->getPosition() + Ogre::Vector3(away.x, 0, away.z).normalisedCopy() * out);
    }
    ASSERT_TRUE(game->stepUntil([this] { return game->isOnMap(); }, modeChangeSteps)) << "space was not left";
    game->step(60);
    ASSERT_TRUE(game->isOnMap()) << "the map threw the player back into space";
    MapOverworldObject* fort = mode.map().registry().findObjectByName("Fort Halden");
    ASSERT_NE(fort, nullptr);
    orderOnto(*fort);
    const OverworldCommand* order = mapPlayer()->commands().current();
    ASSERT_NE(order, nullptr) << "the player took no order on the fort";
    EXPECT_EQ(order->getTargetObject(), fort);
    game->step(20);
    EXPECT_TRUE(game->isOnMap());
}

} // namespace
