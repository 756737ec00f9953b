// The map's pod collectors and mining ships: the pod search and pick-up, the collector's run home, the mining
// cycle by side, the ore a tick brings, the loss of a field or a pod under a running command, and the elements
// read back.
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/work/FindCargoPodThenTransportToBaseOverworldCommand.h"
#include "overworld/commands/work/MiningShipOverworldCommand.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace {

// Runs pod collectors and mining ships between asteroid fields, loose pods and one civilian base,
// and checks what they carry, where they head and whether they stay on the map. Both kinds of work
// gather until the hold is full and then turn for the base. Some tests build a command as a local
// and update it by hand; others order it on a ship and step the whole map, after which the ship
// may be gone and has to be looked up before it is used. The element tests write a command out and
// compare what is read back.
constexpr int orePodUnits = 100;

// Sets up the common scene: a base at the origin that buys ore, a near field at x 300 and a far
// one at x -3000. The raw pointers it keeps refer to records owned by the library and to objects
// on the map, so they are good only while those exist.
class MiningCollectorCommandsTest : public MapShipFixture
{
protected:
    MiningCollectorCommandsTest()
    {
        library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(""));
        orePod = library.cargoPods.back().get();
        orePod->objectID = "ore pod";
        // The record is made by hand and not loaded, so its hash is filled in here to agree with
        // its ID.
        orePod->objectIDHash = hashString("ore pod");
        orePod->cargoBay = {static_cast<int>(Commodity::Ore), orePodUnits};
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        miner = library.ships.back().get();
        miner->objectID = "digger";
        miner->objectIDHash = hashString("digger");
        miner->shipClass = 6;
        miner->cruiseSpeed = mapSpeed;
        miner->health = 100;
        // One dock gives the miner room for a single pod, and two on the transport let a collector
        // carry two, so its hold still has space after the first pick-up.
        miner->docks.resize(1);
        transport->docks.resize(2);
        home = addLandmark(map->lists().bases, MapObjectKind::Base, "Home", Ogre::Vector3::ZERO, 50.0f);
        home->setFaction(faction("civ"));
        // The base has to take ore, or the miners would have no buyer for it here.
        home->market().setCostType(Commodity::Ore, TradeRole::Consumer);
        document.parse("<map><asteroidField_Object><name attr1=\"Belt\"/><position x=\"300\" y=\"0\" z=\"0\"/>"
                       "<fieldYield attr1=\"4\"/></asteroidField_Object>"
                       "<asteroidField_Object><name attr1=\"Far Belt\"/><position x=\"-3000\" y=\"0\" z=\"0\"/>"
                       "</asteroidField_Object></map>",
                       "fields");
        map->loader().readXml(document.document().first_node("map"));
        // The order follows the elements above. With at(), a field that was not read stops the
        // set-up with an exception instead of giving a bad pointer.
        belt = map->lists().asteroidFields.at(0);
        farBelt = map->lists().asteroidFields.at(1);
    }

    CargoPodOverworldObject* addPod(const Ogre::Vector3& position, int amount)
    {
        MapObjectParams params{*map,
                               "pod " + std::to_string(++pods),
                               "pod",
                               nullptr,
                               orePod,
                               position,
                               Ogre::Quaternion::IDENTITY,
                               MapObjectKind::CargoPod};
        auto* pod = new CargoPodOverworldObject(params);
        // The price factor of 1.5 goes with the pod, and the pick-up test finds it again in the
        // hold.
        pod->addCargo(amount, 1.5f);
        map->lists().cargoPods.push_back(pod);
        return pod;
    }

    // Takes an asteroid field or a cargo pod off the map; an object of any other kind would be
    // looked for among the pods. The object leaves its list first and the registry second. Once
    // both are done, running commands have already dropped it, which the tests check without
    // stepping the map in between.
    void removeFromMap(MapOverworldObject* object)
    {
        if (object->getKind() == MapObjectKind::AsteroidField)
            MapObjectLists::take(map->lists().asteroidFields, object);
        else
            MapObjectLists::take(map->lists().cargoPods, object);
        map->registry().removeObject(object);
    }

    // Writes the command as XML, parses the text and builds a new command for the same ship. Each
    // call parses into the same document, so nodes from an earlier call must not be used after the
    // next one.
    std::unique_ptr<OverworldCommand> roundTrip(const OverworldCommand& command, ShipOverworldObject& ship)
    {
        std::ostringstream out;
        command.writeXml(out, true);
        written.parse(out.str(), "command");
        return readOverworldCommand(*map, ship, written.find("currentOverworldCommand"));
    }

    // Compares addresses only, so it may be asked about a ship that has already left the map and
    // can no longer be dereferenced.
    bool onMap(const ShipOverworldObject* ship) const
    {
        const std::vector<ShipOverworldObject*>& ships = map->lists().ships;
        return std::find(ships.begin(), ships.end(), ship) != ships.end();
    }

    // Gives null when the ship has no command or one of another type. Unlike onMap it reads the
    // ship, so the ship must still exist.
    template <class Command>
    Command* currentOf(const ShipOverworldObject& ship) const
    {
        return dynamic_cast<Command*>(ship.commands().current());
    }

    CargoPod_LibraryObject* orePod = nullptr;
    Ship_LibraryObject* miner = nullptr;
    BaseOverworldObject* home = nullptr;
    AsteroidFieldOverworldObject* belt = nullptr;
    AsteroidFieldOverworldObject* farBelt = nullptr;
    XmlDocument document;
    XmlDocument written;
    int pods = 0;
};

