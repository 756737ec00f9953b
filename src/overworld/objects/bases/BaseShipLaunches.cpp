/*
 * Sends ships out from one base. When one of the base's two timers runs out, run looks up the
 * action for the faction type, and that action picks ships, gives them orders and in many cases
 * rewinds a timer itself. A new ship mostly takes the same path: a definition from the library,
 * creation at a base, a position, an order, and the launch queue if the station is in space.
 * Creation can yield null, so the result is tested before use. The same helpers also make the
 * ships for hire and the repair ships, while timers, guard lists and offers are kept in the base.
 */
#include "overworld/objects/bases/BaseShipLaunches.h"

#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"

#include <array>

namespace {

// On the same scale as the weights 0 to 2 in combatOffers; the spawn helpers pass it unless the
// caller chooses a weight.
constexpr int heavyWeight = 2;
constexpr float tradeRunMinimum = 60.0f;
constexpr int tradeRunSpan = 30;
constexpr float pirateGuardPeriod = 45.0f;
constexpr float tugRetry = 10.0f;
constexpr float cargoCollectorSeconds = 45.0f;

// A percentage roll from 0 to 99, so "draw() < 76" holds in 76 cases of 100 but "draw() > 80" in
// only 19 (81 to 99).
int draw()
{
    return randomInt(100);
}

// The span is exclusive: timerOf(30, 15) gives a whole number from 30 to 44.
float timerOf(int base, int span)
{
    return static_cast<float>(base + randomInt(span));
}

int sizeClassOf(const ShipOverworldObject& ship)
{
    return ship.getShipDefinition().sizeShipClass;
}

} // namespace

BaseShipLaunches::BaseShipLaunches(Overworld& overworld, BaseOverworldObject& base) : overworld(overworld), base(base)
{}

namespace {

// What each faction type does when one of its base's ship timers runs out; other types send nothing.
struct TimerActions
{
    FactionType type;
    void (BaseShipLaunches::*primary)();
    void (BaseShipLaunches::*secondary)();
};

// The table stands outside the class, so the methods named here must stay public. The array size
// has to follow the number of rows: a spare entry would hold null method pointers.
const std::array<TimerActions, 6> timerActions{{
    {FactionType::Military, &BaseShipLaunches::militaryPatrol, &BaseShipLaunches::militarySecondary},
    {FactionType::Civilian, &BaseShipLaunches::civilianPrimary, &BaseShipLaunches::civilianSecondary},
    {FactionType::Games, &BaseShipLaunches::gamesPrimary, &BaseShipLaunches::gamesSecondary},
    {FactionType::Mining, &BaseShipLaunches::tradeRun, &BaseShipLaunches::tug},
    {FactionType::BountyHunter, &BaseShipLaunches::bountyHunterPrimary, &BaseShipLaunches::bountyHunterSecondary},
    {FactionType::Pirate, &BaseShipLaunches::pirateGuard, &BaseShipLaunches::pirateSecondary},
}};

} // namespace

// Only the first row with the base's type is used, so a second row for the same type would have no
// effect.
void BaseShipLaunches::run(LaunchTimer timer)
{
    const FactionType type = base.getFactionType();
    for (const TimerActions& actions : timerActions) {
        if (actions.type != type)
            continue;
        (this->*(timer == LaunchTimer::Primary ? actions.primary : actions.secondary))();
        return;
    }
}

void BaseShipLaunches::gamesPrimary()
{
    // Rewound before the visitor is tried, so the wait of 30 to 59 holds even when no visitor can
    // be found.
    base.timers().setPrimary(timerOf(30, 30));
    visitorComes();
}

void BaseShipLaunches::gamesSecondary()
{
    base.timers().setSecondary(timerOf(30, 35));
    visitorLeaves();
}

void BaseShipLaunches::bountyHunterPrimary()
{
    base.timers().setPrimary(timerOf(30, 30));
    bountyHunterPatrol();
}

