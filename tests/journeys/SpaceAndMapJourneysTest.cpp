// Journeys across space and the map: what a ship gains or does in space is what the map keeps, and the encounter
// follows the player from place to place while space shows.
#include "journeys/JourneyFixture.h"

#include <cmath>

#include "framework/Hash.h"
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

} // namespace
