// The ships a base sends out when its timers run out, by faction type, with their orders; the escorts a ship asks
// for; the runs' arrival at their bases.
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/GoToBaseOverworldCommand.h"
#include "overworld/objects/bases/BaseShipLaunches.h"

#include <set>

namespace {

// Each test starts with two civilian bases 2000 units apart, so that a run from Haven has one
// sister base to go to. A test adds the ship definitions its launches may draw, then either calls
// a launch directly or steps the map until a timer runs out, and reads the outcome from the map's
// ship list, the bases' own lists and their timers.
class BaseLaunchesTest : public MapShipFixture
{
protected:
    BaseLaunchesTest()
    {
        home = addBase("Haven", Ogre::Vector3::ZERO, "civ");
        sister = addBase("Far Haven", Ogre::Vector3(2000.0f, 0.0f, 0.0f), "civ");
        // These three are the goods a base retails by default, and a base that produces nothing
        // loads its freighters with what it retails. Whatever a default base picks therefore has a
        // pod definition to load.
        for (const Commodity commodity : {Commodity::Energy, Commodity::Food, Commodity::Ore})
            addPodDefinition(commodity, 100);
    }

    // The base goes into the map's own list of bases, which is where a search for a sister base or
    // a pirate base has to find it. Its side is the id text of a faction the map already knows.
    BaseOverworldObject* addBase(const std::string& name, const Ogre::Vector3& position, const std::string& side)
    {
        BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, name, position, 100.0f);
        base->setFaction(faction(side));
        return base;
    }

    // Ship class and size class are given apart because escort counts depend on both: a shuttle
    // may be of corvette or of destroyer size. The library owns the returned definition, so the
    // pointer holds as long as the library keeps the record.
    Ship_LibraryObject* addFactionShip(const std::string& id, ShipClass shipClass, ShipClass size,
                                       const std::string& side, int podDocks = 0)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* definition = library.ships.back().get();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->shipClass = shipClassCode(shipClass);
        definition->sizeShipClass = shipClassCode(size);
        // The faction is kept as the hash of its id, the same form in which a faction's ships are
        // looked up, so a launch finds this ship only for the side named here.
        definition->faction = hashString(side);
        definition->cruiseSpeed = mapSpeed;
        definition->health = 100;
        // A full freighter carries one pod for each dock, so this number is also its largest load.
        // The default of 0 leaves no room for cargo, which suits fighters.
        definition->docks.resize(static_cast<std::size_t>(podDocks));
        return definition;
    }

    // The amount set here is what each loaded pod must show later: the trade run test expects 100
    // in every pod because the constructor passes 100.
    void addPodDefinition(Commodity commodity, int amount)
    {
        library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(""));
        library.cargoPods.back()->cargoBay = {static_cast<int>(commodity), amount};
    }

    // Picks ships by the command they are carrying out now, in the order of the map's list. A ship
    // that is only marked as removed is still found until a map step drops it.
    std::vector<ShipOverworldObject*> shipsWith(OverworldCommandType kind) const
    {
        std::vector<ShipOverworldObject*> found;
        for (ShipOverworldObject* ship : map->lists().ships)
            if (ship->getCommandKind() == kind)
                found.push_back(ship);
        return found;
    }

    // The launcher works on the given base and keeps no count of its own that the tests rely on:
    // guards, raiders and timers are read back from the base.
    BaseShipLaunches launchesOf(BaseOverworldObject& base) { return BaseShipLaunches(*map, base); }

    BaseOverworldObject* home = nullptr;
    BaseOverworldObject* sister = nullptr;
};

