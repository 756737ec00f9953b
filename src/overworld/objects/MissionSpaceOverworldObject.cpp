/*
 * Gives a mission a bare node on the map, with a gravity circle and markers but no model. The
 * constructor ties the two together by writing the object's name into the mission, and the mission
 * pointer then steers the rest: the map step, the info text, the arrival distance and saving each
 * check it for null. Once clearMissionMarker has dropped it, the next map step reports the object
 * for removal.
 */
#include "overworld/objects/MissionSpaceOverworldObject.h"

#include "data/Mission_LibraryObject.h"
#include "framework/XmlWrite.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr int libraryMissionType = 0;
constexpr int clearMineFieldType = 9;
constexpr int firstArenaType = 32;
constexpr int lastArenaType = 35;

MapObjectParams missionSpaceParams(Overworld& overworld, const Ogre::Vector3& position,
                                   const Mission_LibraryObject* mission)
{
    return {overworld,
            mission ? std::to_string(mission->overworldMissionID) : "0",
            mission ? mission->missionName : "",
            nullptr,
            nullptr,
            position,
            Ogre::Quaternion::IDENTITY,
            MapObjectKind::MissionSpace};
}

// Mine-field and arena missions: a wider arrival, and a space made anew by the mission's set-up.
bool isRemadeOnSetUp(const Mission_LibraryObject& mission)
{
    // Type 9 and types 32 to 35 count; 31 and 36 do not.
    const int type = mission.missionType;
    return type == clearMineFieldType || (type >= firstArenaType && type <= lastArenaType);
}

} // namespace

MissionSpaceOverworldObject::MissionSpaceOverworldObject(Overworld& overworld, const Ogre::Vector3& position,
                                                         Mission_LibraryObject* mission)
    : MapOverworldObject(missionSpaceParams(overworld, position, mission)), mission(mission)
{
    // The mission finds its place by name from now on.
    if (mission)
        mission->missionLocation = name;
    discoveryRange = 1000.0f;
    // The base constructors cannot reach this class's override, so the text is filled here, after
    // the mission is set.
    refreshInfoText();
    // The base gets no definition and so makes no node; createGravityCircle needs this one.
    if (sceneManager)
        node = sceneManager->getRootSceneNode()->createChildSceneNode(position);
    radius = 20.0f;
    createGravityCircle();
}

bool MissionSpaceOverworldObject::mapStep(float frameDt, const Ogre::Matrix4& viewProjection)
{
    if (!mission)
        return true;
    storeTimes(frameDt, frameDt);
    updateMissionMarker(viewProjection);
    updateSelectionMarker(viewProjection);
    return removeRequested;
}

void MissionSpaceOverworldObject::refreshInfoText()
{
    infoLines = {mission ? mission->missionName : std::string()};
}

void MissionSpaceOverworldObject::show()
{
    showGravityCircle();
}

void MissionSpaceOverworldObject::hide()
{
    hideGravityCircle();
}

void MissionSpaceOverworldObject::clearMissionMarker()
{
    MapOverworldObject::clearMissionMarker();
    mission = nullptr;
}

float MissionSpaceOverworldObject::getArrivalDistance() const
{
    // With the radius of 20 this gives 15 for mine-field and arena missions and 10 for others.
    return radius * (mission && isRemadeOnSetUp(*mission) ? 0.75f : 0.5f);
}

void MissionSpaceOverworldObject::writeXml(std::ostream& out) const
{
    if (!mission || isRemadeOnSetUp(*mission))
        return;
    writeXmlOpenTag(out, "missionSpace_Object", 0);
    // Missions of type 0 are saved by their object ID, the others by their map mission number.
    if (mission->missionType != libraryMissionType)
        writeXmlInt(out, "overworldMissionID", mission->overworldMissionID, 1);
    else
        writeXmlString(out, "objectID", mission->objectID, 1);
    writeXmlOpenTag(out, "/missionSpace_Object", 0);
}