void BaseShipLaunches::bountyHunterSecondary()
{
    sendRaidGroup();
    base.timers().setSecondary(timerOf(30, 35));
}

// Half the runs send a miner and a fifth a shuttle. The remaining 30 percent are split by a second
// draw, which leaves about 28.5 percent for a trade run and 1.5 percent for a smuggler.
void BaseShipLaunches::civilianPrimary()
{
    // Has to come before the action: tradeRun replaces this value with its own longer wait once it
    // has found a target.
    base.timers().setPrimary(timerOf(30, 30));
    const int roll = draw();
    if (roll < 50) {
        miner();
        return;
    }
    if (roll < 70) {
        shuttleWithEscorts();
        return;
    }
    if (draw() < 95)
        tradeRun();
    else
        smuggler();
}

void BaseShipLaunches::civilianSecondary()
{
    // A first value that both branches may replace: the hosted patrol sets a flat 30, and a raid
    // group that could not be made shortens the wait to 5 to 9.
    base.timers().setSecondary(timerOf(30, 15));
    if (draw() > 80) {
        hostedBountyHunterPatrol();
        return;
    }
    if (!sendRaidGroup())
        base.timers().setSecondary(timerOf(5, 5));
}

void BaseShipLaunches::militarySecondary()
{
    base.timers().setSecondary(timerOf(60, 20));
    if (draw() < 76)
        shuttleWithEscorts();
    else
        tradeRun();
}

// Tries the choices in order: a cargo collector if there are pods to fetch, then a trade run in 19
// of 100 cases, else a raid group. The last two need at least two bases of the faction on the map.
void BaseShipLaunches::pirateSecondary()
{
    // This wait stands when the faction has too few bases or a trade run is chosen. It must be set
    // before cargoCollector, which writes its own value on success.
    base.timers().setSecondary(timerOf(45, 20));
    if (cargoCollector())
        return;
    if (overworld.queries().getBasesOfFaction(base.getFaction()).size() < 2)
        return;
    if (draw() >= 81) {
        tradeRun();
        return;
    }
    // The raid group is sent while the condition is evaluated; its success then picks the wait, 20
    // to 39 after a launch or 5 to 9 for a quick retry.
    base.timers().setSecondary(sendRaidGroup() ? timerOf(20, 20) : timerOf(5, 5));
}

void BaseShipLaunches::militaryPatrol()
{
    // The patrol flies to another base of the faction, so a base without a sister sends no fighter
    // at all.
    BaseOverworldObject* sister = overworld.queries().findNearestSisterBase(base);
    if (!sister)
        return;
    ShipOverworldObject* fighter = spawnBaseShip(base, ShipClass::Fighter);
    if (!fighter)
        return;
    fighter->setPosition(base.getNearbyPoint());
    fighter->orderMilitaryPatrolToBase(*sister);
    base.queueIfInSpace(*fighter);
}

// A freighter bound for the nearest pirate base, without escorts. Unlike tradeRun it leaves the
// primary timer alone, so the wait set by civilianPrimary stands.
void BaseShipLaunches::smuggler()
{
    BaseOverworldObject* pirates = overworld.queries().findNearestPirateBase(base.getPosition());
    if (!pirates)
        return;
    if (ShipOverworldObject* freighter = launchFreighter(*pirates, draw() > 80 ? 2 : 1))
        freighter->setSmugglerFaction(pirates->getFaction());
}

void BaseShipLaunches::miner()
{
    ShipOverworldObject* miner = spawnBaseShip(base, ShipClass::Mining);
    if (!miner)
        return;
    miner->setPosition(base.getNearbyPoint());
    // Size codes rise with the size of the ship, so this takes in corvettes and everything larger.
    // The escorts are made before the miner is queued and so enter the launch queue ahead of it.
    if (sizeClassOf(*miner) >= shipClassCode(ShipClass::Corvette))
        spawnEscortsFor(*miner);
    miner->orderMiningShip();
    base.queueIfInSpace(*miner);
}

