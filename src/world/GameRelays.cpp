/*
 * Hands calls on to the game state, which is fetched from the world on each call and not stored,
 * so a game state that is set or cleared later is respected. Collisions take another road, through
 * the world's mission event link. The marking methods form a chain: a name is looked up by the
 * world's queries, the result goes to markTarget, and that and markEscort both end in
 * markObjective.
 */
#include "world/GameRelays.h"

#include "objects/Asteroid.h"
#include "objects/Debris.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"
#include "world/WorldFactory.h"

namespace {

// Objective types of the objective type table.
constexpr int destroyTargetObjective = 0;
constexpr int escortObjective = 26;

} // namespace

void GameRelays::setTarget(PhysicalObject* object, bool flag)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->setTarget(object, flag);
}

void GameRelays::gameOver()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->gameOver();
}

bool GameRelays::saveGame(const std::string& name, bool resetAutosaveTimer)
{
    GameStateLink* gameState = world.getGameState();
    return gameState && gameState->saveNamed(name, resetAutosaveTimer);
}

void GameRelays::setPreserveShips(bool preserve)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->setPreserveShips(preserve);
}

void GameRelays::createTutorialListener()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->createTutorialListener();
}

void GameRelays::completeResearch(const std::vector<const Research_LibraryObject*>& items)
{
    // This hands over an explicit list; the game state's completeResearch, which takes no list, is
    // a different call.
    if (GameStateLink* gameState = world.getGameState())
        gameState->completeResearchItems(items);
}

void GameRelays::addResearch(const std::vector<const Research_LibraryObject*>& items)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->addResearch(items);
}

void GameRelays::refreshUnlockedResearch()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->refreshUnlockedResearch();
}

void GameRelays::onUpgradeCompleted(std::uint32_t upgradeId, bool unhide)
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->addUpgradeToAbilityBar(upgradeId, unhide);
}

void GameRelays::releasePlayerControl()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->releasePlayerControl();
}

void GameRelays::playPlayerShipDestroyedCue()
{
    GameStateLink* gameState = world.getGameState();
    if (gameState && !world.isShuttingDown())
        gameState->onPlayerShipLost();
}

void GameRelays::reportCollision(PhysicalObject* object, PhysicalObject* other)
{
    // Needs the mission event link but no game state. The event names only its kind and the two
    // objects; the hashes and the value keep their default of 0.
    if (MissionEventLink* missions = world.getMissionEvents())
        missions->notifyMissions({ObjectiveType::CollisionWithType, object, other});
}

void GameRelays::markTarget(PhysicalObject* object)
{
    markObjective(object, destroyTargetObjective);
}

void GameRelays::markEscort(PhysicalObject* object)
{
    markObjective(object, escortObjective);
}

void GameRelays::markAsteroidTarget(const std::string& name)
{
    // The lookup result is passed on unchecked, here and in the three methods below, because
    // markObjective returns at once on null.
    markTarget(world.getQueries().findAsteroidByName(name));
}

void GameRelays::markDebrisTarget(const std::string& name)
{
    markTarget(world.getQueries().findDebrisByName(name));
}

void GameRelays::markStationTarget(const std::string& name)
{
    markTarget(world.getQueries().findStationByName(name));
}

void GameRelays::markShipTarget(const std::string& name)
{
    markTarget(world.getQueries().findShipByName(name));
}

void GameRelays::markObjective(PhysicalObject* object, int objectiveType)
{
    if (!object)
        return;
    // Set before the game state is told, so the objective is in place when the HUD takes the
    // object. It is also set when there is no game state.
    object->setObjectiveType(objectiveType);
    // Despite its name, the call below destroys nothing: it adds the object to the flight HUD's
    // objective markers, at most once.
    if (GameStateLink* gameState = world.getGameState())
        gameState->onObjectDestroyedByName(object);
}
