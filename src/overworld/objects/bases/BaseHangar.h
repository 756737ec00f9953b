#pragma once
// The ships the player keeps at a base: for each, its ship definition and the upgrades fitted to it, in order.
// Only definitions are kept; no map object exists for a stored ship. Saved in the base's element as one
// "playerHangarShip" block per entry.
//
// Edge cases: entries with the same ship definition are told apart by order only: the upgrades of and the
// removal by a definition act on its first entry. A read entry whose "objectID" names no ship definition is dropped
// with its upgrades; upgrade identifiers that name no upgrade are left out.
#include "framework/XmlRead.h"

#include <iosfwd>
#include <vector>

class DataLibrary;
class ShipUpgrade_LibraryObject;
class Ship_LibraryObject;

class BaseHangar
{
public:
    using Upgrades = std::vector<const ShipUpgrade_LibraryObject*>;

    void addShip(const Ship_LibraryObject& ship, const Upgrades& upgrades);
    std::vector<const Ship_LibraryObject*> getShips() const;
    // The upgrades of the first entry of that ship; empty when there is none.
    Upgrades getUpgrades(const Ship_LibraryObject& ship) const;
    int getShipCount() const { return static_cast<int>(entries.size()); }
    bool hasShips() const { return !entries.empty(); }
    void removeShip(const Ship_LibraryObject& ship);

    void writeXml(std::ostream& out, unsigned level) const;
    // Every "playerHangarShip" child of the element.
    void readXml(const XmlNode* element, const DataLibrary& library);

private:
    struct Entry
    {
        const Ship_LibraryObject* ship;
        Upgrades upgrades;
    };
    std::vector<Entry>::const_iterator findFirst(const Ship_LibraryObject& ship) const;

    std::vector<Entry> entries;
};
