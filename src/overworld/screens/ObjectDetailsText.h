#pragma once
// The two texts of the object details screen: the facts of a map object (name, kind, faction, and by kind the
// field's yield, the base's mission standing and market, the ship's class, fleet, escorts, trade record and
// statistics) and the lines of its definition's description; and the statistics text of a ship definition,
// which the docked ship purchase screen shows too. Whole numbers are written plainly, reals with six
// significant digits.
//
// Edge cases: an object without a definition gets empty texts; one without a faction gets no faction lines; a
// debris field shows only the common lines; a ship without fleet, escorts, trading level or profit shows only
// its class and size before the statistics; a negative class code reads "N/A" and a negative size "MEDIUM".
#include <string>
#include <vector>

class MapOverworldObject;
class ShipOverworldObject;
class Ship_LibraryObject;

class ObjectDetailsText
{
public:
    // The facts of the object; the ships are the map's ship list, searched for the escorts of a ship.
    static std::string facts(const MapOverworldObject& object, const std::vector<ShipOverworldObject*>& ships);
    static std::string description(const MapOverworldObject& object);
    static std::string shipStatsText(const Ship_LibraryObject& definition, bool upgradeSlots);
    // The ships of the list whose current or stored order escorts the ship or flies in formation with it.
    static int countFollowersOf(const ShipOverworldObject& ship, const std::vector<ShipOverworldObject*>& ships);

private:
    static std::string commonFacts(const MapOverworldObject& object);
    static std::string baseFacts(const MapOverworldObject& object);
    static std::string shipFacts(const ShipOverworldObject& ship, const std::vector<ShipOverworldObject*>& ships);
};
