/*
 * Advances two pirate missions, with the mission record as their memory between calls.
 * followScoutRoute() is a repeated step that uses goToPosition as the list of points still to fly,
 * front first, and reads the faction's paid ransoms to see whether the scout is still spared.
 * startCourier() waits until the player is near, then does its work once, guarded by
 * bMissionOverworldPrepared, and moves missionLocation from the base's name to the courier's.
 */
#include "overworld/missions/MissionPirateKills.h"

#include "overworld/MapObjectLists.h"
#include "overworld/Overworld.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/bases/BaseShipLaunches.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/AIPosture.h"
#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"

#include <algorithm>
#include <array>

namespace {

// In 100, by difficulty: the chance that the field's faction stops sparing the scout at a reached point.
constexpr std::array<float, 5> unspareChances{20.0f, 40.0f, 60.0f, 75.0f, 85.0f};

// Both factors are multiples of the target base's radius and place the courier's starting point.
struct CourierTerms
{
    ShipClass shipClass;
    int grade;
    float sideFactor;
    float distanceFactor;
    int escorts;
};

// As the difficulty rises the courier starts further to the side but less far ahead, which
// shortens its way home. Difficulty 0 and values out of range take the default, without escorts.
CourierTerms courierTermsFor(int difficulty)
{
    switch (difficulty) {
    case 1:
        return {ShipClass::Fighter, 1, 1.75f, 3.0f, 1};
    case 2:
        return {ShipClass::Fighter, 2, 2.0f, 2.5f, 2};
    case 3:
        return {ShipClass::Gunship, 1, 2.25f, 2.0f, 2};
    case 4:
        return {ShipClass::Gunship, 2, 2.5f, 1.5f, 2};
    default:
        return {ShipClass::Fighter, 0, 1.5f, 3.5f, 0};
    }
}

// Out-of-range difficulties use the nearest end of the table: 7 counts as 4 and gives 85.
float unspareChanceAt(int difficulty)
{
    return unspareChances[static_cast<std::size_t>(std::clamp(difficulty, 0, 4))];
}

} // namespace

MissionPirateKills::MissionPirateKills(Overworld& map) : map(map) {}

// Only ships and platforms can be spared by a ransom.
bool MissionPirateKills::sparesAnyone(const Faction& faction) const
{
    const MapObjectLists& lists = map.lists();
    const auto spared = [&faction](const PhysicalOverworldObject* object) { return faction.hasPaidRansom(object); };
    return std::any_of(lists.ships.begin(), lists.ships.end(), spared) ||
           std::any_of(lists.platforms.begin(), lists.platforms.end(), spared);
}

void MissionPirateKills::followScoutRoute(Mission_LibraryObject& mission)
{
    MissionLifeCycle& lifeCycle = map.missionLifeCycle();
    if (!lifeCycle.isAtMissionLocation(mission))
        return;
    // An empty route means the last point was struck off in an earlier step, so the failure comes
    // one step after the scout reaches it.
    if (mission.goToPosition.empty()) {
        lifeCycle.endMission(&mission, false);
        return;
    }
    const std::vector<MapOverworldObject*> linked = map.generatedMissions().getMissionLinkedObjects(&mission);
    // The scout is expected as the first linked object. Without a ship in space the step changes
    // nothing and is tried again on the next call.
    auto* scout = linked.empty() ? nullptr : dynamic_cast<ShipOverworldObject*>(linked.front());
    Ship* inSpace = scout ? scout->getShip() : nullptr;
    if (!inSpace)
        return;
    inSpace->setAIPosture(AIPosture::Engage);
    if (inSpace->getPosition().distance(mission.goToPosition.front()) <= scoutReach) {
        // Struck off before the draw, so each point gives one draw at most, whatever its outcome.
        mission.goToPosition.erase(mission.goToPosition.begin());
        Faction* owner = map.getPlayerShip()->getEncounterLink()->getFaction();
        if (owner && randomReal(100.0f) < unspareChanceAt(mission.missionDifficulty)) {
            owner->removePaidRansomObject(scout);
            // Losing the scout's ransom fails the mission only if no other ship or platform is
            // still spared by this faction.
            if (!sparesAnyone(*owner)) {
                lifeCycle.endMission(&mission, false);
                return;
            }
        }
    }
    // Orders the whole remaining route again at each step, so the ship's orders follow the
    // shortened list.
    if (!mission.goToPosition.empty())
        inSpace->orderGoToPositions(mission.goToPosition, false, false, false);
}

void MissionPirateKills::startCourier(Mission_LibraryObject& mission)
{
    if (mission.bMissionOverworldPrepared)
        return;
    BaseOverworldObject* base = map.registry().findBaseByName(mission.missionLocation);
    const PlayerOverworldObject* player = map.getPlayerShip();
    if (!base || !player)
        return;
    const float radius = base->getRadius();
    // With a radius of 200 the courier starts once the player is closer than 500; at exactly 500
    // it still waits.
    if (player->getPosition().distance(base->getPosition()) >= courierReachRadii * radius)
        return;
    // Set after the checks that may pass later, so an early call can be repeated, but before the
    // spawn, so a failed spawn is not tried again.
    mission.bMissionOverworldPrepared = true;
    const CourierTerms terms = courierTermsFor(mission.missionDifficulty);
    BaseShipLaunches launches(map, *base);
    ShipOverworldObject* courier = launches.spawnShipForBase(terms.shipClass, terms.grade);
    if (!courier)
        return;
    map.generatedMissions().addMissionLinkedObject(&mission, courier);
    mission.missionLocation = courier->getName();
    map.missionLifeCycle().markMissionTarget(mission);
    // At difficulty 2 and radius 200 this is 500 plus a random part, and the side offset is 400 to
    // the left or right.
    const float ahead = radius * terms.distanceFactor + static_cast<float>(randomInt(static_cast<int>(radius)));
    const Ogre::Vector3 offset(static_cast<float>(randomSign()) * radius * terms.sideFactor, 0.0f, -ahead);
    // The offset is in the base's own axes; its orientation turns it into map axes.
    Ogre::Vector3 start = base->getPosition() + base->getOrientation() * offset;
    // Puts the start back on the plane y = 0, whatever the base's height or tilt.
    start.y = 0.0f;
    courier->setPosition(start);
    courier->orderGoToBase(*base);
    for (int escort = 0; escort < terms.escorts; ++escort) {
        ShipOverworldObject* guard = launches.spawnShipForBase(ShipClass::Fighter, 1);
        // A failed guard is skipped and the others are still tried; those made start at the
        // courier's own position.
        if (!guard)
            continue;
        guard->setPosition(start);
        guard->orderEscort(*courier);
    }
}
