// Repair on the map: a repair ship at work on a damaged ship, a damaged ship waiting at a repair platform, and a
// civilian base answering a call for repair with repair ships; each order read back from its element.
#include "overworld/MapShipFixture.h"

#include "support/XmlRecord.h"

#include "data/Beam_LibraryObject.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/work/BeingRepairedOverworldCommand.h"
#include "overworld/commands/work/GoToRepairOverworldCommand.h"
#include "overworld/commands/work/RepairOverworldCommand.h"
#include "overworld/objects/PlatformOverworldObject.h"

#include <sstream>

namespace {

// Plays repair on the map from both ends: repair ships that travel to a patient, and damaged ships
// that go to a platform and take turns there. It also covers who sends repair ships, how many, and
// when a damaged ship breaks off its order to seek repair. Some tests call update on a command
// directly to control the time exactly, others run whole map frames through stepMap. The
// constructor puts one kind of repair ship into the library, and the tests count and compare the
// ships made from it.
class RepairTripsTest : public MapShipFixture
{
protected:
    // The mount names the beam by its hash, and the beam carries the repair flag with a damage of
    // 2. That is where the mender's repair rate of 2 comes from; a ship without such a beam has a
    // rate of 0.
    RepairTripsTest()
    {
        library.beams.push_back(makeRecord<Beam_LibraryObject>(""));
        Beam_LibraryObject& beam = *library.beams.back();
        beam.objectIDHash = hashString("mending beam");
        beam.bRepair = true;
        beam.damage.damage = 2.0f;
        menderDefinition = civilianShip("mender", ShipClass::Repair, ShipClass::Repair);
        menderDefinition->weaponMounts.push_back(WeaponMount{});
        menderDefinition->weaponMounts.back().weaponType = WeaponType::Beam;
        menderDefinition->weaponMounts.back().hardpointID = beam.objectIDHash;
    }

    // The ship class and the size class are set apart because they answer different questions: the
    // number of repairers follows the size. The barge below is a Transport by class and a Corvette
    // by size, and so asks for two.
    Ship_LibraryObject* civilianShip(const std::string& id, ShipClass shipClass, ShipClass sizeClass)
    {
        Ship_LibraryObject* definition = addShipDefinition(id, shipClassCode(shipClass));
        definition->sizeShipClass = shipClassCode(sizeClass);
        definition->faction = hashString("civ");
        return definition;
    }

    // This platform carries the fighter's definition instead of a station's, so ships can be
    // repaired at it, but it sends out no repair ships.
    PlatformOverworldObject* addPlatform(const Ogre::Vector3& position)
    {
        MapObjectParams values = params("dock", position, "civ");
        values.kind = MapObjectKind::Platform;
        values.definition = fighter;
        auto* platform = new PlatformOverworldObject(values, false);
        platform->setRadius(50.0f);
        map->lists().platforms.push_back(platform);
        return platform;
    }

    // A repair platform (station type 8) of the faction, 50 units across.
    PlatformOverworldObject* addRepairPlatform(const std::string& name, const Ogre::Vector3& position,
                                               const std::string& factionId = "civ")
    {
        // The station definition is made on the first call and shared by the platforms added later
        // in the same test.
        if (!repairStation) {
            library.stations.push_back(makeRecord<Station_LibraryObject>(""));
            repairStation = library.stations.back().get();
            repairStation->stationClass = static_cast<int>(StationType::RepairPlatform);
        }
        MapObjectParams values = params(name, position, factionId);
        values.kind = MapObjectKind::Platform;
        values.definition = repairStation;
        auto* platform = new PlatformOverworldObject(values, false);
        map->lists().platforms.push_back(platform);
        return platform;
    }

    // Gives the command as it comes back from its own XML, built for the same carrier, which keeps
    // the original.
    std::unique_ptr<OverworldCommand> roundTrip(const OverworldCommand& command, ShipOverworldObject& carrier)
    {
        std::ostringstream out;
        command.writeXml(out, true);
        written.parse(out.str(), "command");
        return readOverworldCommand(*map, carrier, written.find("currentOverworldCommand"));
    }

