#pragma once
// The terms a market deals in: commodity codes, a base's role for a commodity and a cargo pod as priced.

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