// Twenty seeds give twenty separate runs on the same map. Each one launches, is checked and is
// then cleared away, while the pod counts are gathered across all of them.
TEST_F(BaseLaunchesTest, ATradeRunSendsAFullFreighterToASisterBaseWithItsEscortsAndSetsThePrimaryTimer)
{
    addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 1);
    addFactionShip("civ big hauler", ShipClass::Transport, ShipClass::Transport, "civ", 2);
    // Collects the load of every run. Since each freighter leaves full, finding both 1 and 2 at
    // the end shows that both hauler definitions were drawn.
    std::set<std::size_t> loads;
    addFactionShip("civ wasp", ShipClass::Fighter, ShipClass::Fighter, "civ");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        launchesOf(*home).tradeRun();
        const std::vector<ShipOverworldObject*> freighters = shipsWith(OverworldCommandType::TransportGoToBase);
        // Asserted rather than expected, because the next line takes the front of the list and
        // would be invalid on an empty one.
        ASSERT_EQ(freighters.size(), 1u);
        ShipOverworldObject& freighter = *freighters.front();
        EXPECT_EQ(freighter.getCurrentTarget(), sister);
        EXPECT_EQ(freighter.hold().pods().size(), freighter.getShipDefinition().docks.size())
            << "loaded while it has room";
        loads.insert(freighter.hold().pods().size());
        for (const CargoPodTerms& pod : freighter.hold().pods()) {
            EXPECT_EQ(pod.cargoAmount, 100);
            EXPECT_EQ(pod.cargoCreditCost, 0);
        }
        // A start up to 50 units off along each of two axes lies at most 50 x 1.414, about 70.7
        // units, from the base.
        EXPECT_LE(freighter.getPosition().distance(home->getPosition()), 50.0f * std::sqrt(2.0f));
        // A civilian transport asks for 3 fighters less one to three by a draw.
        const std::size_t escorts = shipsWith(OverworldCommandType::EscortShip).size();
        // Three is the most a transport asks for. The draw may also leave it with no escort, so no
        // lower bound is checked.
        EXPECT_LE(escorts, 3u);
        for (const ShipOverworldObject* escort : shipsWith(OverworldCommandType::EscortShip))
            EXPECT_EQ(escort->getCurrentTarget(), &freighter);
        // The launch itself sets the timer again, to at least 60 and less than 90 seconds.
        EXPECT_GE(home->timers().getPrimary(), 60.0f);
        EXPECT_LT(home->timers().getPrimary(), 90.0f);
        // Marking only flags the ships; the step after the loop takes them off the map. Without
        // both, the next seed would find two freighters and fail the count above. The step has
        // zero length so that no timer runs down.
        for (ShipOverworldObject* ship : map->lists().ships)
            ship->markRemoved();
        stepMap(0.0f, 1);
    }
    EXPECT_EQ(loads, (std::set<std::size_t>{1, 2})) << "one or two bays by a draw";
}

// Turning the sister over to the pirates leaves Haven as the only civilian base, so a freighter is
// available but has nowhere to go.
TEST_F(BaseLaunchesTest, ATradeRunWithoutASisterBaseSendsNothingAndLeavesTheTimer)
{
    addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 2);
    sister->setFaction(faction("pirates"));
    // 30 lies outside the 60 to 90 seconds that a successful run sets, so a timer reset by mistake
    // could not go unnoticed.
    home->timers().setPrimary(30.0f);
    launchesOf(*home).tradeRun();
    EXPECT_TRUE(map->lists().ships.empty());
    EXPECT_EQ(home->timers().getPrimary(), 30.0f);
}

// The pirate rows have equal bounds because their count is fixed. A civilian ship loses up to
// three escorts by a draw: a pirate frigate gets 5, a civilian one 5 less 0 to 3, which is 2 to 5.
TEST_F(BaseLaunchesTest, EscortCountsGoBySizeClassShipClassAndTheCiviliansDraw)
{
    struct Case
    {
        ShipClass shipClass;
        ShipClass size;
        const char* side;
        // The smallest and largest count that the seeds may produce; equal values mean that
        // nothing is drawn.
        int fewest;
        int most;
    };
    const Case cases[] = {
        {ShipClass::Transport, ShipClass::Transport, "pirates", 3, 3},
        {ShipClass::Frigate, ShipClass::Frigate, "pirates", 5, 5},
        {ShipClass::Destroyer, ShipClass::Destroyer, "pirates", 7, 7},
        {ShipClass::Shuttle, ShipClass::Corvette, "pirates", 2, 2},
        {ShipClass::Frigate, ShipClass::Frigate, "civ", 2, 5},
        {ShipClass::Shuttle, ShipClass::Destroyer, "civ", 3, 6},
    };
    int made = 0;
    for (const Case& c : cases) {
        Ship_LibraryObject* definition = addFactionShip("escorted", c.shipClass, c.size, c.side);
        // The running number gives each case's ship its own name on the map, as ships are looked
        // up by name.
        ShipOverworldObject* escorted = addShip("escorted " + std::to_string(made++), {0, 0, 0}, c.side, definition);
        std::set<int> counts;
        // A civilian count has four possible values, so 200 seeds are ample for both ends of the
        // range to turn up.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            counts.insert(launchesOf(*home).escortCountFor(*escorted));
        }
        // The set is sorted, so its first element is the lowest count and its last the highest.
        // Values in between are not checked.
        EXPECT_EQ(*counts.begin(), c.fewest) << c.side << " " << shipClassCode(c.shipClass);
        EXPECT_EQ(*counts.rbegin(), c.most) << c.side << " " << shipClassCode(c.shipClass);
    }
}

