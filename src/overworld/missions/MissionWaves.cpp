/*
 * Sends ambushers against couriers and escorted ships in waves tied to the progress along the
 * route. The mission holds the whole state: attackWaves counts the waves left, hostileShipNumber
 * the ships still due in the current wave, and checkTimer the wait until the next look. Once a
 * wave's distance is reached, each call tries to spawn one ship and shortens the wait, so a wave
 * arrives ship by ship. The caller must have restarted checkTimer before, since the values set
 * here are meant to replace its period.
 */
#include "overworld/missions/MissionWaves.h"

#include "data/MissionDifficulty.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "overworld/Overworld.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/missions/MissionCues.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

namespace {

constexpr float ambushPeriod = 0.25f;
constexpr float courierWatchPeriod = 0.5f;
constexpr float escortWatchPeriod = 1.0f;
// Each wave left comes this share of the route nearer the target: two waves at 80 % and 40 %.
constexpr float courierWaveShare = 0.4f;
// How far ahead an ambusher waits: a share of the courier's route, or of the escort's ambush distance.
constexpr float courierAmbushShare = 0.33f;
constexpr float escortAmbushShare = 0.25f;
// The sideways scatter of an ambush point, as a share of how far ahead it is.
constexpr float ambushScatterShare = 0.025f;
constexpr float nextWaveDistance = 1000.0f;
constexpr int nextWaveDistanceSpan = 500;

bool isEscortMission(const Mission_LibraryObject& mission)
{
    return isMissionTypeIn(missionTypeOf(mission), {MissionType::Escort, MissionType::CommsEscort});
}

// A point `ahead` units in front of the object, scattered sideways by up to a fortieth of that.
Ogre::Vector3 pointAhead(const MapOverworldObject& object, float ahead)
{
    // For 4000 units ahead the scatter is 0 to 99. A draw of 60 puts the point 60 to one side and
    // 3940 in front, as the object's forward direction is its negative Z axis.
    const int scatter = randomInt(static_cast<int>(ahead * ambushScatterShare));
    const float side = static_cast<float>(randomSign() * scatter);
    return object.getPosition() +
           object.getOrientation() * Ogre::Vector3(side, 0.0f, -(ahead - static_cast<float>(scatter)));
}

} // namespace

MissionWaves::MissionWaves(Overworld& map) : map(map) {}

// Returns the ship class and weight class. The draw matters only for the two highest named levels:
// from 0 to 99, Expert gives a corvette for 91 to 99, a gunship for 71 to 90 and otherwise a
// fighter, while Elite starts them at 81 and 61. Other difficulty values fall back to a fighter of
// weight class 2.
MissionWaves::ShipPick MissionWaves::ambusherPick(int difficulty, int draw)
{
    switch (missionDifficultyOf(difficulty)) {
    case MissionDifficulty::Novice:
    case MissionDifficulty::Beginner:
        return {ShipClass::Fighter, 0};
    case MissionDifficulty::Competent:
        return {ShipClass::Fighter, 1};
    case MissionDifficulty::Expert:
        return {draw > 90 ? ShipClass::Corvette : draw > 70 ? ShipClass::Gunship : ShipClass::Fighter, 2};
    case MissionDifficulty::Elite:
        return {draw > 80 ? ShipClass::Corvette : draw > 60 ? ShipClass::Gunship : ShipClass::Fighter, 2};
    default:
        return {ShipClass::Fighter, 2};
    }
}

void MissionWaves::courierAmbush(Mission_LibraryObject& mission)
{
    if (mission.attackWaves <= 0)
        return;
    const MapOverworldObject* target = map.registry().findObjectByName(mission.missionLocation);
    const MapOverworldObject* origin = map.registry().findObjectByName(mission.missionOriginLocation);
    const PlayerOverworldObject* player = map.getPlayerShip();
    if (!target || !origin || !player)
        return;
    mission.checkTimer = courierWatchPeriod;
    const float radii = target->getRadius() + origin->getRadius();
    // Both radii are taken off the route and off the distance left, so the two compare alike. With
    // radii of 300 and 200 and centres 10500 apart the route is 10000: two waves left start at
    // 8000 or less to go, one wave left at 4000, and ships wait about 3300 ahead of the player.
    const float route = target->getPosition().distance(origin->getPosition()) - radii;
    const float left = player->getPosition().distance(target->getPosition()) - radii;
    if (left > route * courierWaveShare * static_cast<float>(mission.attackWaves))
        return;
    mission.checkTimer = ambushPeriod;
    spawnAmbusher(mission, pointAhead(*player, route * courierAmbushShare));
    // A wave of three counts 3, 2, 1, 0; at 0 the counter is refilled for the next wave and one
    // wave is used up. That lowers the distance limit, so the next wave waits for further
    // progress.
    if (mission.hostileShipNumber < 1) {
        mission.hostileShipNumber = mission.waveShipNumber;
        --mission.attackWaves;
    }
}

