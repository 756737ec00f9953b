/*
 * Turns the player's running and docked missions into XML elements and back. Writing emits one
 * element per mission and leaves out small or unset values. Reading picks a factory by mission
 * type, looks up the issuing base and the target by name in the registry, lets the factory build
 * the mission and then lays the saved values over it before the player gets it. The map objects
 * must therefore be registered before missions are read, and running story missions must already
 * be in the player's list. The reading loops detach each element they have handled, so the XML
 * tree is used up on the way.
 */
#include "overworld/missions/GeneratedMissionSave.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Faction_LibraryObject.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include <deque>

namespace {

using T = MissionType;
// Re-created missions take the middle difficulty; the saved one replaces it.
constexpr int restoredDifficulty = 2;

// Zero and negative counts are left out. The reader assigns these fields without testing for the
// key, so an omitted count still replaces what the factory had set.
void writePositive(std::ostream& out, const char* key, int value, unsigned int level)
{
    if (value > 0)
        writeXmlInt(out, key, value, level);
}

void writeSet(std::ostream& out, const char* key, bool value, unsigned int level)
{
    if (value)
        writeXmlBool(out, key, value, level);
}

// The test is strict: 1.0 is left out and 1.5 is written.
void writeLong(std::ostream& out, const char* key, float value, unsigned int level)
{
    if (value > 1.0f)
        writeXmlReal(out, key, value, level);
}

} // namespace

// Keeps references to everything it is given and owns none of it, so all six objects must outlive
// this one.
GeneratedMissionSave::GeneratedMissionSave(GeneratedMissions& generated, MissionLifeCycle& lifeCycle,
                                           MapObjectRegistry& registry, const MapFactions& factions,
                                           MapObjectFactories& factories, const DataLibrary& library)
    : generated(generated), lifeCycle(lifeCycle), registry(registry), factions(factions), factories(factories),
      library(library)
{}

void GeneratedMissionSave::writeGeneratedMission(std::ostream& out, const Mission_LibraryObject& mission,
                                                 unsigned int level) const
{
    // With level 0 the element stands at 1 and its keys at 2. With level 2, as for docked
    // missions, they stand at 3 and 4.
    const unsigned int keys = level + 2;
    writeXmlOpenTag(out, "generatedMission", level + 1);
    // Reading depends on this key: it selects the factory and tells a story mission from a
    // generated one.
    writeXmlString(out, "missionType", missionTypeToText(mission.missionType), keys);
    writeXmlString(out, "missionListLocation", mission.missionListLocation, keys);
    writeXmlString(out, "missionLocation", mission.missionLocation, keys);
    // restore() uses the position for the same types only, to make the mission space again at the
    // same spot.
    if (hasMissionSpace(missionTypeOf(mission)))
        writeXmlVector3(out, "missionLocationPosition", mission.missionLocationPosition, keys);
    writeXmlString(out, "missionOriginLocation", mission.missionOriginLocation, keys);
    writeXmlString(out, "missionDestinationLocation", mission.missionDestinationLocation, keys);
    writeXmlString(out, "escortObject", mission.escortObject, keys);
    writeXmlInt(out, "creditReward", mission.creditReward, keys);
    writePositive(out, "attackWaves", mission.attackWaves, keys);
    writePositive(out, "waveShipNumber", mission.waveShipNumber, keys);
    writePositive(out, "hostileShipNumber", mission.hostileShipNumber, keys);
    writePositive(out, "hostilePlatformNumber", mission.hostilePlatformNumber, keys);
    writePositive(out, "hostileMineNumber", mission.hostileMineNumber, keys);
    writePositive(out, "hostileCorvetteNumber", mission.hostileCorvetteNumber, keys);
    writePositive(out, "friendlyNumber", mission.friendlyNumber, keys);
    writeSet(out, "bFactionShipRequired", mission.bFactionShipRequired, keys);
    writeSet(out, "bSoloEnforced", mission.bSoloEnforced, keys);
    writeSet(out, "bMissionOverworldPrepared", mission.bMissionOverworldPrepared, keys);
    writeXmlString(out, "missionDifficulty", difficultyToText(mission.missionDifficulty), keys);
    writeLong(out, "missionDistance", mission.missionDistance, keys);
    writeLong(out, "attackDistance", mission.attackDistance, keys);
    // On loading the factory draws a new number for the mission. This saved one then replaces it,
    // so the mission keeps its number across a save.
    writeXmlInt(out, "overworldMissionID", mission.overworldMissionID, keys);
    // The mission holds just a hash, which cannot be turned back into text. The faction is looked
    // up for the identifier in its definition, and the reader hashes that text again to find the
    // faction.
    const Faction* faction = factions.findFaction(mission.missionFactionID);
    if (faction && faction->getDefinition())
        writeXmlString(out, "missionFactionID", faction->getDefinition()->objectID, keys);
    // The key repeats once per point. Their order is the order of the way points, since the reader
    // appends them as it meets them.
    for (const Ogre::Vector3& point : mission.goToPosition)
        writeXmlVector3(out, "goToPosition", point, keys);
    // The slash inside the name makes the open-tag writer produce the closing tag.
    writeXmlOpenTag(out, "/generatedMission", level + 1);
}

