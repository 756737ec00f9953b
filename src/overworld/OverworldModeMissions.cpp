// The map mode's missions: the cues and messages the missions ask for, the mission list of the map screen and
// the missions that end once the game is back on the map.
#include "data/DataLibrary.h"
#include "data/Mission_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/ObjectType.h"
#include "framework/WindowPath.h"
#include "game/MusicControl.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/missions/PlayerMissions.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/screens/MapScreens.h"
#include "world/MessageLines.h"
#include "world/WorldFactory.h"

// Goes over the missions of the player's ship and ends just those flagged
// bCompletedOnNextOverworldMode; the others stay as they are. Without a player ship there are no
// lists to walk, so nothing happens.
void OverworldMode::completeMissionsOnMapReturn()
{
    PlayerOverworldObject* player = overworld->lists().playerShip;
    if (!player)
        return;
    // A copy: ending a mission takes it out of the player's lists.
    for (Mission_LibraryObject* mission : player->missions().getAllMissions())
        if (mission->bCompletedOnNextOverworldMode)
            overworld->missionLifeCycle().endMission(mission, true);
}

// ---------------------------------------------------------------------------------------------
// The missions' cues and the mission list.

void OverworldMode::postWorldMessage(const std::string& text, float seconds)
{
    // The message lines belong to the world, so without one the text is dropped, and it is not
    // logged either: a log entry means the message was handed to a world.
    WorldFactory* world = overworld->worldLink().getWorld();
    if (!world)
        return;
    world->getMessages().set(MessageLines::EconomyLine, text, seconds);
    overworld->log().line("message shown: " + text);
}

void OverworldMode::playMissionCompleted()
{
    host.playCue(InterfaceCue::MissionCompleted);
}

void OverworldMode::playMissionFailed()
{
    host.playCue(InterfaceCue::MissionFailed);
}

void OverworldMode::playRaceGatePass()
{
    host.playCue(InterfaceCue::RaceGatePass);
}

// Picks a random track among those of the Gate kind. With no music control or no such track the
// call does nothing, so what plays now is left alone.
void OverworldMode::playRaceMusic()
{
    MusicControl* music = host.getMusic();
    const Music_LibraryObject* track = overworld->library().randomMusicForKind(objectTypeCode(ObjectType::Gate));
    if (music && track)
        music->playTrack(track->objectIDHash);
}

// Rebuilds all rows from the player's missions. Rows follow the order of getAllMissions, and
// cancelListedMission turns a row number back into a mission by that same order, so filtering or
// sorting here would need the same change there.
void OverworldMode::refreshMissionList()
{
    const PlayerOverworldObject* player = overworld->lists().playerShip;
    // The list is part of the map sheet, so there is nothing to fill while that layout is not
    // found.
    if (!player || !findLayoutRoot(mapSheetName))
        return;
    std::vector<MissionListRow> rows;
    for (const Mission_LibraryObject* mission : player->missions().getAllMissions())
        rows.push_back({mission->missionName, mission->missionOverworldText, mission->bCanBeCancelled});
    mapScreens->refreshMissionList(rows);
}

void OverworldMode::cancelListedMission(std::size_t row)
{
    PlayerOverworldObject* player = overworld->lists().playerShip;
    if (!player)
        return;
    // The missions are fetched again and held in a local copy, so the vector indexed here stays
    // intact whatever cancelling does to the player's own lists.
    const std::vector<Mission_LibraryObject*> missions = player->missions().getAllMissions();
    // With three missions rows 0 to 2 are valid; row 3 or above is ignored.
    if (row < missions.size())
        overworld->missionLifeCycle().cancelMission(missions[row]);
}