// Returns true only when a collector was sent. On false the secondary timer is untouched, and
// pirateSecondary goes on to its other choices.
bool BaseShipLaunches::cargoCollector()
{
    if (overworld.queries().getCargoPodCount() == 0)
        return false;
    ShipOverworldObject* collector = spawnBaseShip(base, ShipClass::Transport);
    if (!collector)
        return false;
    collector->setPosition(base.getNearbyPoint());
    collector->orderFindCargoPodThenTransport(base);
    base.queueIfInSpace(*collector);
    base.timers().setSecondary(cargoCollectorSeconds);
    return true;
}

void BaseShipLaunches::shuttleWithEscorts()
{
    ShipOverworldObject* shuttle = spawnShuttleOfSize(ShipClass::Corvette);
    // The size of the ship that was really made decides, not the size asked for: a smaller shuttle
    // flies alone.
    if (shuttle && sizeClassOf(*shuttle) >= shipClassCode(ShipClass::Corvette))
        spawnEscortsFor(*shuttle);
}

void BaseShipLaunches::tradeRun()
{
    BaseOverworldObject* target = overworld.queries().pickOtherBaseOfFaction(base);
    if (!target)
        return;
    if (ShipOverworldObject* freighter = launchFreighter(*target, draw() > 70 ? 2 : 1))
        spawnEscortsFor(*freighter);
    // Gives 60 to 89. It is the primary timer that is set, even when a secondary action led here,
    // and it is set whether or not the freighter could be made.
    base.timers().setPrimary(tradeRunMinimum + static_cast<float>(randomInt(tradeRunSpan)));
}

ShipOverworldObject* BaseShipLaunches::createFreighter(int cargoBays)
{
    const Ship_LibraryObject* definition =
        overworld.library().randomTransportWithDocks(cargoBays, base.getFactionHash());
    ShipOverworldObject* freighter = overworld.factories().createShipAtBase(base, definition);
    if (freighter)
        freighter->setPosition(base.getNearbyPoint());
    return freighter;
}

// Returns null when no freighter could be made, which tells the callers to skip the escorts or the
// smuggler's faction.
ShipOverworldObject* BaseShipLaunches::launchFreighter(BaseOverworldObject& target, int cargoBays)
{
    ShipOverworldObject* freighter = createFreighter(cargoBays);
    if (!freighter)
        return nullptr;
    // No pod carries the drawn commodity: the freighter leaves with what it has rather than draw forever.
    while (freighter->hasFreeCargoSpace() && freighter->loadCargo(base.market().pickTradeResource(), 0)) {
    }
    freighter->orderTransportToBase(target);
    base.queueIfInSpace(*freighter);
    return freighter;
}

// Size sets the start value and a shuttle gets one less; only ships of a civilian faction then
// lose more by chance. The result can be negative: a civilian corvette-sized shuttle starts at 3,
// drops to 2, and a roll of 20 takes off three more, giving -1.
int BaseShipLaunches::escortCountFor(const ShipOverworldObject& escorted)
{
    int count = 3;
    if (sizeClassOf(escorted) == shipClassCode(ShipClass::Frigate))
        count = 5;
    else if (sizeClassOf(escorted) == shipClassCode(ShipClass::Destroyer))
        count = 7;
    if (escorted.getShipClass() == shipClassCode(ShipClass::Shuttle))
        --count;
    if (escorted.getFactionType() != FactionType::Civilian)
        return count;
    // One roll is held against all three limits, so the cuts add up: 70 or more takes off none, 50
    // to 69 one, 30 to 49 two, and below 30 three.
    const int roll = draw();
    for (const int limit : {70, 50, 30})
        if (roll < limit)
            --count;
    return count;
}

void BaseShipLaunches::spawnEscortsFor(ShipOverworldObject& escorted)
{
    const int count = escortCountFor(escorted);
    // A count of zero or below makes no escorts. The loop counts attempts, so an escort that
    // cannot be made is not replaced.
    for (int made = 0; made < count; ++made)
        spawnEscortFor(escorted, ShipClass::Fighter);
}

