/*
 * Feeds ships into four kinds of mission while the player is near the mission's place: helpers on
 * the player's side and waves against it. The mission record holds the remaining numbers of
 * helpers, wave ships and corvettes; a step that is due takes one off its number, sets the check
 * timer and tries to send one ship. A new ship is placed first, then ordered, then joined to the
 * mission, because joining marks the order that is current at that moment.
 */
#include "overworld/missions/MissionDefence.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "overworld/Overworld.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/bases/BaseShipLaunches.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

namespace {

constexpr float linkedFront = 0.85f;   // of the target's radius, while the player fights there
constexpr float unlinkedFront = 1.25f; // otherwise
constexpr float frontSpread = 5.0f;    // map units either side of the front point
constexpr float baseRunShare = 0.2f;   // of the base's radius ahead of it
constexpr int heavyWeight = 2;

// A random size with a random sign, so the offset falls on either side of zero.
int scattered(int span)
{
    return randomlyNegate(randomInt(span));
}

} // namespace

MissionDefence::MissionDefence(Overworld& map) : map(map) {}

// Difficulty 2 has its own mix: a draw of 85 still gives a fighter, 86 a gunship. Other
// difficulties share the ambushers' table.
MissionWaves::ShipPick MissionDefence::wavePick(int difficulty, int draw)
{
    if (difficulty == 2)
        return {draw > 85 ? ShipClass::Gunship : ShipClass::Fighter, 1};
    return MissionWaves::ambusherPick(difficulty, draw);
}

// One call can send up to three ships, one from each step. The steps write the same check timer,
// so the last one that was due decides the wait; if none was due, the timer stays as it was.
void MissionDefence::defendBase(Mission_LibraryObject& mission)
{
    baseDefenders(mission);
    attackWave(mission);
    corvetteWave(mission);
}

void MissionDefence::defendPlatform(Mission_LibraryObject& mission)
{
    attackWave(mission);
    corvetteWave(mission);
    reinforcements(mission);
}

// Reinforcements do not depend on the platform's health, but the waves start only once it has
// dropped to the threshold. A location that names no physical object brings no waves.
void MissionDefence::destroyPlatform(Mission_LibraryObject& mission)
{
    reinforcements(mission);
    const auto* platform =
        dynamic_cast<const PhysicalOverworldObject*>(map.registry().findObjectByName(mission.missionLocation));
    if (!platform || platform->getHealthFraction() > platformWaveHealth)
        return;
    attackWave(mission);
    corvetteWave(mission);
}

void MissionDefence::clearField(Mission_LibraryObject& mission)
{
    reinforcements(mission);
}

void MissionDefence::baseDefenders(Mission_LibraryObject& mission)
{
    if (mission.friendlyNumber <= 0)
        return;
    BaseOverworldObject* base = map.registry().findBaseByName(mission.missionLocation);
    if (!base || map.getPlayerShip()->getEncounterLink() != base)
        return;
    mission.checkTimer = defenderPeriod;
    // Counted before the launch, so a launch that yields no ship still uses up a defender and the
    // step cannot repeat without end.
    --mission.friendlyNumber;
    ShipOverworldObject* ship = BaseShipLaunches(map, *base).spawnBaseShip(*base, ShipClass::Fighter);
    if (!ship)
        return;
    ship->setPosition(nearPlayer());
    ship->orderGuardObject(*base);
    base->queueIfInSpace(*ship);
    joinMission(*ship, mission);
}

void MissionDefence::reinforcements(Mission_LibraryObject& mission)
{
    if (mission.friendlyNumber <= 0)
        return;
    MapOverworldObject* target = map.registry().findObjectByName(mission.missionLocation);
    if (!target)
        return;
    // The smaller of the two distances counts, so a long arrival distance cannot stretch the reach
    // beyond the cap set by the target's radius.
    const float reach =
        std::min(reinforcementReach * target->getArrivalDistance(), reinforcementCap * target->getRadius());
    if (map.getPlayerShip()->getPosition().distance(target->getPosition()) > reach)
        return;
    mission.checkTimer = shipPeriod;
    --mission.friendlyNumber;
    // The ship comes from the base in the list location, while the target above is the mission
    // location.
    BaseOverworldObject* base = map.registry().findBaseByName(mission.missionListLocation);
    ShipOverworldObject* ship = base ? BaseShipLaunches(map, *base).spawnBaseShip(*base, ShipClass::Fighter) : nullptr;
    if (!ship)
        return;
    ship->setPosition(nearPlayer());
    orderReinforcement(*ship, mission, *target);
    joinMission(*ship, mission);
}

void MissionDefence::orderReinforcement(ShipOverworldObject& ship, const Mission_LibraryObject& mission,
                                        MapOverworldObject& target)
{
    switch (missionTypeOf(mission)) {
    case MissionType::DefendPlatform:
        ship.orderGuardObject(target);
        return;
    case MissionType::ClearAsteroidField:
        // A target that is no field leaves the ship without a new order; it still joins the
        // mission.
        if (auto* field = dynamic_cast<FieldOverworldObject*>(&target))
            ship.orderClearAsteroidField(*field);
        return;
    default:
        ship.orderAttack(target);
        return;
    }
}

// Null when the target is gone or the player is too far away. The callers then return before
// counting, so the wave is kept for later.
MapOverworldObject* MissionDefence::waveTarget(const Mission_LibraryObject& mission) const
{
    MapOverworldObject* target = map.registry().findObjectByName(mission.missionLocation);
    if (!target)
        return nullptr;
    const float distance = map.getPlayerShip()->getPosition().distance(target->getPosition());
    return distance <= waveReach * target->getRadius() ? target : nullptr;
}

