// Map orders carried into the encounter: a ship that joins the player's encounter hands its current map order to
// its in-space ship (a guard guards, a field clearer works through the field's ships), takes the order again
// whenever its AI runs out of orders, and ships of the fighting factions search and destroy.
#include "overworld/EncounterWorldFixture.h"

#include "ai/AINode.h"
#include "ai/AINodeType.h"
#include "ai/GoToPositionsNode.h"
#include "ai/ShipAIManager.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/DefinitionSubRecords.h"
#include "data/ObjectiveType.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/Dock.h"
#include "overworld/MapFrame.h"
#include "overworld/MapUnits.h"
#include "overworld/commands/PatrolOverworldCommand.h"
#include "overworld/commands/work/GetAsteroidOverworldCommand.h"
#include "overworld/commands/work/MiningShipOverworldCommand.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/missions/PlayerMissions.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/ObjectFactories.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Ships get their orders on the map, build() turns the map around the player into an encounter,
// and the tests then look at what the AI of each in-space ship was told to do. From there
// updateInSpace runs the encounter step, in which map orders are given again, and
// applyOrdersInSpace gives one ship's order directly. Ships put near the player at x = 10 join the
// encounter, while those at 90 or 3000 stay on the map without an in-space ship.
class OrdersInSpaceTest : public EncounterWorldFixture
{
protected:
    // The player stands 10 units from the centre of a landmark of radius 20, and this is in place
    // before a test adds anything of its own.
    OrdersInSpaceTest()
    {
        player = addPlayer({10, 0, 0});
        addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "wreck site", {0, 0, 0}, 20);
    }

    // The in-space ship is used unchecked, so a test first has to assert that the map ship joined
    // the encounter.
    static std::vector<PhysicalObject*> guardsOf(const ShipOverworldObject& ship)
    {
        return ship.getShip()->getAIManager()->copyGuardList();
    }

    // The objects of the in-space ship's orders: the active one first, then the queue.
    static std::vector<PhysicalObject*> orderTargetsOf(const ShipOverworldObject& ship)
    {
        const ShipAIManager& ai = *ship.getShip()->getAIManager();
        std::vector<PhysicalObject*> targets;
        // An idle AI has no active node, and then the result starts with the queue. An AI without
        // orders gives an empty list.
        if (const AINode* active = ai.getActiveNode())
            targets.push_back(active->getTargetObject());
        for (const auto& queued : ai.getQueue())
            targets.push_back(queued->getTargetObject());
        return targets;
    }

    // A work ship of that class with one ore dock for the ore rocks.
    Ship_LibraryObject* workShip(const std::string& id, ShipClass shipClass)
    {
        // The rock definition is made on the first call and shared by later ones. The library
        // keeps it, and the pointer here only refers to it.
        if (!oreRock) {
            library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
            oreRock = library.asteroids.back().get();
            oreRock->objectID = "ore rock";
            // The hash has to belong to the same ID, because the dock and addAsteroid both name
            // the rock by hash.
            oreRock->objectIDHash = hashString("ore rock");
            oreRock->meshName = "Prefab_Cube";
        }
        Ship_LibraryObject* definition = addShipDefinition(id, shipClassCode(shipClass));
        definition->meshName = "Prefab_Cube";
        DockRecord dock;
        dock.dockType = static_cast<int>(DockType::Ore);
        // The dock lists this one hash, which is what lets the ship take the rocks made by
        // addRockInSpace.
        dock.objectIDs = {oreRock->objectIDHash};
        definition->docks = {dock};
        return definition;
    }

    // Needs both an earlier workShip call, which makes the rock definition, and a world, so it
    // comes after build() or makeWorld().
    Asteroid* addRockInSpace(const std::string& name, const Ogre::Vector3& position)
    {
        return world->getFactories().addAsteroid(name, name, oreRock->objectIDHash, Ogre::Quaternion::IDENTITY,
                                                 position, false);
    }

    AsteroidFieldOverworldObject* addField(const std::string& name, const Ogre::Vector3& position)
    {
        MapObjectRecord record;
        record.name = record.displayName = name;
        record.position = position;
        FieldSettings settings = FieldSettings::asteroidDefaults();
        settings.worldfactoryCount = 0;
        return map->factories().createAsteroidField(record, settings);
    }

    // An unchecked cast: the ship's current order has to be the one given by orderMiningShip.
    static MiningShipOverworldCommand& miningOrderOf(ShipOverworldObject& ship)
    {
        return static_cast<MiningShipOverworldCommand&>(*ship.commands().current());
    }

    // The order type comes back as an int, so the tests cast the AINodeType they expect.
    static int orderOf(const ShipOverworldObject& ship) { return ship.getShip()->getCurrentOrderType(); }

    PlayerOverworldObject* player = nullptr;
    Asteroid_LibraryObject* oreRock = nullptr;
};