TEST_F(MiningCollectorCommandsTest, APodSearchLooksOnceASecondAndPicksTheNearestPodUp)
{
    ShipOverworldObject* collector = addShip("collector", Ogre::Vector3(0.0f, 0.0f, 1000.0f), "civ", transport);
    GetCargoPodOverworldCommand search(*map, *collector, nullptr);
    // The farther pod is added first, so taking the first in the list would give the wrong one: it
    // lies 90 from the collector, the other 30. The two updates of 0.6 and 0.4 then add up to
    // exactly the one second the search waits.
    CargoPodOverworldObject* far = addPod(Ogre::Vector3(0.0f, 0.0f, 1090.0f), 40);
    CargoPodOverworldObject* near = addPod(Ogre::Vector3(0.0f, 0.0f, 1030.0f), 60);
    EXPECT_FALSE(search.update(0.6f));
    EXPECT_EQ(search.getTargetObject(), nullptr) << "no search before a second has passed";
    EXPECT_FALSE(search.update(0.4f));
    EXPECT_EQ(search.getTargetObject(), near);

    EXPECT_FALSE(search.update(0.1f));
    // Placing the collector on the pod saves the flight. The update that follows picks the pod up
    // and returns true, and the near pointer is not used after that.
    collector->setPosition(near->getPosition());
    ASSERT_TRUE(search.update(0.1f)) << "at the pod: picked up";
    ASSERT_EQ(collector->hold().pods().size(), 1u);
    const CargoPodTerms& held = collector->hold().pods().front();
    EXPECT_EQ(held.commodity, Commodity::Ore);
    EXPECT_EQ(held.cargoAmount, 60);
    EXPECT_FLOAT_EQ(held.priceMultiplier, 1.5f);
    ASSERT_EQ(map->lists().cargoPods.size(), 1u) << "the pod left the map";
    EXPECT_EQ(map->lists().cargoPods.front(), far);
}