void MissionWaves::escortWaves(Mission_LibraryObject& mission)
{
    mission.checkTimer = escortWatchPeriod;
    if (mission.attackWaves < 1)
        return;
    const MapOverworldObject* destination = map.registry().findObjectByName(mission.missionDestinationLocation);
    const MapOverworldObject* escorted = map.registry().findShipByName(mission.missionLocation);
    if (!destination || !escorted)
        return;
    // The wave opens once the ship has covered attackDistance of the route. With a missionDistance
    // of 12000 and an attackDistance of 3000 that is at 9000 or less to go.
    if (destination->getPosition().distance(escorted->getPosition()) > mission.missionDistance - mission.attackDistance)
        return;
    mission.checkTimer = ambushPeriod;
    spawnAmbusher(mission, pointAhead(*escorted, mission.attackDistance * escortAmbushShare));
    if (mission.hostileShipNumber <= 0) {
        mission.hostileShipNumber = mission.waveShipNumber;
        --mission.attackWaves;
        // Moves the next wave 1000 to 1499 units further along, so 3000 becomes 4000 to 4499. Its
        // ships also appear further ahead, since that distance is a quarter of attackDistance.
        mission.attackDistance += nextWaveDistance + static_cast<float>(randomInt(nextWaveDistanceSpan));
    }
}

// Brings a player who is still on the map into the fight: a player already in space needs no
// encounter, and the escorted ship must be under attack and nearer than escortContactReach of its
// arrival distances.
void MissionWaves::escortContact(const Mission_LibraryObject& mission)
{
    const PlayerOverworldObject* player = map.getPlayerShip();
    if (!player || player->getPhysicalObject())
        return;
    const auto* escorted =
        dynamic_cast<const PhysicalOverworldObject*>(map.registry().findShipByName(mission.missionLocation));
    if (!escorted || !escorted->isUnderAttack())
        return;
    if (player->getPosition().distance(escorted->getPosition()) >= escortContactReach * escorted->getArrivalDistance())
        return;
    if (MissionCues* cues = map.missionLifeCycle().getCues())
        cues->requestEncounter();
}

// The ship is made at a field near the player and then moved to the ambush point, so the field
// supplies the ship but not its final place.
void MissionWaves::spawnAmbusher(Mission_LibraryObject& mission, const Ogre::Vector3& point)
{
    const PlayerOverworldObject* player = map.getPlayerShip();
    AsteroidFieldOverworldObject* field = map.queries().findNearestFieldForFaction(player->getPosition());
    if (!field)
        return;
    const ShipPick pick = ambusherPick(mission.missionDifficulty, randomInt(100));
    ShipOverworldObject* ship = map.factories().spawnFieldShip(*field, pick.shipClass, pick.weightClass);
    if (!ship)
        return;
    ShipOverworldObject* target =
        isEscortMission(mission) ? map.registry().findShipByName(mission.missionLocation) : map.getPlayerShip();
    // The command the ship may already have is ended before it is moved and given its attack
    // order.
    ship->endCurrentCommand();
    ship->setPosition(point);
    ship->setCanBeBribedOverride(true);
    if (target)
        ship->orderAttackShip(*target);
    map.generatedMissions().addMissionLinkedObject(&mission, ship);
    // Read after the attack order was given, so that the mission is attached to the command
    // current from then on.
    if (OverworldCommand* order = ship->commands().current())
        order->setMission(&mission);
    // Reached only when a ship was made. Without a field or a ship the count stays, and the
    // caller's short wait leads to another try.
    --mission.hostileShipNumber;
}
