/*
 * Prices cargo by multiplying a base price per commodity by a factor for the base's trade role,
 * with 0.9 of that paid when the base buys. Unit prices are worked out in both precisions and
 * reckoned() picks the one for this market, while credits() turns products into whole credits the
 * same way. A purchase truncates once; a sale truncates after each factor, so the order of the
 * factors affects the result.
 */
#include "stations/CommercePrices.h"

#include <cmath>

namespace {

// What the base pays as a share of what it asks.
constexpr double buyShare = 0.9;
// Products are rounded to this fraction of a credit before they are truncated: far above the binary error of the
// factors, far below any step the prices take.
constexpr double creditResolution = 1.0e6;

} // namespace

CommercePrices::CommercePrices(TradeRole role, bool pirateBase, MoneyReckoning reckoning)
    : role(role), pirateBase(pirateBase), reckoning(reckoning)
{}

double CommercePrices::exactBasePrice(Commodity commodity)
{
    switch (commodity) {
    case Commodity::Energy:
        return 5.0;
    case Commodity::Food:
        return 4.0;
    case Commodity::Ore:
        return 6.0;
    case Commodity::Weapons:
        return 9.0;
    case Commodity::Narcotics:
        return 12.0;
    case Commodity::Crew:
        break;
    }
    return 5.0;
}

double CommercePrices::exactPriceFactor() const
{
    switch (role) {
    case TradeRole::Producer:
        return 0.65;
    case TradeRole::Retailer:
        return 1.05;
    case TradeRole::Consumer:
        // Pirate bases differ only in this role: ore costs 12.6 there instead of 10.5.
        return pirateBase ? 2.1 : 1.75;
    case TradeRole::NotTraded:
        break;
    }
    return 1.0;
}

float CommercePrices::basePrice(Commodity commodity)
{
    return static_cast<float>(exactBasePrice(commodity));
}

float CommercePrices::priceFactor() const
{
    return static_cast<float>(exactPriceFactor());
}

float CommercePrices::sellPriceFactor() const
{
    return static_cast<float>(buyShare * exactPriceFactor());
}

float CommercePrices::singleUnitPrice(Commodity commodity) const
{
    return basePrice(commodity) * priceFactor();
}

double CommercePrices::unitPrice(Commodity commodity) const
{
    return reckoned(exactBasePrice(commodity) * exactPriceFactor(), singleUnitPrice(commodity));
}

double CommercePrices::buyPrice(Commodity commodity) const
{
    return reckoned(buyShare * exactBasePrice(commodity) * exactPriceFactor(),
                    static_cast<float>(buyShare) * singleUnitPrice(commodity));
}

int CommercePrices::creditsOf(double amount, double factor)
{
    // A product held as 566.9999999999 rounds to 567 before the cut, while a real fraction such as
    // 680.4 still drops to 680.
    return static_cast<int>(std::trunc(std::round(amount * factor * creditResolution) / creditResolution));
}

double CommercePrices::tradingFactor(int tradingLevel)
{
    return 1.0 + 0.1 * static_cast<double>(tradingLevel);
}

int CommercePrices::credits(double amount, double factor) const
{
    if (reckoning == MoneyReckoning::Decimal)
        return creditsOf(amount, factor);
    // Both factors are narrowed before multiplying; a product in double could truncate to a
    // different credit.
    return static_cast<int>(static_cast<float>(amount) * static_cast<float>(factor));
}

double CommercePrices::reckoned(double decimalValue, float singleValue) const
{
    return reckoning == MoneyReckoning::Decimal ? decimalValue : static_cast<double>(singleValue);
}

int CommercePrices::purchaseTotal(Commodity commodity, int podUnits) const
{
    return credits(unitPrice(commodity), static_cast<double>(podUnits));
}

int CommercePrices::podValue(const CargoPodTerms& pod) const
{
    // Cut to whole credits before the multiplier is applied, so a fraction lost here is not
    // multiplied.
    const int value = credits(buyPrice(pod.commodity), static_cast<double>(pod.cargoAmount));
    return credits(static_cast<double>(value), static_cast<double>(pod.priceMultiplier));
}

CommercePrices::Sale CommercePrices::saleOf(const CargoPodTerms& pod, int tradingLevel) const
{
    const int value = podValue(pod);
    Sale sale;
    sale.profit = value - pod.cargoCreditCost;
    const double factor = reckoned(tradingFactor(tradingLevel), 1.0f + 0.1f * static_cast<float>(tradingLevel));
    // With a value of 567, a cost of 500 and level 2, the profit stays 67 while the player gets
    // 680. Breaking even earns no bonus either.
    sale.value = sale.profit > 0 ? credits(static_cast<double>(value), factor) : value;
    return sale;
}
