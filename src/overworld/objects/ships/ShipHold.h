#pragma once
// What a map ship carries and what its trading has earned it: its cargo pods in loading order, the profit
// made and the trading level that profit buys. Level L is reached once the profit is above
// 10000 x L x (L + 1) / 2 (10000, 30000, 60000 ...), one level per profit at most, never above 10; a
// trading level raises what sales fetch by a tenth per level.
//
// Edge cases: a negative profit changes nothing; removing a commodity the hold lacks is refused; a pod's
// multiplier blends by the units it holds after a load, so it stays between its old value and the new factor.
#include <functional>
#include <vector>

#include "stations/MarketTerms.h"

class BaseMarket;
class DataLibrary;
class Ship_LibraryObject;

// What bounds a hold: the pod docks of the ship and the units a pod of each commodity takes (0: no such pod).
struct HoldLimits
{
    int podDocks = 0;
    std::function<int(Commodity)> podCapacity;

    // The pod docks of the ship definition and the capacities of the library's pod definitions.
    static HoldLimits of(const Ship_LibraryObject& ship, const DataLibrary& library);
};

class ShipHold
{
public:
    static constexpr int maxTradingLevel = 10;

    const std::vector<CargoPodTerms>& pods() const { return cargo; }
    void addPod(const CargoPodTerms& pod) { cargo.push_back(pod); }
    // The first pod of the commodity leaves the hold; false when there is none.
    bool removeFirstPod(Commodity commodity);

    bool hasFreeSpace(const HoldLimits& limits) const;
    // Full for the commodity: no free space and no pod of it that is not full.
    bool isFullFor(Commodity commodity, const HoldLimits& limits) const;
    // A full pod of the commodity at that credit cost; false (nothing loaded) without free space or without a pod
    // for the commodity.
    bool loadFull(Commodity commodity, int creditCost, const HoldLimits& limits);
    void clear() { cargo.clear(); }
    // A miner's load: 1 to 4 per cent of a pod's capacity at the price factor, into the first pod that is not full
    // whatever it holds, else into a new ore pod when a dock is free; nothing when neither is possible.
    void addMinedOre(float priceFactor, const HoldLimits& limits);
    // Sells every pod the base buys at its price and returns what the player receives: a gain counts as profit
    // and raises the sale by the trading level. A ship that does not trade for the player loses its whole hold and
    // earns nothing.
    int sellAtBase(const BaseMarket& market, bool tradesForPlayer);

    void addProfit(int amount);
    // The record as a save keeps it, taken as it is (no level is earned by it).
    void restoreRecord(int profit, int level)
    {
        profitMade = profit;
        tradingLevel = level;
    }
    int getProfitMade() const { return profitMade; }
    int getTradingLevel() const { return tradingLevel; }
    float getTradingFactor() const;

private:
    static void loadInto(CargoPodTerms& pod, int amount, float priceFactor, int capacity);

    std::vector<CargoPodTerms> cargo;
    int profitMade = 0;
    int tradingLevel = 0;
};
