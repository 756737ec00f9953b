// What a map ship carries (its fleet, the rock at its ore dock and its fitted upgrades), what hiring it costs and
// what docking charges for the player's hired ships; the tug's get-asteroid order from field to base and its element.

#include "overworld/MapShipFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "objects/Dock.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/work/GetAsteroidOverworldCommand.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include <sstream>

namespace {

// Adds one asteroid definition to the fixture's library and makes ship definitions on demand, so a
// test can shape a ship's class, docks and cost before it puts the ship on the map.
class ShipCarriedTest : public MapShipFixture
{
protected:
    ShipCarriedTest()
    {
        // Seeded before anything else, so whatever the map draws at random comes out the same in
        // each run.
        seedRandom(3);
        library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
        // The library owns the record. The raw pointer stays good when more asteroids are added,
        // as only the owning pointers move.
        rock = library.asteroids.back().get();
        rock->objectID = "oreRock";
        rock->objectIDHash = hashString("oreRock");
        rock->health = 50;
    }

    // Makes a ship definition that the library owns, and returns it writable so that a test can
    // still change its cost or docks. The pod docks come first and the ore dock last, an order the
    // tests rely on when they reach for docks.front() and docks.back().
    Ship_LibraryObject* definitionOf(const std::string& id, ShipClass shipClass, int podDocks = 0, bool oreDock = false)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* definition = library.ships.back().get();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->shipClass = static_cast<int>(shipClass);
        definition->cruiseSpeed = mapSpeed;
        definition->health = 100;
        for (int dock = 0; dock < podDocks; ++dock)
            definition->docks.push_back(DockRecord{});
        if (oreDock) {
            DockRecord ore;
            ore.dockType = static_cast<int>(DockType::Ore);
            // The ore dock names the rock it loads by hash. loadOreRock makes its asteroid from
            // this entry, so the hash must be that of a definition in the library.
            ore.objectIDs = {rock->objectIDHash};
            definition->docks.push_back(ore);
        }
        return definition;
    }

    // Steps a command on its own, without the ship's order queue. It returns true at the first
    // update that reports the end, and false when the frames run out, so a command that never ends
    // cannot hang the test.
    static bool runUntilDone(OverworldCommand& command, float seconds, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (command.update(seconds))
                return true;
        }
        return false;
    }

    Asteroid_LibraryObject* rock = nullptr;
};

TEST_F(ShipCarriedTest, AFollowerLeftTheMapsListIsFoundByNameThroughItsLeader)
{
    ShipOverworldObject* leader = addShip("leader", Ogre::Vector3::ZERO);
    ShipOverworldObject* wingman = addShip("wingman", Ogre::Vector3::ZERO);
    // The wingman moves from the map's list into the fleet, so the lookup below can no longer meet
    // it in the list and has to go through the leader.
    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, wingman));
    leader->addToFleet(wingman);
    EXPECT_EQ(map->registry().findShipByName("wingman"), wingman);
    EXPECT_EQ(map->registry().findShipByName("leader"), leader);
    EXPECT_EQ(map->registry().findShipByName("nobody"), nullptr);
}

