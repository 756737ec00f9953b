/*
 * Removes pods and turns profit into trading levels, which set the sales factor.
 */
#include "overworld/ShipHold.h"

#include <algorithm>

bool ShipHold::removeFirstPod(Commodity commodity)
{
    const auto pod = std::find_if(cargo.begin(), cargo.end(),
                                  [commodity](const CargoPodTerms& terms) { return terms.commodity == commodity; });
    if (pod == cargo.end())
        return false;
    cargo.erase(pod);
    return true;
}

void ShipHold::addProfit(int amount)
{
    if (amount < 0)
        return;
    profitMade += amount;
    const int next = tradingLevel + 1;
    // Strictly above: 10000 stays at level 0, 10001 gives level 1. A single 70000 also gives just
    // level 1; the next call raises it again.
    if (tradingLevel < maxTradingLevel && profitMade > 10000 * next * (next + 1) / 2)
        tradingLevel = next;
}

float ShipHold::getTradingFactor() const
{
    return 1.0f + 0.1f * static_cast<float>(tradingLevel);
}