    // The ships on the map that repair the target.
    std::vector<ShipOverworldObject*> repairersOf(const MapOverworldObject& target) const
    {
        // The result keeps the order of the map's ship list, so ships added earlier come first. A
        // ship that has the target but another kind of order does not count.
        std::vector<ShipOverworldObject*> found;
        for (ShipOverworldObject* ship : map->lists().ships)
            if (ship->getCommandKind() == OverworldCommandType::Repair && ship->getCurrentTarget() == &target)
                found.push_back(ship);
        return found;
    }

    Ship_LibraryObject* menderDefinition = nullptr;
    // Null until addRepairPlatform is first called.
    Station_LibraryObject* repairStation = nullptr;
    XmlDocument written;
};

TEST_F(RepairTripsTest, ARepairShipOfRateTwoRestoresOneHealthEveryTenthOfASecondOnceItHasArrived)
{
    ShipOverworldObject* mender = addShip("mender", Ogre::Vector3::ZERO, "civ", menderDefinition);
    ShipOverworldObject* patient = addShip("patient", Ogre::Vector3(300, 0, 0));
    ASSERT_FLOAT_EQ(mender->getRepairRate(), 2.0f);
    EXPECT_FLOAT_EQ(patient->getRepairRate(), 0.0f) << "no repairing weapon";
    patient->setHealth(50.0f);
    mender->orderRepair(*patient, true);
    OverworldCommand* repair = mender->commands().current();
    ASSERT_EQ(mender->getCommandKind(), OverworldCommandType::Repair);
    EXPECT_FALSE(repair->isPrimary());

    patient->setRepairDelay(1.0e6f); // no slow self-repair in the counts

    int travelFrames = 0;
    // The loop stops at the first change of health, which may be compared exactly because nothing
    // else alters it. The limit of 400 frames, 40 seconds, keeps the test from running forever if
    // the repair never begins.
    while (patient->getHealth() == 50.0f && travelFrames < 400) {
        stepMap(0.1f, 1);
        ++travelFrames;
    }
    // The full 300 units would take 15 seconds, or 150 frames; the lower bound of 100 leaves room
    // for the distance at which the mender counts as arrived.
    EXPECT_GT(travelFrames, 100) << "300 units at 20 a second: no repair on the way";
    EXPECT_FLOAT_EQ(patient->getHealth(), 51.0f);
    stepMap(0.1f, 1);
    EXPECT_FLOAT_EQ(patient->getHealth(), 52.0f);
    EXPECT_EQ(mender->commands().current(), repair);

    auto* waiting = dynamic_cast<BeingRepairedOverworldCommand*>(patient->commands().current());
    ASSERT_NE(waiting, nullptr) << "the patient waits for its repairer";
    EXPECT_EQ(waiting->getRepairProviders(), std::vector<MapOverworldObject*>{mender});

    // Each frame adds 1, so health goes from 97.5 to 98.5 and then to 99.5. The order ends in the
    // same frame that reaches 99.5, which means the limit is tested after the healing.
    patient->setHealth(97.5f);
    stepMap(0.1f, 1);
    EXPECT_EQ(mender->getCommandKind(), OverworldCommandType::Repair) << "98.5 of 100 is not above 0.99";
    stepMap(0.1f, 1);
    EXPECT_FLOAT_EQ(patient->getHealth(), 99.5f);
    EXPECT_NE(mender->getCommandKind(), OverworldCommandType::Repair) << "a temporary repair ends above 0.99";
}

TEST_F(RepairTripsTest, APermanentRepairStaysAndAFightingShipDoesNotWaitForItsRepairer)
{
    ShipOverworldObject* mender = addShip("mender", Ogre::Vector3::ZERO, "civ", menderDefinition);
    // One unit away counts as arrived, so the first update already repairs and no map frames are
    // needed.
    ShipOverworldObject* patient = addShip("patient", Ogre::Vector3(1, 0, 0));
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3(500, 0, 0), "pirates");
    patient->setHealth(99.5f);
    // The pending attack must be there before the repair begins, since it is what keeps the
    // patient from taking the order to wait.
    patient->addPendingAttack(raider);
    mender->orderRepair(*patient, false);
    OverworldCommand* repair = mender->commands().current();
    EXPECT_FALSE(repair->update(0.1f));
    // 99.5 plus 1 would be 100.5; health stops at the maximum of 100.
    EXPECT_FLOAT_EQ(patient->getHealth(), 100.0f);
    EXPECT_FALSE(repair->update(0.1f)) << "a permanent repair does not end by itself";
    EXPECT_NE(patient->getCommandKind(), OverworldCommandType::BeingRepaired) << "under attack";

