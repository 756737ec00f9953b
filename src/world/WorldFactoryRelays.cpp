// Thin relays: the world passes an event from an object or a trigger on to the game state, the overworld or
// the objects of one list, and the map change and asset preloading the game state drives.

#include "world/WorldFactory.h"

#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/Hardpoint.h"
#include "weapons/Mine.h"
#include "weapons/Turret.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"

#include <algorithm>

namespace {

// A mine's parent counts its live mines: a station through each of its turrets, a ship through its own lists
// (Ship::onMunitionRemoved names them). Any other parent keeps no count.
void tellMineParent(Mine* mine, void (Ship::*toShip)(std::uint32_t), void (Turret::*toTurret)(std::uint32_t))
{
    PhysicalObject* parent = mine->getOwner();
    if (!parent)
        return;
    const std::uint32_t munitionId = mine->getObjectIdHash();
    if (parent->getObjectType() == ObjectType::Station) {
        for (Turret* turret : static_cast<Station*>(parent)->getTurrets())
            (turret->*toTurret)(munitionId);
    } else if (parent->getObjectType() == ObjectType::Ship) {
        (static_cast<Ship*>(parent)->*toShip)(munitionId);
    }
}

} // namespace

void WorldFactory::forwardToGameState(PhysicalObject* object, const std::vector<int>& selectionGroups)
{
    if (gameState)
        gameState->restoreSelectionGroups(object, selectionGroups);
}

void WorldFactory::notifyShipsOfObject(PhysicalObject* object)
{
    for (Ship* ship : ships)
        ship->notifyCargoEvent(object);
}

void WorldFactory::relayCapture(Ship* ship, PhysicalObject* object)
{
    if (overworld)
        overworld->onShipCaptured(ship, object);
}

void WorldFactory::returnToMainMenu(bool /*unused*/)
{
    if (gameState)
        gameState->returnToMainMenu();
}

void WorldFactory::lowerFactionLinkedScore(Faction* faction)
{
    if (overworld && faction)
        overworld->onPlayerSideMadeHostile(*faction);
}

void WorldFactory::refreshTacticalObject(PhysicalObject* object)
{
    if (gameState)
        gameState->refreshTacticalObject(object);
}

void WorldFactory::notifyMunitionRemoved(Mine* mine)
{
    tellMineParent(mine, &Ship::onMunitionRemoved, &Turret::onMunitionRemoved);
}

void WorldFactory::notifyMunitionAdded(Mine* mine)
{
    tellMineParent(mine, &Ship::onMunitionAdded, &Turret::onMunitionAdded);
}

void WorldFactory::changeMap(const std::string& mapName, bool preserveShips, bool preserveStations)
{
    if (gameState)
        gameState->requestMapChange(mapName, preserveShips, preserveStations);
}

void WorldFactory::preloadAssets()
{
    std::vector<const PhysicalObject_LibraryObject*> seen;
    for (Ship* ship : ships) {
        if (std::find(seen.begin(), seen.end(), ship->getDefinition()) != seen.end())
            continue;
        seen.push_back(ship->getDefinition());
        ship->preloadAssets();
    }
}
