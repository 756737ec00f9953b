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

// The launchers of a mine's parent that keep a count of its live mines: a station's turrets; a ship's auto
// turrets, primary hardpoints, primary turrets and secondary turrets, in that order (its secondary hardpoints
// drop no mines). Any other parent has none.
std::vector<Hardpoint*> mineLaunchersOf(const PhysicalObject* parent)
{
    std::vector<Hardpoint*> launchers;
    const auto addTurrets = [&launchers](const std::vector<Turret*>& turrets) {
        for (const Turret* turret : turrets)
            if (turret->getWeapon())
                launchers.push_back(turret->getWeapon());
    };
    if (!parent)
        return launchers;
    if (parent->getObjectType() == ObjectType::Station) {
        addTurrets(static_cast<const Station*>(parent)->getTurrets());
    } else if (parent->getObjectType() == ObjectType::Ship) {
        const auto* ship = static_cast<const Ship*>(parent);
        addTurrets(ship->getAutoTurrets());
        launchers.insert(launchers.end(), ship->getPrimaryHardpoints().begin(), ship->getPrimaryHardpoints().end());
        addTurrets(ship->getPrimaryTurrets());
        addTurrets(ship->getSecondaryTurrets());
    }
    return launchers;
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
    for (Hardpoint* launcher : mineLaunchersOf(mine->getOwner()))
        launcher->onMunitionRemoved(mine->getObjectIdHash());
}

void WorldFactory::notifyMunitionAdded(Mine* mine)
{
    for (Hardpoint* launcher : mineLaunchersOf(mine->getOwner()))
        launcher->onMunitionAdded(mine->getObjectIdHash());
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
