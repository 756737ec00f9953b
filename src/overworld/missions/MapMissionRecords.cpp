/*
 * Writes the map's mission lines to a stream and restores them from a parsed document by name
 * rather than by pointer. A mission definition goes out as its text identifier and comes back
 * through that text's hash; a linked object goes out by name and is looked up in the registry. The
 * hidden list is kept here, while links are read from and added to the generated missions service.
 */
#include "overworld/missions/MapMissionRecords.h"

#include "overworld/MapObjectRegistry.h"
#include "overworld/missions/GeneratedMissions.h"
#include "overworld/missions/MissionLifeCycle.h"
#include "overworld/objects/MapOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlWrite.h"

MapMissionRecords::MapMissionRecords(const DataLibrary& library, GeneratedMissions& generated,
                                     const MissionLifeCycle& life, const MapObjectRegistry& registry)
    : library(library), generated(generated), life(life), registry(registry)
{}

void MapMissionRecords::writeHiddenMissions(std::ostream& out) const
{
    for (const Mission_LibraryObject* mission : hidden)
        writeXmlString(out, "hiddenMission", mission->objectID, 0);
}

void MapMissionRecords::readHiddenMissions(XmlNode* document)
{
    for (const std::string& id : readChildXmlStringList(document, "hiddenMission")) {
        // Appends without clearing the list first, so a second read into the same records would
        // double the entries.
        if (const Mission_LibraryObject* mission = library.getMission(hashString(id)))
            hidden.push_back(mission);
    }
}

void MapMissionRecords::writeMissionLinkedObjects(std::ostream& out) const
{
    for (const Mission_LibraryObject* mission : generated.getLinkedMissions()) {
        writeXmlOpenTag(out, "missionLinkedObjectHolder", 0);
        writeXmlInt(out, "overworldMissionID", mission->overworldMissionID, 1);
        for (const MapOverworldObject* object : generated.getMissionLinkedObjects(mission))
            writeXmlString(out, "missionLinkedObject", object->getName(), 1);
        // The slash in the name makes this the closing tag.
        writeXmlOpenTag(out, "/missionLinkedObjectHolder", 0);
    }
}

void MapMissionRecords::readMissionLinkedObjects(XmlNode* document)
{
    // Each pass takes the first holder left, so only the removal at the end moves the loop on. An
    // unknown mission therefore yields an empty name list instead of skipping the pass.
    while (XmlNode* holder = document->first_node("missionLinkedObjectHolder")) {
        const Mission_LibraryObject* mission =
            life.findPlayerMissionById(readChildXmlInt(holder, "overworldMissionID"));
        const std::vector<std::string> names = readChildXmlStringList(holder, "missionLinkedObject");
        for (const std::string& name : mission ? names : std::vector<std::string>()) {
            if (MapOverworldObject* object = registry.findObjectByName(name))
                generated.addMissionLinkedObject(mission, object);
        }
        document->remove_node(holder);
    }
}
