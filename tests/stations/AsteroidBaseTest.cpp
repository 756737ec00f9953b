/*
 * Checks how an asteroid base runs its stocks, crew, ship groups, docking, production and change
 * of owner. The fixture creates bases and ships through the world's factories, and the tests then
 * act on them directly or step the world and read the state back. Removals, invasions, launches
 * and upkeep are settled while the world updates, so those tests need a step between the call and
 * the check. Effects outside the base are read from what the fixture's gameState, overworld,
 * missionLog and message lines have recorded.
 */
#include "stations/AsteroidBase.h"
#include "ai/AINodeType.h"
#include "ai/ShipAIManager.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/CargoPod.h"
#include "objects/PodDock.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/DockedShipLauncher.h"
#include "stations/ResearchLink.h"
#include "stations/ShipLauncher.h"
#include "stations/Shipyard.h"
#include "stations/ShipyardStation.h"
#include "stations/Station.h"
#include "stations/StationWorld.h"
#include "stations/TransferPlatform.h"
#include "support/XmlRecord.h"
#include "world/Reward.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <string>

namespace {

// Answers every query as if no research were running and drops added points. The tests only
// compare its address with what a base returns from getResearchManager.
class IdleResearch : public ResearchLink
{
public:
    bool isResearching() const override { return false; }
    void addResearchPoints(float) override {}
    std::string getCurrentResearchName() const override { return ""; }
    int getCurrentResearchPercent() const override { return 0; }
    std::string getFirstQueuedResearchName() const override { return ""; }
};

// The shipped "Hollow Rock" (housing 600, every rate 5.5) in a world of shipped definitions.
class AsteroidBaseTest : public stationtest::StationWorld
{
protected:
    // The meshes are set up before any test body runs, one for each station definition in the
    // library, so a test can create a station of any shipped type without preparing its mesh
    // first.
    AsteroidBaseTest()
    {
        stationtest::boxMesh("asteroid.mesh");
        stationtest::boxMesh("dockingArrows.mesh");
        for (const auto& station : library().stations)
            stationtest::boxMesh(station->meshName);
        // A fixed seed makes the drawn numbers, such as the starting crew, repeat from run to run.
        // The tests still check ranges for them, so they do not depend on this seed.
        seedRandom(7);
    }

    // The plain name identifies the base in logs, launch targets and scene entity names, while the
    // shown name gets " shown" added. That lets a test tell which of the two was used: the yard of
    // "rock" is called "rock shown Shipyard", but a delivery goes to "depot".
    AsteroidBase* makeBase(const std::string& name, bool manned = true, const std::string& faction = "pirates",
                           const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        return world->getFactories().createAsteroidBase(name, name + " shown", hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, position, manned,
                                                        hashString(faction));
    }

    // By default the ship stands 5000 out, well beyond the distance of 1000 at which a hostile
    // ship puts a base at the origin under threat. Tests about nearness pass their own position.
    Ship* addShip(const std::string& name, const char* id, const std::string& faction = "pirates",
                  const Ogre::Vector3& position = Ogre::Vector3(0, 0, 5000))
    {
        return world->getFactories().createShip(name, name, hashString(id), false, Ogre::Quaternion::IDENTITY, position,
                                                hashString(faction));
    }

    // Wraps the keys in one parent element, because the loaders are given a parent node and look
    // for their keys below it. The caller owns the document and must keep it alive while it uses
    // nodes from root.
    static XmlDocument& parse(XmlDocument& document, const std::string& text)
    {
        document.parse("<asteroidBase>" + text + "</asteroidBase>", "base keys");
        return document;
    }
    static XmlNode* root(XmlDocument& document) { return findChild(&document.document(), "asteroidBase"); }

    // Steps the world until the given time is reached. The margin of 1e-4 absorbs rounding in the
    // summed float, so run(0.3f) makes three steps and not a fourth. A time between steps is
    // rounded up: run(6.05f) makes 61 steps, which is 6.1 s.
    void run(float seconds, float dt = 0.1f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            world->update(dt);
    }
};

} // namespace

TEST_F(AsteroidBaseTest, AMannedBaseStartsWithCrewAndStocksFromItsRates)
{
    AsteroidBase* rock = makeBase("rock");
    ASSERT_NE(rock, nullptr);
    const Base& base = rock->getBase();
    EXPECT_TRUE(base.isAlive());
    // The crew is drawn at random, so only its limits can be checked. The stocks below are exact
    // because they follow from the housing of 600 and not from the drawn crew.
    EXPECT_GE(base.getCrew(), 100);
    EXPECT_LE(base.getCrew(), 499);
    EXPECT_EQ(base.getCrewCapacity(), 600);
    EXPECT_EQ(base.getResource(Base::Energy), 14850); // 600 x 5.5 x 4.5
    EXPECT_EQ(base.getResource(Base::Food), 8250);    // 600 x 5.5 x 2.5
    EXPECT_EQ(base.getResource(Base::Ore), 14850);
    EXPECT_TRUE(rock->isAIEconomy());
    EXPECT_NE(rock->getShipyard(), nullptr);
    EXPECT_EQ(rock->getShipyard()->getName(), "rock shown Shipyard");

    // The faction decides who runs the economy: the pirates' base is left to the AI, the player's
    // is not.
    EXPECT_FALSE(makeBase("player rock", true, "player")->isAIEconomy());
    // An unmanned base starts with neither crew nor stocks, although its definition has the same
    // housing and rates.
    AsteroidBase* empty = makeBase("empty", false);
    EXPECT_EQ(empty->getBase().getCrew(), 0);
    EXPECT_EQ(empty->getBase().getResource(Base::Ore), 0);
}

