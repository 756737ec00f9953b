#pragma once
// The player's missions in the save: one "generatedMission" element per mission with the values that make it
// what it is, written inside the player's ship element, and their re-creation on loading through the type's
// factory followed by the saved values.
//
// Writing (level L): the element at L + 1, its keys at L + 2, closed at L + 1. Keys in order: "missionType" (key
// text), the four names when not empty ("missionListLocation", "missionLocation", "missionOriginLocation",
// "missionDestinationLocation") with "missionLocationPosition" after the location for mine fields and arenas,
// "escortObject" when not empty, "creditReward", the forces when above 0, the three flags when set,
// "missionDifficulty" (key text), the two distances when above 1, "overworldMissionID", "missionFactionID" (the
// identifier of the faction found with fallback, when that faction has a definition), one "goToPosition" per
// way point. Not written: the race state, the markers and timers, the texts (the factory writes them again).
//
// Reading: each element's origin must be a base, and its target an object of the kind the factory takes (a base
// for couriers, escorts to a base, base scouting and courier kills; a field for field clearing, field scouting
// and scout kills; a platform, a ship, a debris or an asteroid where the factory names one); otherwise, or for a
// type without a factory, the element is dropped without a message. The start set-up of the mission's objects
// is never repeated: only the mission space of a mine field or an arena is made again. A mission accepted while
// docked has had no start set-up yet: a debris or asteroid mission among them that names no target yet is made
// without one (its launch makes it), and a story mission among them comes back by its "scriptedMissionID".

#include "framework/XmlRead.h"

#include <ostream>

class BaseOverworldObject;
class DataLibrary;
class GeneratedMissions;
class MapFactions;
class MapObjectFactories;
class MapObjectRegistry;
class MissionLifeCycle;
class Mission_LibraryObject;
class PlayerMissions;
class PlayerOverworldObject;

class GeneratedMissionSave
{
public:
    GeneratedMissionSave(GeneratedMissions& generated, MissionLifeCycle& lifeCycle, MapObjectRegistry& registry,
                         const MapFactions& factions, MapObjectFactories& factories, const DataLibrary& library);

    void writeGeneratedMission(std::ostream& out, const Mission_LibraryObject& mission, unsigned int level) const;
    // The running missions given level 0, then the docked ones inside "dockedAcceptedMissions" given level 2, a story
    // mission's element there after a "scriptedMissionID" line with its identifier.
    void writePlayerMissions(std::ostream& out, const PlayerMissions& missions) const;
    // Reads and removes every "generatedMission" child of the holder, the running missions: a story mission the
    // player's element already brought back by its identifier is put back in its written place among them.
    void readRunningMissions(XmlNode* holder, PlayerOverworldObject& player);
    // The player's element: its running missions, then those inside "dockedAcceptedMissions".
    void readPlayerMissions(XmlNode* playerElement, PlayerOverworldObject& player);

private:
    void readDockedAcceptedMissions(XmlNode* holder, PlayerOverworldObject& player);
    void readGeneratedMission(XmlNode* element, PlayerOverworldObject& player, bool docked);
    Mission_LibraryObject* recreate(const XmlNode* element, bool docked);
    Mission_LibraryObject* recreateAtTarget(int type, const BaseOverworldObject* origin, const XmlNode* element,
                                            bool docked);
    void applySavedValues(Mission_LibraryObject& mission, XmlNode* element) const;
    void restore(Mission_LibraryObject& mission, PlayerOverworldObject& player, bool docked);

    GeneratedMissions& generated;
    MissionLifeCycle& lifeCycle;
    MapObjectRegistry& registry;
    const MapFactions& factions;
    MapObjectFactories& factories;
    const DataLibrary& library;
};
