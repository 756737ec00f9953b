/*
 * Drives a base tick by tick and checks the whole numbers that come out for stocks, crew and
 * deltas. A typical case fills the stocks, sets shares and rates if production matters, calls
 * update with a step just longer than a tick, and then reads the base back. Within a tick, station
 * upkeep leaves the stocks before the crew eats, and what is missing shows up as lost crew, since
 * stocks stop at zero. Amounts are passed in the order energy, food, ore, crew throughout.
 */
#include "stations/Base.h"
#include "data/Station_LibraryObject.h"
#include "stations/ResearchLink.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {
// Longer than the six second period but shorter than two of them, so one update runs one tick. The
// timer restarts at a full 6.0 and drops the extra half second, so repeated steps of this length
// give one tick each.
constexpr float oneTick = 6.5f;

// A base of the given crew with everything else empty and no production, unless a test sets it.
struct CrewedBase : Base
{
    std::vector<bool> upkeepPaid;

    explicit CrewedBase(int crewCount, int capacity = 1000) : Base("base", "Base")
    {
        // The capacity has to come first because the crew is clamped to it: 1000 crew set against
        // a smaller capacity would be cut down.
        setCrewCapacity(capacity);
        setCrewClamped(crewCount);
    }
    // Keeps one entry per call, so comparing the whole vector checks both the answer and that it
    // was reported once.
    void onUpkeepPaid(bool paid) override { upkeepPaid.push_back(paid); }
};

// The caller owns the record, and a base gets its raw pointer. Tests declare the record before the
// base that registers it, so that it is destroyed after that base.
std::unique_ptr<Station_LibraryObject> station(const std::string& keys)
{
    return makeRecord<Station_LibraryObject>(keys);
}

// Gives fixed answers about the current project and adds up the points that ticks hand over. The
// public fields let a test switch research off or queue a name between two calls on the same base.
class RecordingResearch : public ResearchLink
{
public:
    bool researching = true;
    float points = 0;
    std::string queued;

    bool isResearching() const override { return researching; }
    void addResearchPoints(float value) override { points += value; }
    std::string getCurrentResearchName() const override { return "Shields"; }
    int getCurrentResearchPercent() const override { return 40; }
    std::string getFirstQueuedResearchName() const override { return queued; }
};
} // namespace

// The crew needs the full amount: 99 energy against a need of 100 counts as short and is used up
// all the same. With 500 crew and no energy the loss is 50 * 0.03 = 1.5, rounded up to 2, which
// leaves 498.
TEST(BaseTest, ShortageCostsCrewRoundedUp)
{
    struct Case
    {
        int crew, energy, food, crewAfter;
    };
    // Consumption is floor(crew / 10) of energy and of food; each short kind adds 0.02 to the loss
    // fraction, and the loss is ceil(crew / 10 * (fraction + 0.01)).
    const Case cases[] = {
        {1000, 0, 5000, 997},
        {1000, 0, 0, 995},
        {500, 0, 5000, 498},
        {1000, 99, 5000, 997},
    };
    for (const Case& c : cases) {
        CrewedBase base(c.crew);
        base.addResources(c.energy, c.food, 0, 0);
        base.update(oneTick);
        EXPECT_EQ(base.getTotalCrew(), c.crewAfter) << c.crew << " crew, energy " << c.energy;
        EXPECT_EQ(base.getResource(Base::Energy), 0);
        // The delta is signed: 997 - 1000 gives -3 in the first case.
        EXPECT_EQ(base.getLastCrewDelta(), c.crewAfter - c.crew);
    }
}

TEST(BaseTest, TickRunsEverySixSecondsAndNineCrewEatNothing)
{
    CrewedBase base(9, 100);
    base.addResources(5, 5, 0, 0);
    // Falls short of the period, so nothing may change yet; the next 0.2 brings the sum to 6.1 and
    // sets off the tick.
    base.update(5.9f);
    EXPECT_EQ(base.getTotalCrew(), 9);
    base.update(0.2f);
    // floor(9 / 10) is 0, so the stocks stay whole.
    EXPECT_EQ(base.getResource(Base::Energy), 5);
    EXPECT_EQ(base.getResource(Base::Food), 5);
    // Growth at 4 %: ceil(0.9 * 0.04) = 1, plus 3 for a base under 100 crew.
    EXPECT_EQ(base.getTotalCrew(), 13);
    // The 0.1 second past the period is dropped; carrying it over would leave 5.9 here.
    EXPECT_FLOAT_EQ(base.getTickTimer(), 6.0f);
}