// Over many seeded primary timers a civilian base sends miners half the time, shuttles a fifth, and otherwise
// trade runs, but for one freighter in twenty that smuggles instead.
TEST_F(BaseLaunchesTest, ACivilianBasesPrimaryTimerSendsItsShipsAtTheirShares)
{
    // Smugglers need a pirate base to run to. Without this one the smuggling launches would send
    // nothing and their share would be zero.
    addBase("Den", Ogre::Vector3(-3000.0f, 0.0f, 0.0f), "pirates");
    addFactionShip("civ digger", ShipClass::Mining, ShipClass::Mining, "civ");
    addFactionShip("civ ferry", ShipClass::Shuttle, ShipClass::Corvette, "civ");
    addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 1);
    constexpr int timers = 2000;
    // One fixed seed makes the whole series repeatable, so the shares below cannot fail by chance
    // on a later run.
    seedRandom(2026);
    for (int i = 0; i < timers; ++i)
        launchesOf(*home).run(BaseShipLaunches::LaunchTimer::Primary);

    int miners = 0;
    int shuttles = 0;
    int tradeRuns = 0;
    int smugglers = 0;
    // The order of the tests matters. Smugglers fly the same hauler as trade runs, so their
    // faction is checked before the target, and only a freighter bound for the sister base counts
    // as a trade run.
    for (const ShipOverworldObject* ship : map->lists().ships) {
        if (ship->getShipClass() == shipClassCode(ShipClass::Mining))
            ++miners;
        else if (ship->getShipClass() == shipClassCode(ShipClass::Shuttle))
            ++shuttles;
        else if (ship->getSmugglerFaction())
            ++smugglers;
        else if (ship->getCurrentTarget() == sister)
            ++tradeRuns;
    }
    const struct
    {
        const char* what;
        int count;
        // Miners and shuttles take 0.5 and 0.2, which leaves 0.3 for freighters. One in twenty of
        // those smuggles: 0.3 x 0.05 = 0.015, and 0.3 x 0.95 = 0.285 are trade runs.
        double share;
    } shares[] = {{"miners", miners, 0.5},
                  {"shuttles", shuttles, 0.2},
                  {"trade runs", tradeRuns, 0.285},
                  {"smugglers", smugglers, 0.015}};
    for (const auto& s : shares) {
        // Four standard deviations of the count around its expected value.
        const double expected = s.share * timers;
        // For the miners 1000 are expected with a deviation of about 22.4, so 911 to 1089 pass.
        // For the smugglers 30 are expected with about 5.4, so 9 to 51 pass.
        EXPECT_NEAR(s.count, expected, 4.0 * std::sqrt(expected * (1.0 - s.share))) << s.what;
    }
}

// Follows the base through six guard launches. The first two fill the guard, the next three each
// push the oldest guard out to raid, and the sixth finds two guards and three raiders and makes
// nothing.
TEST_F(BaseLaunchesTest, APirateBaseKeepsTwoGuardsSendsTheOldestToRaidAndStopsAtThreeRaiders)
{
    BaseOverworldObject* den = addBase("Den", Ogre::Vector3(-3000.0f, 0.0f, 0.0f), "pirates");
    addFactionShip("jackal", ShipClass::Fighter, ShipClass::Fighter, "pirates");
    seedRandom(7);
    BaseShipLaunches launches = launchesOf(*den);
    launches.pirateGuard();
    launches.pirateGuard();
    ASSERT_EQ(den->getSpawnedShips().size(), 2u);
    // Taken before the third launch, which moves this ship from the front of the guards to the
    // raiders.
    const ShipOverworldObject* oldest = den->getSpawnedShips().front();
    EXPECT_EQ(oldest->getCommandKind(), OverworldCommandType::PiratePatrolMapObject);
    EXPECT_EQ(oldest->getCurrentTarget(), nullptr) << "a patrol names no target";
    launches.pirateGuard();
    EXPECT_EQ(den->getSpawnedShips().size(), 2u) << "the third guard pushes the oldest out";
    ASSERT_EQ(den->getSentShips().size(), 1u);
    EXPECT_EQ(den->getSentShips().front(), oldest);
    // The fourth and fifth launches bring the raiders from one to three while the guard stays at
    // two.
    launches.pirateGuard();
    launches.pirateGuard();
    ASSERT_EQ(den->getSentShips().size(), 3u);
    const std::size_t ships = map->lists().ships.size();
    // Set to zero so that the 45 seconds below can only come from the sixth call: the timer
    // restarts even when no ship is made.
    den->timers().setPrimary(0.0f);
    launches.pirateGuard();
    EXPECT_EQ(map->lists().ships.size(), ships) << "two guards and three raiders: nothing is made";
    EXPECT_EQ(den->timers().getPrimary(), 45.0f);
}

