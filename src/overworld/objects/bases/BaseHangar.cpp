/*
 * Keeps the stored ships as an ordered list of entries that point at library definitions, and
 * converts that list to and from XML. Lookups by ship all go through findFirst, so reading
 * upgrades and removing a ship agree on which entry they mean.
 */
#include "overworld/objects/bases/BaseHangar.h"

#include "data/DataLibrary.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/XmlWrite.h"

#include <algorithm>

namespace {

constexpr const char* entryKey = "playerHangarShip";

} // namespace

void BaseHangar::addShip(const Ship_LibraryObject& ship, const Upgrades& upgrades)
{
    // Only the address of the definition is kept, so the definition must outlive the hangar; the
    // upgrade list is copied.
    entries.push_back({&ship, upgrades});
}

std::vector<const Ship_LibraryObject*> BaseHangar::getShips() const
{
    std::vector<const Ship_LibraryObject*> ships;
    for (const Entry& entry : entries)
        ships.push_back(entry.ship);
    return ships;
}

std::vector<BaseHangar::Entry>::const_iterator BaseHangar::findFirst(const Ship_LibraryObject& ship) const
{
    // Definitions are compared by address, not by identifier.
    return std::find_if(entries.begin(), entries.end(), [&ship](const Entry& entry) { return entry.ship == &ship; });
}

BaseHangar::Upgrades BaseHangar::getUpgrades(const Ship_LibraryObject& ship) const
{
    const auto found = findFirst(ship);
    return found != entries.end() ? found->upgrades : Upgrades();
}

void BaseHangar::removeShip(const Ship_LibraryObject& ship)
{
    // With two entries of one ship, fitted with A and then B, the first removal takes A and
    // getUpgrades then returns B. A ship that is not stored changes nothing.
    const auto found = findFirst(ship);
    if (found != entries.end())
        entries.erase(found);
}

void BaseHangar::writeXml(std::ostream& out, unsigned level) const
{
    for (const Entry& entry : entries) {
        writeXmlOpenTag(out, entryKey, level);
        writeXmlString(out, "objectID", entry.ship->objectID, level + 1);
        for (const ShipUpgrade_LibraryObject* upgrade : entry.upgrades)
            writeXmlString(out, "shipUpgradeID", upgrade->objectID, level + 1);
        writeXmlOpenTag(out, std::string("/") + entryKey, level);
    }
}

void BaseHangar::readXml(const XmlNode* element, const DataLibrary& library)
{
    if (!element)
        return;
    // Entries are added to those already held, so reading the same element twice would store each
    // ship twice.
    for (XmlNode* entry = element->first_node(entryKey); entry; entry = entry->next_sibling(entryKey)) {
        const Ship_LibraryObject* ship = library.getShip(hashString(readChildXmlString(entry, "objectID")));
        Upgrades upgrades;
        for (const std::string& id : readChildXmlStringList(entry, "shipUpgradeID"))
            if (const ShipUpgrade_LibraryObject* upgrade = library.getShipUpgrade(hashString(id)))
                upgrades.push_back(upgrade);
        if (ship)
            addShip(*ship, upgrades);
    }
}