// Food per head is taken after the crew has eaten and is cut to a whole number; going from 3 to 4
// raises the rate from 0.04 to 0.07.
TEST(BaseTest, GrowthRatesAndSuspension)
{
    struct Case
    {
        int crew, food, added;
    };
    const Case cases[] = {
        {300, 1000, 2},  // food 970 / 300 = 3 per head: 30 * 0.04 = 1.2 -> 2
        {300, 1300, 3},  // 1270 / 300 = 4 per head: 30 * 0.07 = 2.1 -> 3
        {250, 10000, 3}, // 25 * 0.07 = 1.75 -> 2, plus 1 under 300 crew
        {150, 10000, 4}, // 15 * 0.07 = 1.05 -> 2, plus 2 under 200 crew
    };
    for (const Case& c : cases) {
        CrewedBase base(c.crew);
        // Energy is plentiful in each case, so that no shortage loss mixes with the growth.
        base.addResources(5000, c.food, 0, 0);
        base.update(oneTick);
        EXPECT_EQ(base.getTotalCrew() - c.crew, c.added) << c.crew << " crew, food " << c.food;
    }

    CrewedBase suspended(150);
    suspended.addResources(5000, 5000, 0, 0);
    // The first update leaves 8 - 6.5 = 1.5 seconds, so growth is still held in its tick. The
    // second uses up the rest before its tick reaches growth, so the crew rises in that same
    // update: 150 + 2 + 2 = 154.
    suspended.suspendGrowth(8);
    suspended.update(oneTick);
    EXPECT_EQ(suspended.getTotalCrew(), 150);
    EXPECT_TRUE(suspended.isGrowthSuspended());
    suspended.update(oneTick);
    EXPECT_FALSE(suspended.isGrowthSuspended());
    EXPECT_EQ(suspended.getTotalCrew(), 154);
}

// Without crew the stocks keep their values although rates are set, yet the tick timer still runs
// and restarts at 6.0.
TEST(BaseTest, CrewlessBaseIsFrozen)
{
    CrewedBase base(0);
    base.addResources(100, 100, 100, 0);
    base.setBaseRates(1, 1, 1);
    base.update(oneTick);
    EXPECT_FALSE(base.isAlive());
    EXPECT_EQ(base.getResource(Base::Ore), 100);
    EXPECT_FLOAT_EQ(base.getTickTimer(), 6.0f);
}

TEST(BaseTest, ProductionWithSpecialisationAndSoftCap)
{
    // 1000 workers all on ore at 1 per minute, with the specialisation bonus 0.15: 115 per tick.
    CrewedBase base(1000);
    base.setShare(Base::Energy, 0);
    base.setShare(Base::Food, 0);
    base.setShare(Base::Ore, 1);
    base.setBaseRates(1, 1, 1);
    base.addResources(5000, 5000, 0, 0);
    base.update(oneTick);
    EXPECT_EQ(base.getResource(Base::Ore), 115);
    EXPECT_EQ(base.getLastDelta(Base::Ore), 115);
    // Energy has no share of the workers, so its delta is the bare consumption, 1000 / 10.
    EXPECT_EQ(base.getLastDelta(Base::Energy), -100);

    // Above 10000 a gain keeps 3.25 %: trunc(115 * 0.0325) = 3.
    base.addResourceByType(Base::Ore, 10000 - 115);
    // The stock stands at exactly 10000 here, so the whole gain lies above the soft cap and can be
    // checked as one figure.
    base.update(oneTick);
    EXPECT_EQ(base.getResource(Base::Ore), 10003);
    EXPECT_EQ(base.getLastDelta(Base::Ore), 3);

    // No stock ever holds more than 20000, not even between ticks, nor less than none.
    base.addResourceByType(Base::Ore, 30000);
    EXPECT_EQ(base.getResource(Base::Ore), 20000);
    // Asks for one more than a full stock can hold, so it has to be refused.
    EXPECT_FALSE(base.spend(0, 0, 20001, 0));
    // The gain of this tick meets a full stock and is lost.
    base.update(oneTick);
    EXPECT_EQ(base.getResource(Base::Ore), 20000);
    // A negative amount takes from the stock and stops at zero: 20000 - 25000 gives 0.
    base.addResources(0, 0, -25000, 0);
    EXPECT_EQ(base.getResource(Base::Ore), 0);
}