TEST_F(OrdersInSpaceTest, AJoiningGuardGuardsItsObjectInSpaceOrFliesTowardsOneLeftOnTheMap)
{
    ShipOverworldObject* ward = addShip("ward", {12, 0, 0});
    ShipOverworldObject* guard = addShip("guard", {14, 0, 5});
    ShipOverworldObject* escort = addShip("escort", {13, 0, -5});
    ShipOverworldObject* stranger = addShip("stranger", {90, 0, 0});
    guard->orderGuardObject(*ward);
    // The stranger at x = 90 gets no in-space ship, so this guard has nothing in the encounter to
    // guard and is sent towards the stranger's place instead.
    escort->orderGuardObject(*stranger);
    build();

    ASSERT_TRUE(ward->getShip() && guard->getShip() && escort->getShip());
    ASSERT_EQ(stranger->getShip(), nullptr) << "out of the encounter's reach";
    EXPECT_EQ(guardsOf(*guard), std::vector<PhysicalObject*>{ward->getShip()});
    EXPECT_TRUE(guardsOf(*escort).empty());
    EXPECT_EQ(escort->getShip()->getCurrentOrderType(), static_cast<int>(AINodeType::GoToPositions))
        << "towards where the stranger stands on the map";
    EXPECT_EQ(guard->getCommandKind(), OverworldCommandType::GuardObject) << "the map order stays";
}

TEST_F(OrdersInSpaceTest, AGuardWhoseAIRanOutOfOrdersIsGivenTheGuardAgainInTheEncounterStep)
{
    ShipOverworldObject* ward = addShip("ward", {12, 0, 0});
    ShipOverworldObject* guard = addShip("guard", {14, 0, 5});
    guard->orderGuardObject(*ward);
    build();
    ASSERT_TRUE(ward->getShip() && guard->getShip());

    // Cancelling empties the guard list and leaves the AI without orders, which is the state the
    // next encounter step has to notice.
    guard->getShip()->cancelOrders();
    ASSERT_TRUE(guardsOf(*guard).empty());
    map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(guardsOf(*guard), std::vector<PhysicalObject*>{ward->getShip()});

    // An AI busy with an order of its own keeps it.
    guard->getShip()->cancelOrders();
    // The guard is cancelled first, so a guard list that is still empty after the step shows that
    // the map order was not given over this flight.
    guard->getShip()->orderGoToPosition(Ogre::Vector3(5000, 0, 0), true, false, false);
    map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_TRUE(guardsOf(*guard).empty());
}

