/*
 * Serves the docked mode from the live map: the player's ship and its docked base are looked up
 * again on each call, so leaving the base takes effect at once. The one thing kept is
 * tradingShips, which holds a single wrapper for each map ship and is filled on first use.
 * tradeList and firstTradingShip hand the wrappers out, and hiring, dismissing and the base test
 * trace them back to their map ships through mapShipOf. A wrapper must therefore come from this
 * object before it is passed back in.
 */
#include "overworld/links/MapDockedLink.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/Overworld.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

MapDockedLink::MapDockedLink(Overworld& overworld) : overworld(overworld), shopFace(overworld), missionsFace(overworld)
{}

PlayerOverworldObject* MapDockedLink::player() const
{
    return overworld.getPlayerShip();
}

namespace {

// Launches from the base wait this long after the player leaves it.
constexpr float playerLaunchSeconds = 15.0f;

} // namespace

BaseOverworldObject* MapDockedLink::base() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->getDockedBase() : nullptr;
}

bool MapDockedLink::isDockedAtBase() const
{
    return base() != nullptr;
}

std::string MapDockedLink::baseDisplayName() const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->getDisplayName() : std::string();
}

int MapDockedLink::hangarShipCount() const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->hangar().getShipCount() : 0;
}

// Counts hired ships flying near the base; one exactly at the base's radius is included, a docked
// one is not.
int MapDockedLink::hiredShipsInRange() const
{
    const BaseOverworldObject* docked = base();
    if (!docked)
        return 0;
    int count = 0;
    for (const ShipOverworldObject* ship : overworld.lists().ships)
        if (ship->isHiredByPlayer() && !ship->isDocked() &&
            ship->getPosition().distance(docked->getPosition()) <= docked->getRadius())
            ++count;
    return count;
}

bool MapDockedLink::baseHasShipsForSale() const
{
    const BaseOverworldObject* docked = base();
    return docked && !docked->getShipsForSale().empty();
}

// Reading the notice also clears it, so a second call returns an empty text. When the player is
// not docked the notice is left in place.
std::string MapDockedLink::takeDockingMessage()
{
    PlayerOverworldObject* ship = player();
    if (!ship || !base())
        return {};
    std::string message = ship->getDockedNotice();
    ship->setDockedNotice({});
    return message;
}

TradeRole MapDockedLink::tradeRole(Commodity commodity) const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->market().getCostType(commodity) : TradeRole::NotTraded;
}

bool MapDockedLink::isPirateBase() const
{
    const BaseOverworldObject* docked = base();
    return docked && docked->getFactionType() == FactionType::Pirate;
}

// The commodity's enum value is used directly as the pod type in the library, so the two
// numberings must stay in step.
int MapDockedLink::podUnits(Commodity commodity) const
{
    const CargoPod_LibraryObject* pod = overworld.library().getCargoPodByType(static_cast<int>(commodity));
    return pod ? pod->cargoBay.maxAmount : 0;
}

const Ship_LibraryObject* MapDockedLink::flownShipDefinition() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? &ship->getShipDefinition() : nullptr;
}

float MapDockedLink::playerHealthFraction() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->getHealthFraction() : 0.0f;
}

// Reading the purse needs only a player's ship, while the methods that change it also need a
// docked base.
int MapDockedLink::credits() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->account().getCredits() : 0;
}

void MapDockedLink::subtractCredits(int amount)
{
    // base() finds the base through player(), so a base here means there is a player's ship too,
    // and the result needs no null test of its own. The other methods that test only the base rely
    // on the same rule.
    if (base())
        player()->account().subtractCredits(amount);
}

void MapDockedLink::addCredits(int amount, bool made)
{
    if (base())
        player()->account().addCredits(amount, made);
}

int MapDockedLink::tradingLevel() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->hold().getTradingLevel() : 0;
}

void MapDockedLink::addProfit(int amount)
{
    if (base())
        player()->hold().addProfit(amount);
}

// The index operator adds an empty slot for a ship not seen before, which is then filled. Later
// calls return the same wrapper, and since it lives on the heap its address does not move as the
// map grows.
MapTradingShip& MapDockedLink::tradingShipFor(ShipOverworldObject& ship)
{
    std::unique_ptr<MapTradingShip>& trading = tradingShips[&ship];
    if (!trading)
        trading = std::make_unique<MapTradingShip>(ship);
    return *trading;
}