TEST_F(ShipCarriedTest, FleetGroupsKeepTheOrderTheirClassesCameInAndOutliveTheirLastMember)
{
    ShipOverworldObject* leader = addShip("leader", Ogre::Vector3::ZERO);
    const Ship_LibraryObject* gunship = definitionOf("gun", ShipClass::Gunship);
    const Ship_LibraryObject* cruiser = definitionOf("cruiser", ShipClass::Cruiser);
    ShipOverworldObject* gunA = addShip("gun A", Ogre::Vector3::ZERO, "civ", gunship);
    ShipOverworldObject* big = addShip("big", Ogre::Vector3::ZERO, "civ", cruiser);
    ShipOverworldObject* gunB = addShip("gun B", Ogre::Vector3::ZERO, "civ", gunship);
    // The cruiser joins between the two gunships. The fleet is still collected as gun A, gun B,
    // big, which shows that members are gathered by class and not in the order of joining.
    for (ShipOverworldObject* member : {gunA, big, gunB}) {
        ASSERT_TRUE(MapObjectLists::take(map->lists().ships, member));
        leader->addToFleet(member);
        EXPECT_EQ(member->getParent(), leader);
        EXPECT_TRUE(member->isHidden());
    }
    ASSERT_EQ(leader->getFleetGroups().size(), 2u);
    EXPECT_EQ(leader->getFleetGroups()[0].shipClass, static_cast<int>(ShipClass::Gunship));
    EXPECT_EQ(leader->getFleetGroups()[1].shipClass, static_cast<int>(ShipClass::Cruiser));
    // Equal volumes keep the order they came in.
    EXPECT_EQ(leader->collectFleet(), (std::vector<ShipOverworldObject*>{gunA, gunB, big}));
    EXPECT_EQ(leader->findFleetMemberByName("gun B"), gunB);
    EXPECT_EQ(leader->findFleetMemberByName("nobody"), nullptr);

    ASSERT_TRUE(leader->takeFromFleet(*big));
    // takeFromFleet clears the parent but leaves it to the caller to list the ship again. Without
    // this line the ship would stand nowhere, and the take from the map's list further down would
    // fail.
    map->lists().ships.push_back(big);
    EXPECT_EQ(big->getParent(), nullptr);
    ASSERT_EQ(leader->getFleetGroups().size(), 2u) << "the emptied cruiser group stays";
    EXPECT_TRUE(leader->getFleetGroups()[1].members.empty());
    // The ship is no longer a member, so taking it out a second time changes nothing and answers
    // false.
    EXPECT_FALSE(leader->takeFromFleet(*big));

    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, big));
    leader->addToFleet(big);
    ASSERT_EQ(leader->getFleetGroups().size(), 2u) << "a later cruiser joins its old group";
    EXPECT_EQ(leader->getFleetGroups()[1].members, std::vector<ShipOverworldObject*>{big});
}

