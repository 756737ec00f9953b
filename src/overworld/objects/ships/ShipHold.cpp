/*
 * Keeps a ship's cargo pods and turns sales into profit and trading levels. The limits are not
 * stored in the hold: the caller builds them with HoldLimits::of() and passes them to each loading
 * call or check. Loading adds to the pod list or tops up a pod, and sellAtBase() empties pods the
 * market takes, feeding each gain to addProfit(), whose level in turn raises later sales.
 */
#include "overworld/objects/ships/ShipHold.h"

#include "overworld/objects/bases/BaseMarket.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"

#include <algorithm>

namespace {

constexpr int podDockType = 0;

} // namespace

HoldLimits HoldLimits::of(const Ship_LibraryObject& ship, const DataLibrary& library)
{
    HoldLimits limits;
    limits.podDocks = static_cast<int>(std::count_if(
        ship.docks.begin(), ship.docks.end(), [](const DockRecord& dock) { return dock.dockType == podDockType; }));
    // The function keeps a reference to the library, so the library must outlive these limits.
    limits.podCapacity = [&library](Commodity commodity) {
        const CargoPod_LibraryObject* pod = library.getCargoPodByType(static_cast<int>(commodity));
        return pod ? pod->cargoBay.maxAmount : 0;
    };
    return limits;
}

bool ShipHold::removeFirstPod(Commodity commodity)
{
    const auto pod = std::find_if(cargo.begin(), cargo.end(),
                                  [commodity](const CargoPodTerms& terms) { return terms.commodity == commodity; });
    if (pod == cargo.end())
        return false;
    cargo.erase(pod);
    return true;
}

bool ShipHold::hasFreeSpace(const HoldLimits& limits) const
{
    return limits.podDocks > 0 && static_cast<int>(cargo.size()) < limits.podDocks;
}

// A ship without pod docks counts as full even with an empty hold, since there is neither space
// nor a pod to top up.
bool ShipHold::isFullFor(Commodity commodity, const HoldLimits& limits) const
{
    if (hasFreeSpace(limits))
        return false;
    return std::none_of(cargo.begin(), cargo.end(), [commodity, &limits](const CargoPodTerms& pod) {
        return pod.commodity == commodity && pod.cargoAmount < limits.podCapacity(commodity);
    });
}

bool ShipHold::loadFull(Commodity commodity, int creditCost, const HoldLimits& limits)
{
    const int capacity = limits.podCapacity(commodity);
    if (!hasFreeSpace(limits) || capacity <= 0)
        return false;
    cargo.push_back({commodity, capacity, creditCost, 1.0f});
    return true;
}

void ShipHold::addProfit(int amount)
{
    if (amount < 0)
        return;
    profitMade += amount;
    const int next = tradingLevel + 1;
    // Checks one step per call. A first profit of 60001 gives level 1 only, although it is above
    // the mark for level 2 (30000); the next call, even with 0, gives level 2.
    if (tradingLevel < maxTradingLevel && profitMade > 10000 * next * (next + 1) / 2)
        tradingLevel = next;
}

float ShipHold::getTradingFactor() const
{
    return 1.0f + 0.1f * static_cast<float>(tradingLevel);
}

void ShipHold::addMinedOre(float priceFactor, const HoldLimits& limits)
{
    // A commodity without a pod definition has capacity 0, so its pod is not picked here.
    const auto notFull = std::find_if(cargo.begin(), cargo.end(), [&limits](const CargoPodTerms& pod) {
        return pod.cargoAmount < limits.podCapacity(pod.commodity);
    });
    CargoPodTerms* pod = notFull != cargo.end() ? &*notFull : nullptr;
    if (!pod) {
        if (static_cast<int>(cargo.size()) >= limits.podDocks || limits.podCapacity(Commodity::Ore) <= 0)
            return;
        cargo.push_back({Commodity::Ore, 0, 0, 1.0f});
        pod = &cargo.back();
    }
    // Taken from the pod found, which may hold something other than ore.
    const int capacity = limits.podCapacity(pod->commodity);
    loadInto(*pod, randomLoadAmount(capacity), priceFactor, capacity);
}

void ShipHold::loadInto(CargoPodTerms& pod, int amount, float priceFactor, int capacity)
{
    const int old = pod.cargoAmount;
    // With 98 units, a load of 4 and a capacity of 100 the pod ends at 100, and the blend below
    // uses that capped amount.
    pod.cargoAmount = std::min(old + amount, capacity);
    pod.priceMultiplier = blendedMultiplier(pod.priceMultiplier, old, pod.cargoAmount, priceFactor);
}

int ShipHold::sellAtBase(const BaseMarket& market, bool tradesForPlayer)
{
    if (!tradesForPlayer) {
        cargo.clear();
        return 0;
    }
    int received = 0;
    for (auto pod = cargo.begin(); pod != cargo.end();) {
        if (!market.buysResource(pod->commodity)) {
            ++pod;
            continue;
        }
        const CommercePrices::Sale sale = market.prices(pod->commodity).saleOf(*pod, tradingLevel);
        // May raise the trading level between two pods, so the pods after this one sell at the new
        // level.
        addProfit(sale.profit);
        received += sale.value;
        pod = cargo.erase(pod);
    }
    return received;
}