// Base runs carried into space: with the base left on the map, each kind of run flies towards where the base
// stands, and is sent again once its AI runs out of orders; a hired ship holding its place is left alone.
TEST_F(OrdersInSpaceTest, ABaseRunFliesTowardsItsBaseInSpaceAndIsSentAgainWhenItsAIRunsOut)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", {500, 0, 0}, 50);
    const struct
    {
        const char* name;
        // A pointer to member, so the loop can give three different orders to ships that are
        // otherwise set up alike.
        void (ShipOverworldObject::*order)(MapOverworldObject&);
    } runs[] = {{"homebound", &ShipOverworldObject::orderGoToBase},
                {"trader", &ShipOverworldObject::orderTransportToBase},
                {"hired", &ShipOverworldObject::orderGoToBaseHired}};
    std::vector<ShipOverworldObject*> ships;
    for (const auto& run : runs) {
        // The size is read before the new ship is stored, so the ships stand at z = 0, 1 and 2 and
        // not on one spot.
        ships.push_back(addShip(run.name, {12, 0, static_cast<float>(ships.size())}));
        (ships.back()->*run.order)(*base);
    }
    build();
    const auto goesTo = static_cast<int>(AINodeType::GoToPositions);
    for (ShipOverworldObject* ship : ships) {
        ASSERT_NE(ship->getShip(), nullptr) << ship->getName();
        EXPECT_EQ(ship->getShip()->getCurrentOrderType(), goesTo) << ship->getName() << " as the encounter starts";
        // Cancelled once the first order has been checked, so the same order type after the step
        // can only come from a new order.
        ship->getShip()->cancelOrders();
    }
    map->frame().updateInSpace(0.1f, 0.1f);
    for (ShipOverworldObject* ship : ships)
        EXPECT_EQ(ship->getShip()->getCurrentOrderType(), goesTo) << ship->getName() << " once out of orders";

    // The hired run is the last in the table, so it is the last ship here; another run added after
    // it would change which ship is tested.
    ShipOverworldObject* hired = ships.back();
    hired->getShip()->orderHoldPosition(hired->getShip()->getPosition(), false);
    map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(hired->getShip()->getCurrentOrderType(), static_cast<int>(AINodeType::HoldPosition));
}