TEST_F(BaseLaunchesTest, ANeutralBaseSendsNothingOnEitherTimer)
{
    // The map's factions take ownership of the new faction and hand back a plain pointer to it.
    Faction* neutral = map->factions().add(
        std::make_unique<Faction>(nullptr, static_cast<int>(FactionType::Neutral), hashString("neutral")));
    addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 2);
    addFactionShip("civ wasp", ShipClass::Fighter, ShipClass::Fighter, "civ");
    // The sister base is still civilian, and its first primary launch is drawn between 5 and 14
    // seconds, which the five seconds stepped here could reach. A long timer keeps its ships out
    // of the result; Haven gets its own values afterwards.
    for (BaseOverworldObject* base : map->lists().bases)
        base->timers().setPrimary(1000.0f);
    home->setFaction(neutral);
    home->timers().setPrimary(0.5f);
    home->timers().setSecondary(0.5f);
    // Both of Haven's timers pass zero in the first of the five steps. The primary one restarts by
    // itself when due, but the secondary one stays below zero until an action sets it.
    stepMap(1.0f, 5);
    EXPECT_TRUE(map->lists().ships.empty());
    EXPECT_LT(home->timers().getSecondary(), 0.0f) << "no secondary action sets it again";
}

TEST_F(BaseLaunchesTest, AFreighterOfTheMapUnloadsAtItsBaseAndLeavesTheMap)
{
    Ship_LibraryObject* hauler = addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 2);
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3(0.0f, 0.0f, 5000.0f));
    ShipOverworldObject* freighter = addShip("freighter", Ogre::Vector3(1990.0f, 0.0f, 0.0f), "civ", hauler);
    // The base buys ore, so the unchanged credits come from the ship not being hired and not from
    // cargo nobody wanted.
    sister->market().setCostType(Commodity::Ore, TradeRole::Consumer);
    freighter->loadCargo(Commodity::Ore, 0);
    freighter->orderTransportToBase(*sister);
    const int credits = player->account().getCredits();
    stepMap(0.5f, 20);
    // Looked up by name because the ship may already have been deleted, and the old pointer must
    // not be used then.
    EXPECT_EQ(map->registry().findShipByName("freighter"), nullptr) << "deactivated at its base";
    EXPECT_EQ(player->account().getCredits(), credits) << "a ship of the map is paid nothing";
}

// The base buys ore but does not trade food, so of the two pods one is sold and the other must
// still be aboard.
TEST_F(BaseLaunchesTest, AHiredFreighterIsPaidForWhatTheBaseBuysAndKeepsTheRest)
{
    Ship_LibraryObject* hauler = addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 2);
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3(0.0f, 0.0f, 5000.0f));
    ShipOverworldObject* freighter = addShip("freighter", Ogre::Vector3(1990.0f, 0.0f, 0.0f), "civ", hauler);
    // Has to come before the order: whether a ship leaves the map at the end of its run is settled
    // when the command is made.
    freighter->setHiredByPlayer(true);
    sister->market().setCostType(Commodity::Ore, TradeRole::Consumer);
    sister->market().setCostType(Commodity::Food, TradeRole::NotTraded);
    freighter->loadCargo(Commodity::Ore, 0);
    freighter->loadCargo(Commodity::Food, 0);
    const int credits = player->account().getCredits();
    freighter->orderTransportToBase(*sister);
    stepMap(0.5f, 20);
    ASSERT_EQ(map->registry().findShipByName("freighter"), freighter) << "a hired ship stays on the map";
    ASSERT_EQ(freighter->hold().pods().size(), 1u);
    EXPECT_EQ(freighter->hold().pods().front().commodity, Commodity::Food);
    EXPECT_GT(player->account().getCredits(), credits);
}

