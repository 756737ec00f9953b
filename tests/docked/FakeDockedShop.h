/*
 * Acts out the shop's effects on plain lists. The fitted upgrades belong to the flown ship, and
 * when another ship takes its place, both go into the hangar as one entry. The references credits
 * and flown refer to the owner's variables, which must outlive the shop. Purchases do not check
 * that the price can be paid; repairShip() spends at most what is there.
 */
#pragma once
// The shop face of the fake map: ships for sale, a hangar of (ship, upgrades) entries, the fitted upgrades
// and the offered upgrades by category, over the fake map's credits and flown ship. Changes are recorded.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/DockedShopLink.h"

class FakeDockedShop : public DockedShopLink
{
public:
    FakeDockedShop(int& credits, const Ship_LibraryObject*& flown) : credits(credits), flown(flown) {}

    float rewardBonus() const override { return bonus; }
    std::string rewardBonusText() const override { return bonusText; }
    int missionRank() const override { return rank; }
    std::string shipStatsText(const Ship_LibraryObject&, bool upgradeSlots) const override
    {
        return upgradeSlots ? "stats with slots" : "stats";
    }

    std::vector<const Ship_LibraryObject*> shipsForSale() const override { return forSale; }
    // The old ship is stored before flown and fitted are overwritten, otherwise its upgrades would
    // be lost. The new ship starts with none.
    void buyShip(const Ship_LibraryObject& ship, int price) override
    {
        credits -= price;
        hangar.push_back({flown, fitted});
        flown = &ship;
        fitted.clear();
    }
    bool addFleetShip(const Ship_LibraryObject& ship, int price) override
    {
        // Refusing before the price is taken leaves credits and fleet as they were.
        if (refuseFleetShips)
            return false;
        credits -= price;
        fleet.push_back(&ship);
        return true;
    }
    void addWantedTime(float seconds, float) override { wanted += seconds; }

    std::vector<const Ship_LibraryObject*> hangarShips() const override
    {
        std::vector<const Ship_LibraryObject*> ships;
        for (const auto& entry : hangar)
            ships.push_back(entry.first);
        return ships;
    }
    // An empty result can mean a ship without upgrades or one that is not in the hangar.
    Upgrades hangarShipUpgrades(const Ship_LibraryObject& ship) const override
    {
        const auto entry = findEntry(ship);
        return entry == hangar.end() ? Upgrades() : entry->second;
    }
    void removeHangarShip(const Ship_LibraryObject& ship) override
    {
        const auto entry = findEntry(ship);
        if (entry != hangar.end())
            hangar.erase(entry);
    }
    void switchToHangarShip(const Ship_LibraryObject& ship) override
    {
        // Copied before the removal, which destroys the entry that holds them. The ship left
        // behind then takes its own upgrades into the hangar.
        const Upgrades stored = hangarShipUpgrades(ship);
        removeHangarShip(ship);
        hangar.push_back({flown, fitted});
        flown = &ship;
        fitted = stored;
    }
    // The entry's upgrades are dropped with it. No credits are charged, and refuseFleetShips is
    // not consulted.
    void convertHangarShipToFleet(const Ship_LibraryObject& ship) override
    {
        removeHangarShip(ship);
        fleet.push_back(&ship);
    }

    Upgrades upgradesFor(int category) const override
    {
        const auto found = offered.find(category);
        return found == offered.end() ? Upgrades() : found->second;
    }
    Upgrades installedUpgrades() const override { return fitted; }
    int missingHealth() const override { return missing; }
    // One credit mends one point, up to the smaller of damage and balance: with 30 missing and 20
    // credits, 20 are mended, 10 stay missing and the result is still true. The repairs counter
    // includes refused calls.
    bool repairShip() override
    {
        ++repairs;
        if (missing < 1 || credits < 1)
            return false;
        const int mended = std::min(missing, credits);
        credits -= mended;
        missing -= mended;
        return true;
    }
    void installUpgrade(const ShipUpgrade_LibraryObject& upgrade) override { fitted.push_back(&upgrade); }
    // Takes out one fitting, so an upgrade installed twice stays fitted once.
    void removeUpgrade(const ShipUpgrade_LibraryObject& upgrade) override
    {
        const auto found = std::find(fitted.begin(), fitted.end(), &upgrade);
        if (found != fitted.end())
            fitted.erase(found);
    }
    void enterSimulator() override { ++simulatorEntries; }

    using Entry = std::pair<const Ship_LibraryObject*, Upgrades>;

    int& credits;
    const Ship_LibraryObject*& flown;
    float bonus = 0.0f;
    std::string bonusText = "0%";
    int rank = 0;
    std::vector<const Ship_LibraryObject*> forSale;
    std::vector<Entry> hangar;
    std::vector<const Ship_LibraryObject*> fleet;
    // A map that makes no fleet ship (the simulator's) refuses every fleet purchase.
    bool refuseFleetShips = false;
    std::map<int, Upgrades> offered;
    Upgrades fitted;
    float wanted = 0.0f;
    int simulatorEntries = 0;
    int missing = 0;
    int repairs = 0;

private:
    // Matches by address; if the same ship is stored twice, the first entry is used.
    std::vector<Entry>::const_iterator findEntry(const Ship_LibraryObject& ship) const
    {
        return std::find_if(hangar.begin(), hangar.end(), [&ship](const Entry& entry) { return entry.first == &ship; });
    }
};
