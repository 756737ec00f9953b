// The game state's side of the unified in-game panel: making it and what it reads.
#include "game/CommsMapLink.h"
#include "game/GameModeFactory.h"
#include "game/GameState.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "game/UnifiedInGameGUI.h"
#include "world/LeaveSpaceChecks.h"
#include "world/WorldFactory.h"

void GameState::ensurePanel()
{
    if (!panel)
        panel = modes.createPanel(*this, tactical.get());
}

void GameState::refreshWatchedObject(PhysicalObject* object)
{
    if (panel)
        panel->watchObject(object);
}

bool GameState::isPlayerWanted() const
{
    const CommsMapLink* link = commsMap();
    return link && link->isWanted();
}

std::string GameState::getWantedText() const
{
    const CommsMapLink* link = commsMap();
    return link ? link->wantedText() : std::string();
}

// The checks run quietly and in the order of leaving space, without touching its countdown.
std::string GameState::getOverworldStatusText()
{
    const bool available = !gameLost && !leaveSpaceBlocked && overworld &&
                           (!world || world->getLeaveSpaceChecks().checkEnemyTooClose(true)) &&
                           overworld->getReturnStatusText(true);
    return std::string("OVERWORLD - ") +
           (available ? "[colour='FF00FF00']AVAILABLE" : "[colour='FFFF0000']UNAVAILABLE");
}

Ship* GameState::getWorldPlayerShip() const
{
    return world ? world->getQueries().getPlayerShip() : nullptr;
}