// Both lists are written in their current order, and the readers rebuild them from that order. A
// running story mission gets an element too, though no factory can make it: the element marks its
// place among the others.
void GeneratedMissionSave::writePlayerMissions(std::ostream& out, const PlayerMissions& missions) const
{
    for (const Mission_LibraryObject* mission : missions.getMissions())
        writeGeneratedMission(out, *mission, 0);
    // Without docked missions no holder element is written, which readPlayerMissions() accepts.
    if (missions.getDockedAcceptedMissions().empty())
        return;
    writeXmlOpenTag(out, "dockedAcceptedMissions", 1);
    // A story mission has no factory to make it again: it comes back by its identifier, written before its element.
    for (const Mission_LibraryObject* mission : missions.getDockedAcceptedMissions()) {
        if (missionTypeOf(*mission) == T::Standard)
            writeXmlString(out, "scriptedMissionID", mission->objectID, 2);
        writeGeneratedMission(out, *mission, 2);
    }
    writeXmlOpenTag(out, "/dockedAcceptedMissions", 1);
}

// The same element name serves running and docked missions. What tells them apart is the holder
// they are found in, and this decides the docked flag passed down to recreate() and restore().
void GeneratedMissionSave::readPlayerMissions(XmlNode* playerElement, PlayerOverworldObject& player)
{
    if (!playerElement)
        return;
    readRunningMissions(playerElement, player);
    if (XmlNode* docked = findChild(playerElement, "dockedAcceptedMissions"))
        readDockedAcceptedMissions(docked, player);
}

// In the order written, so that the docked screens list them as they were accepted: a story mission by its
// identifier (its element then has no factory and is dropped), a generated one by its element.
void GeneratedMissionSave::readDockedAcceptedMissions(XmlNode* holder, PlayerOverworldObject& player)
{
    // Takes the first child until none is left. The loop ends only because each child is detached
    // at the bottom, whatever its name, so children with other names are dropped as well.
    while (XmlNode* element = holder->first_node()) {
        const std::string name = element->name();
        if (name == "scriptedMissionID") {
            // Nothing is made here: the mission object comes from the library, and an identifier
            // that finds none is passed over.
            if (Mission_LibraryObject* mission = library.getMission(hashString(readXmlString(element))))
                player.missions().addDockedAcceptedMission(mission);
        } else if (name == "generatedMission") {
            readGeneratedMission(element, player, true);
        }
        holder->remove_node(element);
    }
}

// The story missions came back by their identifiers before these elements were read; each also has an element
// here, in the order written, where it takes its place again among the generated ones.
void GeneratedMissionSave::readRunningMissions(XmlNode* holder, PlayerOverworldObject& player)
{
    // The story missions are collected first because the loop below removes and adds entries in
    // the very list they come from.
    std::deque<Mission_LibraryObject*> story;
    for (Mission_LibraryObject* mission : player.missions().getMissions())
        if (missionTypeOf(*mission) == T::Standard)
            story.push_back(mission);
    // For example, the list starts as S1, S2 and the elements are S1, G, S2. The first moves S1 to
    // the end (S2, S1), the second adds G (S2, S1, G), the third moves S2 (S1, G, S2), which is
    // the written order.
    while (XmlNode* element = findChild(holder, "generatedMission")) {
        // The element does not say which story mission it stands for. They are matched by order
        // alone: the first story element goes with the first story mission in the list.
        const bool storyElement =
            missionTypeFromText(readChildXmlString(element, "missionType")) == missionTypeCode(T::Standard);
        if (!storyElement) {
            readGeneratedMission(element, player, false);
        } else if (!story.empty()) {
            // Removing and adding again moves the mission behind those already placed. A story
            // element that finds the queue empty has no mission to move and is just dropped.
            player.missions().removeMission(story.front());
            player.missions().addMission(story.front());
            story.pop_front();
        }
        // Needed for the loop to end, since findChild() would otherwise return the same element
        // again.
        holder->remove_node(element);
    }
}

// The three steps depend on their order. The factory must supply the object first, and the saved
// values must be in place before restore(), which reads the position from them. A null from
// recreate() drops the element, and nothing reaches the player.
void GeneratedMissionSave::readGeneratedMission(XmlNode* element, PlayerOverworldObject& player, bool docked)
{
    if (Mission_LibraryObject* mission = recreate(element, docked)) {
        applySavedValues(*mission, element);
        restore(*mission, player, docked);
    }
}

