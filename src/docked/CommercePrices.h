#pragma once
// The base's prices for cargo pods, as the commerce screen shows and charges them. Every product is
// computed in single precision and truncated, so a food pod of 50 units at a retailer costs 209 (4 x 1.05
// is 4.1999998) and sells back for 188.
//
// Edge cases: a commodity outside the price table costs 5 per unit; a sale at a loss gets no trading
// bonus; a pod's multiplier applies before the bonus.
#include "game/DockedMapLink.h"

class CommercePrices
{
public:
    CommercePrices(TradeRole role, bool pirateBase);

    static float basePrice(Commodity commodity);
    // The factor of the role on the base price.
    float priceFactor() const;
    // What the base pays, as a factor of the base price: 0.9 of the price factor.
    float sellPriceFactor() const;

    // What a pod of that many units costs.
    int purchaseTotal(Commodity commodity, int podUnits) const;

    struct Sale
    {
        int value = 0;  // credits the player gets
        int profit = 0; // the value before the trading bonus, less what the pod cost
    };
    // The sale of one pod by a player of that trading level.
    Sale saleOf(const CargoPodTerms& pod, int tradingLevel) const;

private:
    TradeRole role;
    bool pirateBase;
};