// Map orders of every kind that moves a ship reach its in-space ship, and again once its AI runs out of orders.
TEST_F(OrdersInSpaceTest, PatrolsTradersAndShuttlesFlyTheirMapOrderInSpace)
{
    auto* base = static_cast<BaseOverworldObject*>(
        addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", {500, 0, 0}, 50));
    const struct
    {
        const char* name;
        const char* faction;
        std::function<void(ShipOverworldObject&)> order;
        // The two patrols end in a flight to a single position and the two base runs in a route,
        // so the expected type differs by row.
        AINodeType inSpace;
    } cases[] = {
        {"patrol", "civ",
         [this](ShipOverworldObject& ship) {
             // This patrol is built by hand and handed over with giveOrder, which takes ownership
             // of it; the pirate patrol below has an order method of its own.
             ship.giveOrder(std::make_unique<PatrolOverworldCommand>(*map, ship), false);
         },
         AINodeType::GoToPosition},
        {"pirate patrol", "pirates", [](ShipOverworldObject& ship) { ship.orderPiratePatrol(); },
         AINodeType::GoToPosition},
        {"trader", "civ", [base](ShipOverworldObject& ship) { ship.orderPlayerTradingShip(base); },
         AINodeType::GoToPositions},
        {"shuttle", "civ", [base](ShipOverworldObject& ship) { ship.orderShuttle(base); }, AINodeType::GoToPositions},
    };
    std::vector<ShipOverworldObject*> ships;
    for (const auto& c : cases) {
        ships.push_back(addShip(c.name, {12, 0, static_cast<float>(ships.size())}, c.faction));
        c.order(*ships.back());
    }
    build();
    for (std::size_t index = 0; index < ships.size(); ++index) {
        const Ship* inSpace = ships[index]->getShip();
        ASSERT_NE(inSpace, nullptr) << cases[index].name;
        EXPECT_EQ(inSpace->getCurrentOrderType(), static_cast<int>(cases[index].inSpace)) << cases[index].name;
    }
}

TEST_F(OrdersInSpaceTest, AShipRejoiningThePlayersFleetInSpaceFormsUpOnItAndJoinsTheFleetAtOnce)
{
    ShipOverworldObject* wingman = addShip("wingman", {12, 0, 0});
    wingman->orderRejoinFleet(*player);
    build();
    ASSERT_TRUE(wingman->getShip() && player->getShip());
    // One target and no more: the player's in-space ship. The fleet itself is joined in the
    // encounter step that follows.
    EXPECT_EQ(orderTargetsOf(*wingman), std::vector<PhysicalObject*>{player->getShip()});

    map->frame().updateInSpace(0.1f, 0.1f);
    // Kept in a local because the search needs both iterators from one vector; two calls to
    // collectFleet in the same expression could yield iterators of different vectors.
    const std::vector<ShipOverworldObject*> fleet = player->collectFleet();
    EXPECT_NE(std::find(fleet.begin(), fleet.end(), wingman), fleet.end()) << "not in the player's fleet";
    // The wingman must have left the map's list, otherwise it would stand in that list and in the
    // fleet at once.
    EXPECT_EQ(std::count(map->lists().ships.begin(), map->lists().ships.end(), wingman), 0)
        << "still among the map's own ships";
}

// Repairs carried into space: the repairer is put beside the damaged ship's in-space object (they stood on one spot
// on the map), the damaged ship waits for it, and the repair ends in space once the damaged ship is whole again.
TEST_F(OrdersInSpaceTest, ARepairInSpaceIsFlownBesideTheDamagedShipAndEndsOnceItIsWhole)
{
    ShipOverworldObject* damaged = addShip("damaged", {12, 0, 0});
    // Put on the damaged ship's own spot, so a single map update is enough to bring the repairer
    // to it.
    ShipOverworldObject* repairer = addShip("repairer", {12, 0, 0});
    damaged->setHealthFraction(0.5f);
    repairer->orderRepair(*damaged, false);
    // A repair takes two orders, one for each side: without this one the damaged ship would not be
    // told to wait.
    damaged->orderBeingRepaired(*repairer);
    // One map step: the repairer's leg reaches the damaged ship.
    repairer->commands().current()->update(0.1f);
    build();
    Ship* hurt = damaged->getShip();
    Ship* mender = repairer->getShip();
    ASSERT_TRUE(hurt && mender);
    EXPECT_NE(hurt->getAIManager()->findNodeOfType(AINodeType::BeingRepaired), nullptr) << "not waiting for repair";
    // Off the damaged ship on each axis by at most 1.6 of both sizes.
    const Ogre::Vector3 local = hurt->getOrientation().Inverse() * (mender->getPosition() - hurt->getPosition());
    // The offset was turned into the damaged ship's own axes, so it can be compared with the sizes
    // axis by axis. Sizes of 10 and 5 on an axis allow (10 + 5) * 1.6 = 24 there.
    const Ogre::Vector3 reach = (hurt->getSize() + mender->getSize()) * 1.6f;
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_LE(std::abs(local[axis]), reach[axis] + 0.01f) << "not beside the damaged ship on axis " << axis;
    // Both stood on one spot on the map, so a zero offset would mean the repairer had been put
    // inside the damaged ship.
    EXPECT_GT(local.length(), 0.0f);

    // Just short of full health: 0.995 must already count as whole, so the repair ends without
    // waiting for exactly 1.
    hurt->setHealthFraction(0.995f);
    map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(repairer->getCommandKind(), OverworldCommandType::None) << "the repair goes on after the ship is whole";
}

TEST_F(OrdersInSpaceTest, ShipsOfTheFightingFactionsWithAnOrderSearchAndDestroy)
{
    const struct
    {
        const char* faction;
        bool ordered;
        // Both conditions are needed: a pirate without an order and a civilian with one must each
        // keep another posture.
        bool searchesAndDestroys;
    } cases[] = {{"pirates", true, true}, {"pirates", false, false}, {"civ", true, false}};
    std::vector<ShipOverworldObject*> ships;
    ShipOverworldObject* ward = addShip("ward", {12, 0, 0});
    for (const auto& c : cases) {
        // The running number keeps the names apart, since the pirates occur twice: pirates0,
        // pirates1 and civ2.
        ships.push_back(addShip(std::string(c.faction) + std::to_string(ships.size()), {13, 0, 0}, c.faction));
        if (c.ordered)
            ships.back()->orderGuardObject(*ward);
    }
    build();
    for (std::size_t index = 0; index < ships.size(); ++index) {
        ASSERT_NE(ships[index]->getShip(), nullptr);
        // The comparison is matched against the expected flag, so a ship that wrongly searches and
        // destroys fails as well as one that wrongly does not.
        EXPECT_EQ(ships[index]->getShip()->getAIPosture() == AIPosture::SearchAndDestroy,
                  cases[index].searchesAndDestroys)
            << ships[index]->getName();
    }
}

TEST_F(OrdersInSpaceTest, AFieldClearerTakesTheFieldsShipsInTheEncounterNearestFirst)
{
    MapObjectRecord record;
    record.name = record.displayName = "Rock Field";
    record.position = Ogre::Vector3(3000, 0, 0);
    AsteroidFieldOverworldObject* field =
        map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
    ShipOverworldObject* far = addShip("far raider", {12, 0, 8}, "pirates");
    ShipOverworldObject* near = addShip("near raider", {12, 0, 2}, "pirates");
    ShipOverworldObject* away = addShip("away raider", {3000, 0, 0}, "pirates");
    // Added in an order that is not by distance. From the clearer the near raider is 2 units away
    // and the far one 8, so nearest first means near and then far, and the order on far stands.
    // Going by the field's own order would end on the near raider.
    for (ShipOverworldObject* raider : {far, away, near})
        field->addFieldShip(raider);
    ShipOverworldObject* clearer = addShip("clearer", {12, 0, 0});
    clearer->orderClearAsteroidField(*field);
    build();

    ASSERT_TRUE(clearer->getShip() && near->getShip() && far->getShip());
    ASSERT_EQ(away->getShip(), nullptr);
    // The clearer is unarmed, so each of its orders on a ship is a follow that takes the place of the one before:
    // the last one given, on the farthest ship in the encounter, stands.
    EXPECT_EQ(orderTargetsOf(*clearer), std::vector<PhysicalObject*>{far->getShip()});

    // A field without ships: the clearer flies to the field.
    for (ShipOverworldObject* raider : {far, away, near})
        field->removeFieldShip(raider);
    // Called directly, because the AI may still be busy with its follow order, and an encounter
    // step leaves a busy AI to it.
    clearer->applyOrdersInSpace();
    EXPECT_EQ(clearer->getShip()->getCurrentOrderType(), static_cast<int>(AINodeType::GoToPositions));
}

TEST_F(OrdersInSpaceTest, AtTheFieldOfAClearFieldMissionItsShipsSearchAndDestroyAsThePlayersTargets)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "Home Port", {500, 0, 0}, 50);
    MapObjectRecord record;
    record.name = record.displayName = "Rock Field";
    // The field lies on the player's position, so build() picks it as the encounter's object,
    // which the assert below confirms.
    record.position = Ogre::Vector3(10, 0, 0);
    AsteroidFieldOverworldObject* field =
        map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
    ShipOverworldObject* raider = addShip("raider", {12, 0, 0}, "pirates");
    // Of the same faction and just as close, but never added to the field: it shows that belonging
    // to the field, not being a pirate, makes a ship a target.
    ShipOverworldObject* stray = addShip("stray", {14, 0, 0}, "pirates");
    field->addFieldShip(raider);
    Mission_LibraryObject* mission = map->generatedMissions().createClearFieldMission(field, base, 0);
    ASSERT_NE(mission, nullptr);
    player->missions().addMission(mission);
    ASSERT_EQ(build(), field);
    ASSERT_TRUE(raider->getShip() && stray->getShip());

    // The encounter is already built here. This call is what gives the field's ships their posture
    // and marks them as objectives, so it has to come after build().
    MissionEncounters(*map).launchEncounterForObject();
    EXPECT_EQ(raider->getShip()->getAIPosture(), AIPosture::SearchAndDestroy);
    EXPECT_EQ(raider->getShip()->getObjectiveType(), static_cast<int>(ObjectiveType::DestroyTarget));
    EXPECT_FALSE(stray->getShip()->isObjective()) << "not one of the field's ships";
}

