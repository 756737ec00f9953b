#pragma once
// What the docked mode asks of the strategic map while the player is docked at a base: the base's
// name, market and hangar, the player's credits, levels and missions, and the ships that can trade
// there. The strategic map hands it out (StrategicMap::dockedLink); a map without it leaves the docked
// screens empty and undocking impossible. Credits are whole numbers; every operation is on the player's
// docked base and does nothing when the player is not docked at one.
#include <string>
#include <vector>

#include "game/DockedMissionBoard.h"
#include "game/DockedShopLink.h"
#include "stations/MarketTerms.h"

class Ship_LibraryObject;

// A ship that may trade at the base: the player's own, a fleet ship, a ship for hire or a hired one.
class TradingShip
{
public:
    virtual std::string displayName() const = 0;
    // The ship's definition (null when none is known: the ship then shows no model).
    virtual const Ship_LibraryObject* definition() const = 0;
    // The ship's class in upper case ("TRANSPORT").
    virtual std::string classText() const = 0;
    // Its pods in cargo order and the number of pod docks of its definition.
    virtual std::vector<CargoPodTerms> cargo() const = 0;
    virtual int cargoPodDocks() const = 0;
    // Faction type 0: the player's side.
    virtual bool isPlayerSide() const = 0;
    virtual bool isHiredByPlayer() const = 0;
    // What hiring the ship costs.
    virtual int hirePrice() const = 0;
    // A new pod on the next free pod dock.
    virtual void addCargoPod(const CargoPodTerms& pod) = 0;
    // The first pod of the commodity leaves the ship and is destroyed; false when it carries none.
    virtual bool removeCargoPod(Commodity commodity) = 0;

protected:
    ~TradingShip() = default;
};

// Why a ship is in the commerce list, in the list's order.
enum class TradeListGroup { PlayerShip, FleetShip, ForHire, Hired, PreviouslyHired };

struct TradeListEntry
{
    TradingShip* ship = nullptr;
    TradeListGroup group = TradeListGroup::PlayerShip;
};

// One of the player's missions: the active ones first, then those accepted while docked.
struct DockedMissionRow
{
    std::string name;
    bool canBeCancelled = false;
};

class DockedMapLink
{
public:
    virtual bool isDockedAtBase() const = 0;
    virtual std::string baseDisplayName() const = 0;
    // Ships the player keeps in the base's hangar.
    virtual int hangarShipCount() const = 0;
    virtual int hiredShipsInRange() const = 0;
    virtual bool baseHasShipsForSale() const = 0;
    // The player's pending docking message, cleared by taking it.
    virtual std::string takeDockingMessage() = 0;

    virtual TradeRole tradeRole(Commodity commodity) const = 0;
    // Pirate bases pay more for what they consume.
    virtual bool isPirateBase() const = 0;
    // Units in a pod of that commodity (the first cargo pod definition of it; 0 without one).
    virtual int podUnits(Commodity commodity) const = 0;

    // The definition of the ship the player flies (none without a player's ship).
    virtual const Ship_LibraryObject* flownShipDefinition() const = 0;
    virtual float playerHealthFraction() const = 0;
    virtual int credits() const = 0;
    virtual void subtractCredits(int amount) = 0;
    // Made credits count toward the player's earnings.
    virtual void addCredits(int amount, bool made) = 0;
    virtual int tradingLevel() const = 0;
    // Negative amounts are ignored; the player's levels follow the total.
    virtual void addProfit(int amount) = 0;

    // The commerce list and the ship it opens on (the player's ship unless only a fleet ship can trade).
    virtual std::vector<TradeListEntry> tradeList() = 0;
    virtual TradingShip* firstTradingShip() = 0;
    // The player has hired as many ships of the docked base's faction as that faction allows.
    virtual bool isHireLimitReached() const = 0;
    // Hires a ship of the commerce list for its price; it then escorts the player. Refused (false, nothing
    // changes) when the credits fall short of the price or the hire limit is reached.
    virtual bool hireShip(TradingShip& ship) = 0;
    // Whether the ship is one of the docked base's trading ships (hired earlier from it).
    virtual bool isBaseTradingShip(const TradingShip& ship) const = 0;
    // Lets a ship of the commerce list go: its hire and orders end; a trading ship of the base leaves the base's
    // list and its hire price is refunded. Refused (false, nothing changes) for a ship with cargo.
    virtual bool dismissShip(TradingShip& ship) = 0;

    virtual std::vector<DockedMissionRow> playerMissions() const = 0;
    // A mission accepted during this docking is only dropped; an earlier one is cancelled on the map.
    virtual void cancelPlayerMission(int index) = 0;
    // The missions accepted during this docking become the player's active missions.
    virtual void activateDockedAcceptedMissions() = 0;
    // The base's missions, offers and trading ships are cleared and rebuilt at the next visit.
    virtual void resetBaseForNextVisit() = 0;

    // Ship sales, the hangar and upgrades at the docked base; it lives as long as this link.
    virtual DockedShopLink& shop() = 0;
    // The base's mission offers and the player's missions; it lives as long as this link.
    virtual DockedMissionBoard& missionBoard() = 0;

protected:
    ~DockedMapLink() = default;
};
