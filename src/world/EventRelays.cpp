/*
 * Passes sector events on to the game state, the overworld, the ships or a mine's parent. The two
 * links are fetched from the world on each call and tested for null, so without them the event is
 * dropped silently. Mine events share one helper, which is handed the member functions to call.
 */
#include "world/EventRelays.h"

#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "weapons/Hardpoint.h"
#include "weapons/Mine.h"
#include "weapons/Turret.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// A mine's parent counts its live mines: a station through each of its turrets, a ship through its own lists
// (Ship::onMunitionRemoved names them). Any other parent keeps no count.
void tellMineParent(Mine* mine, void (ShipWeapons::*toShip)(std::uint32_t), void (Turret::*toTurret)(std::uint32_t))
{
    // The two member functions must report the same event, both adding or both removing. The
    // parent's type picks which one runs, so a mixed pair would tell one kind of parent the
    // opposite.
    PhysicalObject* parent = mine->getOwner();
    if (!parent)
        return;
    const std::uint32_t munitionId = mine->getObjectIdHash();
    // The type test makes the static_cast valid. A station with three turrets makes three calls
    // with the same id, one per turret.
    if (parent->getObjectType() == ObjectType::Station) {
        for (Turret* turret : static_cast<Station*>(parent)->getTurrets())
            (turret->*toTurret)(munitionId);
    } else if (parent->getObjectType() == ObjectType::Ship) {
        (static_cast<Ship*>(parent)->weapons().*toShip)(munitionId);
    }
}

} // namespace

void EventRelays::forwardToGameState(PhysicalObject* object, const std::vector<int>& selectionGroups)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->restoreSelectionGroups(object, selectionGroups);
}

void EventRelays::notifyShipsOfObject(PhysicalObject* object)
{
    for (Ship* ship : world.getShips())
        ship->notifyCargoEvent(object);
}

void EventRelays::relayCapture(Faction& capturer, PhysicalObject* object)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->onShipCaptured(capturer, object);
}

void EventRelays::returnToMainMenu()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->returnToMainMenu();
}

void EventRelays::lowerFactionLinkedScore(Faction* faction)
{
    // The faction is passed on by reference, so it must be tested along with the link.
    OverworldLink* overworld = world.getOverworld();
    if (overworld && faction)
        overworld->onPlayerSideMadeHostile(*faction);
}

void EventRelays::refreshTacticalObject(PhysicalObject* object)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->refreshTacticalObject(object);
}

void EventRelays::notifyMunitionRemoved(Mine* mine)
{
    tellMineParent(mine, &ShipWeapons::onMunitionRemoved, &Turret::onMunitionRemoved);
}

void EventRelays::notifyMunitionAdded(Mine* mine)
{
    tellMineParent(mine, &ShipWeapons::onMunitionAdded, &Turret::onMunitionAdded);
}

void EventRelays::changeMap(const std::string& mapName, bool preserveShips, bool preserveStations)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->requestMapChange(mapName, preserveShips, preserveStations);
}

void EventRelays::preloadAssets()
{
    // Definitions are compared by pointer, and the first ship of each one does the loading. Five
    // ships sharing two definitions preload twice.
    std::vector<const PhysicalObject_LibraryObject*> seen;
    for (Ship* ship : world.getShips()) {
        if (std::find(seen.begin(), seen.end(), ship->getDefinition()) != seen.end())
            continue;
        seen.push_back(ship->getDefinition());
        ship->preloadAssets();
    }
}
