/*
 * Builds one reward record from an XML element. The type is settled first, because it decides both
 * which children readValues() looks at and which default name applies; an explicit name is put
 * over the default last. An element with rewardType Credit, credits 500 and no rewardName gives
 * 500 credits under the name "Credits: ".
 */
#include "missions/RewardReader.h"

#include "framework/NameTablesMissions.h"

namespace {

// The display name of each reward type when the element names none.
const char* defaultName(RewardType type)
{
    switch (type) {
    case RewardType::Ship:
        return "Ship: ";
    case RewardType::Station:
        return "Station: ";
    case RewardType::Resource:
        return "Resource: ";
    case RewardType::ShipUnitCap:
        return "Ship Class: ";
    case RewardType::Mercs:
        return "Mercenaries: ";
    case RewardType::Credit:
        return "Credits: ";
    }
    // Covers a value outside the enumerators, which the switch lets through.
    return "";
}

void readValues(const XmlNode* element, Reward& reward)
{
    // Only the fields of the given type are written; the others keep what a new Reward holds.
    switch (reward.type) {
    case RewardType::Ship:
        reward.shipId = readChildXmlString(element, "shipID");
        break;
    case RewardType::Station:
        reward.stationId = readChildXmlString(element, "stationID");
        break;
    case RewardType::Resource:
        reward.energy = readChildXmlInt(element, "energy");
        reward.food = readChildXmlInt(element, "food");
        reward.ore = readChildXmlInt(element, "ore");
        reward.crew = readChildXmlInt(element, "crew");
        reward.weapons = readChildXmlInt(element, "weapons");
        reward.narcotics = readChildXmlInt(element, "narcotics");
        reward.baseName = readChildXmlString(element, "baseName");
        break;
    case RewardType::ShipUnitCap:
        reward.shipClass = readChildXmlString(element, "shipClass");
        reward.addToCap = readChildXmlInt(element, "addToCap");
        break;
    case RewardType::Mercs:
        reward.faction = readChildXmlString(element, "faction");
        break;
    case RewardType::Credit:
        reward.credits = readChildXmlInt(element, "credits");
        break;
    }
}

} // namespace

std::optional<Reward> RewardReader::read(const XmlNode* element)
{
    const XmlNode* type = findChild(element, "rewardType");
    if (!type)
        return std::nullopt;
    Reward out;
    out.type = static_cast<RewardType>(rewardTypeFromText(readXmlString(type)));
    readValues(element, out);
    out.name = defaultName(out.type);
    // A name element that is present replaces the default whatever its text is.
    if (const XmlNode* name = findChild(element, "rewardName"))
        out.name = readXmlString(name);
    return out;
}
