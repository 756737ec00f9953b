/*
 * Runs a base's economy from update(), which counts down a timer and hands over to tick(). A tick
 * adds production to the stocks, pays station upkeep, feeds the crew, passes on research points,
 * then shrinks or grows the crew and finally limits the stocks. The order matters: stocks may go
 * negative between these steps, and a later step turns that into a shortage or cuts it to zero.
 * Between ticks, callers change the same stocks and crew through spending, deliveries and refunds.
 * Registered stations feed back into later ticks through upkeep, the crew they hold and colony
 * bonuses.
 */
#include "stations/Base.h"

#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "stations/ResearchLink.h"
#include "stations/Station.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

namespace {
constexpr int colonyPlatformClass = static_cast<int>(StationType::ColonyPlatform);
constexpr float maxColonyBonus = 0.1f;
// Added once for energy and once for food when that stock runs out, so a tick short of both passes
// 0.04 to loseCrew.
constexpr float shortageStep = 0.02f;
constexpr float requestDelay = 10;

// Guards every index into the three-element arrays; Crew is 3 and must not reach them.
bool isStock(int kind)
{
    return kind >= Base::Energy && kind <= Base::Ore;
}

// Crew counts are worked out from rates such as 0.03 that binary reals hold slightly off; without the
// tolerance 100 crew at 3 % would round up to 4 instead of 3.
int ceilCount(double value)
{
    return static_cast<int>(std::ceil(value - 1e-6));
}

// Upkeep grows as a power of the station count, so large counts saturate instead of overflowing.
int saturatedAdd(int sum, double term)
{
    // The sum is limited as a double because converting an out-of-range double to int is
    // undefined. Each term loses its fraction first, so 1.5 squared adds 2, not 2.25.
    return static_cast<int>(std::min(static_cast<double>(sum) + std::trunc(term), static_cast<double>(INT_MAX)));
}

int clampToInt(double value)
{
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
} // namespace

Base::Base(const std::string& name, const std::string& displayName) : name(name), displayName(displayName) {}

void Base::loseCrew(float fraction)
{
    // The fraction is a rate per minute, of which one tick applies a tenth. With 1000 crew and
    // 0.04 this is 100 * 0.05, so 5 leave; rounding up means even a small crew loses at least one.
    int n = ceilCount(getTotalCrew() / static_cast<double>(ticksPerMinute) * (fraction + 0.01));
    removeCrew(n);
}

void Base::onUpkeepPaid(bool) {}

void Base::copyFrom(const Base& other)
{
    name = other.name;
    displayName = other.displayName;
    stocks = other.stocks;
    crew = other.crew;
    crewCapacity = other.crewCapacity;
    extraCrew = other.extraCrew;
    baseRate = other.baseRate;
    tickTimer = other.tickTimer;
    // Only the base's own crew raises the flag, and a crewless source leaves it as it was. The
    // extra capacity is not copied, so the next addCrew trims the copied extra crew to this base's
    // own.
    if (crew > 0)
        alive = true;
}

int Base::getResource(int kind) const
{
    if (isStock(kind))
        return stocks[static_cast<size_t>(kind)];
    return kind == Crew ? getTotalCrew() : 0;
}

void Base::setCrewClamped(int n)
{
    crew = n < 1 ? 0 : std::min(n, crewCapacity);
}

bool Base::isResearchRunning() const
{
    return researchManager && researchManager->isResearching();
}

int Base::getWorkers() const
{
    const int workers = getTotalCrew();
    if (!isResearchRunning())
        return workers;
    // Researchers leave the work force only while research is running. With 105 crew and a
    // research share of 0.3, 73.5 is cut to 73 workers.
    return static_cast<int>(workers - workers * researchShare);
}

float Base::getProduction(int kind) const
{
    if (!isStock(kind))
        return 0;
    // For example, 200 workers with a share of 0.5 and a modified rate of 2 yield 200 * 0.5 * 2 /
    // 10 = 20 per tick.
    return static_cast<float>(getWorkers()) * share[static_cast<size_t>(kind)] * getModifiedRate(kind) / ticksPerMinute;
}

int Base::getProductionPerTick(int kind) const
{
    return static_cast<int>(getProduction(kind));
}

float Base::getModifiedRate(int kind) const
{
    if (!isStock(kind))
        return 0;
    const auto i = static_cast<size_t>(kind);
    // The two bonuses are added before they are applied, so 0.075 and 0.1 turn a rate of 2 into
    // 2.35.
    return baseRate[i] * (1 + specialisationBonus[i] + externalBonus[i]);
}

void Base::setBaseRates(float energyRate, float foodRate, float oreRate)
{
    baseRate = {energyRate, foodRate, oreRate};
}

// Needs setBaseRates first, since rates start at zero and would flag every kind. With rates 0, 2
// and 3 and equal shares, food ends up with about 0.667.
void Base::redistributeShares()
{
    float taken = 0;
    for (size_t i = 0; i < baseRate.size(); ++i) {
        if (baseRate[i] >= 0.01f)
            continue;
        bCannotProduce[i] = true;
        taken += share[i];
        share[i] = 0;
    }
    if (taken < 0.1f)
        return;
    const auto producer = std::find(bCannotProduce.begin(), bCannotProduce.end(), false);
    if (producer != bCannotProduce.end())
        share[static_cast<size_t>(producer - bCannotProduce.begin())] += taken;
}

bool Base::cannotProduce(int kind) const
{
    return isStock(kind) && bCannotProduce[static_cast<size_t>(kind)];
}

float Base::getShare(int kind) const
{
    return isStock(kind) ? share[static_cast<size_t>(kind)] : 0;
}

void Base::setShare(int kind, float value)
{
    if (isStock(kind))
        share[static_cast<size_t>(kind)] = value;
}

bool Base::canAfford(int energyCost, int foodCost, int oreCost, int crewCost) const
{
    return stocks[Energy] >= energyCost && stocks[Food] >= foodCost && stocks[Ore] >= oreCost &&
           getTotalCrew() >= crewCost;
}

bool Base::spend(int energyCost, int foodCost, int oreCost, int crewCost)
{
    // All four costs are checked before anything is debited, so a refusal leaves no partial
    // payment. The crew test covers both pools, as removeCrew draws on both.
    if (!canAfford(energyCost, foodCost, oreCost, crewCost))
        return false;
    stocks[Energy] -= energyCost;
    stocks[Food] -= foodCost;
    stocks[Ore] -= oreCost;
    removeCrew(crewCost);
    return true;
}

void Base::addResources(int energyGain, int foodGain, int oreGain, int crewGain)
{
    addToStock(Energy, energyGain);
    addToStock(Food, foodGain);
    addToStock(Ore, oreGain);
    addCrew(crewGain);
}

void Base::addResourceByType(int kind, int amount)
{
    if (isStock(kind))
        addToStock(kind, amount);
    else if (kind == Crew)
        addCrew(amount);
}

void Base::addToStock(int kind, int amount)
{
    // Deliveries arrive between ticks: a stock that took them unclamped could pay with more than it may hold.
    int& stock = stocks[static_cast<size_t>(kind)];
    // The sum is made in long long so that a huge amount cannot overflow. A stock of 19900 given
    // 500 stops at 20000 and the other 400 are lost.
    stock = static_cast<int>(std::clamp(static_cast<long long>(stock) + amount, 0LL, static_cast<long long>(stockCap)));
}

void Base::takeResource(int kind, int& amount)
{
    if (kind == Crew) {
        removeCrew(amount);
        return;
    }
    if (!isStock(kind))
        return;
    int& stock = stocks[static_cast<size_t>(kind)];
    // Callers must read amount afterwards: asking for 50 from a stock of 30 sets it to 30 and
    // empties the stock.
    amount = std::min(amount, stock);
    stock -= amount;
}

void Base::addCrew(int n)
{
    crew += n;
    // With capacity 100, extra capacity 20 and 95 crew, adding 30 fills the base to 100, moves 25
    // over and keeps 20 of them.
    if (crew > crewCapacity) {
        extraCrew += crew - crewCapacity;
        crew = crewCapacity;
    }
    // Also when the extra housing has just shrunk: the crew above it is lost.
    extraCrew = std::min(extraCrew, extraCapacity);
}

void Base::removeCrew(int& n)
{
    if (extraCrew > 0) {
        extraCrew -= n;
        if (extraCrew < 0) {
            crew += extraCrew;
            extraCrew = 0;
        }
    } else {
        crew -= n;
    }
    if (crew < 0) {
        // Here crew holds the shortfall as a negative number. Taking 20 from 5 extra and 10 own
        // crew leaves it at -5, so n becomes 15.
        n += crew;
        crew = 0;
    }
}

void Base::applyColonyBonus(const Station_LibraryObject& definition, float sign)
{
    extraCapacity = std::max(0, extraCapacity + static_cast<int>(sign) * definition.crewHoused);
    // The clamp applies to the running total, so two platforms of 0.08 each give 0.1 rather than
    // 0.16.
    const auto bonus = [sign](float value, float add) { return std::clamp(value + sign * add, 0.0f, maxColonyBonus); };
    growthBonus = bonus(growthBonus, definition.crewBonus);
    externalBonus[Food] = bonus(externalBonus[Food], definition.foodBonus);
}

Base::~Base()
{
    // Each station lets go of the list while it is walked, so the list is taken first.
    const std::vector<Station*> stations = std::move(attachedStations);
    for (Station* station : stations)
        station->forgetDestroyedBase();
}

void Base::attachStation(Station* station)
{
    attachedStations.push_back(station);
}

void Base::detachStation(Station* station)
{
    attachedStations.erase(std::remove(attachedStations.begin(), attachedStations.end(), station),
                           attachedStations.end());
}

void Base::registerStation(const Station_LibraryObject* definition)
{
    if (!definition)
        return;
    if (definition->stationClass == colonyPlatformClass)
        applyColonyBonus(*definition, 1);
    // Crew in stations eat and count as mouths in grow(), but they are not in getTotalCrew and so
    // do no work.
    crewInStations += definition->buildCost.crew;
    const auto record = std::find_if(builtStations.begin(), builtStations.end(),
                                     [definition](const StationRecord& r) { return r.definition == definition; });
    if (record != builtStations.end())
        ++record->count;
    else
        builtStations.push_back({definition, 1});
}

void Base::unregisterStation(const Station_LibraryObject* definition)
{
    // A null definition matches nothing, because registerStation never stores one; that keeps the
    // dereferences below valid.
    const auto record = std::find_if(builtStations.begin(), builtStations.end(), [definition](const StationRecord& r) {
        return r.definition == definition && r.count > 0;
    });
    if (record == builtStations.end())
        return;
    crewInStations -= definition->buildCost.crew;
    --record->count;
    if (definition->stationClass != colonyPlatformClass)
        return;
    applyColonyBonus(*definition, -1);
    // Adding nobody still runs addCrew's trim, which drops the extra crew that lost its housing.
    addCrew(0);
}

int Base::countStationsOf(const Station_LibraryObject* definition) const
{
    int count = 0;
    for (const StationRecord& record : builtStations)
        if (record.definition == definition)
            count += record.count;
    return count;
}

bool Base::hasStations() const
{
    // Records stay in the list at count zero after the last station goes, so an empty-list test
    // would not be enough.
    return std::any_of(builtStations.begin(), builtStations.end(),
                       [](const StationRecord& record) { return record.count > 0; });
}

bool Base::hasColonyPlatform() const
{
    return std::any_of(builtStations.begin(), builtStations.end(), [](const StationRecord& record) {
        return record.definition->stationClass == colonyPlatformClass && record.count > 0;
    });
}

void Base::addUpkeep(const Station_LibraryObject& definition, int count, int& oreCost, int& energyCost)
{
    const int n = count - definition.noUpKeepNumber;
    if (n <= 0)
        return;
    // The count above the free number is the exponent. With an upkeep of 2 and two free stations,
    // the third costs 2 in total, but five stations cost 2 to the power 3, which is 8.
    oreCost = saturatedAdd(oreCost, std::pow(static_cast<double>(definition.oreUpKeep), n));
    energyCost = saturatedAdd(energyCost, std::pow(static_cast<double>(definition.energyUpKeep), n));
}

void Base::stationUpkeepOf(const Station_LibraryObject* definition, int& oreCost, int& energyCost) const
{
    if (definition)
        addUpkeep(*definition, countStationsOf(definition), oreCost, energyCost);
}

void Base::sumStationUpkeep(int& oreCost, int& energyCost) const
{
    // Adds to what the caller passes in, so the totals must start at zero.
    for (const StationRecord& record : builtStations)
        addUpkeep(*record.definition, record.count, oreCost, energyCost);
}

void Base::addDeliveryRequest(PhysicalObject* requester, int kind)
{
    // takeDueRequest lowers the timer even while the list is empty, so without this a first
    // request could be answered at once instead of after at least 10 seconds.
    if (deliveryRequests.empty() && requestTimer < requestDelay)
        requestTimer = requestDelay;
    deliveryRequests.push_back({kind, requester});
}

void Base::removeDeliveryRequestsOf(const PhysicalObject* requester)
{
    deliveryRequests.erase(std::remove_if(deliveryRequests.begin(), deliveryRequests.end(),
                                          [requester](const DeliveryRequest& r) { return r.requester == requester; }),
                           deliveryRequests.end());
}

std::optional<Base::DeliveryRequest> Base::takeDueRequest(float dt, float period, const std::function<bool()>& canSend)
{
    requestTimer -= dt;
    if (requestTimer > 0 || deliveryRequests.empty())
        return std::nullopt;
    // The timer restarts before canSend is asked, so a refusal costs a full period while the
    // request keeps its place at the front.
    requestTimer = period;
    if (!canSend())
        return std::nullopt;
    const DeliveryRequest first = deliveryRequests.front();
    deliveryRequests.erase(deliveryRequests.begin());
    return first;
}

int Base::countDeliveryRequests(int kind) const
{
    return static_cast<int>(std::count_if(deliveryRequests.begin(), deliveryRequests.end(),
                                          [kind](const DeliveryRequest& r) { return r.kind == kind; }));
}

void Base::getStatusText(std::vector<std::string>& lines) const
{
    if (!researchManager)
        return;
    // Rounded up to whole hundredths; the tolerance keeps 0.3 (held as 0.30000001) at 30.
    std::ostringstream share;
    share << std::ceil(researchShare * 100.0 - 1e-4);
    lines.push_back("Research: Crew: " + share.str() + "% \n");
    if (researchManager->isResearching())
        lines.push_back(researchManager->getCurrentResearchName() + " " +
                        std::to_string(researchManager->getCurrentResearchPercent()) + "%\n");
    else
        lines.push_back("IDLE...\n");
    const std::string queued = researchManager->getFirstQueuedResearchName();
    if (!queued.empty())
        lines.push_back(queued + "\n");
}

void Base::suspendGrowth(float seconds)
{
    // A new call replaces the remaining time rather than adding to it. Only growth is held back;
    // shortages still cost crew.
    growthSuspended = true;
    growthSuspendTimer = seconds;
}

int Base::getLastDelta(int kind) const
{
    if (kind == Crew)
        return lastCrewDelta;
    return isStock(kind) ? lastDelta[static_cast<size_t>(kind)] : 0;
}

void Base::update(float dt)
{
    // removeCrew empties the extra crew first, so when it brings this pool to zero both are gone.
    // The flag is not raised again here; setAlive or copyFrom does that.
    if (crew < 1) {
        alive = false;
        crew = 0;
        return;
    }
    tickTimer -= dt;
    if (growthSuspended) {
        growthSuspendTimer -= dt;
        if (growthSuspendTimer < 0)
            growthSuspended = false;
    }
    // At most one tick runs per call and the timer then restarts in full, so a dt of 13 seconds
    // gives one tick, not two.
    if (tickTimer < 0)
        tick();
}

void Base::updateShareBonuses()
{
    for (size_t i = 0; i < share.size(); ++i)
        specialisationBonus[i] = share[i] < 0.25f ? 0 : share[i] * 0.15f;
}

void Base::tick()
{
    // Taken before any change so that applySoftCap judges the net result of production, upkeep and
    // consumption.
    const std::array<int, 3> before = stocks;
    updateShareBonuses();
    for (int kind = Energy; kind <= Ore; ++kind) {
        int& stock = stocks[static_cast<size_t>(kind)];
        stock = clampToInt(std::trunc(stock + static_cast<double>(getProduction(kind))));
    }
    // Must come before consume(), which reports energy driven below zero by upkeep as a shortage.
    // Ore below zero costs no crew and is raised to zero at the end.
    payStationUpkeep();

    float shortage = 0;
    if (consume(Energy))
        shortage += shortageStep;
    if (consume(Food))
        shortage += shortageStep;

    // Runs before crew are lost or gained, so the points come from the crew this tick began with:
    // 200 crew at a share of 0.25 give 5.
    if (isResearchRunning())
        researchManager->addResearchPoints(getTotalCrew() * researchShare / ticksPerMinute);

    const int crewBefore = getTotalCrew();
    if (shortage > 0)
        loseCrew(shortage);
    else
        grow();

    lastCrewDelta = getTotalCrew() - crewBefore;
    for (int kind = Energy; kind <= Ore; ++kind)
        applySoftCap(kind, before);
    clampAfterTick();
    tickTimer = tickPeriod;
}

void Base::payStationUpkeep()
{
    int oreCost = 0;
    int energyCost = 0;
    sumStationUpkeep(oreCost, energyCost);
    // Tested before the debit, since the subtractions below may leave either stock negative.
    onUpkeepPaid(stocks[Ore] >= oreCost && stocks[Energy] >= energyCost);
    stocks[Ore] = clampToInt(static_cast<double>(stocks[Ore]) - oreCost);
    stocks[Energy] = clampToInt(static_cast<double>(stocks[Energy]) - energyCost);
}

bool Base::consume(int kind)
{
    const float use = kind == Energy ? energyUse : foodUse;
    // Mouths are counted in whole tens: 57 crew and 8 in stations use 6 units at a use of 1, and
    // fewer than ten use nothing.
    const double eaten =
        std::floor(static_cast<float>(getTotalCrew() + crewInStations) / ticksPerMinute) * static_cast<double>(use);
    int& stock = stocks[static_cast<size_t>(kind)];
    stock = clampToInt(std::trunc(stock - eaten));
    if (stock >= 0)
        return false;
    // The deficit is dropped, not carried into the next tick. Ending at exactly zero is no
    // shortage.
    stock = 0;
    return true;
}

void Base::grow()
{
    if (growthSuspended)
        return;
    const int housed = getTotalCrew() + crewInStations;
    double rate = 0.04;
    // Integer division: 400 food for 100 mouths earns the bonus, 399 does not.
    if (housed > 0 && stocks[Food] / housed >= 4)
        rate += 0.03;
    rate += growthBonus;
    const int smallBaseBonus = crew < 100 ? 3 : crew < 200 ? 2 : crew < 300 ? 1 : 0;
    // For 100 crew at 0.04, 0.4 rounds up to 1 and the small-base bonus adds 2, so 3 arrive if
    // there is housing.
    addCrew(ceilCount(getTotalCrew() / static_cast<double>(ticksPerMinute) * rate) + smallBaseBonus);
}

void Base::applySoftCap(int kind, const std::array<int, 3>& before)
{
    const auto i = static_cast<size_t>(kind);
    int delta = clampToInt(static_cast<double>(stocks[i]) - before[i]);
    // Above the soft cap a gain shrinks to 3.25 %: going from 12000 to 13000 leaves 12032, and a
    // gain of 30 or less vanishes. Losses count in full.
    if (stocks[i] > softCap && delta > 0) {
        delta = static_cast<int>(delta * 0.0325);
        stocks[i] = before[i] + delta;
    }
    lastDelta[i] = delta;
}

void Base::clampAfterTick()
{
    for (int& stock : stocks)
        stock = std::clamp(stock, 0, stockCap);
    crew = std::max(crew, 0);
    extraCrew = std::max(extraCrew, 0);
}