void MissionDefence::attackWave(Mission_LibraryObject& mission)
{
    if (mission.hostileShipNumber <= 0)
        return;
    MapOverworldObject* target = waveTarget(mission);
    if (!target)
        return;
    mission.checkTimer = shipPeriod;
    --mission.hostileShipNumber;
    MissionWaves::ShipPick pick = wavePick(mission.missionDifficulty, randomInt(100));
    const auto* base = dynamic_cast<const BaseOverworldObject*>(target);
    // In a base defence the last waves copy the base's own defence ships. The number left after
    // the count is the index, and the comparison keeps it in range: with 5 wave ships and 3
    // defence ships, the numbers 4 and 3 keep the drawn pick, then 2, 1 and 0 each match a defence
    // ship's class at heavy weight.
    if (missionTypeOf(mission) == MissionType::DefendBase && base &&
        base->getDefenseShipCount() > mission.hostileShipNumber) {
        const auto& defender = base->getDefenseShips()[static_cast<std::size_t>(mission.hostileShipNumber)];
        pick = {shipClassOf(defender->getShipClass()), heavyWeight};
    }
    sendWaveShip(mission, *target, pick);
}

void MissionDefence::corvetteWave(Mission_LibraryObject& mission)
{
    if (mission.hostileCorvetteNumber <= 0)
        return;
    MapOverworldObject* target = waveTarget(mission);
    if (!target)
        return;
    mission.checkTimer = shipPeriod;
    --mission.hostileCorvetteNumber;
    sendWaveShip(mission, *target, {ShipClass::Corvette, heavyWeight});
}

void MissionDefence::sendWaveShip(Mission_LibraryObject& mission, MapOverworldObject& target,
                                  MissionWaves::ShipPick pick)
{
    // The wave ship is created at a field near the player and then moved to its wave point.
    // Without a field nothing is sent, though the caller has already counted the ship.
    AsteroidFieldOverworldObject* field = map.queries().findNearestFieldForFaction(map.getPlayerShip()->getPosition());
    ShipOverworldObject* ship =
        field ? map.factories().spawnFieldShip(*field, pick.shipClass, pick.weightClass) : nullptr;
    if (!ship)
        return;
    const Ogre::Vector3 point = wavePoint(mission, target);
    if (auto* base = dynamic_cast<BaseOverworldObject*>(&target);
        base && missionTypeOf(mission) == MissionType::DefendBase)
        base->timers().raiseDefenceAlert();
    // Ends any order from the spawn, so that the one given below becomes current and receives the
    // mission.
    ship->endCurrentCommand();
    ship->setCanBeBribedOverride(true);
    ship->setPosition(point);
    orderWaveShip(*ship, mission, target);
    joinMission(*ship, mission);
}

Ogre::Vector3 MissionDefence::wavePoint(const Mission_LibraryObject& mission, const MapOverworldObject& target) const
{
    const PlayerOverworldObject* player = map.getPlayerShip();
    if (missionTypeOf(mission) == MissionType::DefendPlatform) {
        // Mirrors the player's position through the platform, so the attacker arrives on the far
        // side: player at x 100 and platform at 130 give 160, before the scatter in x and z.
        Ogre::Vector3 point = 2.0f * target.getPosition() - player->getPosition();
        point.x += static_cast<float>(scattered(scatter));
        point.z += static_cast<float>(scattered(scatter));
        return point;
    }
    // The point lies ahead of the target along its own negative z axis. For a radius of 40 that is
    // 34 units while the player's encounter is at the target, otherwise 50.
    const float front = player->getEncounterLink() == &target ? linkedFront : unlinkedFront;
    const float side = static_cast<float>(randomSign()) * randomReal(frontSpread);
    return target.getPosition() + target.getOrientation() * Ogre::Vector3(side, 0.0f, -front * target.getRadius());
}

void MissionDefence::orderWaveShip(ShipOverworldObject& ship, const Mission_LibraryObject& mission,
                                   MapOverworldObject& target)
{
    switch (missionTypeOf(mission)) {
    case MissionType::DefendBase:
        // Sends the ship in towards the base, to a point 8 units ahead of its centre for a radius
        // of 40, well inside the distance at which it was placed.
        ship.orderGoToPosition(target.getPosition() + target.getOrientation() *
                                                          Ogre::Vector3(0.0f, 0.0f, -baseRunShare * target.getRadius()),
                               false);
        return;
    case MissionType::DefendPlatform:
        ship.orderAttack(target);
        return;
    default:
        // Reached when a platform is to be destroyed: the wave protects the target instead of
        // attacking it.
        ship.orderGuardObject(target);
        return;
    }
}

Ogre::Vector3 MissionDefence::nearPlayer() const
{
    Ogre::Vector3 point = map.getPlayerShip()->getPosition();
    point.x += static_cast<float>(scattered(scatter));
    point.z += static_cast<float>(scattered(scatter));
    return point;
}

void MissionDefence::joinMission(ShipOverworldObject& ship, Mission_LibraryObject& mission)
{
    map.generatedMissions().addMissionLinkedObject(&mission, &ship);
    // A ship may have no current order, in which case only the link ties it to the mission.
    if (OverworldCommand* order = ship.commands().current())
        order->setMission(&mission);
}