// Handles the types whose factory needs just the issuing base and passes the others on to
// recreateAtTarget(). The result is owned by GeneratedMissions, not by the caller, and is null
// when the mission cannot be made.
Mission_LibraryObject* GeneratedMissionSave::recreate(const XmlNode* element, bool docked)
{
    const int type = missionTypeFromText(readChildXmlString(element, "missionType"));
    const BaseOverworldObject* origin = registry.findBaseByName(readChildXmlString(element, "missionOriginLocation"));
    // Only a defended base and an escorted ship are found without the issuing base.
    const bool needsOrigin = type != missionTypeCode(T::CommsEscort) && type != missionTypeCode(T::DefendBase);
    // The other types are issued in the name of a base, and their factories would return null
    // without one. Stopping here also saves the target lookups.
    if (!origin && needsOrigin)
        return nullptr;
    const int d = restoredDifficulty;
    switch (static_cast<MissionType>(type)) {
    case T::ClearMineField:
        return generated.createClearMineFieldMission(origin, d);
    case T::DestroyDefensePlatformSpawned:
        return generated.createDestroyPlatformMission(origin, d);
    case T::DestroyOldPlatformSpawned:
        return generated.createDestroyRebelPlatformMission(origin, d);
    case T::KillTransport:
        return generated.createDestroyCivilianTransportMission(origin, d);
    case T::KillMilitaryTransport:
        return generated.createDestroyMilitaryTransportMission(origin, d);
    case T::RaceTrack00:
        return generated.createRaceTrack00Mission(origin, d);
    case T::RaceTrack01:
        return generated.createRaceTrack01Mission(origin, d);
    case T::RaceTrack02:
        return generated.createRaceTrack02Mission(origin, d);
    // The three versus types share one factory, so the type has to be passed along to keep them
    // apart.
    case T::OneOnTwo:
    case T::OneOnThree:
    case T::OneOnFour:
        return generated.createVersusMission(origin, d, static_cast<MissionType>(type));
    case T::FreeForAll:
        return generated.createFreeForAllMission(origin, d);
    default:
        return recreateAtTarget(type, origin, element, docked);
    }
}

// Lookup results go to the factories unchecked where the factory takes the target itself, because
// those return null for a null target. Debris and asteroid factories take no target, so for them
// the check is made here.
Mission_LibraryObject* GeneratedMissionSave::recreateAtTarget(int type, const BaseOverworldObject* origin,
                                                              const XmlNode* element, bool docked)
{
    const std::string location = readChildXmlString(element, "missionLocation");
    // A mission accepted while docked makes its debris or rock at the launch: until then it names none.
    const bool targetMadeAtLaunch = docked && location.empty();
    const int d = restoredDifficulty;
    switch (static_cast<MissionType>(type)) {
    case T::BountyCivilian:
        return generated.createBountyCivilianMission(location, origin, d);
    case T::BountyPirate:
        return generated.createBountyPirateMission(location, origin, d);
    case T::Courier:
        return generated.createCourierMission(registry.findBaseByName(location), origin, d);
    case T::Escort: {
        // The destination must be known before the factory runs: it sets the mission's destination
        // name and also limits its difficulty. The location is not a factory argument and is
        // filled in afterwards.
        const std::string destination = readChildXmlString(element, "missionDestinationLocation");
        Mission_LibraryObject* mission =
            generated.createEscortToBaseMission(registry.findBaseByName(destination), origin, d);
        if (mission)
            mission->missionLocation = location;
        return mission;
    }
    case T::CommsEscort:
        // This factory takes the ship alone and works out the escorts, destination and distances
        // from the map as it is now. applySavedValues() then puts the saved force and distances
        // over them.
        return generated.createEscortShipMission(registry.findShipByName(location));
    case T::ClearAsteroidField:
        return generated.createClearFieldMission(registry.findFieldByName(location), origin, d);
    case T::DefendBase:
        return generated.createDefendBaseMission(registry.findBaseByName(location), d);
    case T::DefendPlatform:
        return generated.createDefendPlatformMission(origin, registry.findPlatformByName(location), d);
    case T::DestroyDebris:
    case T::DestroyMilitaryDebris: {
        // Once a mission is running, debris that cannot be found makes it impossible to complete,
        // so the element is dropped. A docked mission with an empty location passes, but one that
        // names debris must find it.
        if (!targetMadeAtLaunch && !registry.findDebrisByName(location))
            return nullptr;
        Mission_LibraryObject* mission = type == missionTypeCode(T::DestroyDebris)
                                             ? generated.createDestroyDebrisMission(origin, d)
                                             : generated.createDestroyMilitaryDebrisMission(origin, d);
        if (mission)
            mission->missionLocation = location;
        return mission;
    }
    case T::DestroyAsteroid: {
        // The lookup is by name among physical objects of several kinds, so the kind is tested as
        // well: a different object of that name does not count as the target.
        const MapOverworldObject* asteroid = registry.findPhysicalObjectByName(location);
        if (!targetMadeAtLaunch && (!asteroid || asteroid->getKind() != MapObjectKind::Asteroid))
            return nullptr;
        Mission_LibraryObject* mission = generated.createDestroyAsteroidMission(origin, d);
        if (mission)
            mission->missionLocation = location;
        return mission;
    }
    case T::ScoutField:
        return generated.createScoutFieldMission(origin, registry.findFieldByName(location), d);
    case T::ScoutBase:
        return generated.createScoutBaseMission(origin, registry.findBaseByName(location), d);
    case T::KillScout:
        return generated.createKillScoutMission(origin, registry.findFieldByName(location), d);
    case T::KillCourier:
        return generated.createKillCourierMission(origin, registry.findBaseByName(location), d);
    default:
        return nullptr;
    }
}