TEST_F(AsteroidBaseTest, SectorKeysOverrideThePlanAndStayInRange)
{
    AsteroidBase* rock = makeBase("rock");
    XmlDocument document;
    // Three values are out of range on purpose: 5000 crew for a housing of 600, 25000 energy,
    // which ends at stockCap, and -20 ore, which ends at 0.
    parse(document, R"(<fighters attr1="3"/><defenseFighters attr1="2"/><maxDefenseStations attr1="4"/>)"
                    R"(<aiShipTimer attr1="45"/><startingCrew attr1="5000"/><energy attr1="25000"/>)"
                    R"(<ore attr1="-20"/>)");
    // Both loaders get the same node with all the keys mixed, so each has to pick out its own and
    // pass over the rest.
    rock->loadForcePlan(root(document));
    rock->loadBaseKeys(root(document));
    EXPECT_EQ(rock->getForcePlan().fighters, 3);
    EXPECT_EQ(rock->getForcePlan().defenseFighters, 2);
    EXPECT_EQ(rock->getForcePlan().capitalShips, 2) << "missing keys keep the definition's value";
    EXPECT_EQ(rock->getMaxDefenseStations(), 4);
    EXPECT_FLOAT_EQ(rock->getAIShipTimer(), 45);
    // There is no key for the station timer, so it keeps 120 even though the ship timer beside it
    // was changed. Food likewise keeps its starting 8250.
    EXPECT_FLOAT_EQ(rock->getAIStationTimer(), 120);
    EXPECT_EQ(rock->getBase().getCrew(), 600) << "crew is kept within the housing";
    EXPECT_EQ(rock->getBase().getResource(Base::Energy), Base::stockCap);
    EXPECT_EQ(rock->getBase().getResource(Base::Ore), 0);
    EXPECT_EQ(rock->getBase().getResource(Base::Food), 8250);

    XmlDocument negative;
    parse(negative, R"(<startingCrew attr1="-3"/>)");
    // Loading again changes the base as it now stands: the crew goes from 600 to 0, the lower
    // limit for -3.
    rock->loadBaseKeys(root(negative));
    EXPECT_EQ(rock->getBase().getCrew(), 0);
}

TEST_F(AsteroidBaseTest, BuiltFightersFillTheAttackGroupThenTheDefenceGroup)
{
    AsteroidBase* rock = makeBase("rock");
    XmlDocument document;
    parse(document, R"(<fighters attr1="2"/><defenseFighters attr1="3"/>)");
    rock->loadForcePlan(root(document));
    std::vector<Ship*> built;
    for (int i = 0; i < 6; ++i) {
        built.push_back(addShip("wasp" + std::to_string(i), "hornet"));
        // Each ship is placed by how full the groups are at that moment. With a plan of 2 and 3,
        // ships 0 and 1 go to attack and ships 2, 3 and 4 to defence. Ship 5 finds both groups
        // full and joins the attack group, which may therefore grow past its planned size.
        rock->assignBuiltShip(built.back());
    }
    EXPECT_EQ(rock->getCombatShips(), (std::vector<Ship*>{built[0], built[1], built[5]}));
    EXPECT_EQ(rock->getDefenseShips(), (std::vector<Ship*>{built[2], built[3], built[4]}));

    Ship* marine = addShip("grapple", "grappler01");
    // A grappler goes to a group of its own, whatever the state of the two fighter groups.
    rock->assignBuiltShip(marine);
    EXPECT_EQ(rock->getMarineShips(), std::vector<Ship*>{marine});

    // A removed ship leaves its group.
    world->removeShip(built[3]);
    // The short step lets the world carry out the removal before the group is read. The ships that
    // stay keep their order.
    world->update(0.01f);
    EXPECT_EQ(rock->getDefenseShips(), (std::vector<Ship*>{built[2], built[4]}));
}

TEST_F(AsteroidBaseTest, AHostileShipWithinAThousandPutsTheBaseUnderThreat)
{
    AsteroidBase* rock = makeBase("rock", true, "player");
    // One unit inside the limit of 1000, so the test also fails if the range shrinks slightly.
    addShip("raider", "warden01", "pirates", Ogre::Vector3(0, 0, 999));
    bool threatened = false;
    // Twelve steps cover 1.2 s. The flag is gathered over all of them, so it does not matter in
    // which step the base notices the raider or whether the flag drops again later.
    for (int i = 0; i < 12; ++i) {
        world->update(0.1f);
        threatened = threatened || rock->isUnderThreat();
    }
    EXPECT_TRUE(threatened);
    // The threat brings the ship timer to 1 even for a base of the player's side, whose economy
    // the AI does not run.
    EXPECT_FLOAT_EQ(rock->getAIShipTimer(), 1);
}

TEST_F(AsteroidBaseTest, BuildingAStationPaysForItAndNamesIt)
{
    AsteroidBase* rock = makeBase("rock", true, "player");
    const int ore = rock->getBase().getResource(Base::Ore);
    // An unknown definition gives a null pointer, and the ore must be untouched: nothing may be
    // paid for a station that is not built.
    EXPECT_EQ(rock->buildStation(hashString("noSuchStation"), Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY),
              nullptr);
    EXPECT_EQ(rock->getBase().getResource(Base::Ore), ore);

    Station* station =
        rock->buildStation(hashString("defenseStation01"), Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY);
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->getName(), "Defence Station A01");
    // The station is paid for, named and tied to the base at once, while it is still unbuilt. Code
    // that walks getBuiltStations must therefore expect unfinished stations in it.
    EXPECT_FALSE(station->isBuilt());
    EXPECT_EQ(station->getBase(), &rock->getBase());
    EXPECT_EQ(rock->getBase().getResource(Base::Ore), ore - 400);
    EXPECT_EQ(rock->getBuiltStations(), std::vector<Station*>{station});

    world->removeStation(station);
    // The list holds plain pointers, so a removed station has to leave it or the base would go on
    // using a dead object. The loss also puts the station timer at 300.
    world->update(0.01f);
    EXPECT_TRUE(rock->getBuiltStations().empty());
    EXPECT_FLOAT_EQ(rock->getAIStationTimer(), 300);
}

