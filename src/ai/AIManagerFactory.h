#pragma once
// The AI manager of a ship by the ship class of its definition: ore drones, fighter drones, fighters and
// gunships, corvettes and shuttles, repair, mining, capture, transport and tug ships have their own; frigates
// and larger warships the combat manager; any other class the plain manager.

#include <memory>

class Ship;
class ShipAIManager;
class WorldFactory;

std::unique_ptr<ShipAIManager> createAIManager(WorldFactory* world, Ship* ship, int shipClass);
