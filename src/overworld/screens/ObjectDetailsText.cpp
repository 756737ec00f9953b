/*
 * Builds plain strings for the details screen out of a map object, its definition and its faction,
 * without touching a window or keeping state. The facts start with lines common to all kinds, and
 * the object's kind then decides which block follows. A ship's block ends with the statistics of
 * its definition, which can also be requested on their own without a ship on the map. Line breaks
 * and colour markup are part of the strings, so callers can show them as they are.
 */
#include "overworld/screens/ObjectDetailsText.h"

#include <sstream>

#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "framework/NameTablesObjects.h"
#include "objects/Dock.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

namespace {

const char* const hostileYes = "Hostile? [colour='FFFF0000']Yes[colour='FFFFFFFF'] \n";
const char* const hostileNo = "Hostile? [colour='FF00FF00']No[colour='FFFFFFFF'] \n";

// Reals as the engine writes them by default: six significant digits.
std::string real(float value)
{
    // A stream is used because std::to_string would pad with zeros: 0.5 comes out as 0.5 and not
    // 0.500000. Very large values switch to exponent form, 1234567 giving 1.23457e+06.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Accepts null, which counts as not following. The target is compared by address, so the order
// must point at this very ship, and an order of another type aimed at it does not count.
bool followsShip(const OverworldCommand* command, const ShipOverworldObject& ship)
{
    if (!command || command->getTargetObject() != &ship)
        return false;
    return command->getType() == OverworldCommandType::EscortShip ||
           command->getType() == OverworldCommandType::Formation;
}

// The dock kinds by their "dockType" codes, in the order the statistics list them.
struct DockLine
{
    DockType dockType;
    const char* label;
};
const DockLine dockLines[] = {
    {DockType::Pod, "Cargo Pod Capacity: "},
    {DockType::Ship, "Attached Ship Capacity: "},
    {DockType::Debris, "Debris Carry Capacity: "},
    {DockType::Ore, "Roid Carry Capacity: "},
};

} // namespace

std::string ObjectDetailsText::commonFacts(const MapOverworldObject& object)
{
    std::string text = "Name: " + object.getDisplayName() + "\n";
    text += "Type: " + object.getKindName() + "\n";
    // The whole block depends on the faction, including the hostility line, because the relation
    // to the player is read from it.
    if (const Faction* faction = object.getFaction()) {
        text += " \n";
        text += "Faction: " + faction->getName() + "\n";
        text += "Faction Type: " + faction->factionTypeName() + "\n";
        // Only the Hostile relation gives the red Yes; every other relation reads as a green No.
        text += faction->getPlayerRelation() == FactionRelation::Hostile ? hostileYes : hostileNo;
    }
    return text + "\n";
}

// The cast is valid only for an object of kind Base, which facts checks before calling. A base
// without a faction loses the two mission lines but still lists its market.
std::string ObjectDetailsText::baseFacts(const MapOverworldObject& object)
{
    const auto& base = static_cast<const BaseOverworldObject&>(object);
    std::string text;
    if (const Faction* faction = base.getFaction()) {
        text += " \n";
        text += "Mission max skill level: " + difficultyDisplayName(faction->getMaxMissionDifficulty()) + "\n";
        text += "Mission rank: " + std::to_string(faction->getMissionRank()) + "\n";
    }
    text += " \n";
    text += " \n";
    const BaseMarket& market = base.market();
    // The market lines show the text for each commodity's cost type, not a price.
    text += "Energy: " + BaseMarket::getCostTypeText(market.getCostType(Commodity::Energy)) + "\n";
    text += "Food: " + BaseMarket::getCostTypeText(market.getCostType(Commodity::Food)) + "\n";
    text += "Ore: " + BaseMarket::getCostTypeText(market.getCostType(Commodity::Ore)) + "\n";
    text += " \n";
    text += "Weapons: " + BaseMarket::getCostTypeText(market.getCostType(Commodity::Weapons)) + "\n";
    text += "Narcotics: " + BaseMarket::getCostTypeText(market.getCostType(Commodity::Narcotics)) + "\n";
    return text + " \n";
}

// A ship whose current and stored orders both follow the given ship is counted once, since either
// match is enough. With one ship escorting now, one holding a stored formation order and one doing
// both, the result is 3. The list must not contain null pointers.
int ObjectDetailsText::countFollowersOf(const ShipOverworldObject& ship, const std::vector<ShipOverworldObject*>& ships)
{
    int count = 0;
    for (const ShipOverworldObject* other : ships) {
        if (followsShip(other->commands().current(), ship) || followsShip(other->commands().stored(), ship))
            ++count;
    }
    return count;
}

std::string ObjectDetailsText::shipFacts(const ShipOverworldObject& ship,
                                         const std::vector<ShipOverworldObject*>& ships)
{
    const Ship_LibraryObject& definition = ship.getShipDefinition();
    std::string text = " \n";
    // Negative codes are caught before the name lookup, so shipClassUpperText and
    // weightClassUpperText are called only with zero or more.
    text +=
        "Ship Class: " + (definition.shipClass < 0 ? std::string("N/A") : shipClassUpperText(definition.shipClass)) +
        "\n";
    text += "Class Size: " +
            (definition.shipClassSize < 0 ? std::string("MEDIUM") : weightClassUpperText(definition.shipClassSize)) +
            "\n";
    // Adds up the members over all groups: groups of 2 and 3 give a fleet size of 5. Empty groups
    // add nothing, so a ship that has only those gets no fleet line.
    std::size_t fleet = 0;
    for (const auto& group : ship.getFleetGroups())
        fleet += group.members.size();
    if (fleet > 0)
        text += "Fleet Size: " + std::to_string(fleet) + "\n";
    const int escorts = countFollowersOf(ship, ships);
    if (escorts > 0)
        text += "Escorts: " + std::to_string(escorts) + "\n";
    if (ship.hold().getTradingLevel() > 0)
        text += "Trading Level: " + std::to_string(ship.hold().getTradingLevel()) + "\n";
    // Only a gain is listed; a profit of zero or below leaves the line out.
    if (ship.hold().getProfitMade() > 0)
        text += "Profit Made: " + std::to_string(ship.hold().getProfitMade()) + "\n";
    // Passing true adds the upgrade slot lines at the end of the statistics.
    return text + " \n" + shipStatsText(definition, true);
}

// Each static_cast below relies on the kind matching the object's real class, so a new case must
// cast to the class that reports that kind. Kinds without a case end after the common lines.
std::string ObjectDetailsText::facts(const MapOverworldObject& object, const std::vector<ShipOverworldObject*>& ships)
{
    if (!object.getDefinition())
        return "";
    std::string text = commonFacts(object);
    switch (object.getKind()) {
    case MapObjectKind::AsteroidField:
        text += " \n";
        text +=
            "Average Yield: " + real(static_cast<const AsteroidFieldOverworldObject&>(object).getFieldYield()) + "\n";
        break;
    case MapObjectKind::Base:
        text += baseFacts(object);
        break;
    case MapObjectKind::Ship:
        text += shipFacts(static_cast<const ShipOverworldObject&>(object), ships);
        break;
    default:
        break;
    }
    return text;
}

std::string ObjectDetailsText::description(const MapOverworldObject& object)
{
    std::string text;
    if (!object.getDefinition())
        return text;
    // Every line gets its own line break, the last one included, and a definition without lines
    // gives an empty string.
    for (const std::string& line : object.getDefinition()->descriptionText)
        text += line + "\n";
    return text;
}

// Reads only the definition, so a ship's fitted upgrades do not show in these numbers.
std::string ObjectDetailsText::shipStatsText(const Ship_LibraryObject& definition, bool upgradeSlots)
{
    std::string text = " \n--------\n";
    text += "Health Points: " + std::to_string(definition.health) + "\n";
    text += "Shield Generator: " + std::to_string(definition.shieldHealth) + "\n";
    text += "Armor Rating: " + real(definition.armor) + "\n";
    text += "Cruise Speed: " + real(definition.cruiseSpeed) + "\n";
    text += "Time Till Cruise: " + real(definition.timeTillCruise) + " seconds \n";
    text += "Yaw Max: " + real(definition.yaw) + " degrees \n";
    text += "Pitch Max: " + real(definition.pitch) + " degrees \n";
    text += "Roll Max: " + real(definition.roll) + " degrees \n";
    // The three afterburner values are written only when one is installed; otherwise a single line
    // says that it is not available.
    if (definition.hasAfterburner) {
        text += "Afterburner: Installed \n";
        text += "  Capacity: " + real(definition.afterburnerCapacity) + " seconds \n";
        text += "  Recharge: " + real(definition.afterburnerRecharge) + " seconds \n";
        text += "  Rating: " + real(definition.afterburnerMultiplier) + "\n";
    } else {
        text += "Afterburner: Not Available \n";
    }
    // Counts the docks once per listed kind and leaves out kinds with none. A definition with
    // three pod docks and two ore docks gives a cargo pod line with 3 and a roid line with 2, in
    // the table's order. Docks of a kind missing from the table are not mentioned.
    for (const DockLine& line : dockLines) {
        int count = 0;
        // The record stores its kind as a plain number, hence the cast of the table's enum value.
        for (const DockRecord& dock : definition.docks)
            count += dock.dockType == static_cast<int>(line.dockType) ? 1 : 0;
        if (count > 0)
            text += line.label + std::to_string(count) + "\n";
    }
    // With the flag false the text ends after the dock lines.
    if (!upgradeSlots)
        return text;
    text += " \n";
    text += "Primary Upgrade Slots: " + std::to_string(definition.primaryUpgradeCapacity) + "\n";
    text += "Secondary Upgrade Slots: " + std::to_string(definition.secondaryUpgradeCapacity) + "\n";
    text += "Active Upgrade Slots: " + std::to_string(definition.activeUpgradeCapacity) + "\n";
    return text;
}