    const std::unique_ptr<OverworldCommand> read = roundTrip(*repair, *mender);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getTargetObject(), patient);
    EXPECT_FALSE(dynamic_cast<RepairOverworldCommand&>(*read).isTemporary());

    // The new order takes the place of the permanent one, so the command is fetched from the ship
    // again and repair is no longer used.
    mender->orderRepair(*patient, true);
    const std::unique_ptr<OverworldCommand> temporary = roundTrip(*mender->commands().current(), *mender);
    ASSERT_NE(temporary, nullptr);
    EXPECT_TRUE(dynamic_cast<RepairOverworldCommand&>(*temporary).isTemporary());

    // The command is told of the removal directly while the patient stays on the map. It then has
    // no target, and its next update reports it as done.
    EXPECT_TRUE(mender->commands().current()->onObjectRemoved(*patient)) << "dropped with its target";
    EXPECT_TRUE(mender->commands().current()->update(0.1f)) << "a temporary repair without a target is done";
}

TEST_F(RepairTripsTest, AtAPlatformOnlyTheFirstInTheQueueIsRepairedAHundredthASecondUntilNinetyNinePercent)
{
    PlatformOverworldObject* dock = addPlatform(Ogre::Vector3::ZERO);
    // Both ships stand within the platform's radius of 50, so neither has to travel and only the
    // queue decides who is repaired.
    ShipOverworldObject* first = addShip("first", Ogre::Vector3(1, 0, 0));
    ShipOverworldObject* second = addShip("second", Ogre::Vector3(0, 0, 1));
    first->setHealth(97.0f);
    second->setHealth(50.0f);
    first->orderGoToRepair(*dock);
    second->orderGoToRepair(*dock);
    // The kind would be the same for a trip to itself; that the earlier order stood is seen
    // further down, where the target read back is dock.
    first->orderGoToRepair(*first);
    ASSERT_EQ(first->getCommandKind(), OverworldCommandType::GoToRepair) << "a ship does not repair at itself";
    auto& firstTrip = dynamic_cast<GoToRepairOverworldCommand&>(*first->commands().current());
    auto& secondTrip = dynamic_cast<GoToRepairOverworldCommand&>(*second->commands().current());

    // Time adds up between updates: two halves make the full second that brings one hundredth of
    // the maximum, here 97 to 98.
    EXPECT_FALSE(firstTrip.update(0.5f));
    EXPECT_FLOAT_EQ(first->getHealth(), 97.0f) << "half a second: no tick yet";
    EXPECT_FALSE(firstTrip.update(0.5f));
    EXPECT_FLOAT_EQ(first->getHealth(), 98.0f);
    EXPECT_TRUE(firstTrip.isBeingRepaired());
    // A whole second passes for this ship too, but without healing, because it is not at the front
    // of the queue.
    EXPECT_FALSE(secondTrip.update(1.0f));
    EXPECT_FLOAT_EQ(second->getHealth(), 50.0f) << "second in the queue";
    EXPECT_FALSE(secondTrip.isBeingRepaired());
    EXPECT_EQ(dock->getRepairQueue(), (std::vector<ShipOverworldObject*>{first, second}));

    const std::unique_ptr<OverworldCommand> read = roundTrip(firstTrip, *first);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getTargetObject(), dock);
    EXPECT_TRUE(dynamic_cast<GoToRepairOverworldCommand&>(*read).isBeingRepaired());

    // The last tick takes 98 to 99, and reaching 99 percent is enough here. The finished ship
    // leaves the queue in the same update, so the next update of secondTrip already heals, from 50
    // to 51.
    EXPECT_TRUE(firstTrip.update(1.0f)) << "99 of 100: repaired";
    EXPECT_EQ(dock->getRepairQueue(), std::vector<ShipOverworldObject*>{second});
    EXPECT_FALSE(secondTrip.update(1.0f));
    EXPECT_FLOAT_EQ(second->getHealth(), 51.0f) << "now first in the queue";

    // The trip is told that its platform is gone, although dock itself stays on the map.
    EXPECT_TRUE(secondTrip.onObjectRemoved(*dock));
    EXPECT_TRUE(secondTrip.update(0.1f)) << "without its provider the trip is over";
}