TEST_F(OrdersInSpaceTest, FollowersTakeTheirLeadersInSpaceShipEscortsGuardItAndNoneIsOrderedWithoutIt)
{
    ShipOverworldObject* leader = addShip("leader", {12, 0, 0});
    ShipOverworldObject* follower = addShip("follower", {14, 0, 5});
    ShipOverworldObject* escort = addShip("escort", {13, 0, -5});
    ShipOverworldObject* wingman = addShip("wingman", {11, 0, 4});
    ShipOverworldObject* lost = addShip("lost", {15, 0, -3});
    ShipOverworldObject* stranger = addShip("stranger", {90, 0, 0});
    follower->orderFollow(*leader);
    escort->orderEscort(*leader);
    wingman->orderFormation(*leader);
    // The escorted ship stays on the map, so this order has no in-space leader to refer to.
    lost->orderEscort(*stranger);
    build();

    ASSERT_TRUE(leader->getShip() && follower->getShip() && escort->getShip() && wingman->getShip() && lost->getShip());
    ASSERT_EQ(stranger->getShip(), nullptr);
    EXPECT_EQ(orderTargetsOf(*follower), std::vector<PhysicalObject*>{leader->getShip()});
    EXPECT_TRUE(guardsOf(*follower).empty());
    // The escort's first order is aimed at the leader, and the leader is on its guard list as
    // well. The follower has the first without the second.
    EXPECT_EQ(orderTargetsOf(*escort).front(), leader->getShip());
    EXPECT_EQ(guardsOf(*escort), std::vector<PhysicalObject*>{leader->getShip()});
    EXPECT_EQ(orderTargetsOf(*wingman), std::vector<PhysicalObject*>{leader->getShip()}) << "formed up on it";
    EXPECT_TRUE(guardsOf(*lost).empty());
    // Unlike a guard, which flies towards an object left on the map, an escort in the same
    // position gets no order at all.
    EXPECT_EQ(lost->getShip()->getCurrentOrderType(), static_cast<int>(AINodeType::NoOrder))
        << "a leader left on the map gives no order";
}

