#include "overworld/links/MapDockedLink.h"

#include <algorithm>

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/MapQueries.h"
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

int MapDockedLink::credits() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->account().getCredits() : 0;
}

void MapDockedLink::subtractCredits(int amount)
{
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

MapTradingShip& MapDockedLink::tradingShipFor(ShipOverworldObject& ship)
{
    std::unique_ptr<MapTradingShip>& trading = tradingShips[&ship];
    if (!trading)
        trading = std::make_unique<MapTradingShip>(ship);
    return *trading;
}

namespace {

bool canTrade(const ShipOverworldObject& ship)
{
    return ship.hasCargo() || ship.hasFreeCargoSpace();
}

bool listed(const std::vector<ShipOverworldObject*>& ships, const ShipOverworldObject* ship)
{
    return std::find(ships.begin(), ships.end(), ship) != ships.end();
}

} // namespace

// The player's ships that can carry or hold cargo, the base's offers, the player's hired ships that came near the
// base since the player docked, and the hired ships the player brought in with them.
std::vector<TradeListEntry> MapDockedLink::tradeList()
{
    PlayerOverworldObject* ship = player();
    BaseOverworldObject* docked = base();
    if (!ship || !docked)
        return {};
    std::vector<TradeListEntry> list;
    const auto add = [&](ShipOverworldObject& entry, TradeListGroup group) {
        list.push_back({&tradingShipFor(entry), group});
    };
    if (canTrade(*ship))
        add(*ship, TradeListGroup::PlayerShip);
    for (const ShipOverworldObject::FleetGroup& group : ship->getFleetGroups())
        for (ShipOverworldObject* member : group.members)
            if (canTrade(*member))
                add(*member, TradeListGroup::FleetShip);
    const std::vector<ShipOverworldObject*>& offers = docked->offersForHire();
    for (ShipOverworldObject* offer : offers)
        add(*offer, offer->isHiredByPlayer() ? TradeListGroup::Hired : TradeListGroup::ForHire);
    const std::vector<ShipOverworldObject*>& broughtIn = docked->getDockedHiredShips();
    for (ShipOverworldObject* hired : overworld.queries().getHiredShipsOf(*docked))
        if (!listed(offers, hired) && !listed(broughtIn, hired))
            add(*hired, TradeListGroup::Hired);
    for (ShipOverworldObject* previous : broughtIn)
        add(*previous, TradeListGroup::PreviouslyHired);
    return list;
}

TradingShip* MapDockedLink::firstTradingShip()
{
    PlayerOverworldObject* ship = player();
    if (!ship || !base())
        return nullptr;
    if (!canTrade(*ship))
        for (const ShipOverworldObject::FleetGroup& group : ship->getFleetGroups())
            for (ShipOverworldObject* member : group.members)
                if (canTrade(*member))
                    return &tradingShipFor(*member);
    return &tradingShipFor(*ship);
}

bool MapDockedLink::isHireLimitReached() const
{
    const BaseOverworldObject* docked = base();
    return docked && player()->isHireLimitReached(docked->getFaction());
}

ShipOverworldObject* MapDockedLink::mapShipOf(const TradingShip& ship) const
{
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

void MapDockedLink::resetBaseForNextVisit()
{
    BaseOverworldObject* docked = base();
    if (!docked)
        return;
    docked->clearMissions();
    docked->clearOffers();
    docked->clearDockedHiredShips();
    docked->timers().setLaunchTimer(playerLaunchSeconds);
    // The offers just went: no wrapper handed out this visit may stand for a ship again.
    tradingShips.clear();
}
