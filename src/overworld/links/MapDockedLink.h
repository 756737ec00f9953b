#pragma once
// The map's face for the docked mode: the base the player's map ship is docked at, with its market, and
// the player's purse, trading record and ships, answered from the map controller's lists and its
// definition library. Trades change the map at once: credits go through the player's purse, cargo into
// the hold of the map ship it was bought for.
//
// Edge cases: without a player's ship, or with the player not docked at a base, every answer is empty or
// 0 and every change does nothing; a commodity without a cargo pod definition has 0 units a pod. The
// trading ships handed out stay valid while the map lives, so a screen may keep the one it shows.
#include <map>
#include <memory>

#include "game/DockedMapLink.h"
#include "overworld/links/MapDockedMissions.h"
#include "overworld/links/MapDockedShop.h"
#include "overworld/links/MapTradingShip.h"

class BaseOverworldObject;
class Overworld;
class PlayerOverworldObject;
class ShipOverworldObject;

class MapDockedLink : public DockedMapLink
{
public:
    explicit MapDockedLink(Overworld& overworld);
    virtual ~MapDockedLink() = default;
    MapDockedLink(const MapDockedLink&) = delete;
    MapDockedLink& operator=(const MapDockedLink&) = delete;

    bool isDockedAtBase() const override;
    std::string baseDisplayName() const override;
    int hangarShipCount() const override;
    int hiredShipsInRange() const override;
    bool baseHasShipsForSale() const override;
    std::string takeDockingMessage() override;

    TradeRole tradeRole(Commodity commodity) const override;
    bool isPirateBase() const override;
    int podUnits(Commodity commodity) const override;

    const Ship_LibraryObject* flownShipDefinition() const override;
    float playerHealthFraction() const override;
    int credits() const override;
    void subtractCredits(int amount) override;
    void addCredits(int amount, bool made) override;
    int tradingLevel() const override;
    void addProfit(int amount) override;

    std::vector<TradeListEntry> tradeList() override;
    TradingShip* firstTradingShip() override;
    bool isHireLimitReached() const override;
    bool hireShip(TradingShip& ship) override;
    bool isBaseTradingShip(const TradingShip& ship) const override;
    bool dismissShip(TradingShip& ship) override;

    std::vector<DockedMissionRow> playerMissions() const override;
    void cancelPlayerMission(int index) override;
    void activateDockedAcceptedMissions() override;
    void resetBaseForNextVisit() override;
    DockedShopLink& shop() override { return shopFace; }
    DockedMissionBoard& missionBoard() override { return missionsFace; }

private:
    PlayerOverworldObject* player() const;
    // The player's docked base, or null.
    BaseOverworldObject* base() const;
    MapTradingShip& tradingShipFor(ShipOverworldObject& ship);
    // The map ship of a trading ship this face handed out (known by its address), or null.
    ShipOverworldObject* mapShipOf(const TradingShip& ship) const;

    Overworld& overworld;
    MapDockedShop shopFace;
    MapDockedMissions missionsFace;
    std::map<const ShipOverworldObject*, std::unique_ptr<MapTradingShip>> tradingShips;
};
