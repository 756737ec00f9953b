#pragma once
// What a map ship carries and what its trading has earned it: its cargo pods in loading order, the profit
// made and the trading level that profit buys. Level L is reached once the profit is above
// 10000 x L x (L + 1) / 2 (10000, 30000, 60000 ...), one level per profit at most, never above 10; a
// trading level raises what sales fetch by a tenth per level.
//
// Edge cases: a negative profit changes nothing; removing a commodity the hold lacks is refused.
#include <vector>

#include "game/DockedMapLink.h"

class ShipHold
{
public:
    static constexpr int maxTradingLevel = 10;

    const std::vector<CargoPodTerms>& pods() const { return cargo; }
    void addPod(const CargoPodTerms& pod) { cargo.push_back(pod); }
    // The first pod of the commodity leaves the hold; false when there is none.
    bool removeFirstPod(Commodity commodity);

    void addProfit(int amount);
    int getProfitMade() const { return profitMade; }
    int getTradingLevel() const { return tradingLevel; }
    float getTradingFactor() const;

private:
    std::vector<CargoPodTerms> cargo;
    int profitMade = 0;
    int tradingLevel = 0;
};