TEST_F(MiningCollectorCommandsTest, ACollectorFillsItsHoldThenSellsAtItsBaseAndEnds)
{
    addPod(Ogre::Vector3(0.0f, 0.0f, 200.0f), 50);
    CargoPodOverworldObject* taken = addPod(Ogre::Vector3(0.0f, 0.0f, 260.0f), 50);
    ShipOverworldObject* collector = addShip("collector", Ogre::Vector3(0.0f, 0.0f, 150.0f), "pirates", transport);
    collector->orderFindCargoPodThenTransport(*home);
    auto* run = currentOf<FindCargoPodThenTransportToBaseOverworldCommand>(*collector);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isPrimary());

    // Each wait has a limit, here 30 seconds, so a collector that gets stuck fails the next
    // assertion instead of hanging the test. The first pod is 50 away and the second 110, so the
    // one named taken is still there after the first pick-up.
    for (int frame = 0; frame < 300 && collector->hold().pods().empty(); ++frame)
        stepMap(0.1f, 1);
    ASSERT_EQ(collector->hold().pods().size(), 1u);
    // The second pod is taken away before the collector gets there: the search goes on.
    for (int frame = 0; frame < 30 && !run->getPodSearch()->getTargetObject(); ++frame)
        stepMap(0.1f, 1);
    ASSERT_EQ(run->getPodSearch()->getTargetObject(), taken);
    removeFromMap(taken);
    // The same command object is still running and its search has let go of the pod at once,
    // before any further step.
    EXPECT_EQ(currentOf<FindCargoPodThenTransportToBaseOverworldCommand>(*collector), run);
    EXPECT_EQ(run->getPodSearch()->getTargetObject(), nullptr);

    addPod(Ogre::Vector3(100.0f, 0.0f, 100.0f), 50);
    for (int frame = 0; frame < 300 && collector->hasFreeCargoSpace(); ++frame)
        stepMap(0.1f, 1);
    ASSERT_FALSE(collector->hasFreeCargoSpace());
    // The command notices the full hold in its next update, hence one more step before looking at
    // the search.
    stepMap(0.1f, 1);
    EXPECT_EQ(run->getPodSearch(), nullptr) << "a full hold heads home";
    // From here the ship may vanish in any step, so only its address is checked and neither run
    // nor collector is read again.
    for (int frame = 0; frame < 600 && onMap(collector); ++frame)
        stepMap(0.1f, 1);
    EXPECT_FALSE(onMap(collector)) << "a pirate collector leaves the map at its base";
}

TEST_F(MiningCollectorCommandsTest, ACollectorsElementBringsItsPodSearchBack)
{
    CargoPodOverworldObject* pod = addPod(Ogre::Vector3(0.0f, 0.0f, 500.0f), 50);
    ShipOverworldObject* collector = addShip("collector", Ogre::Vector3::ZERO, "pirates", transport);
    FindCargoPodThenTransportToBaseOverworldCommand run(*map, *collector, home);
    // The first update uses up the search's one second wait and finds the pod; the second puts the
    // collector under way. The pod is 500 off, so it is still the target when the command is
    // written.
    run.update(1.0f);
    run.update(0.5f);
    ASSERT_EQ(run.getPodSearch()->getTargetObject(), pod);
    const std::unique_ptr<OverworldCommand> read = roundTrip(run, *collector);
    ASSERT_NE(read, nullptr);
    // A cast to a reference throws if the command read back is of another type, so this line
    // checks the type as well.
    const auto& back = dynamic_cast<const FindCargoPodThenTransportToBaseOverworldCommand&>(*read);
    ASSERT_NE(back.getPodSearch(), nullptr);
    EXPECT_EQ(back.getPodSearch()->getTargetObject(), pod);
    EXPECT_FLOAT_EQ(back.getPodSearch()->getSpeed(), run.getPodSearch()->getSpeed());
    EXPECT_EQ(back.getTransport().getTargetObject(), home);
}