TEST_F(ShipCarriedTest, TheListedCargoIsTheShipsOwnThenItsFleetsUpToSixPods)
{
    ShipOverworldObject* leader = addShip("leader", Ogre::Vector3::ZERO);
    ShipOverworldObject* hauler = addShip("hauler", Ogre::Vector3::ZERO, "civ", transport);
    ASSERT_TRUE(MapObjectLists::take(map->lists().ships, hauler));
    leader->addToFleet(hauler);
    // Each pod is told apart by its amount alone, so the listed amounts show both which pods were
    // chosen and their order.
    const auto pod = [](int amount) {
        CargoPodTerms terms;
        terms.cargoAmount = amount;
        return terms;
    };
    // The leader holds pod 1 and the hauler pods 2 to 8, eight in all. The list starts with the
    // leader's pod, takes five from the hauler and stops at six, so 7 and 8 are left out.
    leader->hold().addPod(pod(1));
    for (int amount = 2; amount <= 8; ++amount)
        hauler->hold().addPod(pod(amount));
    std::vector<int> listed;
    for (const CargoPodTerms& terms : leader->getCargoPods())
        listed.push_back(terms.cargoAmount);
    EXPECT_EQ(listed, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ShipCarriedTest, UpgradesFitByFreeSlotAndTheirSpeedFactorsSetTheMapSpeed)
{
    // The default slots: one primary, two secondary, one active.
    const auto upgrade = [](int slot, float speedFactor, int primarySlots = 0) {
        // Type 0 takes a primary slot and type 1 a secondary one. The last argument is the number
        // of primary slots the upgrade itself adds.
        auto record = makeRecord<ShipUpgrade_LibraryObject>("");
        record->upgradeType = slot;
        record->speedChangePercent = speedFactor;
        record->primaryUpgradeSlotChange = primarySlots;
        return record;
    };
    const auto faster = upgrade(1, 1.1f);
    const auto inert = upgrade(1, 0.0f);
    const auto thirdSecondary = upgrade(1, 1.0f);
    const auto gun = upgrade(0, 1.0f);
    const auto secondGun = upgrade(0, 1.0f);
    const auto gunRack = upgrade(3, 1.0f, 1);
    ShipOverworldObject* ship = addShip("courier", {0, 0, 0});
    // Read before anything is fitted, as the speed at the end is compared with the bare ship's.
    const float cruise = ship->getMapSpeed();

    // The order of fitting matters: faster and inert fill both secondary slots, so the third
    // secondary is refused for lack of room. The repeated faster is refused while a slot is still
    // free, so only its being fitted already can be the reason.
    EXPECT_TRUE(ship->addUpgrade(*faster));
    EXPECT_FALSE(ship->addUpgrade(*faster)) << "fitted already";
    EXPECT_TRUE(ship->addUpgrade(*inert));
    EXPECT_FALSE(ship->addUpgrade(*thirdSecondary)) << "both secondary slots taken";
    EXPECT_TRUE(ship->addUpgrade(*gun));
    EXPECT_FALSE(ship->addUpgrade(*secondGun));
    // The rack raises the primary slots from one to two, so the second gun that was refused a line
    // earlier now fits.
    EXPECT_TRUE(ship->addUpgrade(*gunRack));
    EXPECT_TRUE(ship->addUpgrade(*secondGun)) << "the rack made room for a second primary";
    // The five are faster, inert, gun, gunRack and secondGun; refused upgrades leave no entry.
    // Their factors are 1.1, 0, 1, 1 and 1, and multiplying by the 0 would stop the ship, so it
    // has to be skipped.
    EXPECT_EQ(ship->upgrades().size(), 5u);
    EXPECT_FLOAT_EQ(ship->getMapSpeed(), cruise * 1.1f) << "a factor of 0 is left out";
}

// Miners and transports are charged by pod docks: a transport costs 1000 with one dock and 2000
// with three, a miner 1500 with one and 2000 with two before any bonus. A fighter costs a
// twentieth of its price, so 10050 gives 502.5, cut to 502. A shuttle is free.
TEST_F(ShipCarriedTest, HireFeeByClassPodDocksAndTheFactionsBonus)
{
    struct Case
    {
        const char* name;
        ShipClass shipClass;
        int podDocks;
        int creditCost;
        int factionScore;
        int fee;
    };
    // A score of 100 (the highest) is 50 above neutral: a reward bonus of 0.05, so 2000 less 5 %.
    const std::vector<Case> cases = {
        {"miner", ShipClass::Mining, 1, 0, 50, 1500},         {"hauler", ShipClass::Transport, 1, 0, 50, 1000},
        {"big hauler", ShipClass::Transport, 3, 0, 50, 2000}, {"fighter", ShipClass::Fighter, 0, 10050, 50, 502},
        {"shuttle", ShipClass::Shuttle, 1, 0, 50, 0},         {"bonus miner", ShipClass::Mining, 2, 0, 100, 1900},
    };
    Faction* civ = faction("civ");
    for (const Case& c : cases) {
        // addScore takes a change, and the same faction serves all the cases, so the difference to
        // the wanted score is added: 50 for the bonus miner, when the case before it left the
        // score at 50.
        civ->addScore(c.factionScore - civ->getScore());
        Ship_LibraryObject* definition = definitionOf(c.name, c.shipClass, c.podDocks);
        definition->creditCost = c.creditCost;
        ShipOverworldObject* ship = addShip(c.name, Ogre::Vector3::ZERO, "civ", definition);
        EXPECT_EQ(ship->getHireFee(), c.fee) << c.name;
    }
}

TEST_F(ShipCarriedTest, DockingPaysHiredShipsOrLetsGoACombatShipThePurseCannotCover)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    // Leaves exactly 600 credits, whatever sum the player starts with.
    player->account().subtractCredits(player->account().getCredits() - 600);
    Ship_LibraryObject* wingDefinition = definitionOf("wing", ShipClass::Fighter);
    wingDefinition->creditCost = 20000; // fee 1000
    ShipOverworldObject* wing = addShip("wing", Ogre::Vector3::ZERO, "player", wingDefinition);
    ShipOverworldObject* hauler =
        addShip("hauler", Ogre::Vector3::ZERO, "player", definitionOf("hauler", ShipClass::Transport, 1));
    ShipOverworldObject* idle = addShip("idle", Ogre::Vector3::ZERO, "player", definitionOf("idle", ShipClass::Mining));
    // Both hired ships cost 1000, more than the purse holds, so the different outcomes come from
    // their classes and not from their fees. The idle ship flies for the player but was never
    // hired, so it is not charged.
    wing->setHiredByPlayer(true);
    hauler->setHiredByPlayer(true);

    player->payHiredShips();
    // The fighter is let go without payment, so the final balance of -400 contains the transport's
    // fee alone.
    EXPECT_FALSE(wing->isHiredByPlayer()) << "600 credits do not cover a fee of 1000";
    EXPECT_TRUE(hauler->isHiredByPlayer());
    EXPECT_EQ(player->account().getCredits(), 600 - 1000) << "a transport is paid into debt";
    EXPECT_FALSE(idle->isHiredByPlayer());
}

