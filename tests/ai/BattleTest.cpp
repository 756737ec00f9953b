// Two hostile groups of AI ships on attack orders fight in one sector until one side's warships are gone, while
// each side's work ships go on with their work among them: a transport on its routes between two transfer
// platforms, a miner on an asteroid, repair ships keeping a fighter each up. Every ship that died is removed
// cleanly, and after every frame no order, route, enemy list or target points at an object that left.

#include "AITestSupport.h"
#include "ai/AINode.h"
#include "ai/TransportShipAIManager.h"
#include "data/AIPosture.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/CargoType.h"
#include "objects/CargoPod.h"
#include "stations/Base.h"
#include "stations/Station.h"

#include <set>

namespace {

class BattleTest : public AIWorld
{
protected:
    BattleTest()
    {
        combat::boxMesh("transferPlatform.mesh", Ogre::Vector3(60, 30, 60));
        combat::boxMesh("asteroidLarge.mesh", Ogre::Vector3(80, 80, 80));
        combat::boxMesh("asteroidOre.mesh", Ogre::Vector3(4, 4, 4));
        for (const auto& pod : library().cargoPods)
            combat::boxMesh(pod->meshName, Ogre::Vector3(4, 4, 4));
        north.setCrewCapacity(1000);
        north.addResources(0, 500, 0, 500);
        south.addResources(0, 0, 500, 0);
    }
    // The platforms hold on to their bases until the world is gone.
    ~BattleTest() override { world.reset(); }

    std::vector<Ship*> group(const std::string& id, const std::string& faction, int count, float z)
    {
        std::vector<Ship*> ships;
        for (int i = 0; i < count; ++i) {
            const Ogre::Vector3 place(200.0f * static_cast<float>(i), 0, z);
            const Ogre::Quaternion facing(Ogre::Degree(z > 0 ? 0.0f : 180.0f), Ogre::Vector3::UNIT_Y);
            ships.push_back(aiShip(id, faction + " " + std::to_string(i), faction, place, facing));
        }
        return ships;
    }
    // Ships whose targets all died in the scramble and that drifted out of each other's reach patrol without a
    // target; they are sent at the nearest enemy again, as the player would send them.
    void sendIdleShipsAtTheNearestEnemy()
    {
        for (Ship* ship : world->getShips()) {
            if (ship->isDying() || ship->getTarget())
                continue;
            Ship* nearest = nullptr;
            for (Ship* other : world->getShips())
                if (!other->isDying() && other->getFaction() != ship->getFaction() &&
                    (!nearest || ship->getPosition().squaredDistance(other->getPosition()) <
                                     ship->getPosition().squaredDistance(nearest->getPosition())))
                    nearest = other;
            if (nearest)
                ship->getAIManager()->orderAttack(nearest, false, false, false);
        }
    }
    // A mining ship that rams ore rocks into its ore dock and runs them into a transfer platform.
    Ship* miner(const std::string& name, const Ogre::Vector3& position)
    {
        XmlDocument document;
        document.parse("<objectType attr1=\"ship\"/><objectID attr1=\"rock miner\"/><meshName attr1=\"shipBox.mesh\"/>"
                       "<health attr1=\"600\"/><cruiseSpeed attr1=\"60\"/><shipClass attr1=\"mining\"/>"
                       "<dock><dockType attr1=\"ore_dock\"/><objectID attr1=\"asteroidOre01\"/></dock>",
                       "miner");
        definitions.push_back(std::make_unique<Ship_LibraryObject>(&document.document()));
        Ship* ship = file(new Ship(world.get(), name, name, definitions.back().get(), false, Ogre::Quaternion::IDENTITY,
                                   position, hashString("player")));
        ship->getAIManager()->setMotion(std::make_unique<KinematicMotion>(ship));
        return ship;
    }
    Station* platform(Base& base, const std::string& name, const Ogre::Vector3& position)
    {
        return world->getFactories().createStation(&base, name, name, true, hashString("transferPlatform01"),
                                                   Ogre::Quaternion::IDENTITY, position, hashString("player"));
    }
    // The warships of the side still in the world.
    size_t countOf(const std::string& faction) const
    {
        size_t count = 0;
        for (Ship* ship : world->getShips())
            count += ship->isCombatShip() && ship->getFaction() &&
                     ship->getFaction()->getIdentifierHash() == hashString(faction);
        return count;
    }
    // The active order's type of the named ship while it is in the world.
    AINodeType orderOf(const std::string& name) const
    {
        auto* ship = dynamic_cast<Ship*>(world->getQueries().findObjectByName(name));
        const AINode* active = ship ? ship->getAIManager()->getActiveNode() : nullptr;
        return active ? active->getType() : AINodeType::NoOrder;
    }
    // Every object the AI of a live ship refers to is a live object of the world.
    void expectOnlyLiveReferences(int frame) const
    {
        std::set<const PhysicalObject*> live(world->getShips().begin(), world->getShips().end());
        live.insert(world->getStations().begin(), world->getStations().end());
        live.insert(world->getAsteroids().begin(), world->getAsteroids().end());
        live.insert(world->getCargoPods().begin(), world->getCargoPods().end());
        auto isLive = [&live](const PhysicalObject* object) { return !object || live.count(object) > 0; };
        for (Ship* ship : world->getShips()) {
            const ShipAIManager* manager = ship->getAIManager();
            ASSERT_TRUE(isLive(ship->getTarget())) << ship->getName() << " frame " << frame;
            if (TransportShipAIManager* transport = ship->getTransportAIManager()) {
                for (const TransportRoute* route : {&transport->getRouteA(), &transport->getRouteB()}) {
                    ASSERT_TRUE(isLive(route->supplier)) << ship->getName() << " frame " << frame;
                    ASSERT_TRUE(isLive(route->consumer)) << ship->getName() << " frame " << frame;
                }
            }
            if (const AINode* active = manager->getActiveNode()) {
                ASSERT_TRUE(isLive(active->getTargetObject())) << ship->getName() << " frame " << frame;
            }
            for (const auto& queued : manager->getQueue())
                ASSERT_TRUE(isLive(queued->getTargetObject())) << ship->getName() << " frame " << frame;
            for (const PhysicalObject* enemy : manager->getEnemyQueue())
                ASSERT_TRUE(isLive(enemy)) << ship->getName() << " frame " << frame;
        }
    }