// Goes through the four orders with one ship and reads the command that each leaves as the current
// one. Transports fly at half and military patrols at a quarter of the map speed.
TEST_F(BaseLaunchesTest, RunsToABaseFlyAtTheirKindsShareOfTheMapSpeed)
{
    ShipOverworldObject* ship = addShip("runner", Ogre::Vector3(0.0f, 0.0f, 500.0f));
    const struct
    {
        // A pointer to the order's method, so that one loop can give all four orders.
        void (ShipOverworldObject::*order)(MapOverworldObject&);
        float speed;
    } cases[] = {
        {&ShipOverworldObject::orderGoToBase, mapSpeed},
        {&ShipOverworldObject::orderCombatGoToBase, mapSpeed},
        {&ShipOverworldObject::orderTransportToBase, mapSpeed * 0.5f},
        {&ShipOverworldObject::orderMilitaryPatrolToBase, mapSpeed * 0.25f},
    };
    for (const auto& c : cases) {
        (ship->*c.order)(*sister);
        // The cast relies on each of the four orders making a go-to-base command; an order that
        // makes another kind must not join the table.
        const auto* run = static_cast<const GoToBaseOverworldCommand*>(ship->commands().current());
        EXPECT_FLOAT_EQ(run->getTravelSpeed(), c.speed) << overworldCommandTypeToText(run->getType());
        EXPECT_TRUE(run->isPrimary());
        EXPECT_TRUE(run->getDeactivateOnEnd()) << "a ship of the map leaves at the base";
    }
    ship->setHiredByPlayer(true);
    // The same order as in the first case, given again after hiring, now yields a command that
    // keeps the ship on the map.
    ship->orderGoToBase(*sister);
    EXPECT_FALSE(ship->commands().current()->getDeactivateOnEnd()) << "a hired ship stays";
}

TEST_F(BaseLaunchesTest, ASmugglerRunsToTheNearestPirateBaseAndSmugglesForItsFaction)
{
    addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 1);
    launchesOf(*home).smuggler();
    EXPECT_TRUE(map->lists().ships.empty()) << "no pirate base: nothing goes";

    // The farther base is added first, so that taking the first pirate base in the list instead of
    // the nearest would fail.
    addBase("Far Den", Ogre::Vector3(-9000.0f, 0.0f, 0.0f), "pirates");
    BaseOverworldObject* den = addBase("Den", Ogre::Vector3(-3000.0f, 0.0f, 0.0f), "pirates");
    launchesOf(*home).smuggler();
    const std::vector<ShipOverworldObject*> runs = shipsWith(OverworldCommandType::TransportGoToBase);
    // One run in all, which also shows that the call without a pirate base left nothing behind.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front()->getCurrentTarget(), den);
    EXPECT_EQ(runs.front()->getSmugglerFaction(), faction("pirates"));
    EXPECT_FALSE(runs.front()->hold().pods().empty()) << "loaded like any freighter";
}

// The smuggler stands nearer to the pirate than the honest freighter, 10 units against 30, so
// distance alone would always choose it. Only its smuggler faction decides whether it is passed
// over.
TEST_F(BaseLaunchesTest, PiratesLeaveTheirSmugglersAloneAndTheirPatrolsEscortThem)
{
    Ship_LibraryObject* hauler = addFactionShip("civ hauler", ShipClass::Transport, ShipClass::Transport, "civ", 1);
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3::ZERO, "pirates");
    ShipOverworldObject* smuggler = addShip("smuggler", Ogre::Vector3(0.0f, 0.0f, 10.0f), "civ", hauler);
    smuggler->setSmugglerFaction(faction("pirates"));
    EXPECT_EQ(map->queries().findPatrolTarget(*pirate), nullptr);
    ShipOverworldObject* honest = addShip("honest", Ogre::Vector3(0.0f, 0.0f, 30.0f), "civ", hauler);
    EXPECT_EQ(map->queries().findPatrolTarget(*pirate), honest) << "the nearer smuggler is passed over";
    // Without a smuggler faction it is an ordinary target again, and the nearer one wins.
    smuggler->setSmugglerFaction(nullptr);
    EXPECT_EQ(map->queries().findPatrolTarget(*pirate), smuggler);

    // A military patrol of a faction escorts the transports that smuggle for it when no ship is in distress.
    smuggler->setSmugglerFaction(faction("civ"));
    ShipOverworldObject* guard = addShip("guard", Ogre::Vector3(0.0f, 0.0f, -20.0f), "civ");
    EXPECT_EQ(map->queries().findShipToEscort(*guard), smuggler);
    guard->orderMilitaryPatrolToBase(*sister);
    // The guard was only ordered to patrol. While the map steps, the patrol finds the smuggler and
    // turns into an escort by itself.
    stepMap(0.5f, 3);
    EXPECT_EQ(guard->getCommandKind(), OverworldCommandType::EscortShip);
    EXPECT_EQ(guard->getCurrentTarget(), smuggler);
    EXPECT_EQ(map->queries().findShipToEscort(*guard), nullptr) << "an escorted transport is not picked twice";
}

} // namespace
