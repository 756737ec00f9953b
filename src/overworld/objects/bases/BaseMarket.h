#pragma once
// A base's role in the market of each traded commodity, kept and saved with the base, and the prices and trade
// choices that follow from it. Energy, food and ore are retailed and weapons and narcotics consumed unless the
// base's element says otherwise; a pirate base pays more for what it consumes.
//
// Edge cases: crew and any code outside the five traded commodities are not traded (factor 1, base price 5);
// a role text outside the market role table reads as not traded; all five roles are written, defaults included.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "framework/XmlRead.h"
#include "stations/CommercePrices.h"

class BaseMarket
{
public:
    BaseMarket();

    TradeRole getCostType(Commodity commodity) const;
    void setCostType(Commodity commodity, TradeRole role);
    void setPirateBase(bool pirate) { pirateBase = pirate; }
    bool isPirateBase() const { return pirateBase; }
    // "Producer (sold, not bought)" ... for the role; any other code reads as not traded.
    static std::string getCostTypeText(TradeRole role);

    // The prices of one commodity at this base: its factors, what one unit costs here and what the base pays.
    CommercePrices prices(Commodity commodity) const { return CommercePrices(getCostType(commodity), pirateBase); }

    // Producers and bases that do not trade a commodity do not buy it.
    bool buysResource(Commodity commodity) const;
    // The traded commodities of that role, in code order.
    std::vector<Commodity> getResourcesWithCostType(TradeRole role) const;
    // The cargo of one load of the base's own freighter: a random produced commodity (ore first in the draw's
    // order), else a random retailed one, else energy.
    Commodity pickTradeResource() const;
    // What each of the first five pods fetches here ("Sell ore: 112 (+37)"), and "..." after them when there are
    // more; a profit is raised by the trading factor.
    std::vector<std::string> buildSellLines(const std::vector<CargoPodTerms>& pods, double tradingFactor) const;

    // The five role keys of the base's element ("energyCostType" ...), each only when present.
    void readXml(const XmlNode* element);
    void writeXml(std::ostream& out, unsigned level) const;

private:
    static constexpr std::size_t tradedCount = 5;
    // The slot of a traded commodity, or tradedCount for one that is not traded at bases.
    static std::size_t slotOf(Commodity commodity);
    std::vector<Commodity> drawOrderWithRole(TradeRole role) const;
    std::string sellLine(const CargoPodTerms& pod, double tradingFactor) const;

    std::array<TradeRole, tradedCount> roles;
    bool pirateBase = false;
};