TEST_F(RepairTripsTest, TheRepairersAShipAsksForFollowItsSize)
{
    struct Case
    {
        ShipClass size;
        int repairers;
    };
    // The numbers do not simply rise along the table: a Transport needs one although the Corvette
    // before it needs two. From Destroyer on the number stays at four.
    const Case cases[] = {{ShipClass::Fighter, 1},   {ShipClass::Gunship, 1}, {ShipClass::Corvette, 2},
                          {ShipClass::Transport, 1}, {ShipClass::Frigate, 3}, {ShipClass::Destroyer, 4},
                          {ShipClass::Cruiser, 4},   {ShipClass::Carrier, 4}, {ShipClass::Dreadnaught, 4}};
    for (const Case& row : cases) {
        // The size code makes each name different, and it serves both the ship and its definition.
        const std::string id = "size " + std::to_string(shipClassCode(row.size));
        ShipOverworldObject* ship = addShip(id, Ogre::Vector3::ZERO, "civ", civilianShip(id, row.size, row.size));
        EXPECT_EQ(ship->getRepairersNeeded(), row.repairers) << id;
    }
}

TEST_F(RepairTripsTest, ACivilianBaseAnswersACallForRepairWithRepairShipsForTheCallersSize)
{
    auto* haven = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Ogre::Vector3::ZERO, 100.0f);
    // Class and size differ on purpose: by its class Transport it would get one repairer, by its
    // size Corvette it gets two.
    ShipOverworldObject* caller = addShip("caller", Ogre::Vector3(0, 0, 50), "civ",
                                          civilianShip("barge", ShipClass::Transport, ShipClass::Corvette));
    caller->setHealthFraction(0.3f);
    ASSERT_TRUE(caller->checkAutoDistress());
    EXPECT_EQ(caller->getDistressType(), DistressType::Repair);
    EXPECT_FLOAT_EQ(haven->timers().getDistressTimer(), 20.0f) << "the base answered";
    const std::vector<ShipOverworldObject*> repairers = repairersOf(*caller);
    ASSERT_EQ(repairers.size(), 2u) << "a corvette asks for two";
    for (ShipOverworldObject* repairer : repairers) {
        // The base makes ships from the library's repair ship, and their orders are temporary, so
        // they end once the caller is repaired.
        EXPECT_EQ(&repairer->getShipDefinition(), menderDefinition);
        EXPECT_TRUE(dynamic_cast<RepairOverworldCommand&>(*repairer->commands().current()).isTemporary());
        EXPECT_LT(repairer->getPosition().distance(haven->getPosition()), 150.0f) << "made near the base";
    }

    // No map time passes between the two calls, so the base's timer still stands at 20. The call
    // itself goes out and checkAutoDistress answers true; only the repair ships fail to come.
    ShipOverworldObject* second = addShip("second", Ogre::Vector3(0, 0, 60));
    second->setHealthFraction(0.3f);
    EXPECT_TRUE(second->checkAutoDistress());
    EXPECT_TRUE(repairersOf(*second).empty()) << "the base is deaf for 20 s after an answer";
}

