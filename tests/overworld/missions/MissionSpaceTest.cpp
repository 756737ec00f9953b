// A mission's place on the map: its name, its arrival distance by mission type, letting go of its mission and
// what it writes to the save.

#include "overworld/MapFixture.h"

#include "data/Mission_LibraryObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"

#include <OgreMatrix4.h>

namespace {

class MissionSpaceTest : public maptest::MapFixture
{
protected:
    // Apart from the type, the missions are alike, so only the type can make a difference between
    // cases. Each is held by unique_ptr because the space keeps its address: growing the vector
    // must not move it.
    MissionSpaceOverworldObject* spaceFor(int missionType)
    {
        missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject& mission = *missions.back();
        mission.missionType = missionType;
        mission.overworldMissionID = 42;
        mission.missionName = "Clear the lanes";
        mission.objectID = "laneMission";
        return map->factories().createMissionSpace(&mission, Ogre::Vector3(5, 0, 5));
    }

    std::vector<std::unique_ptr<Mission_LibraryObject>> missions;
};

// createMissionSpace also writes to the mission: the number 42 becomes both the space's name and
// the mission's location, while the display name comes from missionName.
TEST_F(MissionSpaceTest, TakesTheMissionsNumberAsNameAndBecomesItsLocation)
{
    MissionSpaceOverworldObject* space = spaceFor(3);
    EXPECT_EQ(space->getName(), "42");
    EXPECT_EQ(space->getDisplayName(), "Clear the lanes");
    EXPECT_EQ(missions.back()->missionLocation, "42");
    EXPECT_EQ(space->getInfoLines(), std::vector<std::string>{"Clear the lanes"});
    EXPECT_FALSE(space->isDone());
}

TEST_F(MissionSpaceTest, ArrivalDistanceAndSavingFollowTheMissionType)
{
    struct Case
    {
        int missionType;
        float arrival;
        std::string written;
    };
    // Types 35 and 36 lie on either side of a limit: 35 has the distance 15 and is not saved, 36
    // has 10 and is. A saved space refers to its mission by number, or for type 0 by objectID.
    const std::vector<Case> cases = {
        {9, 15.0f, ""},  // mine field: made again by its set-up
        {32, 15.0f, ""}, // arenas
        {35, 15.0f, ""},
        {36, 10.0f, "<overworldMissionID attr1=\"42\"/>"},
        {3, 10.0f, "<overworldMissionID attr1=\"42\"/>"},
        {0, 10.0f, "<objectID attr1=\"laneMission\"/>"},
    };
    for (const Case& c : cases) {
        const MissionSpaceOverworldObject* space = spaceFor(c.missionType);
        EXPECT_FLOAT_EQ(space->getArrivalDistance(), c.arrival) << "type " << c.missionType;
        const std::string xml = written(*space);
        // An empty string is found in any text, so the cases that must write nothing need an exact
        // comparison.
        if (c.written.empty())
            EXPECT_EQ(xml, "") << "type " << c.missionType;
        else
            EXPECT_NE(xml.find(c.written), std::string::npos) << "type " << c.missionType << ": " << xml;
    }
}

// Clearing marks the space done and stops it being written at once, while its removal from the
// map's list is left to the frame update. The checks before the update still use the space; after
// it the pointer must not be touched.
TEST_F(MissionSpaceTest, ClearingItsMissionMarkerRemovesItInTheNextMapStep)
{
    MissionSpaceOverworldObject* space = spaceFor(3);
    space->setMissionMarker(3);
    EXPECT_FALSE(space->mapStep(0.02f, Ogre::Matrix4::IDENTITY));
    space->clearMissionMarker();
    EXPECT_FALSE(space->hasMissionMarker());
    EXPECT_EQ(space->getMissionMarkerType(), MapOverworldObject::noMissionMarker);
    EXPECT_TRUE(space->isDone());
    EXPECT_EQ(written(*space), "");
    map->frame().setActive(true);
    map->frame().update(0.02f, 0.02f);
    EXPECT_TRUE(map->lists().missionSpaces.empty());
}

// Being done and holding a mission are separate: markDone sets the first and getMission still
// returns the mission.
TEST_F(MissionSpaceTest, MarkDoneLeavesTheMissionButReportsDone)
{
    MissionSpaceOverworldObject* space = spaceFor(3);
    space->markDone();
    EXPECT_TRUE(space->isDone());
    EXPECT_EQ(space->getMission(), missions.back().get());
}

} // namespace
