/*
 * Works out what a cargo pod costs and what it brings at a base. Both directions start from a base
 * price per commodity times a factor for the base's role, and selling takes nine tenths of that.
 * Credits are cut to whole numbers after each multiplication step of a sale, so the order of the
 * steps matters.
 */
#include "docked/CommercePrices.h"

namespace {

float tradingFactor(int tradingLevel)
{
    return 1.0f + 0.1f * static_cast<float>(tradingLevel);
}

int truncated(float value)
{
    return static_cast<int>(value);
}

} // namespace

CommercePrices::CommercePrices(TradeRole role, bool pirateBase) : role(role), pirateBase(pirateBase) {}

float CommercePrices::basePrice(Commodity commodity)
{
    switch (commodity) {
    case Commodity::Energy:
        return 5.0f;
    case Commodity::Food:
        return 4.0f;
    case Commodity::Ore:
        return 6.0f;
    case Commodity::Weapons:
        return 9.0f;
    case Commodity::Narcotics:
        return 12.0f;
    case Commodity::Crew:
        break;
    }
    return 5.0f;
}

float CommercePrices::priceFactor() const
{
    switch (role) {
    case TradeRole::Producer:
        return 0.65f;
    case TradeRole::Retailer:
        return 1.05f;
    case TradeRole::Consumer:
        return pirateBase ? 2.1f : 1.75f;
    case TradeRole::NotTraded:
        break;
    }
    return 1.0f;
}

float CommercePrices::sellPriceFactor() const
{
    return 0.9f * priceFactor();
}

int CommercePrices::purchaseTotal(Commodity commodity, int podUnits) const
{
    const float unitPrice = basePrice(commodity) * priceFactor();
    return truncated(unitPrice * static_cast<float>(podUnits));
}

CommercePrices::Sale CommercePrices::saleOf(const CargoPodTerms& pod, int tradingLevel) const
{
    const float perUnit = basePrice(pod.commodity) * sellPriceFactor();
    int value = truncated(perUnit * static_cast<float>(pod.cargoAmount));
    value = truncated(static_cast<float>(value) * pod.priceMultiplier);
    Sale sale;
    sale.profit = value - pod.cargoCreditCost;
    // Only a gain earns the bonus. A value of 188 for a pod that cost 100 is a profit of 88, and
    // at trading level 2 it pays 188 x 1.2, cut to 225.
    sale.value = sale.profit > 0 ? truncated(static_cast<float>(value) * tradingFactor(tradingLevel)) : value;
    return sale;
}