TEST_F(MiningCollectorCommandsTest, AMiningTickAddsOreAtThePriceOfTheFieldsYieldPlusUpToAQuarter)
{
    // A yield of 4 gives 4 plus a part below 1 in steps of 0.001: exactly the thousand prices 4.000 to 4.999. So
    // many ticks meet every one of them, and a bonus even one step wider or narrower shows at the top.
    ShipOverworldObject* digger = addShip("digger", belt->getPosition(), "civ", miner);
    MiningShipOverworldCommand mining(*map, *digger);
    mining.setField(belt);
    // Seeded after the set-up, so the prices below start from a known point in the sequence.
    seedRandom(7);
    // Holds the distinct bonus steps met. With 20000 draws over 1000 prices each price comes up
    // about 20 times, so the chance of missing even one is around two in a million.
    std::set<int> steps;
    for (int tick = 0; tick < 20000; ++tick) {
        // Emptying the hold makes each tick start a pod of its own, so its price and amount come
        // from that tick alone.
        digger->hold().clear();
        mining.mineOre();
        ASSERT_EQ(digger->hold().pods().size(), 1u);
        const CargoPodTerms& pod = digger->hold().pods().front();
        // A price of 4.237 becomes step 237. Floats near 4 are about 0.0000005 apart, which is
        // 0.0005 of a step, so the tolerance of 0.01 accepts rounding but no price between two
        // steps.
        const float bonusSteps = (pod.priceMultiplier - 4.0f) * 1000.0f;
        const int step = static_cast<int>(std::lround(bonusSteps));
        ASSERT_NEAR(bonusSteps, static_cast<float>(step), 0.01f) << pod.priceMultiplier << " is not on a 0.001 step";
        ASSERT_GE(pod.cargoAmount, 1);
        ASSERT_LE(pod.cargoAmount, 4);
        steps.insert(step);
    }
    EXPECT_EQ(*steps.begin(), 0) << "the price starts at the yield";
    EXPECT_EQ(*steps.rbegin(), 999) << "the price stays below the yield and a quarter, and reaches its last step";
    EXPECT_EQ(steps.size(), 1000u);
}

TEST_F(MiningCollectorCommandsTest, AMinerWithAFullHoldHeadsForTheNearestFriendlyBaseAndEachSideEndsItsOwnWay)
{
    addPlayer(Ogre::Vector3(0.0f, 0.0f, -5000.0f));
    struct Case
    {
        const char* side;
        bool hired;
        // The command is over as soon as the miner turns for a base, so for such a case the test
        // never gets as far as endsAtBase.
        bool endsOnHeadingHome;
        bool endsAtBase;
    };
    // The cases share one map, and the player's miner of the first case stays on it, at work,
    // while the other two run.
    const Case cases[] = {
        {"player", false, false, false},
        {"civ", false, false, true},
        {"civ", true, true, true},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + (c.hired ? " hired" : ""));
        ShipOverworldObject* digger = addShip("digger " + std::to_string(++count), belt->getPosition(), c.side, miner);
        digger->setHiredByPlayer(c.hired);
        digger->orderMining(*belt);
        auto* mining = currentOf<MiningShipOverworldCommand>(*digger);
        ASSERT_NE(mining, nullptr);
        EXPECT_EQ(mining->getDeactivateOnEnd(), !c.hired && std::string(c.side) != "player");
        // One unit short of a full pod. A tick brings at least one unit, so the first ore mined
        // fills the hold and the test need not wait for a whole load.
        digger->hold().addPod({Commodity::Ore, orePodUnits - 1, 0, 1.0f});
        // The order of the two checks matters: a digger that has left the map must not be read,
        // and onMap rules that out first. Comparing with the original command also catches a miner
        // that was given a new one.
        const auto mines = [&] { return onMap(digger) && currentOf<MiningShipOverworldCommand>(*digger) == mining; };
        for (int frame = 0; frame < 200 && mines() && !mining->getBaseLeg(); ++frame)
            stepMap(0.1f, 1);
        if (c.endsOnHeadingHome) {
            stepMap(0.1f, 1);
            EXPECT_FALSE(mines()) << "a hired miner ends as it heads for a base";
            continue;
        }
        ASSERT_TRUE(mines());
        ASSERT_NE(mining->getBaseLeg(), nullptr) << "the hold is full for ore";
        EXPECT_EQ(mining->getBaseLeg()->getTargetObject(), home);
        for (int frame = 0; frame < 5000 && mines() && mining->getBaseLeg(); ++frame)
            stepMap(0.1f, 1);
        if (c.endsAtBase) {
            EXPECT_FALSE(onMap(digger)) << "another side's miner leaves the map at the base";
            continue;
        }
        ASSERT_TRUE(mines());
        EXPECT_EQ(digger->getCommandKind(), OverworldCommandType::MiningShip) << "the player's miner goes on";
        EXPECT_TRUE(digger->hold().pods().empty()) << "its ore sold";
        EXPECT_GT(map->getPlayerShip()->account().getCredits(), 0);
        // Selling ends the base leg; the way back to the field is chosen in the next update.
        stepMap(0.1f, 1);
        ASSERT_NE(mining->getFieldLeg(), nullptr);
        EXPECT_EQ(mining->getFieldLeg()->getTargetObject(), belt) << "back to the same field";
    }
}

