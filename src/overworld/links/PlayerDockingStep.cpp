/*
 * Settles missions, follower orders, faction links and pay for the docking player first, so that
 * dockAt, which comes last, finds them done.
 */
#include "overworld/links/PlayerDockingStep.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

void PlayerDockingStep::dockFromSpace(BaseOverworldObject& base)
{
    PlayerOverworldObject* player = map.getPlayerShip();
    if (!player)
        return;
    map.missionLifeCycle().completeMissionsOnDock();
    dropFollowerOrders(*player);
    map.encounter().unlinkFactionScores();
    player->payHiredShips();
    player->dockAt(&base);
}

void PlayerDockingStep::dropFollowerOrders(const PlayerOverworldObject& player)
{
    for (ShipOverworldObject* ship : map.lists().ships) {
        if (ship == &player || !ship->isEscortTarget(player))
            continue;
        // Both orders must go: ending only the current one would leave the stored one with the
        // ship.
        ship->endCurrentCommand();
        ship->commands().deleteStoredCommand();
    }
}
