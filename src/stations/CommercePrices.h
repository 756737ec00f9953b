#pragma once
// A base's prices for cargo, as the commerce screen shows and charges them and as the map's ships trade.
// The shown factors are single-precision values. Money is reckoned one of two ways, chosen by the caller:
// - the commerce screen's single-precision products, truncated, so a food pod of 50 units at a retailer
//   costs 209 (4 x 1.05 is 4.1999998) and sells back for 188;
// - the map's decimal products, truncated after rounding away the binary representation's error, so 100
//   units of ore sold at a retailer fetch 567, and 680 with a trading factor of 1.2.
//
// Edge cases: a commodity outside the price table costs 5 per unit; a sale at a loss gets no trading
// bonus; a pod's multiplier applies before the bonus.
#include "stations/MarketTerms.h"

// How money products are reckoned (see above).
enum class MoneyReckoning { SinglePrecision, Decimal };

class CommercePrices
{
public:
    CommercePrices(TradeRole role, bool pirateBase, MoneyReckoning reckoning = MoneyReckoning::Decimal);

    static float basePrice(Commodity commodity);
    // The factor of the role on the base price.
    float priceFactor() const;
    // What the base pays, as a factor of the base price: 0.9 of the price factor.
    float sellPriceFactor() const;
    // What one unit costs at the base, and what the base pays for one (0.9 of that), in this market's reckoning;
    // every price of a pod follows from these.
    double unitPrice(Commodity commodity) const;
    double buyPrice(Commodity commodity) const;

    // What a pod of that many units costs.
    int purchaseTotal(Commodity commodity, int podUnits) const;

    struct Sale
    {
        int value = 0;  // credits the player gets
        int profit = 0; // the value before the trading bonus, less what the pod cost
    };
    // What the base pays for the pod's cargo, its multiplier applied, before any trading bonus.
    int podValue(const CargoPodTerms& pod) const;
    // The sale of one pod by a player of that trading level.
    Sale saleOf(const CargoPodTerms& pod, int tradingLevel) const;

    // Whole credits of a money product: the truncation of the product, where a product that is a whole number in
    // decimals is not cut one below by its binary error.
    static int creditsOf(double amount, double factor);
    // 1 + 0.1 per trading level.
    static double tradingFactor(int tradingLevel);

private:
    double exactPriceFactor() const;
    static double exactBasePrice(Commodity commodity);
    // The unit price as a product of single-precision values.
    float singleUnitPrice(Commodity commodity) const;
    // A money product as this market reckons it.
    int credits(double amount, double factor) const;
    // The per-unit price of a product, in the precision of this market's reckoning.
    double reckoned(double decimalValue, float singleValue) const;

    TradeRole role;
    bool pirateBase;
    MoneyReckoning reckoning;
};