ShipOverworldObject* BaseShipLaunches::spawnEscortFor(ShipOverworldObject& escorted, ShipClass shipClass)
{
    ShipOverworldObject* escort = spawnBaseShip(base, shipClass);
    if (!escort)
        return nullptr;
    // The escort starts where its charge is, so the charge must have its position before this is
    // called.
    escort->setPosition(escorted.getPosition());
    escort->orderEscort(escorted);
    base.queueIfInSpace(*escort);
    return escort;
}

// Unlike spawnEscortFor, this gives a follow order, lets the caller choose the weight and does not
// put the ship in the launch queue.
ShipOverworldObject* BaseShipLaunches::launchShipFrom(ShipOverworldObject& leader, ShipClass shipClass, int weightClass)
{
    ShipOverworldObject* ship = spawnShipForBase(shipClass, weightClass);
    if (!ship)
        return nullptr;
    ship->setPosition(leader.getPosition());
    ship->orderFollow(leader);
    return ship;
}

ShipOverworldObject* BaseShipLaunches::launchTransport()
{
    ShipOverworldObject* transport = spawnShipForBase(ShipClass::Shuttle, heavyWeight);
    if (!transport)
        return nullptr;
    transport->setPosition(base.getNearbyPoint());
    transport->orderShuttle(nullptr);
    base.queueIfInSpace(*transport);
    return transport;
}

// Sends one leader of a random class with fighter escorts. False means only that the leader could
// not be made; callers use it to retry sooner. Missing escorts do not change the result.
bool BaseShipLaunches::sendRaidGroup()
{
    static constexpr std::array<ShipClass, 4> raiderClasses{ShipClass::Fighter, ShipClass::Gunship, ShipClass::Shuttle,
                                                            ShipClass::Corvette};
    const ShipClass raiderClass = raiderClasses[static_cast<std::size_t>(randomInt(4))];
    ShipOverworldObject* raider = spawnBaseShip(base, raiderClass);
    if (!raider)
        return false;
    raider->setPosition(base.getNearbyPoint());
    if (BaseOverworldObject* destination = overworld.queries().pickDestinationBase(*raider)) {
        const FactionType type = base.getFactionType();
        // These three types travel under combat orders; a civilian base's group makes a plain trip
        // to the same kind of destination.
        if (type == FactionType::Military || type == FactionType::BountyHunter || type == FactionType::Pirate)
            raider->orderCombatGoToBase(*destination);
        else
            raider->orderGoToBase(*destination);
    }
    base.queueIfInSpace(*raider);
    const int size = sizeClassOf(*raider);
    // The leader's size and the faction type add up. A corvette-sized pirate raider with a draw of
    // 60 gets 3 + 1 = 4 escorts; a military leader of a size not named here still gets 2.
    int escorts = 0;
    if (size == shipClassCode(ShipClass::Fighter) || size == shipClassCode(ShipClass::Gunship))
        escorts = draw() > 80 ? 2 : 1;
    else if (size == shipClassCode(ShipClass::Corvette))
        escorts = draw() > 50 ? 3 : 2;
    if (base.getFactionType() == FactionType::Military)
        escorts += 2;
    else if (base.getFactionType() == FactionType::BountyHunter || base.getFactionType() == FactionType::Pirate)
        escorts += 1;
    for (int made = 0; made < escorts; ++made)
        spawnEscortFor(*raider, ShipClass::Fighter);
    return true;
}

