/*
 * Turns the courier and escort missions on the player's list into ships on the map. The courier
 * and escort set-ups have the origin base launch what the difficulty calls for, while the comms
 * escort one marks ships that are already named. A launch writes the new ship's name into the
 * mission's location, and the marking step finds the ship again through that name. A prepared flag
 * in the mission record stops a second launch. The three public set-ups require a player ship on
 * the map.
 */
#include "overworld/missions/MissionEscorts.h"

#include "data/MissionDifficulty.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "overworld/Overworld.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/bases/BaseShipLaunches.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "world/GameRelays.h"
#include "world/WorldFactory.h"

MissionEscorts::MissionEscorts(Overworld& map) : map(map) {}

bool MissionEscorts::flipCoin()
{
    // A draw of exactly 50 counts as tails; heads starts at 51.
    return randomInt(100) > coinFlip;
}

void MissionEscorts::giveMission(ShipOverworldObject& ship, Mission_LibraryObject& mission)
{
    // The mission is held by the ship's current order, so the ship must have its order before this
    // runs; without one, nothing is recorded.
    if (OverworldCommand* order = ship.commands().current())
        order->setMission(&mission);
}

void MissionEscorts::setUpCourierMissions()
{
    for (Mission_LibraryObject* mission : map.getPlayerShip()->missions().getMissionsOfType(MissionType::Courier)) {
        if (!mission->bMissionOverworldPrepared)
            setUpCourier(*mission);
    }
}

void MissionEscorts::setUpCourier(Mission_LibraryObject& mission)
{
    // Set before the checks, so a courier with no origin base or no follower due is not looked at
    // again. An escort differs: its flag waits until a ship exists.
    mission.bMissionOverworldPrepared = true;
    BaseOverworldObject* origin = map.registry().findBaseByName(mission.missionOriginLocation);
    if (!origin || missionDifficultyOf(mission.missionDifficulty) != MissionDifficulty::Novice)
        return;
    ShipOverworldObject* follower =
        BaseShipLaunches(map, *origin).launchShipFrom(*map.getPlayerShip(), ShipClass::Fighter, courierFollowerWeight);
    if (follower)
        giveMission(*follower, mission);
}

void MissionEscorts::setUpEscortMissions()
{
    const std::vector<Mission_LibraryObject*> escorts =
        map.getPlayerShip()->missions().getMissionsOfType(MissionType::Escort);
    // This pass fills in locations and the next reads them through the same pointers, so an escort
    // launched here is marked in the same run.
    for (Mission_LibraryObject* mission : escorts) {
        if (mission->missionLocation.empty() && !mission->bMissionOverworldPrepared)
            prepareEscort(*mission);
    }
    for (Mission_LibraryObject* mission : escorts) {
        if (mission->missionLocation.empty())
            continue;
        if (ShipOverworldObject* escorted = markEscortedShip(*mission, MissionType::Escort))
            giveMission(*escorted, *mission);
    }
}

void MissionEscorts::launchEscortEncounter()
{
    for (Mission_LibraryObject* mission : map.getPlayerShip()->missions().getMissionsOfType(MissionType::CommsEscort)) {
        // Unlike an escort, a comms escort's ship gets its marker here but no mission on its
        // order.
        if (!mission->missionLocation.empty())
            markEscortedShip(*mission, MissionType::CommsEscort);
    }
}

void MissionEscorts::prepareEscort(Mission_LibraryObject& mission)
{
    BaseOverworldObject* origin = map.registry().findBaseByName(mission.missionOriginLocation);
    BaseOverworldObject* destination = map.registry().findBaseByName(mission.missionDestinationLocation);
    if (!origin || !destination)
        return;
    ShipOverworldObject* escorted = launchEscorted(mission, *origin, *destination);
    if (!escorted)
        return;
    mission.bMissionOverworldPrepared = true;
    map.encounter().placeShipInSpace(*escorted, *origin);
    map.encounter().addShipToEncounter(*escorted);
    escorted->applyOrdersInSpace();
    // The name ties the mission to its ship: markEscortedShip looks the ship up by it, and a
    // filled location also keeps setUpEscortMissions from preparing the mission again.
    mission.missionLocation = escorted->getName();
}

ShipOverworldObject* MissionEscorts::launchEscorted(Mission_LibraryObject& mission, BaseOverworldObject& origin,
                                                    BaseOverworldObject& destination)
{
    ShipOverworldObject* escorted = nullptr;
    switch (missionDifficultyOf(mission.missionDifficulty)) {
    case MissionDifficulty::Novice:
        escorted = spawnDockingFreighter(origin, destination);
        if (escorted)
            launchFollower(mission, origin, *escorted);
        return escorted;
    case MissionDifficulty::Beginner:
        // The two flips are independent, which gives four outcomes: a one-bay or a docking
        // freighter, with or without a follower.
        escorted = flipCoin() ? BaseShipLaunches(map, origin).launchFreighter(destination, beginnerFreighterBays)
                              : spawnDockingFreighter(origin, destination);
        if (flipCoin() && escorted)
            launchFollower(mission, origin, *escorted);
        return escorted;
    case MissionDifficulty::Competent:
    case MissionDifficulty::Expert:
    case MissionDifficulty::Elite:
        return BaseShipLaunches(map, origin).launchFreighter(destination, tradeRunFreighterBays);
    default:
        return nullptr;
    }
}

ShipOverworldObject* MissionEscorts::spawnDockingFreighter(BaseOverworldObject& origin,
                                                           BaseOverworldObject& destination)
{
    // createFreighter is given no destination, unlike launchFreighter, so the order to the base is
    // added here.
    ShipOverworldObject* freighter = BaseShipLaunches(map, origin).createFreighter(dockingFreighterBays);
    if (freighter)
        freighter->orderGoToBase(destination);
    return freighter;
}

void MissionEscorts::launchFollower(Mission_LibraryObject& mission, BaseOverworldObject& origin,
                                    ShipOverworldObject& leader)
{
    // The follower's order gets the mission at launch; the leader's gets it later, in
    // setUpEscortMissions.
    ShipOverworldObject* follower =
        BaseShipLaunches(map, origin).launchShipFrom(leader, ShipClass::Fighter, escortFollowerWeight);
    if (follower)
        giveMission(*follower, mission);
}

ShipOverworldObject* MissionEscorts::markEscortedShip(const Mission_LibraryObject& mission, MissionType markerType)
{
    ShipOverworldObject* escorted = map.registry().findShipByName(mission.missionLocation);
    if (!escorted)
        return nullptr;
    escorted->setMissionMarker(static_cast<int>(markerType));
    // Without a world the map marker and the watch are still set and just the relay call is
    // skipped.
    if (WorldFactory* world = map.worldLink().getWorld())
        world->getGameRelays().markEscort(escorted->getPhysicalObject());
    map.worldLink().watchObject(escorted->getPhysicalObject());
    return escorted;
}
