/*
 * Turns what happens to stations and bases into calls on the world's links and build lists. The
 * game state, missions and overworld are fetched anew for each call and may be null, in which case
 * that part is left out. Nothing is stored here besides the world reference.
 */
#include "world/StationServices.h"

#include "data/Station_LibraryObject.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

void StationServices::announceStationBuilt(Station* station)
{
    // Without a game state the missions are not told either, because this test comes before both
    // steps.
    GameStateLink* gameState = world.getGameState();
    if (!station || !gameState)
        return;
    if (MissionEventLink* missions = world.getMissionEvents())
        missions->notifyMissions({ObjectiveType::Build, nullptr, nullptr, station->getFactionIdHash(),
                                  station->getStationDefinition()->objectIDHash, objectTypeCode(ObjectType::Station)});
    gameState->ensureTacticalObject(station);
}

void StationServices::onStationBuilt(AsteroidBase* base)
{
    // The faction type is read at the moment of the call, so a captured base must already have
    // changed sides.
    if (base && base->getFactionType() == FactionType::Player)
        world.getBuildLists().addResearchToBase(base);
}

void StationServices::onPlayerStationLost(AsteroidBase* base)
{
    if (base && base->getFactionType() == FactionType::Player)
        world.getBuildLists().addRewardsToBase(base);
}

void StationServices::orderTransportsForFaction(std::uint32_t factionIdHash)
{
    // Every base with the matching hash is asked; whether a transport is really queued is left to
    // the base.
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getFactionIdHash() == factionIdHash)
            base->ensureTransport();
}

// The first parameter is unnamed because the answer rests on the base alone.
bool StationServices::canDockAtBase(PhysicalObject*, PhysicalObject* base)
{
    OverworldLink* overworld = world.getOverworld();
    return overworld && overworld->canDockAtBase(base);
}

void StationServices::handleSpaceObjectEvent(PhysicalObject* object)
{
    if (OverworldLink* overworld = world.getOverworld())
        overworld->handleSpaceObjectEvent(object);
}

void StationServices::playShipBuiltCue()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->playShipBuiltCue();
}

void StationServices::playPlatformBuiltCue()
{
    if (GameStateLink* gameState = world.getGameState())
        gameState->playPlatformBuiltCue();
}