// A tug at its loading point when the encounter starts picks up the nearest rock its ore dock takes, then flies
// towards where its base stands; on its way to the field it flies the leg.
TEST_F(OrdersInSpaceTest, ATugAtItsLoadingPointPicksUpARockAndThenHeadsForItsBase)
{
    // A fixed seed keeps random choices the same from run to run.
    seedRandom(7);
    auto* home = static_cast<BaseOverworldObject*>(
        addLandmark(map->lists().bases, MapObjectKind::Base, "Tug Base", {500, 0, 0}, 50));
    addField("belt", {-40, 0, 0});
    const Ship_LibraryObject* tugs = workShip("tug", ShipClass::Tug);
    ShipOverworldObject* loading = addShip("loading tug", {12, 0, 0}, "civ", tugs);
    ShipOverworldObject* outbound = addShip("outbound tug", {13, 0, 0}, "civ", tugs);
    for (ShipOverworldObject* tug : {loading, outbound})
        tug->orderGetAsteroid(*home);
    // One map step: the loading tug, within three quarters of the field's radius, heads for its loading point.
    loading->commands().current()->update(0.1f);
    // Only the loading tug was updated, so it has a leg to its loading point while the outbound
    // one is still on its way to the field.
    ASSERT_NE(static_cast<const GetAsteroidOverworldCommand*>(loading->commands().current())->getPointLeg(), nullptr);
    // The world is made by hand and the encounter built afterwards, because the rocks must already
    // be in space when the tug's order is carried over and looks for one.
    makeWorld();
    // The far rock is added first, so taking the first rock found instead of the nearest would
    // fail the target check below.
    addRockInSpace("far rock", {0, 0, 30000});
    Asteroid* nearRock = addRockInSpace("near rock", {0, 0, 400});
    map->encounter().buildSpaceFromMap(0);
    ASSERT_TRUE(loading->getShip() && outbound->getShip());
    EXPECT_EQ(orderOf(*outbound), static_cast<int>(AINodeType::GoToPositions)) << "towards the field on the map";

    const ShipAIManager& ai = *loading->getShip()->getAIManager();
    // Two queued orders, and their sequence matters: the rock is picked up first and the flight to
    // the base follows.
    ASSERT_EQ(ai.getQueue().size(), 2u);
    EXPECT_EQ(ai.getQueue()[0]->getType(), AINodeType::PickUpObject);
    EXPECT_EQ(ai.getQueue()[0]->getTargetObject(), nearRock);
    ASSERT_EQ(ai.getQueue()[1]->getType(), AINodeType::GoToPositions);
    const auto& route = static_cast<const GoToPositionsNode&>(*ai.getQueue()[1]);
    // The expected point is the map offset from tug to base, 500 - 12 = 488 units along x, scaled
    // to units of space. The route's one point has to lie within 1 of it.
    const Ogre::Vector3 towardsBase = (home->getPosition() - loading->getPosition()) * MapUnits::unitScale;
    ASSERT_EQ(route.getPositions().size(), 1u);
    EXPECT_LT(route.getPositions().front().distance(towardsBase), 1.0f);
}