TEST_F(ShipCarriedTest, ReleasingAHiredShipDropsItsOrders)
{
    addPlayer(Ogre::Vector3::ZERO);
    ShipOverworldObject* wing = addShip("wing", {50, 0, 0}, "civ");
    ShipOverworldObject* other = addShip("other", {90, 0, 0}, "civ");
    wing->setHiredByPlayer(true);
    // Two orders are given in a row, so dismissal has to clear more than the latest. A follow
    // order left behind would still show up in hasOrderOn.
    wing->orderFollow(*other);
    wing->orderGoToPosition({5, 0, 5}, false);
    wing->dismiss();
    EXPECT_FALSE(wing->isHiredByPlayer());
    EXPECT_EQ(wing->commands().stored(), nullptr);
    EXPECT_FALSE(wing->hasOrderOn(*other));
}

TEST_F(ShipCarriedTest, ACarriedAsteroidLeavesTheMapsListAndGoesWhenItLeavesTheMap)
{
    ShipOverworldObject* tug = addShip("tug", Ogre::Vector3::ZERO, "civ", definitionOf("tug", ShipClass::Tug, 0, true));
    // Set before the rock is taken, because the rock gets its discovered state from the carrier
    // when it comes aboard.
    tug->setDiscovered(true);
    AsteroidOverworldObject* loose =
        map->factories().createAsteroid(rock->objectIDHash, {3, 0, 0}, Ogre::Quaternion::IDENTITY, false);
    ASSERT_EQ(map->lists().asteroids.size(), 1u);

    // Taking nothing is allowed and leaves the ship without a rock.
    tug->takeAsteroid(nullptr);
    EXPECT_FALSE(tug->hasCarriedAsteroid());
    tug->takeAsteroid(loose);
    EXPECT_TRUE(map->lists().asteroids.empty());
    EXPECT_EQ(tug->getCarriedAsteroid(), loose);
    EXPECT_EQ(loose->getParent(), tug);
    EXPECT_TRUE(loose->isDiscovered()) << "a discovered carrier shows its rock";
    EXPECT_TRUE(tug->hasOreRockAboard());

    // Unregistering makes the tug forget the rock but does not delete it. It must come before the
    // delete, or the tug would be left pointing at freed memory.
    map->registry().unregisterObject(*loose);
    EXPECT_FALSE(tug->hasCarriedAsteroid());
    delete loose;

    tug->loadOreRock();
    ASSERT_TRUE(tug->hasCarriedAsteroid());
    EXPECT_EQ(tug->getCarriedAsteroid()->getDefinition(), rock);
    EXPECT_TRUE(map->lists().asteroids.empty()) << "a loaded rock never stands in the list";
    // A second load takes a new rock in place of the one aboard, which the ship owns and deletes (the sanitizer run
    // finds it leaked otherwise); taking the rock aboard again changes nothing.
    tug->loadOreRock();
    ASSERT_TRUE(tug->hasCarriedAsteroid());
    // Fetched only after the second load, since the rock from the first load is deleted by then.
    // Taking this same rock again must not delete it first, or the checks that follow would read a
    // freed object.
    AsteroidOverworldObject* loaded = tug->getCarriedAsteroid();
    tug->takeAsteroid(loaded);
    EXPECT_EQ(tug->getCarriedAsteroid(), loaded);
    EXPECT_EQ(loaded->getParent(), tug);
    EXPECT_TRUE(map->lists().asteroids.empty());
    tug->releaseCarriedAsteroid();
    EXPECT_FALSE(tug->hasCarriedAsteroid());
    EXPECT_EQ(loaded->getParent(), nullptr);
    delete loaded; // a released rock belongs to whoever released it, as it stands in no list
}

