/*
 * Keeps one trade role per commodity in an array that runs parallel to a constant table of
 * commodity, XML key and default role. Construction, lookup, reading and writing all go through
 * that table, so the row number is what links a role to its commodity.
 */
#include "overworld/BaseMarket.h"

#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"

namespace {

struct TradedCommodity
{
    Commodity commodity;
    const char* key;
    TradeRole defaultRole;
};

// The number of rows must equal tradedCount in the header: the loops run to that count and would
// read past the end of a shorter table.
constexpr TradedCommodity traded[] = {
    {Commodity::Energy, "energyCostType", TradeRole::Retailer},
    {Commodity::Food, "foodCostType", TradeRole::Retailer},
    {Commodity::Ore, "oreCostType", TradeRole::Retailer},
    {Commodity::Weapons, "weaponsCostType", TradeRole::Consumer},
    {Commodity::Narcotics, "narcoticsCostType", TradeRole::Consumer},
};

} // namespace

BaseMarket::BaseMarket()
{
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        roles[slot] = traded[slot].defaultRole;
}

std::size_t BaseMarket::slotOf(Commodity commodity)
{
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        if (traded[slot].commodity == commodity)
            return slot;
    // One past the last slot means not traded, so a caller must compare the result with
    // tradedCount before using it as an index.
    return tradedCount;
}

TradeRole BaseMarket::getCostType(Commodity commodity) const
{
    // Ore is found in slot 2; a commodity without a row gives 5 and so NotTraded.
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
    // A missing key leaves the slot's present role, which is the default only if nothing has
    // changed it before.
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        if (const XmlNode* child = findChild(element, traded[slot].key))
            roles[slot] = static_cast<TradeRole>(marketRoleFromText(readXmlString(child)));
}

void BaseMarket::writeXml(std::ostream& out, unsigned level) const
{
    for (std::size_t slot = 0; slot < tradedCount; ++slot)
        writeXmlString(out, traded[slot].key, marketRoleToText(static_cast<int>(roles[slot])), level);
}