// The order is the player's ship, then the fleet group by group, then the base's offers. With two
// fleet ships and three offers, one of them already hired, the list has six entries: one player's,
// two fleet, one hired and two for hire.
std::vector<TradeListEntry> MapDockedLink::tradeList()
{
    PlayerOverworldObject* ship = player();
    if (!ship || !base())
        return {};
    std::vector<TradeListEntry> list{{&tradingShipFor(*ship), TradeListGroup::PlayerShip}};
    for (const ShipOverworldObject::FleetGroup& group : ship->getFleetGroups())
        for (ShipOverworldObject* member : group.members)
            list.push_back({&tradingShipFor(*member), TradeListGroup::FleetShip});
    for (ShipOverworldObject* offer : base()->offersForHire())
        list.push_back(
            {&tradingShipFor(*offer), offer->isHiredByPlayer() ? TradeListGroup::Hired : TradeListGroup::ForHire});
    return list;
}

// This is the same wrapper that opens tradeList, so the two can be compared by address.
TradingShip* MapDockedLink::firstTradingShip()
{
    PlayerOverworldObject* ship = player();
    if (!ship || !base())
        return nullptr;
    return &tradingShipFor(*ship);
}

bool MapDockedLink::isHireLimitReached() const
{
    const BaseOverworldObject* docked = base();
    return docked && player()->isHireLimitReached(docked->getFaction());
}

ShipOverworldObject* MapDockedLink::mapShipOf(const TradingShip& ship) const
{
    // The map is keyed by map ship, so the way back from a wrapper is a walk over the entries.
    for (const auto& entry : tradingShips)
        if (entry.second.get() == &ship)
            return &entry.second->mapShip();
    return nullptr;
}

bool MapDockedLink::hireShip(TradingShip& ship)
{
    const BaseOverworldObject* docked = base();
    ShipOverworldObject* mapShip = mapShipOf(ship);
    return docked && mapShip && player()->hireShip(*mapShip, docked->getFaction());
}

bool MapDockedLink::isBaseTradingShip(const TradingShip& ship) const
{
    const BaseOverworldObject* docked = base();
    const ShipOverworldObject* mapShip = mapShipOf(ship);
    return docked && mapShip && docked->isDockedHiredShip(*mapShip);
}

// A ship with cargo is refused and stays as it was. Otherwise it is dismissed, and the hire fee is
// paid back only if the base still lists it as a docked hired ship: with a fee of 500 such a ship
// returns 500 credits, any other returns nothing.
bool MapDockedLink::dismissShip(TradingShip& ship)
{
    BaseOverworldObject* docked = base();
    ShipOverworldObject* mapShip = mapShipOf(ship);
    if (!docked || !mapShip || mapShip->hasCargo())
        return false;
    mapShip->dismiss();
    if (docked->isDockedHiredShip(*mapShip)) {
        docked->removeDockedHiredShip(*mapShip);
        player()->account().addCredits(mapShip->getHireFee(), false);
    }
    return true;
}

std::vector<DockedMissionRow> MapDockedLink::playerMissions() const
{
    std::vector<DockedMissionRow> rows;
    for (const Mission_LibraryObject* mission : missionsFace.heldMissions())
        rows.push_back({mission->missionName, mission->bCanBeCancelled});
    return rows;
}

// The index is a row of playerMissions, which lists the held missions in the same order. The list
// is fetched again here, so an index taken before a mission was added or removed may point to
// another one. Indexes out of range are ignored.
void MapDockedLink::cancelPlayerMission(int index)
{
    const std::vector<Mission_LibraryObject*> held = missionsFace.heldMissions();
    if (index >= 0 && index < static_cast<int>(held.size()))
        missionsFace.cancelMission(*held[static_cast<std::size_t>(index)]);
}

void MapDockedLink::activateDockedAcceptedMissions()
{
    if (player())
        overworld.missionLifeCycle().startDockedAcceptedMissions();
}

// Has to run while the player is still docked, because afterwards base() gives null and nothing is
// reset. Once the docked hired ships are cleared, dismissShip no longer pays their fee back.
void MapDockedLink::resetBaseForNextVisit()
{
    BaseOverworldObject* docked = base();
    if (!docked)
        return;
    docked->clearMissions();
    docked->clearOffers();
    docked->clearDockedHiredShips();
    docked->timers().setLaunchTimer(playerLaunchSeconds);
}
