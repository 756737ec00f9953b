#pragma once
// A base's role in the market of each traded commodity, kept and saved with the base. Energy, food and ore
// are retailed and weapons and narcotics consumed unless the base's element says otherwise.
//
// Edge cases: crew and any code outside the five traded commodities are not traded; a role text outside
// the market role table reads as not traded; all five roles are written, defaults included.
#include <array>
#include <iosfwd>

#include "framework/XmlRead.h"
#include "game/DockedMapLink.h"

class BaseMarket
{
public:
    BaseMarket();

    TradeRole getCostType(Commodity commodity) const;
    void setCostType(Commodity commodity, TradeRole role);

    // The five role keys of the base's element ("energyCostType" ...), each only when present.
    void readXml(const XmlNode* element);
    void writeXml(std::ostream& out, unsigned level) const;

private:
    static constexpr std::size_t tradedCount = 5;
    // The slot of a traded commodity, or tradedCount for one that is not traded at bases.
    static std::size_t slotOf(Commodity commodity);

    std::array<TradeRole, tradedCount> roles;
};