// A mining ship's map work carried into space: each stage of the work gives the in-space ship its order.
TEST_F(OrdersInSpaceTest, AMinerFliesEachStageOfItsWorkInSpace)
{
    seedRandom(7);
    auto* port = addLandmark(map->lists().bases, MapObjectKind::Base, "Ore Port", {500, 0, 0}, 50);
    AsteroidFieldOverworldObject* farField = addField("far belt", {3000, 0, 0});
    AsteroidFieldOverworldObject* nearField = addField("near belt", {-40, 0, 0});
    const struct
    {
        const char* stage;
        std::function<void(MiningShipOverworldCommand&)> set;
        AINodeType inSpace;
        // Tells whether the miner must have a leg to a mining spot afterwards: not while selling
        // or still heading for a distant field, but once it is inside the field.
        bool spotPicked;
    } cases[] = {
        {"selling", [port](MiningShipOverworldCommand& order) { order.goToBase(port); }, AINodeType::GoToPositions,
         false},
        {"flying to a field", [farField](MiningShipOverworldCommand& order) { order.setField(farField); },
         AINodeType::GoToPositions, false},
        {"inside the field", [nearField](MiningShipOverworldCommand& order) { order.setField(nearField); },
         AINodeType::Mine, true},
        {"at its spot",
         [](MiningShipOverworldCommand& order) {
             order.setMiningSpot({12, 0, 4});
         },
         AINodeType::Mine, true},
    };
    const Ship_LibraryObject* miners = workShip("digger", ShipClass::Mining);
    std::vector<ShipOverworldObject*> ships;
    for (const auto& c : cases) {
        ships.push_back(addShip(c.stage, {12, 0, static_cast<float>(ships.size())}, "civ", miners));
        // The mining order has to exist before the stage is set, since miningOrderOf casts
        // whatever the current order is.
        ships.back()->orderMiningShip();
        c.set(miningOrderOf(*ships.back()));
    }
    build();
    // The rock needs the world that build() makes, so it was not there when the orders were first
    // carried over. That is why the loop applies each ship's orders again.
    addRockInSpace("rock", {0, 0, 600});
    for (std::size_t index = 0; index < ships.size(); ++index) {
        SCOPED_TRACE(cases[index].stage);
        ASSERT_NE(ships[index]->getShip(), nullptr);
        ships[index]->applyOrdersInSpace();
        EXPECT_EQ(orderOf(*ships[index]), static_cast<int>(cases[index].inSpace));
        EXPECT_EQ(miningOrderOf(*ships[index]).getSpotLeg() != nullptr, cases[index].spotPicked);
    }

    // Out of orders at its spot, the miner is sent to mine again.
    ShipOverworldObject& atSpot = *ships.back();
    atSpot.getShip()->cancelOrders();
    map->frame().updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(orderOf(atSpot), static_cast<int>(AINodeType::Mine));
}