// Overwrites what the factory chose with what was saved. Fields not assigned here, such as the
// type, the destination and the texts, keep the factory's values. The element is not const because
// its way points are detached while they are read.
void GeneratedMissionSave::applySavedValues(Mission_LibraryObject& mission, XmlNode* element) const
{
    mission.missionListLocation = readChildXmlString(element, "missionListLocation");
    mission.missionLocation = readChildXmlString(element, "missionLocation");
    mission.missionLocationPosition = readChildXmlVector3(element, "missionLocationPosition");
    mission.missionOriginLocation = readChildXmlString(element, "missionOriginLocation");
    // Replaces the reward that came with the mission's re-creation, so the player is paid the sum
    // that was saved.
    mission.creditReward = readChildXmlInt(element, "creditReward");
    // A difficulty that names none would fall outside every table by difficulty and could not be written back:
    // the mission keeps the one it was re-created with.
    if (const XmlNode* child = findChild(element, "missionDifficulty")) {
        const int difficulty = difficultyFromText(readXmlString(child));
        if (difficultyNames.holds(difficulty))
            mission.missionDifficulty = difficulty;
    }
    mission.bMissionOverworldPrepared = readChildXmlBool(element, "bMissionOverworldPrepared");
    mission.attackWaves = readChildXmlInt(element, "attackWaves");
    mission.waveShipNumber = readChildXmlInt(element, "waveShipNumber");
    mission.hostileShipNumber = readChildXmlInt(element, "hostileShipNumber");
    mission.hostilePlatformNumber = readChildXmlInt(element, "hostilePlatformNumber");
    mission.hostileMineNumber = readChildXmlInt(element, "hostileMineNumber");
    mission.hostileCorvetteNumber = readChildXmlInt(element, "hostileCorvetteNumber");
    mission.friendlyNumber = readChildXmlInt(element, "friendlyNumber");
    mission.bFactionShipRequired = readChildXmlBool(element, "bFactionShipRequired");
    mission.bSoloEnforced = readChildXmlBool(element, "bSoloEnforced");
    mission.missionDistance = readChildXmlReal(element, "missionDistance");
    mission.attackDistance = readChildXmlReal(element, "attackDistance");
    mission.overworldMissionID = readChildXmlInt(element, "overworldMissionID");
    // Points the factory may have set must go first, or the saved ones would be added behind them.
    mission.goToPosition.clear();
    // Each point is detached after reading. Without that, findChild() would find the first one
    // forever.
    while (XmlNode* point = findChild(element, "goToPosition")) {
        mission.goToPosition.push_back(readXmlVector3(point));
        element->remove_node(point);
    }
    if (const XmlNode* faction = findChild(element, "missionFactionID")) {
        // The hash is taken from the faction found, not from the text, so the mission refers to a
        // faction that exists. If the key is missing or no faction is found, the factory's choice
        // stays.
        if (const Faction* found = factions.findFaction(hashString(readXmlString(faction))))
            mission.missionFactionID = found->getIdentifierHash();
    }
}

// Hands the finished mission to the player. A docked one is only listed: it gets no mission space
// and no target mark here.
void GeneratedMissionSave::restore(Mission_LibraryObject& mission, PlayerOverworldObject& player, bool docked)
{
    if (docked) {
        player.missions().addDockedAcceptedMission(&mission);
        return;
    }
    player.missions().addMission(&mission);
    if (hasMissionSpace(missionTypeOf(mission))) {
        // The space is a new map object with its own name, so the saved location, which names the
        // earlier one, is replaced. If no space is made, the saved name stays.
        MissionSpaceOverworldObject* space = factories.createMissionSpace(&mission, mission.missionLocationPosition);
        if (space)
            mission.missionLocation = space->getName();
    }
    // Comes last so that the mission already carries the name of its new space when its target is
    // marked.
    lifeCycle.markMissionTarget(mission);
}