void BaseShipLaunches::bountyHunterPatrol()
{
    const int roll = draw();
    // Out of 100 rolls, 9 give a corvette (91 to 99), 15 a gunship (76 to 90) and 76 a fighter.
    const ShipClass leaderClass = roll > 90 ? ShipClass::Corvette : roll > 75 ? ShipClass::Gunship : ShipClass::Fighter;
    ShipOverworldObject* leader = spawnBaseShip(base, leaderClass);
    if (!leader)
        return;
    scatterAndQueue(*leader);
    leader->orderBountyHunterPatrol();
    int wing = leaderClass == ShipClass::Corvette ? 5 : leaderClass == ShipClass::Gunship ? 3 : 2;
    if (draw() > 50)
        ++wing;
    // Counting down makes the first wingmen the likeliest gunships. Only index 5 is sure to be
    // one, which takes a corvette leader and the extra wingman (wing 6); indexes 4 and 3 are
    // gunships about half the time, and 2 to 0 are fighters.
    for (int left = wing - 1; left >= 0; --left) {
        ShipClass wingClass = ShipClass::Fighter;
        if ((left > 2 && draw() > 50) || left > 4)
            wingClass = ShipClass::Gunship;
        ShipOverworldObject* wingman = spawnBaseShip(base, wingClass);
        if (!wingman)
            continue;
        scatterAndQueue(*wingman);
        wingman->orderFormation(*leader);
    }
}

// The ships are made from a bounty hunter base, and so from its faction's definitions, but are
// placed and queued at this base.
void BaseShipLaunches::hostedBountyHunterPatrol()
{
    // Replaces the value set by civilianSecondary and holds even if no bounty hunter base exists.
    base.timers().setSecondary(30.0f);
    BaseOverworldObject* hunters = overworld.queries().getRandomBaseOfFactionType(FactionType::BountyHunter);
    if (!hunters)
        return;
    const ShipClass chosen = draw() > 80 ? ShipClass::Gunship : ShipClass::Fighter;
    const int count = draw() > 50 ? 4 : 3;
    ShipOverworldObject* leader = nullptr;
    for (int made = 0; made < count; ++made) {
        ShipClass shipClass = chosen;
        // The leader keeps the chosen class. In a gunship group each follower is turned into a
        // fighter in 75 of 100 cases; a fighter group makes no draw here.
        if (leader && shipClass == ShipClass::Gunship && draw() < 75)
            shipClass = ShipClass::Fighter;
        ShipOverworldObject* ship = spawnBaseShip(*hunters, shipClass);
        // The first failure ends the group, but ships already launched stay on their patrol.
        if (!ship)
            return;
        base.placeAndQueue(*ship);
        if (leader) {
            ship->orderFormation(*leader);
            continue;
        }
        leader = ship;
        leader->orderBountyHunterPatrol();
    }
}

// Draws among faction types rather than bases: each type with a base puts in one candidate, so
// with three such types each has one chance in three however many bases it owns. The drawn base
// only settles the faction; the result is that faction's base nearest to this one.
BaseOverworldObject* BaseShipLaunches::pickVisitorBase() const
{
    const MapQueries& queries = overworld.queries();
    std::vector<BaseOverworldObject*> sources;
    for (const FactionType type :
         {FactionType::Civilian, FactionType::Pirate, FactionType::BountyHunter, FactionType::Mining})
        if (BaseOverworldObject* source = queries.getRandomBaseOfFactionType(type))
            sources.push_back(source);
    if (sources.empty())
        return nullptr;
    const BaseOverworldObject* source = sources[static_cast<std::size_t>(randomInt(static_cast<int>(sources.size())))];
    std::vector<BaseOverworldObject*> sisters = queries.getBasesOfFaction(source->getFaction());
    return MapQueries::findNearestInList(sisters, base.getPosition(), false);
}

ShipClass BaseShipLaunches::pickVisitorClass() const
{
    const int roll = draw();
    // 65 percent fighters, 15 percent gunships (65 to 79) and 20 percent corvettes.
    return roll < 65 ? ShipClass::Fighter : roll < 80 ? ShipClass::Gunship : ShipClass::Corvette;
}

void BaseShipLaunches::visitorComes()
{
    BaseOverworldObject* home = pickVisitorBase();
    if (!home)
        return;
    ShipOverworldObject* visitor = spawnBaseShip(*home, pickVisitorClass());
    if (!visitor)
        return;
    // The visitor enters the launch queue of its home base, not of this one, and then heads here.
    home->placeAndQueue(*visitor);
    visitor->orderGoToBase(base);
}

