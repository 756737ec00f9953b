#pragma once
// Where the map and space meet for the player's ship: the contact that starts a space encounter from the map, the
// look-ahead that warns of a ship on a collision course, and the distance the player must put between its ship and
// the encounter's place before space may be left.
//
// Contact with the nearest map object other than a ship: an asteroid or cargo pod never starts anything; debris
// starts an encounter only for the player's destroy-debris or military-debris mission that names it, within its
// arrival distance; any other object starts one within its arrival distance and, within its radius, shows its
// near-range ring and raises the proximity alert when the player is about to enter the arrival distance.
// Leaving: refused in the simulator; otherwise allowed once the distance to the encounter's place, in the place's
// space units (100 a map unit), reaches its arrival distance in the same units, and likewise the distance to a
// wreck that one of the player's missions names and whose arrival distance holds the player: the map's contact
// would start its encounter again at once, so leaving there would only throw the player back into space. A refusal
// restarts the world's leave countdown and, unless asked quietly, shows "More distance required" with both distances.

#include <string>

class MapFrame;
class MapObjectLists;
class MapOverworldObject;
class MapWorldLink;
class PlayerOverworldObject;

class MapEncounterChecks
{
public:
    // How far ahead (seconds) a ship's course is followed, and in which steps.
    static constexpr float lookAheadSeconds = 1.5f;
    static constexpr float lookAheadStep = 0.1f;
    static constexpr float leaveMessageSeconds = 10.0f;

    MapEncounterChecks(MapObjectLists& lists, MapFrame& frame, MapWorldLink& worldLink);

    // True when an encounter was asked for.
    bool checkContact(MapOverworldObject& object);
    void checkCollisionCourse(const MapOverworldObject& object);
    // Map units between the object and the player's ship once both have flown on for `seconds`.
    float predictSeparation(const MapOverworldObject& object, float seconds) const;
    bool canLeaveEncounter(bool quiet);

    static std::string distanceMessage(int distance, float need);

private:
    bool checkDebrisContact(const MapOverworldObject& debris);
    // Whether the player stands within the wreck's arrival distance and one of its debris missions names it.
    bool isMissionWreckInContact(const MapOverworldObject& debris) const;
    // The first map debris whose contact would start an encounter; null when none.
    const MapOverworldObject* missionWreckInContact() const;
    // Whether the player's ship is out of the arrival distance of the object that holds it in space; when not, the
    // refusal's message (unless quiet) and the restarted leave countdown.
    bool isClearOf(const MapOverworldObject& holder, bool quiet);
    void warnWhenAboutToArrive(const PlayerOverworldObject& player, MapOverworldObject& object, float distance);

    MapObjectLists& lists;
    MapFrame& frame;
    MapWorldLink& worldLink;
};