TEST_F(AsteroidBaseTest, EachUnpaidUpkeepSwitchesOneMoreStationOffAndEachPaidOneSwitchesOneBackOn)
{
    // Two defence stations of the base cost 16 ore and 16 energy a tick; a third stands alone.
    AsteroidBase* rock = makeBase("rock", true, "pirates");
    // Goes through the factory and not buildStation, so no ore is paid and a station can be made
    // without a base by passing a null pointer.
    const auto station = [this](Base* base, const std::string& name, float x) {
        return world->getFactories().createStation(base, name, name, true, hashString("defenseStation01"),
                                                   Ogre::Quaternion::IDENTITY, Ogre::Vector3(x, 0, 0),
                                                   hashString("pirates"));
    };
    const std::vector<Station*> own{station(&rock->getBase(), "east", 500), station(&rock->getBase(), "west", -500)};
    Station* alone = station(nullptr, "alone", 900);
    const auto switchedOff = [&own] {
        return std::count_if(own.begin(), own.end(), [](const Station* s) { return s->isDisabledDueToUpkeep(); });
    };
    Base& economy = rock->getBase();
    // With the rates at zero nothing refills the stocks. Otherwise production could pay the upkeep
    // and no station would be switched off.
    economy.setBaseRates(0, 0, 0);
    for (int kind : {Base::Energy, Base::Ore}) {
        // Asking for stockCap, the most a stock is allowed to hold, empties it whatever it started
        // with. Food is left alone, since the upkeep takes only ore and energy.
        int all = Base::stockCap;
        economy.takeResource(kind, all);
    }

    // Each run is long enough to take in one upkeep tick, so the count moves by one per run: 1,
    // then 2, then back to 1.
    run(6.05f);
    EXPECT_EQ(switchedOff(), 1);
    run(6.05f);
    EXPECT_EQ(switchedOff(), 2);
    // 1000 of each pays the 16 a tick many times over, yet only one station comes back, because a
    // paid tick restores one and not all that it could afford.
    economy.addResources(1000, 0, 1000, 0);
    run(6.05f);
    EXPECT_EQ(switchedOff(), 1) << "a paid tick switches one back on";
    // A station without a base has no upkeep charged to any stock, so a shortage at the base
    // leaves it running.
    EXPECT_FALSE(alone->isDisabledDueToUpkeep());
}

TEST_F(AsteroidBaseTest, InvadersOfACrewlessBaseTakeItOver)
{
    AsteroidBase* rock = makeBase("rock", true, "pirates");
    Station* outpost =
        rock->buildStation(hashString("defenseStation01"), Ogre::Vector3(500, 0, 0), Ogre::Quaternion::IDENTITY);
    ASSERT_NE(outpost, nullptr);
    // With no crew left there is nobody to fight the invaders, so the next update settles the
    // invasion in one step.
    rock->getBase().setCrewClamped(0);
    // Two groups of the same faction add up. All 50 invaders become the crew of the taken base,
    // which is why it stays alive.
    rock->addInvaders(30, hashString("player"));
    rock->addInvaders(20, hashString("player"));
    EXPECT_EQ(rock->getInvaderCount(), 50);
    world->update(0.1f);
    EXPECT_EQ(rock->getFactionIdHash(), hashString("player"));
    EXPECT_FALSE(rock->hasInvaders());
    EXPECT_EQ(rock->getBase().getCrew(), 50);
    EXPECT_TRUE(rock->getBase().isAlive());
    EXPECT_FALSE(rock->isAIEconomy());
    // Stations do not pass to the new owner. Their base pointer becomes null and they go inactive,
    // so code that reads getBase on a station has to allow for null.
    EXPECT_EQ(outpost->getBase(), nullptr) << "its stations are released";
    EXPECT_FALSE(outpost->isActive());
}

TEST_F(AsteroidBaseTest, ACrewlessBaseWithoutInvadersIsAbandonedUnlessItIsThePlayers)
{
    AsteroidBase* pirateRock = makeBase("pirate rock", true, "pirates");
    AsteroidBase* playerRock = makeBase("player rock", true, "player", Ogre::Vector3(0, 0, 20000));
    pirateRock->getBase().setCrewClamped(0);
    playerRock->getBase().setCrewClamped(0);
    run(0.3f);
    // An abandoned base is handed to the player's faction but is not alive. The faction alone
    // therefore does not show that a base is working; isAlive has to be asked as well.
    EXPECT_EQ(pirateRock->getFactionIdHash(), hashString("player"));
    EXPECT_FALSE(pirateRock->getBase().isAlive());
    EXPECT_EQ(playerRock->getFactionIdHash(), hashString("player"));

    // A defended base loses crew to its invaders each round until they are gone.
    AsteroidBase* defended = makeBase("defended", true, "pirates", Ogre::Vector3(0, 20000, 0));
    // A manned base starts with at least 100 crew, so four invaders cannot win here. One step is
    // one round of fighting: the smallest loss of 4 already wipes out the group.
    const int crew = defended->getBase().getCrew();
    defended->addInvaders(4, hashString("player"));
    run(0.1f);
    EXPECT_FALSE(defended->hasInvaders()) << "a group of 4 that loses 4 to 6 is gone";
    EXPECT_LT(defended->getBase().getCrew(), crew);
    EXPECT_EQ(defended->getFactionIdHash(), hashString("pirates"));
}

