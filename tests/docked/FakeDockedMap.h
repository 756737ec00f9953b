/*
 * Keeps the state of a docked visit in public members that a test sets beforehand and reads
 * afterwards. Queries return those members, while calls such as hiring, dismissing and cancelling
 * change them. Credits and the flown ship are shared: shopFake holds references to playerCredits
 * and flownShip, so a purchase in the shop shows at once in credits(). For that reason, and
 * because the trade list points at playerShip, a test has to use one map object in place and not a
 * copy.
 */
#pragma once
// The map's docked face with settable answers: one base with a market, the player's account and
// missions, ships whose cargo is a plain list, the shop (FakeDockedShop) and the mission board
// (FakeMissionBoard). Calls that change the map are counted.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "docked/FakeDockedShop.h"
#include "docked/FakeMissionBoard.h"
#include "game/DockedMapLink.h"

class FakeTradingShip : public TradingShip
{
public:
    std::string displayName() const override { return name; }
    const Ship_LibraryObject* definition() const override { return shipDefinition; }
    std::string classText() const override { return shipClass; }
    std::vector<CargoPodTerms> cargo() const override { return pods; }
    int cargoPodDocks() const override { return docks; }
    bool isPlayerSide() const override { return playerSide; }
    bool isHiredByPlayer() const override { return hired; }
    int hirePrice() const override { return price; }
    // Does not compare with docks; a caller that must respect the limit has to ask cargoPodDocks()
    // first.
    void addCargoPod(const CargoPodTerms& pod) override { pods.push_back(pod); }
    // Takes out one pod, the first that matches, so of two pods with the same commodity one stays.
    // Returning straight after the erase matters, since the erase invalidates the iterator the
    // loop would advance. False means that no pod matched.
    bool removeCargoPod(Commodity commodity) override
    {
        for (auto pod = pods.begin(); pod != pods.end(); ++pod)
            if (pod->commodity == commodity) {
                pods.erase(pod);
                return true;
            }
        return false;
    }

    std::string name = "Courser";
    const Ship_LibraryObject* shipDefinition = nullptr;
    std::string shipClass = "TRANSPORT";
    std::vector<CargoPodTerms> pods;
    int docks = 2;
    bool playerSide = true;
    bool hired = false;
    int price = 1000;
};

class FakeDockedMap : public DockedMapLink
{
public:
    bool isDockedAtBase() const override { return dockedAtBase; }
    std::string baseDisplayName() const override { return baseName; }
    int hangarShipCount() const override { return hangarShips; }
    int hiredShipsInRange() const override { return hiredInRange; }
    bool baseHasShipsForSale() const override { return shipsForSale; }
    // Hands the message over once: it is copied before the member is cleared, and a second call
    // returns an empty string.
    std::string takeDockingMessage() override
    {
        std::string taken = dockingMessage;
        dockingMessage.clear();
        return taken;
    }
    TradeRole tradeRole(Commodity commodity) const override
    {
        // A commodity without an entry in roles counts as not traded.
        const auto role = roles.find(commodity);
        return role == roles.end() ? TradeRole::NotTraded : role->second;
    }
    bool isPirateBase() const override { return pirate; }
    int podUnits(Commodity) const override { return units; }
    const Ship_LibraryObject* flownShipDefinition() const override { return flownShip; }
    float playerHealthFraction() const override { return health; }
    int credits() const override { return playerCredits; }
    void subtractCredits(int amount) override { playerCredits -= amount; }
    // The balance grows either way, but only credits marked as made are counted: addCredits(200,
    // false) on 1000 gives 1200 and leaves creditsMade as it was.
    void addCredits(int amount, bool made) override
    {
        playerCredits += amount;
        if (made)
            creditsMade += amount;
    }
    int tradingLevel() const override { return level; }
    // Losses are dropped: 80 followed by -30 leaves a profit of 80, not 50.
    void addProfit(int amount) override
    {
        if (amount > 0)
            profit += amount;
    }
    std::vector<TradeListEntry> tradeList() override { return list; }
    TradingShip* firstTradingShip() override { return &playerShip; }
    bool isHireLimitReached() const override { return hireLimitReached; }
    // Checks neither the hire limit nor the balance, so credits can go below zero; with the
    // default values, a price of 1000 takes 1000 credits to 0. The cast requires the ship to be a
    // FakeTradingShip.
    bool hireShip(TradingShip& ship) override
    {
        hiredShips.push_back(&ship);
        auto& fake = static_cast<FakeTradingShip&>(ship);
        playerCredits -= fake.price;
        fake.hired = true;
        return true;
    }
    bool isBaseTradingShip(const TradingShip& ship) const override
    {
        return std::find(baseTradingShips.begin(), baseTradingShips.end(), &ship) != baseTradingShips.end();
    }
    // Needs a FakeTradingShip too, and refunds nothing.
    bool dismissShip(TradingShip& ship) override
    {
        dismissedShips.push_back(&ship);
        static_cast<FakeTradingShip&>(ship).hired = false;
        return true;
    }
    std::vector<DockedMissionRow> playerMissions() const override { return missions; }
    // The index must be a valid position in missions. The name is noted first because the erase
    // destroys the row; later rows then move down by one.
    void cancelPlayerMission(int index) override
    {
        cancelled.push_back(missions[index].name);
        missions.erase(missions.begin() + index);
    }
    void activateDockedAcceptedMissions() override { ++activations; }
    void resetBaseForNextVisit() override { ++baseResets; }
    DockedShopLink& shop() override { return shopFake; }
    DockedMissionBoard& missionBoard() override { return board; }

    bool dockedAtBase = true;
    std::string baseName = "Harrow Station";
    int hangarShips = 0;
    int hiredInRange = 0;
    bool shipsForSale = false;
    std::string dockingMessage;
    std::map<Commodity, TradeRole> roles;
    bool pirate = false;
    int units = 50;
    const Ship_LibraryObject* flownShip = nullptr;
    float health = 0.75f;
    int playerCredits = 1000;
    int creditsMade = 0;
    int level = 0;
    int profit = 0;
    FakeTradingShip playerShip;
    std::vector<TradeListEntry> list{{&playerShip, TradeListGroup::PlayerShip}};
    std::vector<DockedMissionRow> missions;
    std::vector<std::string> cancelled;
    int activations = 0;
    bool hireLimitReached = false;
    std::vector<TradingShip*> hiredShips;
    std::vector<const TradingShip*> baseTradingShips;
    std::vector<TradingShip*> dismissedShips;
    int baseResets = 0;
    FakeDockedShop shopFake{playerCredits, flownShip};
    FakeMissionBoard board;
};