TEST_F(OrdersInSpaceTest, AMinerReachingTheEncountersFieldMinesThereAndOneThatTookARockGoesToSell)
{
    seedRandom(7);
    auto* port = addLandmark(map->lists().bases, MapObjectKind::Base, "Ore Port", {500, 0, 0}, 50);
    AsteroidFieldOverworldObject* belt = addField("belt", {11, 0, 0});
    const Ship_LibraryObject* miners = workShip("digger", ShipClass::Mining);
    ShipOverworldObject* arriving = addShip("arriving", {12, 0, 0}, "civ", miners);
    ShipOverworldObject* loaded = addShip("loaded", {13, 0, 0}, "civ", miners);
    for (ShipOverworldObject* miner : {arriving, loaded}) {
        miner->orderMiningShip();
        // Both start with a spot where they stand; setField below then sends the arriving one back
        // to the stage of heading for a field.
        miningOrderOf(*miner).setMiningSpot(miner->getPosition());
    }
    ASSERT_EQ(build(), belt);
    ASSERT_TRUE(arriving->getShip() && loaded->getShip());
    // The arriving miner must be linked to the belt, the same field its order is about to name.
    ASSERT_EQ(arriving->getEncounterLink(), belt);
    addRockInSpace("rock", {0, 0, 600});

    // Heading for the field the encounter is at, its AI busy on the way in: the next encounter step picks a spot and
    // mines.
    miningOrderOf(*arriving).setField(belt);
    arriving->getShip()->orderGoToPosition(Ogre::Vector3(5000, 0, 0), true, false, false);
    // Placed right on the ship so that the ore dock can take it. The assert matters: with an empty
    // dock the miner would have no reason to go and sell.
    Asteroid* caught = addRockInSpace("caught", loaded->getShip()->getPosition());
    ASSERT_TRUE(loaded->getShip()->getDocks().tryCollectOre(caught, false));
    map->frame().updateInSpace(0.1f, 0.1f);

    EXPECT_EQ(miningOrderOf(*arriving).getFieldLeg(), nullptr);
    EXPECT_NE(miningOrderOf(*arriving).getSpotLeg(), nullptr);
    // A guard busy with its own flight keeps it, but here the flight is replaced: reaching the
    // encounter's own field moves the work on to its next stage, and the ship is ordered to mine.
    EXPECT_EQ(orderOf(*arriving), static_cast<int>(AINodeType::Mine));
    ASSERT_NE(miningOrderOf(*loaded).getBaseLeg(), nullptr) << "a rock in the ore dock sends the miner to sell";
    // Nobody named a base for this miner. The port is the only one on the map, so the order has to
    // find it by itself.
    EXPECT_EQ(miningOrderOf(*loaded).getTargetObject(), port);
    EXPECT_EQ(orderOf(*loaded), static_cast<int>(AINodeType::GoToPositions));
}

} // namespace