TEST_F(AsteroidBaseTest, LeavingShipsArePushedOutThroughTheArmsOneAtATime)
{
    AsteroidBase* rock = makeBase("rock", true, "player");
    Ship* first = addShip("first", "warden01", "player", Ogre::Vector3(0, 0, 3000));
    Ship* second = addShip("second", "warden01", "player", Ogre::Vector3(0, 0, 4000));
    Ship* gone = addShip("gone", "warden01", "player", Ogre::Vector3(0, 0, 5000));
    rock->queueRelease(first);
    rock->queueRelease(second);
    rock->queueRelease(gone);
    // The first update takes the front of the queue as the current ship and places it. The others
    // are not touched until their turn.
    world->update(0.1f);
    ASSERT_EQ(rock->getDockedShipLauncher()->getCurrent(), first);
    // The arms lie at z = -150 and face along negative z, so the ship is put 1.25 of its own
    // length beyond them on that side.
    EXPECT_NEAR(first->getPosition().z, -150 - 1.25f * first->getSize().z, 0.1f) << "it starts at the arms";
    EXPECT_EQ(second->getPosition(), Ogre::Vector3(0, 0, 4000)) << "the second waits where it is";
    world->removeShip(gone);
    world->update(0.01f);
    // Of three queued ships, the first is now the current one and no longer counts, and the
    // removed one is dropped, which leaves 1. If the removed ship stayed queued, the launcher
    // would later push out a dead object.
    EXPECT_EQ(rock->getDockedShipLauncher()->getQueue().size(), 1u);

    EXPECT_FALSE(first->isAIActive()) << "pushed out with its AI off";
}

TEST_F(AsteroidBaseTest, ADeliveryRequestSendsATransportWithALoadFromTheStocks)
{
    AsteroidBase* rock = makeBase("rock");
    AsteroidBase* depot = makeBase("depot", true, "pirates", Ogre::Vector3(0, 0, 3000));
    Base& base = rock->getBase();
    base.addDeliveryRequest(depot, Base::Ore);

    // 9.5 s and then 1 s more put the checks on both sides of the 10 s wait.
    run(9.5f);
    EXPECT_FALSE(rock->getShipLauncher()->isLaunching()) << "a first request waits 10 s";
    run(1);
    ASSERT_TRUE(rock->getShipLauncher()->isLaunching());
    // Taken as a copy, because the launcher moves on while the loop below still needs the
    // definition to recognise the transport.
    const ShipLauncher::LaunchRequest request = rock->getShipLauncher()->getCurrent();
    EXPECT_TRUE(request.bResourceRequest);
    EXPECT_EQ(request.resource, Base::Ore);
    EXPECT_EQ(request.target, "depot");
    EXPECT_EQ(request.definition, library().getShip(hashString("hauler01")));

    Ship* transport = nullptr;
    int oreBefore = 0;
    for (int i = 0; i < 400 && !transport; ++i) {
        // Read again before each step, so stock changes of earlier steps do not count. When the
        // loop ends it holds the ore from just before the step that made the transport, and the
        // difference is the load alone.
        oreBefore = base.getResource(Base::Ore);
        world->update(0.1f);
        for (Ship* ship : world->getShips())
            if (ship->getShipDefinition() == request.definition)
                transport = ship;
    }
    ASSERT_NE(transport, nullptr);
    EXPECT_TRUE(transport->isTemporaryTransport());
    EXPECT_TRUE(transport->isAIActive());
    const CargoPod* pod = nullptr;
    for (const auto& dock : transport->getDocks().getPodDocks())
        if (dock->getPod())
            pod = dock->getPod();
    ASSERT_NE(pod, nullptr) << "the transport carries the load";
    EXPECT_EQ(pod->getCargoType(), Base::Ore);
    EXPECT_GT(pod->getCargoAmount(), 0);
    EXPECT_EQ(base.getResource(Base::Ore), oreBefore - pod->getCargoAmount()) << "taken from the base's stock";
    // The order is what sends the load to the base that asked. The launch request names its target
    // by name, while the AI order holds the object itself.
    EXPECT_TRUE(transport->getAIManager()->hasOrder(depot, AINodeType::DockWithObject));
}

TEST_F(AsteroidBaseTest, NoTransportLeavesWhileFiveShipsOfTheFactionAreOut)
{
    AsteroidBase* rock = makeBase("rock");
    for (int i = 0; i < 5; ++i)
        addShip("escort" + std::to_string(i), "hornet");
    // The five hornets already out are pirates like the base, and they alone are enough to hold
    // the transport back.
    rock->getBase().addDeliveryRequest(rock, Base::Food);
    run(11);
    EXPECT_FALSE(rock->getShipLauncher()->isLaunching());
    EXPECT_EQ(rock->getBase().getDeliveryRequests().size(), 1u) << "the request waits for the next try";
    // The first try comes at 10 s and is refused, which sets the timer to 30. The run lasts 11 s,
    // so 1 s of that has passed and about 29 remain. The tolerance allows for the step size.
    EXPECT_NEAR(rock->getBase().getRequestTimer(), 30 - 1, 0.2f);
}

