#pragma once
// The hover text of a map object: its info lines, then, after a blank line, "Command >> " and the order the ship
// that takes orders would get on it, and for a base, after another blank line, what the base pays for that
// ship's cargo, one "Sell" line each.
//
// Edge cases: without a ship to take the order, or when the object is that ship itself, only the info lines
// show; an empty order text gives no command line; a base that buys none of the cargo adds no offer lines.
#include <string>

class MapOverworldObject;
class ShipOverworldObject;

class MapHoverText
{
public:
    static std::string compose(MapOverworldObject& object, const ShipOverworldObject* orderedShip);
};