TEST_F(MiningCollectorCommandsTest, AFieldRemovedUnderAMinerIsDroppedAndAnotherIsChosen)
{
    // The near field is about 304 away and the far one about 3000, so once the near one is gone
    // the choice of the far one can only come from a new search.
    ShipOverworldObject* digger = addShip("digger", Ogre::Vector3(0.0f, 0.0f, 50.0f), "civ", miner);
    digger->orderMining(*belt);
    auto* mining = currentOf<MiningShipOverworldCommand>(*digger);
    stepMap(0.1f, 2);
    removeFromMap(belt);
    EXPECT_EQ(currentOf<MiningShipOverworldCommand>(*digger), mining) << "the command goes on";
    // Field and leg are both empty before the map is stepped again, so the next update never
    // touches the removed field. It then picks another in a single step.
    EXPECT_EQ(mining->getMiningField(), nullptr);
    EXPECT_EQ(mining->getFieldLeg(), nullptr);
    stepMap(0.1f, 1);
    EXPECT_EQ(mining->getMiningField(), farBelt);
    ASSERT_NE(mining->getFieldLeg(), nullptr);
    EXPECT_EQ(mining->getFieldLeg()->getTargetObject(), farBelt);
}

TEST_F(MiningCollectorCommandsTest, AMinersElementBringsItsFieldSpotAndBaseBack)
{
    ShipOverworldObject* digger = addShip("digger", belt->getPosition(), "civ", miner);
    MiningShipOverworldCommand mining(*map, *digger);
    mining.setField(belt);
    // A place inside the field, about 11 from its centre. Its coordinates survive being written as
    // text exactly, so the comparison below can be for equality.
    mining.setMiningSpot(Ogre::Vector3(310.0f, 0.0f, -5.0f));
    std::unique_ptr<OverworldCommand> read = roundTrip(mining, *digger);
    ASSERT_NE(read, nullptr);
    auto& back = dynamic_cast<MiningShipOverworldCommand&>(*read);
    EXPECT_EQ(back.getMiningField(), belt);
    ASSERT_NE(back.getFieldLeg(), nullptr);
    EXPECT_EQ(back.getFieldLeg()->getTargetObject(), belt);
    ASSERT_NE(back.getSpotLeg(), nullptr);
    EXPECT_EQ(back.getSpotLeg()->getTargetPosition(), Ogre::Vector3(310.0f, 0.0f, -5.0f));
    EXPECT_EQ(back.getBaseLeg(), nullptr);

    // Heading for the base drops the spot but keeps the field, so that a miner read back on its
    // way home still knows where to return.
    mining.goToBase(home);
    // Assigning to read destroys the first command, so back must not be used from here on.
    read = roundTrip(mining, *digger);
    auto& homeward = dynamic_cast<MiningShipOverworldCommand&>(*read);
    ASSERT_NE(homeward.getBaseLeg(), nullptr);
    EXPECT_EQ(homeward.getBaseLeg()->getTargetObject(), home);
    EXPECT_EQ(homeward.getSpotLeg(), nullptr);
    EXPECT_EQ(homeward.getMiningField(), belt);
}

} // namespace