TEST_F(AsteroidBaseTest, VisitorsQueueForTheArmsInTheOrderTheyAskedAndLaunchesWaitForThem)
{
    AsteroidBase* rock = makeBase("rock");
    Ship* first = addShip("first", "warden01", "pirates", Ogre::Vector3(0, 0, 1000));
    Ship* second = addShip("second", "warden01", "pirates", Ogre::Vector3(5, 0, 1000));
    Ship* frigate = addShip("frigate", "bastion01", "pirates", Ogre::Vector3(0, 0, 3000));
    EXPECT_TRUE(rock->canDock(first));
    EXPECT_FALSE(rock->canDock(frigate)) << "frigates and larger do not fit";
    // A base is refused as a visitor to itself.
    EXPECT_FALSE(rock->canDock(rock));

    Ogre::Vector3 position;
    Ogre::Vector3 direction;
    // Asking for the approach is not a plain query: a ship that is let through is also entered in
    // the docking list, and its place there counts for later calls.
    ASSERT_TRUE(rock->getDockApproach(first, position, direction));
    EXPECT_EQ(position, Ogre::Vector3(0, 0, -150)) << "the docking arms, in the base's frame";
    EXPECT_EQ(direction, Ogre::Vector3::NEGATIVE_UNIT_Z);
    EXPECT_FALSE(rock->getDockApproach(second, position, direction)) << "the first is right ahead of it";
    EXPECT_EQ(rock->getDockingShips(), std::vector<Ship*>{first}) << "a held-back ship is not queued";
    // At 1000 behind the first ship the second has enough room, so it is let through and takes its
    // place after it.
    second->setPosition(Ogre::Vector3(0, 0, 2000));
    ASSERT_TRUE(rock->getDockApproach(second, position, direction));
    // The ships are now 1 apart and the second is nearer to the arms, yet it is the one held back.
    // The order of asking decides, not the distance to the base.
    first->setPosition(Ogre::Vector3(0, 0, 2001));
    EXPECT_TRUE(rock->getDockApproach(first, position, direction)) << "ships behind it never hold it back";
    EXPECT_FALSE(rock->getDockApproach(second, position, direction));

    // Nothing is launched while visitors are on their way in.
    rock->getShipLauncher()->addRequest(library().getShip(hashString("hornet")), "out", "", "", "", false, 0);
    run(0.2f);
    // Ships still on their way in count as docked objects here, and that holds the launcher back.
    EXPECT_TRUE(rock->hasDockedObjects());
    EXPECT_FALSE(rock->getShipLauncher()->isLaunching());
    // There are two ways off the list, arriving and being removed from the world. Both have to
    // clear the entry, or the base would never launch again.
    rock->onDocked(first);
    world->removeShip(second);
    run(0.2f);
    EXPECT_FALSE(rock->hasDockedObjects());
    EXPECT_TRUE(rock->getShipLauncher()->isLaunching());
}

