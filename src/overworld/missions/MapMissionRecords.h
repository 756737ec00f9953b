#pragma once
// The map's mission lines of a save: the hidden missions (mission definitions the encounter code offers when the
// player reaches their place, kept in order, repeats allowed) and the objects linked to the player's generated
// missions.
//
// Written as one "hiddenMission" line per hidden mission (its definition's identifier) and one
// "missionLinkedObjectHolder" block per mission with links: its "overworldMissionID" and one "missionLinkedObject"
// line per object name, in link order. Nothing is written for an empty list.
// Reading removes every element it reads. An identifier that names no mission definition is dropped. A holder is
// read only after every object and the player's missions exist; a holder whose mission the player no longer runs
// is dropped, and so is a name that matches no map object.

#include "framework/XmlRead.h"

#include <ostream>
#include <vector>

class DataLibrary;
class GeneratedMissions;
class MapObjectRegistry;
class Mission_LibraryObject;
class MissionLifeCycle;

class MapMissionRecords
{
public:
    // Kept, not used, while the map is being constructed.
    MapMissionRecords(const DataLibrary& library, GeneratedMissions& generated, const MissionLifeCycle& life,
                      const MapObjectRegistry& registry);

    std::vector<const Mission_LibraryObject*>& hiddenMissions() { return hidden; }
    const std::vector<const Mission_LibraryObject*>& hiddenMissions() const { return hidden; }

    void writeHiddenMissions(std::ostream& out) const;
    void readHiddenMissions(XmlNode* document);
    void writeMissionLinkedObjects(std::ostream& out) const;
    void readMissionLinkedObjects(XmlNode* document);

private:
    const DataLibrary& library;
    GeneratedMissions& generated;
    const MissionLifeCycle& life;
    const MapObjectRegistry& registry;
    std::vector<const Mission_LibraryObject*> hidden;
};