void BaseShipLaunches::visitorLeaves()
{
    BaseOverworldObject* home = pickVisitorBase();
    if (!home)
        return;
    ShipOverworldObject* visitor = spawnBaseShip(*home, pickVisitorClass());
    if (!visitor)
        return;
    // The mirror of visitorComes: the ship is made from the home base's faction but starts from
    // this base, as if its visit were ending.
    base.placeAndQueue(*visitor);
    visitor->orderGoToBase(*home);
}

void BaseShipLaunches::tug()
{
    // Only whether a cleared field exists matters here; the field found is not handed to the tug.
    // Without one the base looks again after the short retry time.
    if (!overworld.queries().pickClearedFieldNear(base)) {
        base.timers().setSecondary(tugRetry);
        return;
    }
    ShipOverworldObject* tug = spawnShipForBase(ShipClass::Tug, heavyWeight);
    if (!tug)
        return;
    tug->setPosition(base.getNearbyPoint());
    tug->orderGetAsteroid(base);
    base.queueIfInSpace(*tug);
    base.timers().setSecondary(timerOf(100, 30));
}

// Adds to the base's offers without clearing them, so it is meant for an empty list. Ships that
// cannot be made are left out, so there may be fewer offers than the levels allow, and a level of
// zero gives none of that kind.
void BaseShipLaunches::fillOffers()
{
    const Faction* faction = base.getFaction();
    if (!faction || base.getFactionType() == FactionType::Military)
        return;
    // The same level is used twice, for up to that many freighters and again that many miners; the
    // combat ships below go by a level of their own.
    const int level = faction->getMaxMissionLevel(false);
    for (int made = 0; made < level; ++made) {
        const Ship_LibraryObject* definition = overworld.library().randomTransportWithDocks(4, base.getFactionHash());
        if (ShipOverworldObject* freighter = overworld.factories().createShipAtBase(base, definition)) {
            freighter->setPosition(base.getNearbyPoint());
            base.addOffer(*freighter);
        }
    }
    for (int made = 0; made < level; ++made) {
        const Ship_LibraryObject* definition =
            overworld.library().pickShip(base.getFactionHash(), shipClassCode(ShipClass::Mining),
                                         shipClassCode(ShipClass::Corvette), heavyWeight, false);
        if (ShipOverworldObject* miner = overworld.factories().createShipAtBase(base, definition)) {
            miner->setPosition(base.getNearbyPoint());
            base.addOffer(*miner);
        }
    }
    struct CombatOffer
    {
        ShipClass shipClass;
        int weight;
    };
    static constexpr std::array<CombatOffer, 6> combatOffers{{{ShipClass::Fighter, 0},
                                                              {ShipClass::Fighter, 1},
                                                              {ShipClass::Fighter, 2},
                                                              {ShipClass::Gunship, 2},
                                                              {ShipClass::Corvette, 0},
                                                              {ShipClass::Corvette, 2}}};
    // Runs from the highest level down, so the later table rows come first in the list. Levels
    // past the table fall back to its first row: at level 8, k of 7 and 6 both give a fighter of
    // weight 0, then k of 5 a corvette of weight 2.
    for (int k = faction->getMaxMissionLevel(true) - 1; k >= 0; --k) {
        const CombatOffer offer = k < static_cast<int>(combatOffers.size()) ? combatOffers[static_cast<std::size_t>(k)]
                                                                            : combatOffers.front();
        const Ship_LibraryObject* definition = overworld.library().pickShipExactFirst(
            base.getFactionHash(), shipClassCode(offer.shipClass), offer.weight, true, true);
        if (ShipOverworldObject* ship = overworld.factories().createShipAtBase(base, definition)) {
            base.placeAndQueue(*ship);
            base.addOffer(*ship);
        }
    }
}