TEST_F(AsteroidBaseTest, ShipsHandedOverBringTheirCrewAsCrewOrAsInvaders)
{
    AsteroidBase* rock = makeBase("rock");
    rock->getBase().setCrewClamped(200);
    Ship* own = addShip("own", "warden01", "pirates");
    Ship* boarder = addShip("boarder", "bastion01", "player");
    // Hands the ship over to the base, and its faction decides what becomes of the crew. The 12
    // aboard this one join the crew of 200; the 40 of the player's ship below come in as invaders.
    rock->undock(own);
    EXPECT_EQ(rock->getBase().getCrew(), 212);
    EXPECT_TRUE(own->isFinished());
    EXPECT_TRUE(own->isTakenInByStation()) << "the overworld's record of the ship reads the mark";
    EXPECT_EQ(overworld.holdings.back(), "own docked at rock") << "the map docks the ship at the base";
    EXPECT_EQ(rock->getInvaderLine(), "");
    // The size limit of canDock is not applied here: a bastion01 is refused there, yet its crew is
    // taken in.
    rock->undock(boarder);
    EXPECT_EQ(rock->getInvaderCount(), 40);
    EXPECT_EQ(rock->getInvaderLine(), "Invaders: 40\n");
    EXPECT_EQ(rock->getBase().getCrew(), 212);

    // Guns do not hurt a base; crew killed aboard is lost on both sides.
    rock->takeDamage(5000, true, boarder, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    // The damage is dropped but the attacker is still noted, so the base knows who fired on it.
    EXPECT_FLOAT_EQ(rock->getHealth(), rock->getMaxHealth());
    EXPECT_EQ(rock->getLastAttackerFaction(), boarder->getFaction());
    // The loss is taken in full from each side and not shared out: 212 - 15 = 197 crew and 40 - 15
    // = 25 invaders.
    rock->takeCrewDamage(15);
    EXPECT_EQ(rock->getBase().getCrew(), 197);
    EXPECT_EQ(rock->getInvaderCount(), 25);
    // More than either side has. The crew stops at 0 and does not turn negative.
    rock->takeCrewDamage(300);
    EXPECT_EQ(rock->getBase().getCrew(), 0);
    EXPECT_FALSE(rock->hasInvaders()) << "an emptied group is dropped";
    EXPECT_EQ(rock->getInvaderLine(), "");
}

TEST_F(AsteroidBaseTest, BuildListsTakeOnlyTheBasesOwnFactionAndAChangeOfOwnerRestocksThem)
{
    AsteroidBase* rock = makeBase("rock");
    Shipyard& yard = *rock->getShipyard();
    // The length of the shipped list is the baseline, so the test does not depend on how many
    // ships the definition offers.
    const size_t shipped = yard.getBuildableShips().size();
    ASSERT_GT(shipped, 0u);
    auto pirateShip = makeRecord<Ship_LibraryObject>(
        R"(<objectID attr1="pirateRaider"/><faction attr1="pirates"/><shipClass attr1="fighter"/>)");
    auto playerShip = makeRecord<Ship_LibraryObject>(
        R"(<objectID attr1="playerRaider"/><faction attr1="player"/><shipClass attr1="fighter"/>)");
    auto pirateDepot =
        makeRecord<Station_LibraryObject>(R"(<objectID attr1="pirateDepot"/><faction attr1="pirates"/>)");
    auto playerDepot = makeRecord<Station_LibraryObject>(R"(<objectID attr1="playerDepot"/><faction attr1="player"/>)");
    auto plainDepot = makeRecord<Station_LibraryObject>(R"(<objectID attr1="plainDepot"/>)");
    // The lists keep plain pointers to these records, which the test owns. The records must live
    // for as long as they are listed; the change of owner below takes them off again.
    rock->registerFactionShip(pirateShip.get());
    rock->registerFactionShip(pirateShip.get());
    rock->registerFactionShip(playerShip.get());
    EXPECT_EQ(yard.getBuildableShips().size(), shipped + 1) << "its own faction's ship, once";
    // Platforms follow the base definition's faction (none), whoever holds the base.
    rock->registerFriendly(plainDepot.get());
    rock->registerFriendly(plainDepot.get());
    rock->registerFriendly(pirateDepot.get());
    rock->registerFriendly(playerDepot.get());
    EXPECT_EQ(rock->getFriendlyStationDefinitions(), std::vector<const Station_LibraryObject*>{plainDepot.get()});

    yard.setRallyPoint(Ogre::Vector3(0, 0, 900));
    // Everything registered for the old owner goes: the added ship, the friendly platforms and the
    // rally point. Only the definition's own ships are left.
    rock->changeOwner(hashString("player"));
    EXPECT_EQ(yard.getBuildableShips().size(), shipped) << "back to the definition's own list";
    EXPECT_TRUE(rock->getFriendlyStationDefinitions().empty());
    EXPECT_FALSE(yard.hasRallyPoint());
}

TEST_F(AsteroidBaseTest, LaunchesComeOnlyFromAMannedActiveBaseAndABaseIsIdleWithNothingUnderWay)
{
    AsteroidBase* rock = makeBase("rock");
    AsteroidBase* empty = makeBase("empty", false, "pirates", Ogre::Vector3(0, 0, 20000));
    EXPECT_EQ(rock->getActiveLauncher(), rock->getShipLauncher());
    // Null means that nothing can be launched from here, so callers have to check the result
    // before use.
    EXPECT_EQ(empty->getActiveLauncher(), nullptr);
    EXPECT_TRUE(rock->isIdle());
    rock->getShipLauncher()->addRequest(library().getShip(hashString("hornet")), "out", "", "", "", false, 0);
    run(0.1f);
    EXPECT_FALSE(rock->isIdle()) << "a launch is under way";

    const Ship_LibraryObject* hornet = library().getShip(hashString("hornet"));
    // Two orders are queued, so the check fails if stopProduction clears only the one at the
    // front.
    rock->getShipyard()->addToQueue(hornet, false);
    rock->getShipyard()->addToQueue(hornet, false);
    rock->stopProduction();
    EXPECT_TRUE(rock->getShipyard()->getQueue().empty());

    // Setting the faction is enough to end the AI economy; it does not take a full changeOwner.
    rock->setFaction(world->getPlayerFaction());
    EXPECT_FALSE(rock->isAIEconomy()) << "the player runs a base of the player's side";
}

TEST_F(AsteroidBaseTest, MissionTriggersMakeAndRemoveTheDockAndTheDockingArrows)
{
    AsteroidBase* rock = makeBase("rock");
    ASSERT_NE(rock->getDockingVolume(), nullptr) << "the definition has a dock";
    rock->destroyDockObject();
    EXPECT_EQ(rock->getDockingVolume(), nullptr);
    rock->createDockObject();
    EXPECT_NE(rock->getDockingVolume(), nullptr);

    EXPECT_FALSE(rock->hasDockingArrows());
    // The scripts are not loaded here; the arrows' material only has to exist.
    if (!Ogre::MaterialManager::getSingleton().resourceExists("Line/Green"))
        Ogre::MaterialManager::getSingleton().create("Line/Green", Ogre::RGN_DEFAULT);
    rock->toggleDockingArrows();
    ASSERT_TRUE(rock->hasDockingArrows());
    // The entity's name is the base's name with "dockingArrows" added. Ogre wants entity names
    // unique within a scene, so two bases with the same name could not both show arrows.
    const Ogre::Entity* arrows = shipScene()->getEntity("rockdockingArrows");
    EXPECT_EQ(arrows->getSubEntity(0)->getMaterialName(), "Line/Green");
    // With query flags of 0 the arrows match no scene query mask, so a ray or volume query does
    // not pick them up.
    EXPECT_EQ(arrows->getQueryFlags(), 0u);
    const Ogre::SceneNode* node = arrows->getParentSceneNode();
    // The arrows hang below the base's own node, so they move and turn with it, and the position
    // checked next is in the base's frame.
    EXPECT_EQ(node->getParentSceneNode(), rock->getNode());
    // Half the rock's largest extent out from the docking arms at -150.
    const Ogre::Vector3 expected(0, 0, -150 - rock->getMaxExtent() * 0.5f);
    EXPECT_TRUE(node->getPosition().positionEquals(expected, 0.01f)) << node->getPosition();
    EXPECT_TRUE(
        node->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.1f)));
    EXPECT_EQ(node->getScale(), Ogre::Vector3(45, 45, 45));

    rock->toggleDockingArrows();
    EXPECT_FALSE(rock->hasDockingArrows());
    // The entity has to be destroyed and not just hidden, as the next toggle creates one under the
    // same name.
    EXPECT_FALSE(shipScene()->hasEntity("rockdockingArrows"));
    rock->toggleDockingArrows();
    EXPECT_TRUE(rock->hasDockingArrows()) << "and back again";
}

