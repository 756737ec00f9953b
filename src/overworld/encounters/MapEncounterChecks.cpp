/*
 * Measures the player's ship against map objects to start encounters, raise proximity alerts and
 * hold the player in space. Contact and course checks act through the frame, while a refused leave
 * acts on the world reached through the link. Contact and leaving share one wreck test, so they
 * agree on which wreck counts. The private helpers dereference the player's ship unchecked and
 * rely on their public callers having tested it.
 */
#include "overworld/encounters/MapEncounterChecks.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "overworld/MapFrame.h"
#include "overworld/MapObjectLists.h"
#include "overworld/MapUnits.h"
#include "overworld/encounters/MapWorldLink.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "world/LeaveSpaceChecks.h"
#include "world/WorldFactory.h"

#include <sstream>

namespace {

// Where the object will stand after flying on for the time along its momentum.
Ogre::Vector3 aheadOf(const MapOverworldObject& object, float seconds)
{
    // Momentum is held in the object's own axes, so the orientation turns it into map axes before
    // it is added. A momentum of length 2 over 1.5 seconds moves the object 3 units.
    return object.getPosition() + object.getOrientation() * (object.getMomentum() * seconds);
}

} // namespace

MapEncounterChecks::MapEncounterChecks(MapObjectLists& lists, MapFrame& frame, MapWorldLink& worldLink)
    : lists(lists), frame(frame), worldLink(worldLink)
{}

bool MapEncounterChecks::checkContact(MapOverworldObject& object)
{
    const PlayerOverworldObject* player = lists.playerShip;
    if (!player)
        return false;
    switch (object.getKind()) {
    case MapObjectKind::Asteroid:
    case MapObjectKind::CargoPod:
        return false;
    case MapObjectKind::Debris:
        return checkDebrisContact(object);
    default:
        break;
    }
    const float distance = object.getPosition().distance(player->getPosition());
    // Hidden on each check and shown again further down only while the player is within the
    // radius, so the ring goes away once the player flies out or makes contact.
    object.hideNearRangeRing();
    if (object.getArrivalDistance() > distance) {
        frame.requestEncounter();
        return true;
    }
    if (distance <= object.getRadius())
        warnWhenAboutToArrive(*player, object, distance);
    return false;
}

void MapEncounterChecks::warnWhenAboutToArrive(const PlayerOverworldObject& player, MapOverworldObject& object,
                                               float distance)
{
    constexpr float lookAhead = 1.5f;
    object.showNearRangeRing();
    const float arrival = object.getArrivalDistance();
    // Only the player is moved ahead; the object is taken where it stands now.
    const bool arrivingSoon = arrival > aheadOf(player, lookAhead).distance(object.getPosition());
    // The inner band ends halfway between arrival distance and radius: with 10 and 30 that is 20.
    // A player at 18 closing head-on at 6 a second would be at 9 after the look-ahead, so the
    // alert sounds.
    const bool inInnerBand = (object.getRadius() - arrival) * 0.5f + arrival > distance;
    if (arrivingSoon && inInnerBand)
        frame.raiseProximityAlert();
}

bool MapEncounterChecks::checkDebrisContact(const MapOverworldObject& debris)
{
    if (!isMissionWreckInContact(debris))
        return false;
    frame.requestEncounter();
    return true;
}

bool MapEncounterChecks::isMissionWreckInContact(const MapOverworldObject& debris) const
{
    const PlayerOverworldObject* player = lists.playerShip;
    const float distance = debris.getPosition().distance(player->getPosition());
    // Tested before the missions are searched; a player exactly at the arrival distance is not in
    // contact.
    if (debris.getArrivalDistance() <= distance)
        return false;
    for (MissionType type : {MissionType::DestroyDebris, MissionType::DestroyMilitaryDebris})
        for (const Mission_LibraryObject* mission : player->missions().getMissionsOfType(type))
            if (mission->missionLocation == debris.getName())
                return true;
    return false;
}

const MapOverworldObject* MapEncounterChecks::missionWreckInContact() const
{
    for (const DebrisOverworldObject* debris : lists.debris)
        if (isMissionWreckInContact(*debris))
            return debris;
    return nullptr;
}

void MapEncounterChecks::checkCollisionCourse(const MapOverworldObject& object)
{
    // Counted in whole steps so that rounding never adds or drops the last one.
    const int steps = static_cast<int>(lookAheadSeconds / lookAheadStep + 0.5f);
    // Runs from 15 steps (1.5 seconds) down to 1, leaving out the present moment, and stops at the
    // first hit so that one call raises at most one alert.
    for (int step = steps; step > 0; --step)
        if (predictSeparation(object, static_cast<float>(step) * lookAheadStep) < object.getArrivalDistance()) {
            frame.raiseProximityAlert();
            return;
        }
}

float MapEncounterChecks::predictSeparation(const MapOverworldObject& object, float seconds) const
{
    const PlayerOverworldObject* player = lists.playerShip;
    if (!player)
        return 0.0f;
    return aheadOf(object, seconds).distance(aheadOf(*player, seconds));
}

bool MapEncounterChecks::canLeaveEncounter(bool quiet)
{
    if (frame.isSimulator())
        return false;
    PlayerOverworldObject* player = lists.playerShip;
    if (!player || player->isDocked())
        return true;
    // The tests below measure from the player's map position, so it must be brought up to date
    // from space first.
    player->syncTransformFromSpace();
    const MapOverworldObject* place = player->getEncounterLink();
    // A refusal by the place ends the check, so the wreck's message cannot replace the place's.
    if (place && !isClearOf(*place, quiet))
        return false;
    const MapOverworldObject* wreck = missionWreckInContact();
    return !wreck || isClearOf(*wreck, quiet);
}

bool MapEncounterChecks::isClearOf(const MapOverworldObject& holder, bool quiet)
{
    const PlayerOverworldObject& player = *lists.playerShip;
    // Cutting to whole space units rounds against the player: 19.996 map units become 1999 and
    // fail a need of 2000, while exactly 20 passes. The message shows this same whole number.
    const int distance = static_cast<int>(holder.getPosition().distance(player.getPosition()) * MapUnits::scaledUnit);
    const float need = holder.getArrivalDistance() * MapUnits::scaledUnit;
    if (need <= static_cast<float>(distance))
        return true;
    // Without a world the answer is still a refusal, just with no message and no countdown to
    // restart.
    if (WorldFactory* world = worldLink.getWorld()) {
        if (!quiet)
            world->getMessages().set(WorldFactory::GuiLine, distanceMessage(distance, need), leaveMessageSeconds);
        // Outside the quiet test on purpose of the rule that a silent refusal restarts the
        // countdown too.
        world->getLeaveSpaceChecks().resetLeaveSpaceCountdown();
    }
    return false;
}

std::string MapEncounterChecks::distanceMessage(int distance, float need)
{
    std::ostringstream text;
    // The need is a float in default stream format, so 2000.0 appears as 2000 beside the
    // whole-number distance.
    text << "More distance required [colour='FFFF0000']" << distance << "/[colour='FF00FF00']" << need;
    return text.str();
}