TEST_F(ShipCarriedTest, TheCarriedRockRidesAtTheLastOreDockTurnedWithTheShip)
{
    Ship_LibraryObject* hauler = definitionOf("hauler two docks", ShipClass::Tug, 1, true);
    hauler->docks.front().position = {0, 0, 9}; // a pod dock: never the rock's mount
    hauler->docks.back().position = {2, 0, 0};
    // Copying the ore dock keeps its type and its rock hash, so the ship now has two docks that
    // could carry the rock, and the last one is expected to win.
    DockRecord rear = hauler->docks.back();
    rear.position = {0, 0, -8};
    hauler->docks.push_back(rear);
    PlayerOverworldObject* player = addPlayer({10, 0, 0});
    ShipOverworldObject* carrier = addShip("carrier", {10, 0, 0}, "civ", hauler);
    // A quarter turn to the left: the dock 8 behind the ship's front lies 8 towards negative x.
    carrier->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    carrier->loadOreRock();
    ASSERT_TRUE(carrier->hasCarriedAsteroid());
    // The rear dock at (0, 0, -8), turned a quarter to the left, becomes (-8, 0, 0), so the rock
    // lies at 10 - 8 = 2. The first ore dock would have put it at (10, 0, -2).
    const Ogre::Vector3 loadedAt = carrier->getCarriedAsteroid()->getPosition();
    EXPECT_NEAR(loadedAt.x, 2.0f, 1e-4f) << "loaded at its dock";
    EXPECT_NEAR(loadedAt.z, 0.0f, 1e-4f);

    carrier->setPosition({40, 0, 30});
    // No map step runs here, so the rock is placed by hand after the move. It then lies at 40 - 8
    // = 32.
    carrier->placeCarriedObjects();
    EXPECT_TRUE(carrier->getCarriedAsteroid()->getPosition().positionEquals({32, 0, 30}, 1e-4f));

    // The map step places it after the ship moved; a ship without an ore dock keeps its rock on itself.
    player->takeAsteroid(
        map->factories().createAsteroid(rock->objectIDHash, {99, 0, 99}, Ogre::Quaternion::IDENTITY, true));
    // The carrier is moved but its rock is not placed by hand, so only the map step can bring it
    // to 60 - 8 = 52. The wider tolerance leaves room for any movement of the ship during the
    // step.
    carrier->setPosition({60, 0, 0});
    stepMap(0.01f, 1);
    EXPECT_TRUE(player->getCarriedAsteroid()->getPosition().positionEquals({10, 0, 0}, 1e-4f));
    EXPECT_NEAR(carrier->getCarriedAsteroid()->getPosition().x, 52.0f, 0.5f);
}

TEST_F(ShipCarriedTest, AShipWithoutAnOreDockLoadsNoRock)
{
    ShipOverworldObject* plain = addShip("plain", Ogre::Vector3::ZERO);
    // Without an ore dock the call does nothing, so callers need not ask hasOreDock first.
    plain->loadOreRock();
    EXPECT_FALSE(plain->hasCarriedAsteroid());
    EXPECT_FALSE(plain->hasOreDock());
}

// Sets out the whole trip: the base at the origin, one asteroid field 200 along x and a tug with
// an ore dock near the base. The order is given only the map, the tug and the base, and has to
// find the field itself.
class GetAsteroidTest : public ShipCarriedTest
{
protected:
    GetAsteroidTest()
    {
        base = addLandmark(map->lists().miscObjects, MapObjectKind::Misc, "home", {0, 0, 0}, 20);
        MapObjectRecord record;
        record.name = "belt";
        record.position = {200, 0, 0};
        field = map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
        tug = addShip("tug", {0, 0, 30}, "civ", definitionOf("tug", ShipClass::Tug, 0, true));
    }

    // The map's lists hold all three objects; the pointers here are only borrowed.
    MiscOverworldObject* base = nullptr;
    AsteroidFieldOverworldObject* field = nullptr;
    ShipOverworldObject* tug = nullptr;
};

