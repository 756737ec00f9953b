#pragma once
// The terms a market deals in: commodity codes, a base's role for a commodity and a cargo pod as priced, and how a
// pod's load and price change as cargo is added.
#include "framework/Random.h"

// Commodity codes of cargo pods and markets; crew is carried but not traded at a base.
enum class Commodity { Energy = 0, Food = 1, Ore = 2, Crew = 3, Weapons = 4, Narcotics = 5 };

// A base's market role for one commodity.
enum class TradeRole { Producer = 0, Retailer = 1, Consumer = 2, NotTraded = 3 };

// One cargo pod as the market sees it: what it holds, what was paid for it and its value multiplier.
struct CargoPodTerms
{
    Commodity commodity = Commodity::Energy;
    int cargoAmount = 0;
    int cargoCreditCost = 0;
    float priceMultiplier = 1.0f;
};

// A pod's price multiplier after a load: the average over the units held afterwards, the loaded units at the
// load's price factor, so it stays between the old multiplier and the factor. An empty pod takes the factor.
inline float blendedMultiplier(float oldMultiplier, int oldAmount, int newAmount, float priceFactor)
{
    if (oldAmount <= 0 || newAmount <= 0)
        return priceFactor;
    return oldMultiplier +
           (priceFactor - oldMultiplier) * static_cast<float>(newAmount - oldAmount) / static_cast<float>(newAmount);
}

// A random load of a miner or a collector: 1 to 4 per cent of the pod's capacity.
inline int randomLoadAmount(int capacity)
{
    const float share = randomReal(0.03f) + 0.01f;
    return static_cast<int>(static_cast<float>(capacity) * share);
}