TEST_F(AsteroidBaseTest, DockingIsForShipsTheBaseIsNotHostileToWhenTheOverworldAllows)
{
    AsteroidBase* home = makeBase("home", true, "player");
    AsteroidBase* den = makeBase("den", true, "pirates", Ogre::Vector3(0, 0, 20000));
    Ship* visitor = addShip("visitor", "hornet", "player");

    // Hostility is tested first and ends the matter, so the overworld is asked only about bases
    // that would accept the ship.
    EXPECT_FALSE(den->allowsDockingOf(visitor)) << "hostile";
    EXPECT_TRUE(overworld.dockingAsked.empty()) << "a hostile base does not ask the overworld";
    EXPECT_TRUE(home->allowsDockingOf(visitor));
    EXPECT_EQ(overworld.dockingAsked, std::vector<PhysicalObject*>{home});
    overworld.dockingOpen = false;
    EXPECT_FALSE(home->allowsDockingOf(visitor)) << "the overworld has the base on lock-down";

    home->notifyOverworld();
    EXPECT_EQ(overworld.events, std::vector<PhysicalObject*>{home});
}

TEST_F(AsteroidBaseTest, AKilledBaseLeavesTheWorldInItsNextUpdate)
{
    AsteroidBase* rock = makeBase("rock");
    rock->kill();
    // kill only marks the base. It is still in the world and can be read until the next update
    // takes it out.
    EXPECT_TRUE(rock->isFinished());
    EXPECT_TRUE(rock->isDirectlyKilled());
    world->update(0.1f);
    // From here on the pointer must not be used: the base has left the world. The game state was
    // told by name, which outlives the object.
    EXPECT_TRUE(world->getAsteroidBases().empty());
    EXPECT_EQ(gameState.removed, std::vector<std::string>{"rock"});
}

TEST_F(AsteroidBaseTest, TransportsGoToTheOwnYardWhenIdleElseToTheShipyardStationOfTheBase)
{
    AsteroidBase* rock = makeBase("rock");
    Shipyard& own = *rock->getShipyard();
    // The cast relies on this definition creating a ShipyardStation. With the id of another kind
    // of station it would be wrong without any warning.
    auto* platform = static_cast<ShipyardStation*>(world->getFactories().createStation(
        &rock->getBase(), "yard", "yard", true, hashString("shipyardStation01"), Ogre::Quaternion::IDENTITY,
        Ogre::Vector3(2000, 0, 0), hashString("pirates")));
    ASSERT_NE(platform, nullptr);
    ASSERT_EQ(rock->getAltShipyard(), platform->getShipyard()) << "a finished shipyard station is the second site";
    Shipyard& second = *platform->getShipyard();

    rock->ensureTransport();
    ASSERT_EQ(own.getQueue().size(), 1u) << "an idle own yard comes first";
    const Ship_LibraryObject* transport = own.getQueue().front();
    EXPECT_EQ(transport->shipClass, 10);
    // The own yard is busy, but the second one does not have the transport in its list yet, so the
    // order comes back home and the own queue grows to 2.
    rock->ensureTransport();
    EXPECT_EQ(own.getQueue().size(), 2u) << "a second site that cannot build transports is passed over";
    EXPECT_TRUE(second.getQueue().empty());

    // Once the second yard offers the transport it can take orders. The next one goes there, and
    // the one after that finds both busy and returns to the own yard as its third.
    second.addBuildableShip(transport, false, false);
    rock->ensureTransport();
    EXPECT_EQ(second.getQueue().size(), 1u) << "the busy own yard passes the order on";
    rock->ensureTransport();
    EXPECT_EQ(own.getQueue().size(), 3u) << "with both busy the order waits at home";
    EXPECT_EQ(second.getQueue().size(), 1u);

    world->removeStation(platform);
    world->update(0.01f);
    // The base must forget the yard together with its station, or ensureTransport would order from
    // a dead object.
    EXPECT_EQ(rock->getAltShipyard(), nullptr) << "a removed station is no site";
}

TEST_F(AsteroidBaseTest, LaunchingACargoPodHasTheFactionsBasesSeeToTheirTransports)
{
    AsteroidBase* rock = makeBase("rock");
    AsteroidBase* other = makeBase("other", true, "player", Ogre::Vector3(0, 0, 20000));
    auto* depot = static_cast<TransferPlatform*>(world->getFactories().createStation(
        &rock->getBase(), "depot", "depot", true, hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
        Ogre::Vector3(2000, 0, 0), hashString("pirates")));
    ASSERT_NE(depot, nullptr);
    // Launching a pod makes the bases of the depot's faction order a transport to fetch it, so one
    // order turns up in the rock's yard without a direct call to ensureTransport.
    ASSERT_NE(depot->launchCargoPod(Base::Ore, 100), nullptr);
    EXPECT_EQ(rock->getShipyard()->getQueue().size(), 1u);
    EXPECT_TRUE(other->getShipyard()->getQueue().empty()) << "another faction's base";
}