// A rate of 0.005 counts as no production, just like 0, so redistributing hands the shares of food
// and ore to energy. Before that, energy has its bare rate; with the full share, the tick adds the
// bonus of 0.15.
TEST(BaseTest, SharesBelowAQuarterGetNoBonusAndIdleKindsGiveTheirShare)
{
    CrewedBase base(300);
    base.setBaseRates(1, 0.005f, 0);
    EXPECT_FLOAT_EQ(base.getModifiedRate(Base::Energy), 1.0f);
    base.redistributeShares();
    EXPECT_TRUE(base.cannotProduce(Base::Food));
    EXPECT_TRUE(base.cannotProduce(Base::Ore));
    EXPECT_FALSE(base.cannotProduce(Base::Energy));
    EXPECT_NEAR(base.getShare(Base::Energy), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(base.getShare(Base::Ore), 0.0f);
    base.addResources(1000, 1000, 0, 0);
    base.update(oneTick);
    // 300 * 1 * 1.15 / 10 = 34.5 -> 34, minus 30 eaten.
    EXPECT_EQ(base.getResource(Base::Energy), 1004);

    CrewedBase barren(300);
    barren.setBaseRates(0, 0, 0);
    // No kind is left to take the shares, so all three end at 0. A NaN from dividing by an empty
    // sum would fail the comparison.
    barren.redistributeShares();
    for (int kind = Base::Energy; kind <= Base::Ore; ++kind)
        EXPECT_FLOAT_EQ(barren.getShare(kind), 0.0f);
}

TEST(BaseTest, StationUpkeepGrowsAsAPowerOfTheCount)
{
    const auto platform = station(R"(<noUpKeepNumber attr1="1"/>)");
    CrewedBase base(100);
    struct Case
    {
        int stations, cost;
    };
    const Case cases[] = {{1, 0}, {2, 4}, {3, 16}};
    for (const Case& c : cases) {
        // The base is kept across the cases and only gains stations, so the counts in the table
        // have to rise.
        while (base.countStationsOf(platform.get()) < c.stations)
            base.registerStation(platform.get());
        int ore = 0;
        int energy = 0;
        base.sumStationUpkeep(ore, energy);
        EXPECT_EQ(ore, c.cost) << c.stations << " stations";
        EXPECT_EQ(energy, c.cost) << c.stations << " stations";
        int single = 0;
        int singleEnergy = 0;
        // Gives the cost of all stations of this kind together, not of one, so with a single kind
        // registered it equals the sum.
        base.stationUpkeepOf(platform.get(), single, singleEnergy);
        EXPECT_EQ(single, c.cost);
    }
    base.addResources(1000, 1000, 100, 0);
    base.update(oneTick);
    EXPECT_EQ(base.getResource(Base::Ore), 84);
    EXPECT_EQ(base.getResource(Base::Energy), 1000 - 16 - 10);
    EXPECT_EQ(base.upkeepPaid, std::vector<bool>{true});
}

// Ore 10 against an upkeep of 50 makes the payment report false, but both stocks are charged
// anyway. Energy falls from 120 to 70 before the crew wants its 100, so 100 * 0.03 = 3 crew are
// lost. Were the crew to eat first, 120 would be enough and nobody would be lost.
TEST(BaseTest, UnaffordableUpkeepIsStillPaidAndCausesAShortage)
{
    const auto platform = station(R"(<energyUpKeep attr1="50"/><oreUpKeep attr1="50"/>)");
    CrewedBase base(1000);
    base.registerStation(platform.get());
    base.addResources(120, 5000, 10, 0);
    base.update(oneTick);
    EXPECT_EQ(base.upkeepPaid, std::vector<bool>{false});
    EXPECT_EQ(base.getResource(Base::Ore), 0);
    EXPECT_EQ(base.getResource(Base::Energy), 0);
    EXPECT_EQ(base.getTotalCrew(), 997);
}

// The cost of forty stations passes the range of int and is held at INT_MAX. A wrapped, negative
// cost would raise the stocks instead of emptying them.
TEST(BaseTest, HugeStationCountsSaturateTheUpkeep)
{
    const auto platform = station("");
    CrewedBase base(1000);
    for (int i = 0; i < 40; ++i)
        base.registerStation(platform.get());
    int ore = 0;
    int energy = 0;
    base.sumStationUpkeep(ore, energy);
    EXPECT_EQ(ore, INT_MAX);
    EXPECT_EQ(energy, INT_MAX);
    base.addResources(20000, 20000, 20000, 0);
    base.update(oneTick);
    EXPECT_EQ(base.upkeepPaid, std::vector<bool>{false});
    EXPECT_EQ(base.getResource(Base::Ore), 0);
    EXPECT_EQ(base.getResource(Base::Energy), 0);
    // Food has no part in the upkeep: the -100 is what 1000 crew eat, so the tick went on past the
    // failed payment.
    EXPECT_EQ(base.getLastDelta(Base::Food), -100);
}

// Crew is held in two pools: the base's own, up to its own capacity, and an extra one housed by
// colony stations. The total and the reported capacity cover both.
TEST(BaseTest, CrewPoolsAndCaps)
{
    CrewedBase full(100, 100);
    // There is no colony to house anybody beyond the 100, so the 50 are dropped.
    full.addCrew(50);
    EXPECT_EQ(full.getTotalCrew(), 100);

    const auto colony = station(R"(<stationClass attr1="colony_platform"/><crewHoused attr1="40"/>)"
                                R"(<crewBonus attr1="0.08"/><foodBonus attr1="0.06"/>)"
                                R"(<crew attr1="10"/>)");
    CrewedBase base(100, 100);
    base.registerStation(colony.get());
    base.registerStation(colony.get());
    EXPECT_TRUE(base.hasColonyPlatform());
    EXPECT_EQ(base.getCrewCapacity(), 180);
    EXPECT_EQ(base.getCrewInStations(), 20);
    base.setBaseRates(0, 1, 0);
    // Two food bonuses of 0.06 are capped at 0.1 (no tick has set a specialisation bonus yet).
    EXPECT_NEAR(base.getModifiedRate(Base::Food), 1.1f, 1e-5f);
    // The own pool is full, so all 70 go to the extra pool, which has room for 2 * 40 = 80.
    base.addCrew(70);
    EXPECT_EQ(base.getCrew(), 100);
    EXPECT_EQ(base.getExtraCrew(), 70);

    // Losing a colony shrinks the extra housing to 40: the 30 above it are lost.
    base.unregisterStation(colony.get());
    EXPECT_EQ(base.getCrewCapacity(), 140);
    EXPECT_EQ(base.getExtraCrew(), 40);
    EXPECT_EQ(base.getCrewInStations(), 10);
    base.unregisterStation(colony.get());
    // One call more than stations were registered; the counts have to stay at 0 and not turn
    // negative.
    base.unregisterStation(colony.get());
    EXPECT_FALSE(base.hasColonyPlatform());
    EXPECT_FALSE(base.hasStations());
    EXPECT_EQ(base.getCrewInStations(), 0);
    EXPECT_EQ(base.getTotalCrew(), 100);
    EXPECT_NEAR(base.getModifiedRate(Base::Food), 1.0f, 1e-5f);

    struct Case
    {
        int extra, take, crewAfter, extraAfter, taken;
    };
    // The extra pool is drained first: taking 30 with 20 extra empties it and takes 10 from the
    // base's own crew, leaving 90.
    const Case cases[] = {{0, 30, 70, 0, 30}, {20, 30, 90, 0, 30}, {20, 10, 100, 10, 10}, {0, 130, 0, 0, 100}};
    for (const Case& c : cases) {
        CrewedBase pools(100, 100);
        pools.registerStation(colony.get());
        pools.addCrew(c.extra);
        int n = c.take;
        // The amount goes in by reference and comes back as what was really taken: 130 asked of
        // 100 crew returns 100.
        pools.takeResource(Base::Crew, n);
        EXPECT_EQ(pools.getCrew(), c.crewAfter) << "take " << c.take << " with extra " << c.extra;
        EXPECT_EQ(pools.getExtraCrew(), c.extraAfter);
        EXPECT_EQ(n, c.taken);
    }

    CrewedBase clamped(5, 100);
    clamped.setCrewClamped(500);
    EXPECT_EQ(clamped.getCrew(), 100);
    clamped.setCrewClamped(0);
    EXPECT_EQ(clamped.getCrew(), 0);
}

TEST(BaseTest, PayingAndTakingNeverOverdraw)
{
    CrewedBase base(10);
    base.addResources(100, 50, 30, 0);
    // One ore too many refuses the whole payment, and nothing may be deducted, not even the energy
    // and food that were there.
    EXPECT_FALSE(base.spend(100, 50, 31, 0));
    EXPECT_FALSE(base.spend(0, 0, 0, 11));
    EXPECT_EQ(base.getResource(Base::Ore), 30);
    EXPECT_EQ(base.getTotalCrew(), 10);
    EXPECT_TRUE(base.spend(100, 50, 30, 10));
    EXPECT_EQ(base.getResource(Base::Energy), 0);
    EXPECT_EQ(base.getResource(Base::Crew), 0);

    base.addResourceByType(Base::Ore, 25);
    // Kind 4 is none of the stocks: the gain is dropped, and reading the kind back below gives 0.
    base.addResourceByType(4, 25);
    int amount = 40;
    base.takeResource(Base::Ore, amount);
    EXPECT_EQ(amount, 25);
    EXPECT_EQ(base.getResource(Base::Ore), 0);
    amount = 40;
    // For a kind the base does not hold the amount stays at 40, whereas the ore request above was
    // cut to the 25 in stock.
    base.takeResource(5, amount);
    EXPECT_EQ(amount, 40);
    EXPECT_EQ(base.getResource(4), 0);
}

TEST(BaseTest, DeliveryRequests)
{
    CrewedBase base(10);
    // Requesters are only compared, never reached.
    auto* first = reinterpret_cast<PhysicalObject*>(0x10);
    auto* second = reinterpret_cast<PhysicalObject*>(0x20);
    base.addDeliveryRequest(first, Base::Ore);
    EXPECT_FLOAT_EQ(base.getRequestTimer(), 10.0f);
    base.addDeliveryRequest(second, Base::Ore);
    base.addDeliveryRequest(first, Base::Food);
    EXPECT_EQ(base.countDeliveryRequests(Base::Ore), 2);
    // Goes by requester and not by kind: both the ore and the food request of the first go, and
    // the second's ore request stays.
    base.removeDeliveryRequestsOf(first);
    EXPECT_EQ(base.countDeliveryRequests(Base::Ore), 1);
    EXPECT_EQ(base.countDeliveryRequests(Base::Food), 0);
}

TEST(BaseTest, ResearchTakesWorkersAndReportsItsState)
{
    RecordingResearch research;
    CrewedBase base(1000);
    base.setShare(Base::Energy, 0);
    base.setShare(Base::Food, 0);
    base.setShare(Base::Ore, 1);
    base.setBaseRates(1, 1, 1);
    base.setResearchShare(0.3f);
    base.setResearchManager(&research);
    // 700 of 1000 crew work: 70 ore at rate 1 before a tick has set the specialisation bonus.
    EXPECT_EQ(base.getProductionPerTick(Base::Ore), 70);
    base.addResources(5000, 5000, 0, 0);
    base.update(oneTick);
    // The 300 researchers give a tenth of a point each per tick: 1000 * 0.3 / 10 = 30.
    EXPECT_NEAR(research.points, 30.0f, 1e-3f);

    std::vector<std::string> lines;
    research.queued = "Engines";
    base.getStatusText(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Research: Crew: 30% \n", "Shields 40%\n", "Engines\n"}));
    lines.clear();
    research.researching = false;
    research.queued.clear();
    base.getStatusText(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Research: Crew: 30% \n", "IDLE...\n"}));
    // With nothing being researched the 300 count as workers again. The tick above has also set
    // the bonus, so the figure is 1000 * 1.15 / 10 = 115 instead of 70.
    EXPECT_EQ(base.getProductionPerTick(Base::Ore), 115);
}

TEST(BaseTest, CopyTakesStocksCrewAndRatesOnly)
{
    const auto platform = station("");
    CrewedBase source(200);
    source.addResources(1, 2, 3, 0);
    source.setBaseRates(1, 2, 3);
    source.registerStation(platform.get());
    Base copy("other");
    // Both names and the crew capacity come over as well, replacing the name the copy was made
    // with, but registered stations do not.
    copy.copyFrom(source);
    EXPECT_EQ(copy.getName(), "base");
    EXPECT_EQ(copy.getDisplayName(), "Base");
    EXPECT_TRUE(copy.isAlive());
    EXPECT_EQ(copy.getResource(Base::Food), 2);
    EXPECT_EQ(copy.getTotalCrew(), 200);
    EXPECT_EQ(copy.getCrewCapacity(), 1000);
    EXPECT_FALSE(copy.hasStations());
    EXPECT_FLOAT_EQ(copy.getModifiedRate(Base::Ore), 3.0f);
}
