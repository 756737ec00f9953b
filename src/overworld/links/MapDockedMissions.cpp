/*
 * Answers the docked missions screen by handing its calls to the map's own systems, looking up the
 * player's ship and its docked base afresh whenever they are needed and holding only the map
 * reference. Offers come from the mission board and are then filtered by the player's mission
 * record, while accepting and refusals go to the mission life cycle. Accepting and the difficulty
 * steps need a docked base; cancelling needs only the player's ship.
 */
#include "overworld/links/MapDockedMissions.h"

#include "data/DataLibrary.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "overworld/Overworld.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/missions/MissionPayout.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

PlayerOverworldObject* MapDockedMissions::player() const
{
    return overworld.getPlayerShip();
}

BaseOverworldObject* MapDockedMissions::base() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->getDockedBase() : nullptr;
}

const Faction* MapDockedMissions::baseFaction() const
{
    const BaseOverworldObject* docked = base();
    return docked ? docked->getFaction() : nullptr;
}

// Needs the player's ship to exist. offeredMissions calls this only after base() gave a base,
// which is possible only with a ship.
bool MapDockedMissions::isAvailable(const Mission_LibraryObject& mission) const
{
    const PlayerOverworldObject* ship = player();
    return ship->missions().isAvailable(mission, overworld.library(), ship->getShipDefinition().sizeShipClass);
}

std::vector<Mission_LibraryObject*> MapDockedMissions::offeredMissions()
{
    BaseOverworldObject* docked = base();
    if (!docked)
        return {};
    std::vector<Mission_LibraryObject*> offers;
    for (Mission_LibraryObject* mission : overworld.missionBoard().getMissions(*docked))
        if (isAvailable(*mission))
            offers.push_back(mission);
    return offers;
}

std::vector<Mission_LibraryObject*> MapDockedMissions::heldMissions() const
{
    const PlayerOverworldObject* ship = player();
    return ship ? ship->missions().getAllMissions() : std::vector<Mission_LibraryObject*>();
}

MissionRefusal MapDockedMissions::refusalOf(const Mission_LibraryObject& mission) const
{
    return overworld.missionLifeCycle().refusalOf(mission);
}

void MapDockedMissions::acceptMission(Mission_LibraryObject& mission)
{
    if (base())
        overworld.missionLifeCycle().acceptMission(mission);
}

void MapDockedMissions::cancelMission(Mission_LibraryObject& mission)
{
    PlayerOverworldObject* ship = player();
    // A true answer from removeDockedAcceptedMission means the mission has been dealt with there,
    // so the life cycle's cancelling is left out; only the other missions reach it.
    if (!ship || ship->missions().removeDockedAcceptedMission(&mission))
        return;
    overworld.missionLifeCycle().cancelMission(&mission);
}

int MapDockedMissions::missionReward(const Mission_LibraryObject& mission) const
{
    return MissionPayout::getMissionReward(&mission);
}

void MapDockedMissions::raiseMissionDifficulty(Mission_LibraryObject& mission)
{
    if (base())
        overworld.generatedMissions().raiseMissionDifficulty(mission);
}

void MapDockedMissions::lowerMissionDifficulty(Mission_LibraryObject& mission)
{
    if (base())
        overworld.generatedMissions().lowerMissionDifficulty(mission);
}
