#pragma once
// Puts a starting generated mission's objects on the map: the ship a bounty names, the mission space of a mine
// field or an arena, a wreck or an asteroid drifting toward the issuing base, a wreck or a platform at a free spot
// near it, the defence platform of the nearest pirate base, and the transport to intercept with its escorts (a
// freighter of one bay, two from difficulty 2, for a civilian transport; a military shuttle otherwise), sent from
// a base of the middle third by distance toward one of the nearest third, and the scout a kill-scout mission hunts
// (MissionPirateKills). Each object made is linked to the mission and
// becomes its "missionLocation"; the issuing base is the map object named by "missionListLocation".
//
// Edge cases: a missing base, site, definition, faction or free spot ends the set-up silently and leaves the
// mission without a linked object and with its location unchanged; a mission space is made only when the mission
// has none yet, so starting a mission twice (on load and at launch) makes one, and its name becomes the mission's
// location as when the mission is read back from a save; a transport is sent once per mission
// (its once-only flag is set first, even when no base can send it); every kind not listed makes nothing; a bounty's
// ship already linked (a pirate bounty links it when made) is not linked twice.
#include <cstdint>

#include <OgreVector.h>

class BaseOverworldObject;
class Faction;
class MapOverworldObject;
class Mission_LibraryObject;
class Overworld;
class PhysicalOverworldObject;

class MissionObjectSetUp
{
public:
    explicit MissionObjectSetUp(Overworld& map);

    void setUpMissionObjects(Mission_LibraryObject& mission);

private:
    void linkBountyTarget(Mission_LibraryObject& mission);
    void createMissionSpace(Mission_LibraryObject& mission);
    void createDriftingDebris(Mission_LibraryObject& mission);
    void createDriftingAsteroid(Mission_LibraryObject& mission);
    void createDebrisNearBase(Mission_LibraryObject& mission);
    void createOldPlatform(Mission_LibraryObject& mission);
    void createDefensePlatform(Mission_LibraryObject& mission);
    void createTransport(Mission_LibraryObject& mission);

    MapOverworldObject* findBase(const Mission_LibraryObject& mission) const;
    PhysicalOverworldObject* createPlatform(const Faction& owner, std::uint32_t stationKey,
                                            const Ogre::Vector3& position);
    // Links the object to the mission and makes it the mission's location.
    void adopt(Mission_LibraryObject& mission, MapOverworldObject& object);

    Overworld& map;
};