TEST_F(GetAsteroidTest, FliesToAClearedFieldLoadsARockAndDeliversItAtTheBase)
{
    auto order = std::make_unique<GetAsteroidOverworldCommand>(*map, *tug, base);
    // Taken before the order is moved into the tug, so the test can look into it afterwards. It is
    // good only while the tug keeps the order, so it is not used once the rock is delivered.
    GetAsteroidOverworldCommand& command = *order;
    EXPECT_TRUE(command.isPrimary());
    EXPECT_TRUE(command.getDeactivateOnEnd());
    ASSERT_NE(command.getLeg(), nullptr);
    EXPECT_EQ(command.getTargetObject(), field);
    EXPECT_FLOAT_EQ(command.getLeg()->getArrivalDistance(), 75.0f) << "three quarters of the field's radius";
    tug->giveOrder(std::move(order), true);
    // Updates the tug alone, a tenth of a second at a time. The loops below stop after 600 frames,
    // or 60 seconds, so a tug that gets stuck fails the test and does not hang it.
    const auto step = [this] { tug->update(0.1f, 0.1f, Ogre::Matrix4::IDENTITY); };

    // To the field, then to a point within half its radius.
    for (int frame = 0; frame < 600 && command.getLeg(); ++frame)
        step();
    ASSERT_NE(command.getPointLeg(), nullptr);
    // The tug may stand outside the arrival distance by no more than one frame's travel.
    EXPECT_LE(tug->getPosition().distance(field->getPosition()), 75.0f + mapSpeed * 0.1f);
    // The field's radius is 100, so half of it allows 50 to either side of the centre: x from 150
    // to 250 and z from -50 to 50. Each axis is checked by itself.
    const Ogre::Vector3 point = command.getPointLeg()->getTargetPosition();
    EXPECT_LE(std::abs(point.x - 200.0f), 50.0f);
    EXPECT_LE(std::abs(point.z), 50.0f);
    EXPECT_FLOAT_EQ(command.getPointLeg()->getArrivalDistance(), 10.0f);

    // At the point a second passes before the rock is loaded.
    int waited = 0;
    for (int frame = 0; frame < 600 && !tug->hasCarriedAsteroid(); ++frame) {
        step();
        // Counts the frames spent waiting at the point; a second is ten frames of 0.1. The leg is
        // tested first because it may be gone in the frame that loads the rock.
        waited += command.getPointLeg() && command.getPointLeg()->hasArrived() ? 1 : 0;
    }
    ASSERT_TRUE(tug->hasCarriedAsteroid());
    EXPECT_GE(waited, 10) << "a second of frames at the point";
    EXPECT_EQ(command.getTargetObject(), base);

    // Home with the rock: delivered, and the order ends (a tug of another side leaves the map with it).
    for (int frame = 0; frame < 600 && tug->hasCarriedAsteroid(); ++frame)
        step();
    EXPECT_FALSE(tug->hasCarriedAsteroid()) << "the rock is delivered";
    EXPECT_LE(tug->getPosition().distance(base->getPosition()), base->getArrivalDistance() + mapSpeed * 0.1f);
    // One more frame lets the tug drop the finished order, in case the delivery and the removal
    // fall in different frames.
    step();
    EXPECT_EQ(tug->getCommandKind(), OverworldCommandType::None);
}

TEST_F(GetAsteroidTest, WithoutAClearedFieldTheTugHasNoLegAndWaits)
{
    // The list is emptied before the field is deleted, so the map keeps no pointer to it. Both
    // come before the command is made, because it chooses its field on construction.
    map->lists().asteroidFields.clear();
    delete field;
    GetAsteroidOverworldCommand command(*map, *tug, base);
    EXPECT_EQ(command.getLeg(), nullptr);
    EXPECT_FALSE(runUntilDone(command, 0.1f, 50));
    EXPECT_EQ(command.getWaypoints(), std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO});
}

TEST_F(GetAsteroidTest, TheElementNamesTheReturnBaseSoTheOrderIsMadeAgain)
{
    GetAsteroidOverworldCommand command(*map, *tug, base);
    std::ostringstream out;
    command.writeXml(out, true);
    EXPECT_NE(out.str().find("<goToObject attr1=\"home\"/>"), std::string::npos) << out.str();

    XmlDocument document;
    document.parse(out.str(), "written command");
    // The reader gets the map and the tug but no base, so the base can only come from the name in
    // the element, looked up on the map.
    std::unique_ptr<OverworldCommand> read =
        readOverworldCommand(*map, *tug, document.document().first_node("currentOverworldCommand"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getType(), OverworldCommandType::GetRoid);
    EXPECT_EQ(static_cast<GetAsteroidOverworldCommand&>(*read).getReturnBase(), base);
}

TEST_F(GetAsteroidTest, ARemovedReturnBaseIsForgotten)
{
    GetAsteroidOverworldCommand command(*map, *tug, base);
    // The answer tells whether the order has lost the object it is heading for. Losing the base on
    // the way out only clears the pointer, while losing the field ends the leg and answers true.
    EXPECT_FALSE(command.onObjectRemoved(*base)) << "the leg still heads for the field";
    EXPECT_EQ(command.getReturnBase(), nullptr);
    EXPECT_TRUE(command.onObjectRemoved(*field));
}

} // namespace
