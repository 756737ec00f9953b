/*
 * Holds one role per traded commodity and answers price and trade questions from it. The table
 * below ties each commodity to its XML key and starting role, and its row number is the index into
 * roles, so reading, writing and lookups all run over the same slots. Commodities without a row
 * come out of slotOf as tradedCount, which getCostType turns into not traded and setCostType
 * ignores.
 */
#include "overworld/objects/bases/BaseMarket.h"

#include "framework/NameTablesMissions.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"

#include <algorithm>

namespace {

struct TradedCommodity
{
    Commodity commodity;
    const char* key;
    TradeRole defaultRole;
};

// The loops run to tradedCount, so the number of rows and that constant must change together. Row
// order also sets the order in which the roles are written.
constexpr TradedCommodity traded[] = {
    {Commodity::Energy, "energyCostType", TradeRole::Retailer},
    {Commodity::Food, "foodCostType", TradeRole::Retailer},
    {Commodity::Ore, "oreCostType", TradeRole::Retailer},
    {Commodity::Weapons, "weaponsCostType", TradeRole::Consumer},
    {Commodity::Narcotics, "narcoticsCostType", TradeRole::Consumer},
};

// The order in which a freighter's cargo is drawn.
constexpr Commodity drawOrder[] = {Commodity::Ore, Commodity::Energy, Commodity::Food, Commodity::Weapons,
                                   Commodity::Narcotics};
// Pods listed in a base's sell lines before the rest are summed up as "...".
constexpr std::size_t sellLinePods = 5;

} // namespace

BaseMarket::BaseMarket()
{
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        roles[slot] = traded[slot].defaultRole;
}

std::size_t BaseMarket::slotOf(Commodity commodity)
{
    // The result must be checked against tradedCount before it is used as an index, because that
    // value lies one past the last role.
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        if (traded[slot].commodity == commodity)
            return slot;
    return tradedCount;
}

TradeRole BaseMarket::getCostType(Commodity commodity) const
{
    const std::size_t slot = slotOf(commodity);
    return slot < tradedCount ? roles[slot] : TradeRole::NotTraded;
}

void BaseMarket::setCostType(Commodity commodity, TradeRole role)
{
    const std::size_t slot = slotOf(commodity);
    if (slot < tradedCount)
        roles[slot] = role;
}

void BaseMarket::readXml(const XmlNode* element)
{
    if (!element)
        return;
    // A key that is absent leaves its role as it was, which for a new market is the table's
    // default.
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        if (const XmlNode* child = findChild(element, traded[slot].key))
            setCostType(traded[slot].commodity, static_cast<TradeRole>(marketRoleFromText(readXmlString(child))));
}

void BaseMarket::writeXml(std::ostream& out, unsigned level) const
{
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        writeXmlString(out, traded[slot].key, marketRoleToText(static_cast<int>(roles[slot])), level);
}

std::string BaseMarket::getCostTypeText(TradeRole role)
{
    switch (role) {
    case TradeRole::Producer:
        return "Producer (sold, not bought)";
    case TradeRole::Retailer:
        return "Retailer (bought and sold)";
    case TradeRole::Consumer:
        return "Consumer (bought, not sold)";
    case TradeRole::NotTraded:
        break;
    }
    return "Not traded (not sold, not bought)";
}

bool BaseMarket::buysResource(Commodity commodity) const
{
    const TradeRole role = getCostType(commodity);
    return role == TradeRole::Retailer || role == TradeRole::Consumer;
}

std::vector<Commodity> BaseMarket::getResourcesWithCostType(TradeRole role) const
{
    std::vector<Commodity> found;
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        if (roles[slot] == role)
            found.push_back(traded[slot].commodity);
    return found;
}

std::vector<Commodity> BaseMarket::drawOrderWithRole(TradeRole role) const
{
    std::vector<Commodity> found;
    std::copy_if(std::begin(drawOrder), std::end(drawOrder), std::back_inserter(found),
                 [this, role](Commodity commodity) { return getCostType(commodity) == role; });
    return found;
}

Commodity BaseMarket::pickTradeResource() const
{
    // Retailed goods are considered only when nothing is produced. With the default roles nothing
    // is produced, so the draw is between ore, energy and food; if weapons alone were produced,
    // they would be picked each time.
    for (const TradeRole role : {TradeRole::Producer, TradeRole::Retailer}) {
        const std::vector<Commodity> choices = drawOrderWithRole(role);
        if (!choices.empty())
            return choices[static_cast<std::size_t>(randomInt(static_cast<int>(choices.size())))];
    }
    return Commodity::Energy;
}

std::string BaseMarket::sellLine(const CargoPodTerms& pod, double tradingFactor) const
{
    int price = prices(pod.commodity).podValue(pod);
    std::string suffix;
    // A pod without a recorded cost gets the bare price. For a value of 112 and a cost of 75 the
    // profit is 37, and both numbers are then put through the trading factor. At a value of 60 the
    // price stays unscaled and the suffix is " (-15)", the minus sign coming from the number
    // itself; breaking even gives " (0)".
    if (pod.cargoCreditCost > 0) {
        int profit = price - pod.cargoCreditCost;
        if (profit > 0) {
            price = CommercePrices::creditsOf(static_cast<double>(price), tradingFactor);
            profit = CommercePrices::creditsOf(static_cast<double>(profit), tradingFactor);
            suffix = " (+" + std::to_string(profit) + ")";
        } else {
            suffix = " (" + std::to_string(profit) + ")";
        }
    }
    return "Sell " + resourceTypeToText(static_cast<int>(pod.commodity)) + ": " + std::to_string(price) + suffix;
}

std::vector<std::string> BaseMarket::buildSellLines(const std::vector<CargoPodTerms>& pods, double tradingFactor) const
{
    std::vector<std::string> lines;
    // Five pods give five lines and no dots, while seven pods give five lines and then "...".
    for (std::size_t index = 0; index < pods.size() && index < sellLinePods; ++index)
        lines.push_back(sellLine(pods[index], tradingFactor));
    if (pods.size() > sellLinePods)
        lines.emplace_back("...");
    return lines;
}