TEST_F(AsteroidBaseTest, ATakenBaseTellsTheWorldAndServesTheResearchOfItsNewOwner)
{
    IdleResearch research;
    // Set before any base is made, because a base picks up the research of its side while it is
    // being created.
    gameState.research = &research;
    gameState.researchFaction = hashString("player");
    AsteroidBase* home = makeBase("home", true, "player", Ogre::Vector3(0, 0, 20000));
    EXPECT_EQ(home->getBase().getResearchManager(), &research) << "set up with its own side's research";
    AsteroidBase* rock = makeBase("rock");
    EXPECT_EQ(rock->getBase().getResearchManager(), nullptr);
    rock->getShipyard()->setRallyPoint(Ogre::Vector3(0, 0, 900));
    // Drops whatever the setup has logged, so the checks below see only what changeOwner adds.
    missionLog.clear();

    // The faction has to be looked up before anything is changed. A failed lookup leaves owner,
    // rally point and log as they were.
    rock->changeOwner(hashString("nobody"));
    EXPECT_EQ(rock->getFactionIdHash(), hashString("pirates")) << "an unknown faction takes nothing over";
    EXPECT_TRUE(rock->getShipyard()->hasRallyPoint());
    EXPECT_TRUE(missionLog.empty());

    // A change between two other sides is still reported to the missions, but it plays no cue and
    // writes no message.
    rock->changeOwner(hashString("neutral"));
    EXPECT_EQ(missionLog, std::vector<std::string>{"capture rock"});
    EXPECT_EQ(missionEvents.events.back().factionHash, hashString("neutral"));
    EXPECT_EQ(gameState.baseCapturedCues, 0);
    EXPECT_EQ(world->getMessages().get(WorldFactory::EconomyLine).text, " ")
        << "the player hears only of the player's bases";

    rock->changeOwner(hashString("player"));
    // The log was not cleared in between, so the two entries are the neutral capture and this one.
    EXPECT_EQ(missionLog.size(), 2u);
    EXPECT_EQ(gameState.baseCapturedCues, 1);
    EXPECT_EQ(rock->getBase().getResearchManager(), &research);
    EXPECT_EQ(world->getMessages().get(WorldFactory::EconomyLine).text,
              "Asteroid base: " + rock->getColouredName() + " is under new ownership.");
}

TEST_F(AsteroidBaseTest, AnAbandonedBaseLosesItsResearchAndItsMarkerIsRedrawn)
{
    IdleResearch research;
    gameState.research = &research;
    gameState.researchFaction = hashString("pirates");
    AsteroidBase* rock = makeBase("rock");
    ASSERT_EQ(rock->getBase().getResearchManager(), &research);
    rock->getBase().setCrewClamped(0);
    run(0.3f);
    EXPECT_FALSE(rock->getBase().isAlive());
    // The link has to go although the base changes hands: research belongs to a side, and the
    // abandoned base no longer serves the pirates.
    EXPECT_EQ(rock->getBase().getResearchManager(), nullptr);
    EXPECT_EQ(gameState.refreshedTacticalObjects, std::vector<PhysicalObject*>{rock});
    EXPECT_EQ(world->getMessages().get(WorldFactory::EconomyLine).text,
              "Asteroid base: " + rock->getColouredName() + " has been abandoned.");
}

TEST_F(AsteroidBaseTest, ANewBaseOfThePlayersSideOffersTheShipsOfAppliedRewards)
{
    Reward reward;
    reward.shipId = "warden01";
    // Applied before any base exists, so the reward has to be remembered and given to bases made
    // later. It does not reach a base of another faction.
    world->getMissionRewards().applyMissionReward(reward);
    const Ship_LibraryObject* warden = library().getShip(hashString("warden01"));
    // Compares definitions by address, which works because the yard lists the library's own
    // objects and not copies.
    const auto offers = [warden](const AsteroidBase* base) {
        const auto& ships = base->getShipyard()->getBuildableShips();
        return std::find(ships.begin(), ships.end(), warden) != ships.end();
    };
    EXPECT_TRUE(offers(makeBase("home", true, "player")));
    EXPECT_FALSE(offers(makeBase("den", true, "pirates", Ogre::Vector3(0, 0, 20000))));
}

// The scripts' settings: offensive ships allowed and a 200 s attack period at start, no forced attack; a change
// of owner sets the period back, and an AI faction that takes the base allows offensive ships again.
TEST_F(AsteroidBaseTest, TheScriptsForceSettingsStartAllowedAndAreRenewedByANewOwner)
{
    AsteroidBase* rock = makeBase("rock");
    EXPECT_TRUE(rock->hasOffensiveShips());
    EXPECT_FLOAT_EQ(rock->getShipAttackTimer(), 200.0f);
    EXPECT_FALSE(rock->isShipAttackForced());

    rock->setOffensiveShips(false);
    rock->setShipAttackTimer(42.0f);
    rock->forceShipAttack();
    EXPECT_FALSE(rock->hasOffensiveShips());
    EXPECT_FLOAT_EQ(rock->getShipAttackTimer(), 42.0f);
    EXPECT_TRUE(rock->isShipAttackForced());

    rock->changeOwner(hashString("player"));
    EXPECT_FLOAT_EQ(rock->getShipAttackTimer(), 200.0f);
    EXPECT_FALSE(rock->hasOffensiveShips()) << "the player's side leaves the flag as it was";

    // Moved away from 200 once more, so that the reset by the second change of owner can be seen.
    rock->setShipAttackTimer(42.0f);
    rock->changeOwner(hashString("pirates"));
    EXPECT_FLOAT_EQ(rock->getShipAttackTimer(), 200.0f);
    EXPECT_TRUE(rock->hasOffensiveShips());
}