void BaseShipLaunches::repairShipsFor(ShipOverworldObject& caller)
{
    // A repair ship that could not be made still uses up its turn, so the loop does not hang on a
    // failing spawn.
    for (int made = 0; made < caller.getRepairersNeeded(); ++made)
        if (ShipOverworldObject* repairer = spawnRepairShip())
            repairer->orderRepair(caller, true);
}

ShipOverworldObject* BaseShipLaunches::spawnRepairShip()
{
    ShipOverworldObject* repairer = spawnShipForBase(ShipClass::Repair, heavyWeight);
    // If the base's own faction yields no repair ship, a civilian one is made at this base
    // instead.
    if (!repairer)
        repairer = overworld.factories().createShipAtBase(base, overworld.library().randomCivilianRepairShip());
    if (repairer)
        scatterAndQueue(*repairer);
    return repairer;
}

// Fills up the guards first, then turns surplus guards into raiders. With limits of 2 and 3, the
// first two runs add guards, the next three add one each and send the oldest away, and then nobody
// new is made until a guard or raider is lost.
void BaseShipLaunches::pirateGuard()
{
    if (base.getSpawnedShips().size() < base.getMaxSpawnedShips() ||
        base.getSentShips().size() < base.getMaxSentSpawnedShips()) {
        ShipOverworldObject* guard = spawnBaseShip(base, ShipClass::Fighter);
        if (!guard)
            return;
        guard->setPosition(base.getNearbyPoint());
        guard->orderPiratePatrolObject(base);
        base.queueIfInSpace(*guard);
        base.addSpawnedShip(*guard);
    }
    if (base.getSpawnedShips().size() > base.getMaxSpawnedShips()) {
        if (base.getSentShips().size() >= base.getMaxSentSpawnedShips())
            return;
        MapOverworldObject* field = overworld.queries().pickFieldNear(base);
        // The list holds more than the allowed number of guards here, so there is an oldest one to
        // send and the result is not null.
        ShipOverworldObject* raider = base.sendOldestGuard();
        if (field)
            raider->orderPiratePatrolObject(*field);
        else
            raider->orderPiratePatrol();
    }
    base.timers().setPrimary(pirateGuardPeriod);
}

// The base is a parameter so that visitors and hosted patrols can come from another base's
// faction. The ship has no position, order or queue place yet; the caller sees to these and tests
// for null.
ShipOverworldObject* BaseShipLaunches::spawnBaseShip(BaseOverworldObject& from, ShipClass shipClass)
{
    const Ship_LibraryObject* definition = overworld.library().pickShipExactFirst(
        from.getFactionHash(), shipClassCode(shipClass), heavyWeight, false, false);
    return overworld.factories().createShipAtBase(from, definition);
}

// Makes ships for this base only, with a weight the caller chooses; position, orders and queueing
// are left to the caller here too.
ShipOverworldObject* BaseShipLaunches::spawnShipForBase(ShipClass shipClass, int weightClass)
{
    const Ship_LibraryObject* definition = overworld.library().pickShipExactFirst(
        base.getFactionHash(), shipClassCode(shipClass), weightClass, false, true);
    return overworld.factories().createShipAtBase(base, definition);
}

ShipOverworldObject* BaseShipLaunches::spawnShuttleOfSize(ShipClass sizeClass)
{
    const Ship_LibraryObject* definition = overworld.library().pickShip(
        base.getFactionHash(), shipClassCode(ShipClass::Shuttle), shipClassCode(sizeClass), heavyWeight, false);
    ShipOverworldObject* shuttle = overworld.factories().createShipAtBase(base, definition);
    if (!shuttle)
        return nullptr;
    shuttle->setPosition(base.getNearbyPoint());
    shuttle->orderShuttle(nullptr);
    // The shuttle is queued here already, so escorts added afterwards by shuttleWithEscorts line
    // up behind it.
    base.queueIfInSpace(*shuttle);
    return shuttle;
}

void BaseShipLaunches::scatterAndQueue(ShipOverworldObject& ship)
{
    ship.setPosition(base.getNearbyPoint());
    base.queueIfInSpace(ship);
}
