/*
 * Picks the reply to a docking request by returning at the first test that applies, so the order
 * of the tests decides which reason the player hears. A wanted player asking at a military base he
 * is also defending is refused as a criminal, not for the lock-down.
 */
#include "overworld/links/MapDockReply.h"

#include <algorithm>

#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

// Missions refer to the base by name, so the names must match exactly.
bool isBaseOnLockDown(const BaseOverworldObject& base, const PlayerOverworldObject& player)
{
    const std::vector<Mission_LibraryObject*> defences = player.missions().getMissionsOfType(MissionType::DefendBase);
    return std::any_of(defences.begin(), defences.end(), [&base](const Mission_LibraryObject* mission) {
        return mission->missionLocation == base.getName();
    });
}

DialogType dockReplyOf(const BaseOverworldObject& base, const PlayerOverworldObject& player)
{
    if (base.isHostileTo(player))
        return DialogType::RequestDockResponseHostile;
    const FactionType side = base.getFactionType();
    if ((side == FactionType::Military || side == FactionType::BountyHunter) && player.isWanted())
        return DialogType::RequestDockResponseCriminal;
    if (side == FactionType::Pirate && !player.isWanted())
        return DialogType::RequestDockResponseNotCriminal;
    if (isBaseOnLockDown(base, player))
        return DialogType::RequestDockResponseEnemies;
    return DialogType::Yes;
}