TEST_F(RepairTripsTest, OnlyACallForRepairToACivilianBaseBringsRepairShips)
{
    struct Case
    {
        const char* what;
        const char* baseFaction;
        DistressType call;
    };
    // Each row differs from the case that brings repair ships in one point: the first two in the
    // kind of call, the last in the faction of the base.
    const Case cases[] = {{"a call under attack", "civ", DistressType::Attack},
                          {"a last-resort call", "civ", DistressType::LastResort},
                          {"a base of the player's side", "player", DistressType::Repair}};
    int row = 0;
    for (const Case& test : cases) {
        const std::string name = "row " + std::to_string(row++);
        // The row was already counted up in the line above, so the bases stand at z 5000, 10000
        // and 15000, each caller at its own base and far from the others.
        auto* base =
            addLandmark(map->lists().bases, MapObjectKind::Base, name, Ogre::Vector3(0, 0, 5000.0f * row), 100.0f);
        base->setFaction(faction(test.baseFaction));
        ShipOverworldObject* caller = addShip(name + " caller", base->getPosition());
        caller->startDistress(test.call, true);
        // The timer proves that the base heard the call. Without this check, an empty list of
        // repairers could also mean that nobody had answered.
        EXPECT_FLOAT_EQ(base->timers().getDistressTimer(), 20.0f) << test.what << ": answered";
        EXPECT_TRUE(repairersOf(*caller).empty()) << test.what;
    }
}

TEST_F(RepairTripsTest, ARepairPlatformSendsItsWaitingRepairShipsFirstThenMakesNewOnesUpToFive)
{
    PlatformOverworldObject* yard = addRepairPlatform("yard", Ogre::Vector3::ZERO);
    ASSERT_EQ(yard->getStationType(), StationType::RepairPlatform);
    ShipOverworldObject* waiting = addShip("waiting", Ogre::Vector3(10, 0, 0), "civ", menderDefinition);
    // This order puts the ship on the platform's list without a patient, which makes it free to be
    // sent.
    waiting->orderPlatformRepairShip(*yard);
    ShipOverworldObject* frigate = addShip("frigate", Ogre::Vector3(0, 0, 400), "civ",
                                           civilianShip("frigate", ShipClass::Frigate, ShipClass::Frigate));
    const std::size_t shipsBefore = map->lists().ships.size();

    // Three are needed and one is waiting, so two are made: the map gains two ships and the
    // platform's own list grows from one to three.
    ASSERT_TRUE(yard->assignRepairShips(*frigate)) << "a frigate needs three";
    const std::vector<ShipOverworldObject*> repairers = repairersOf(*frigate);
    ASSERT_EQ(repairers.size(), 3u);
    EXPECT_EQ(repairers[0], waiting) << "the waiting repair ship goes first";
    EXPECT_EQ(map->lists().ships.size(), shipsBefore + 2);
    EXPECT_EQ(yard->getRepairShips().size(), 3u);
    for (ShipOverworldObject* repairer : repairers) {
        EXPECT_EQ(&repairer->getShipDefinition(), menderDefinition);
        // Unlike those sent by a base, these orders are permanent and do not end when the patient
        // is whole again.
        EXPECT_FALSE(dynamic_cast<RepairOverworldCommand&>(*repairer->commands().current()).isTemporary());
        const Ogre::Vector3 offset = repairer->getPosition() - yard->getPosition();
        // With a radius of 50 the limit is 0.85 times 50, or 42.5, measured on x and z separately,
        // so the ships lie within a square. The waiting ship at x 10 fits as well.
        EXPECT_LE(std::abs(offset.x), 42.5f) << "made within 0.85 of the platform's radius";
        EXPECT_LE(std::abs(offset.z), 42.5f);
    }
    EXPECT_TRUE(yard->getLaunchQueue().empty()) << "on the map nobody waits to launch";

    // The three repairers already at work cover the need, so a second call succeeds without making
    // more.
    ASSERT_TRUE(yard->assignRepairShips(*frigate)) << "those already at work on the caller count";
    EXPECT_EQ(map->lists().ships.size(), shipsBefore + 2);

    ShipOverworldObject* destroyer = addShip("destroyer", Ogre::Vector3(0, 0, -400), "civ",
                                             civilianShip("destroyer", ShipClass::Destroyer, ShipClass::Destroyer));
    // The platform has three ships of its own and may have five, so two are made for the four
    // needed. The answer is false because the need is not met, yet the two that could be made are
    // sent all the same.
    EXPECT_FALSE(yard->assignRepairShips(*destroyer)) << "four needed, room for two more of the platform's own";
    EXPECT_EQ(repairersOf(*destroyer).size(), 2u);
    EXPECT_EQ(yard->getRepairShips().size(), PlatformOverworldObject::maxOwnRepairShips);
    EXPECT_EQ(repairersOf(*frigate).size(), 3u) << "busy repair ships stay at their work";
}

