// Thin relays from triggers, the game state's keys and docks to the game state: saving, game over, research,
// targets, the ability bar, the ship controller and the flight HUD's objective marks.

#include "world/WorldFactory.h"

#include "objects/Asteroid.h"
#include "objects/Debris.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/physics/SpacePhysics.h"

namespace {

// Objective types of the objective type table.
constexpr int destroyTargetObjective = 0;
constexpr int escortObjective = 26;

} // namespace

void WorldFactory::setTarget(PhysicalObject* object, bool flag)
{
    // Without a game state the call is dropped silently. The other relays to the game state keep
    // the same test, so callers need not make it themselves.
    if (gameState)
        gameState->setTarget(object, flag);
}

void WorldFactory::gameOver()
{
    if (gameState)
        gameState->gameOver();
}

bool WorldFactory::saveGame(const std::string& name, bool resetAutosaveTimer)
{
    // Without a game state this gives false before saveNamed is reached, so a caller cannot tell
    // that case from a save that returned false.
    return gameState && gameState->saveNamed(name, resetAutosaveTimer);
}

void WorldFactory::setPreserveShips(bool preserve)
{
    if (gameState)
        gameState->setPreserveShips(preserve);
}

void WorldFactory::createTutorialListener()
{
    if (gameState)
        gameState->createTutorialListener();
}

void WorldFactory::completeResearch(const std::vector<const Research_LibraryObject*>& items)
{
    if (gameState)
        gameState->completeResearchItems(items);
}

void WorldFactory::addResearch(const std::vector<const Research_LibraryObject*>& items)
{
    if (gameState)
        gameState->addResearch(items);
}

void WorldFactory::refreshUnlockedResearch()
{
    if (gameState)
        gameState->refreshUnlockedResearch();
}

void WorldFactory::onUpgradeCompleted(std::uint32_t upgradeId, bool unhide)
{
    if (gameState)
        gameState->addUpgradeToAbilityBar(upgradeId, unhide);
}

void WorldFactory::releasePlayerControl()
{
    if (gameState)
        gameState->releasePlayerControl();
}

void WorldFactory::shakePlayerCamera()
{
    if (gameState)
        gameState->shakePlayerCamera();
}

void WorldFactory::playPlayerShipDestroyedCue()
{
    // The second test keeps a ship that goes while the world shuts down from being reported as the
    // player's loss.
    if (gameState && !shuttingDown)
        gameState->onPlayerShipLost();
}

void WorldFactory::reportCollision(PhysicalObject* object, PhysicalObject* other)
{
    if (gameState)
        gameState->notifyMissionsObjectEvent(object, other);
}

void WorldFactory::togglePhysicsDebug()
{
    // This goes to physics and not to the game state, so it works without one, but physics must
    // already exist.
    physics->toggleDebugDraw();
}

void WorldFactory::markTarget(PhysicalObject* object)
{
    markObjective(object, destroyTargetObjective);
}

void WorldFactory::markEscort(PhysicalObject* object)
{
    markObjective(object, escortObjective);
}

void WorldFactory::markAsteroidTarget(const std::string& name)
{
    // The result of the search is passed on untested because markObjective returns on null. A name
    // that finds nothing therefore marks nothing, here and in the three functions below.
    markTarget(queries.findAsteroidByName(name));
}

void WorldFactory::markDebrisTarget(const std::string& name)
{
    markTarget(queries.findDebrisByName(name));
}

void WorldFactory::markStationTarget(const std::string& name)
{
    markTarget(queries.findStationByName(name));
}

void WorldFactory::markShipTarget(const std::string& name)
{
    markTarget(queries.findShipByName(name));
}

void WorldFactory::markObjective(PhysicalObject* object, int objectiveType)
{
    if (!object)
        return;
    // The type is stored first because the game state is handed only the object and can learn the
    // type only from there. markEscort, for example, stores 26 and then makes the call. Without a
    // game state the object still keeps its type.
    object->setObjectiveType(objectiveType);
    if (gameState)
        gameState->onObjectDestroyedByName(object);
}
