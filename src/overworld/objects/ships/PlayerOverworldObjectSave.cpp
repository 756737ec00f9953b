// PlayerOverworldObject: the player's keys behind the ship's own in its save element.
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "data/DataLibrary.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"
#include "overworld/Overworld.h"

void PlayerOverworldObject::writeXml(std::ostream& out) const
{
    // The element stays open until the closing tag at the end of this method, so every key of the
    // player's has to be written in between to land inside the ship's element.
    writeShipElementBody(out, 0);
    purse.writeXml(out, 1);
    for (const Mission_LibraryObject* mission : missionLists.getMissions()) {
        // Only missions of type Standard go out as a bare ID, because reading finds them in the
        // library again. The whole mission lists are handed to writePlayerMissions() below for the
        // rest.
        if (missionTypeOf(*mission) == MissionType::Standard)
            writeXmlString(out, "scriptedMissionID", mission->objectID, 1);
    }
    for (const Mission_LibraryObject* mission : missionLists.getCompletedMissions())
        writeXmlString(out, "completedMissionID", mission->objectID, 1);
    overworld.missionSaves().writePlayerMissions(out, missionLists);
    purse.writeWantedXml(out, 1);
    writeXmlOpenTag(out, "/ship_Object", 0);
}

void PlayerOverworldObject::readXmlAttributes(XmlNode* element)
{
    ShipOverworldObject::readXmlAttributes(element);
    purse.readXml(element);
    readScriptedMissions(element);
    readCompletedMissions(element);
}

void PlayerOverworldObject::readScriptedMissions(XmlNode* element)
{
    // A story mission the library no longer has is dropped.
    while (XmlNode* child = findChild(element, "scriptedMissionID")) {
        // The saved ID is hashed to look the mission up.
        if (Mission_LibraryObject* mission = overworld.library().getMission(hashString(readXmlString(child))))
            missionLists.addMission(mission);
        // Removing the child is what moves the loop on: findChild() would otherwise return the
        // same one for ever. It comes last because the ID is read from the child.
        element->remove_node(child);
    }
}

void PlayerOverworldObject::readCompletedMissions(XmlNode* element)
{
    while (XmlNode* child = findChild(element, "completedMissionID")) {
        if (const Mission_LibraryObject* mission = overworld.library().getMission(hashString(readXmlString(child))))
            missionLists.addCompletedMission(mission);
        element->remove_node(child);
    }
}

void PlayerOverworldObject::readXmlChildren()
{
    XmlNode* element = getReadElement();
    if (!element)
        return;
    ShipOverworldObject::readXmlChildren();
    // Relies on readXmlAttributes() having filled the mission list already. It runs before the
    // generated missions are read, so only those from readScriptedMissions() are marked here.
    for (const Mission_LibraryObject* mission : missionLists.getMissions())
        overworld.missionLifeCycle().markMissionTarget(*mission);
    overworld.missionSaves().readPlayerMissions(element, *this);
}