TEST_F(RepairTripsTest, OnlyARepairPlatformSendsRepairShipsAndAFailedAttemptStillCounts)
{
    PlatformOverworldObject* dock = addPlatform(Ogre::Vector3::ZERO);
    ShipOverworldObject* caller = addShip("caller", Ogre::Vector3(0, 0, 100));
    const std::size_t shipsBefore = map->lists().ships.size();
    // The platform is refused for what it is, before the question whether a repair ship could be
    // made at all: the library still has one at this point.
    EXPECT_FALSE(dock->assignRepairShips(*caller));
    EXPECT_EQ(map->lists().ships.size(), shipsBefore);

    // No faction has a repair ship: nothing is made, and the attempt is not repeated without end.
    menderDefinition->shipClass = shipClassCode(ShipClass::Transport);
    PlatformOverworldObject* yard = addRepairPlatform("yard", Ogre::Vector3(0, 0, 500));
    // The mender no longer has the class that is looked for, so a single attempt gives null. When
    // assignRepairShips meets the same result it must give up and answer false, leaving no entry
    // in the platform's list.
    EXPECT_EQ(yard->spawnRepairShip(), nullptr);
    EXPECT_FALSE(yard->assignRepairShips(*caller));
    EXPECT_EQ(map->lists().ships.size(), shipsBefore);
    EXPECT_TRUE(yard->getRepairShips().empty());
}