    Base north{"North base"};
    Base south{"South base"};
};

TEST_F(BattleTest, TwoHostileGroupsFightUntilOneSideIsGone)
{
    // Fighters with a gunned frigate against drones with a gunned corvette.
    const Ogre::Quaternion facingSouth(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
    std::vector<Ship*> pirates = group("hornet", "pirates", 3, -900);
    pirates.push_back(armed("frigate", "pirates frigate", "pirates", Ogre::Vector3(300, 0, -1200), facingSouth, 300));
    std::vector<Ship*> players = group("fighterDrone01", "player", 4, 900);
    players.push_back(
        armed("corvette", "player corvette", "player", Ogre::Vector3(300, 0, 1200), Ogre::Quaternion::IDENTITY, 200));
    for (Ship* ship : world->getShips()) {
        ship->setAIActive(true);
        ship->getAIManager()->setPosture(AIPosture::Pursue);
    }
    // Each ship is sent at one enemy; the rest it finds for itself.
    for (size_t i = 0; i < pirates.size(); ++i)
        pirates[i]->getAIManager()->orderAttack(players[i], false, false, false);
    for (size_t i = 0; i < players.size(); ++i)
        players[i]->getAIManager()->orderAttack(pirates[i % pirates.size()], false, false, false);

    // The work ships: food and crew go south and ore comes back north past the fight, over and over; a miner
    // rams ore rocks off an asteroid beside it and runs them into a platform; each side's repair ship keeps a fighter
    // of its own up.
    Station* northDepot = platform(north, "North", Ogre::Vector3(1500, 0, 1500));
    Station* southDepot = platform(south, "South", Ogre::Vector3(1500, 0, -1500));
    Ship* hauler = aiShip("hauler01", "Hauler", "player", Ogre::Vector3(1500, 0, 1200));
    TransportShipAIManager* transport = hauler->getTransportAIManager();
    ASSERT_NE(transport, nullptr);
    const int food = cargoCode(CargoType::Food);
    const int crew = cargoCode(CargoType::Crew);
    const int ore = cargoCode(CargoType::Ore);
    transport->getRouteA() = {northDepot, southDepot, 1, {food, crew}, nullptr};
    transport->getRouteB() = {southDepot, northDepot, 1, {ore}, nullptr};
    transport->activate();
    Asteroid* lode = world->getFactories().addAsteroid("Lode", "Lode", hashString("asteroidLarge01"),
                                                       Ogre::Quaternion::IDENTITY, Ogre::Vector3(-1200, 0, 0), false);
    world->getFactories().addAsteroid("Nugget", "Nugget", hashString("asteroidOre01"), Ogre::Quaternion::IDENTITY,
                                      Ogre::Vector3(-1100, 0, 0), false);
    Ship* digger = miner("Miner", Ogre::Vector3(-1200, 0, 600));
    digger->setAIActive(true);
    ASSERT_NE(digger->getAIManager()->orderMine(lode, false), nullptr);
    struct Mender
    {
        Ship* patient;
        std::string faction;
        Ogre::Vector3 place;
    };
    for (const Mender& job : {Mender{players.front(), "player", Ogre::Vector3(300, 0, 1400)},
                              Mender{pirates.front(), "pirates", Ogre::Vector3(300, 0, -1400)}}) {
        Ship* mender = aiShip("mender01", job.faction + " mender", job.faction, job.place);
        mender->setAIActive(true);
        ASSERT_NE(mender->getAIManager()->orderRepair(job.patient, false, false), nullptr) << job.faction;
    }

    std::set<std::string> shipsAtStart;
    for (const Ship* ship : world->getShips())
        shipsAtStart.insert(ship->getName());
    std::set<AINodeType> workSeen;
    int frame = 0;
    for (; frame < 60 * 300 && countOf("pirates") > 0 && countOf("player") > 0; ++frame) {
        world->update(frameTime);
        expectOnlyLiveReferences(frame);
        for (const char* worker : {"Hauler", "Miner", "player mender", "pirates mender"})
            workSeen.insert(orderOf(worker));
        if (frame % 600 == 599)
            sendIdleShipsAtTheNearestEnemy();
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(countOf("pirates") == 0 || countOf("player") == 0) << "no side won in " << frame << " frames";
    size_t shipsLeft = 0;
    for (const Ship* ship : world->getShips())
        shipsLeft += shipsAtStart.count(ship->getName());
    size_t shipsRemoved = 0;
    for (const std::string& name : gameState.removed)
        shipsRemoved += shipsAtStart.count(name);
    EXPECT_EQ(shipsRemoved, shipsAtStart.size() - shipsLeft) << "every ship that died was removed";
    EXPECT_GT(shipsRemoved, 0u);
    for (const AINodeType work : {AINodeType::Transport, AINodeType::Mine, AINodeType::Repair})
        EXPECT_EQ(workSeen.count(work), 1u) << "order type " << static_cast<int>(work) << " ran in the battle";
}

} // namespace