TEST_F(RepairTripsTest, ABadlyDamagedShipBreaksOffItsOrderForTheNearestFriendlyRepairPlatform)
{
    struct Case
    {
        const char* what;
        float health;
        OverworldCommandType order;
        float destination; // z of the order's destination, seen from the origin (the platform stands at z 1000)
        bool goes;
    };
    // Half health still counts as badly damaged: 0.5 goes and 0.51 does not. For a run to a base
    // the distances are compared: with the platform at 1000, a base at 800 is near enough to keep
    // the order and one at 950 is not.
    const Case cases[] = {
        {"a ship at half health on its way", 0.5f, OverworldCommandType::GoToPosition, 3000, true},
        {"a ship above half health", 0.51f, OverworldCommandType::GoToPosition, 3000, false},
        {"an escort stays with its charge", 0.2f, OverworldCommandType::EscortShip, 0, false},
        {"a run to a base much nearer", 0.2f, OverworldCommandType::GoToBase, 800, false},
        {"a run to a base not so much nearer", 0.2f, OverworldCommandType::GoToBase, 950, true},
        {"a run to a base farther away", 0.2f, OverworldCommandType::GoToBase, 3000, true},
    };
    // The nearest platform is hostile and the last one farther off, so going to yard shows that
    // both faction and distance are weighed.
    addRepairPlatform("hostile yard", Ogre::Vector3(0, 0, 200), "pirates");
    PlatformOverworldObject* yard = addRepairPlatform("yard", Ogre::Vector3(0, 0, 1000));
    addRepairPlatform("far yard", Ogre::Vector3(0, 0, 5000));
    ShipOverworldObject* leader = addShip("leader", Ogre::Vector3(100000, 0, 0));
    int row = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ShipOverworldObject* ship = addShip("ship " + std::to_string(++row), Ogre::Vector3::ZERO);
        // Slow self-repair is put off, or it could lift a ship at exactly half health over the
        // limit before the check.
        ship->setRepairDelay(1.0e6f);
        ship->setHealthFraction(test.health);
        const Ogre::Vector3 destination(0, 0, test.destination);
        if (test.order == OverworldCommandType::GoToPosition) {
            ship->orderGoToPosition(destination, true);
        } else if (test.order == OverworldCommandType::EscortShip) {
            ship->orderEscort(*leader);
        } else {
            auto* base =
                addLandmark(map->lists().bases, MapObjectKind::Base, "base " + std::to_string(row), destination, 10.0f);
            ship->orderGoToBase(*base);
        }
        ASSERT_EQ(ship->getCommandKind(), test.order);
    }
    // The first check comes 1.5 s after the ship appeared.
    stepMap(0.7f, 2);
    row = 0;
    for (const Case& test : cases)
        EXPECT_EQ(map->registry().findShipByName("ship " + std::to_string(++row))->getCommandKind(), test.order)
            << test.what << ": not checked yet";
    // Two frames of 0.7 have brought the time to 1.4 seconds; this one makes it 1.6 and so passes
    // the first check at 1.5.
    stepMap(0.2f, 1);
    row = 0;
    for (const Case& test : cases) {
        ShipOverworldObject* ship = map->registry().findShipByName("ship " + std::to_string(++row));
        if (!test.goes) {
            EXPECT_EQ(ship->getCommandKind(), test.order) << test.what;
            continue;
        }
        EXPECT_EQ(ship->getCommandKind(), OverworldCommandType::GoToRepair) << test.what;
        EXPECT_EQ(ship->getCurrentTarget(), yard) << test.what << ": the nearest friendly repair platform";
    }
}

TEST_F(RepairTripsTest, NeitherThePlayerNorAShipWithoutAFriendlyRepairPlatformGoesForRepair)
{
    addRepairPlatform("pirate yard", Ogre::Vector3(0, 0, 100), "pirates");
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3(0, 0, 0));
    ShipOverworldObject* ship = addShip("ship", Ogre::Vector3(50, 0, 0));
    // The cast is needed because the list in the loop must hold a single type, and the player's
    // pointer has another one.
    for (ShipOverworldObject* damaged : {static_cast<ShipOverworldObject*>(player), ship}) {
        damaged->setRepairDelay(1.0e6f);
        damaged->setHealthFraction(0.1f);
        damaged->orderGoToPosition(Ogre::Vector3(5000, 0, 0), true);
    }
    // Four frames of half a second make 2 seconds, enough for the first check at 1.5 to have taken
    // place.
    stepMap(0.5f, 4);
    EXPECT_EQ(ship->getCommandKind(), OverworldCommandType::GoToPosition) << "pirates repair no civilians";

    // Now there is a platform of the player's side within reach, so the missing choice of platform
    // no longer explains why the player keeps its order.
    addRepairPlatform("player yard", Ogre::Vector3(0, 0, 300), "player");
    stepMap(0.5f, 4);
    EXPECT_EQ(player->getCommandKind(), OverworldCommandType::GoToPosition) << "the player chooses for itself";
}

} // namespace
