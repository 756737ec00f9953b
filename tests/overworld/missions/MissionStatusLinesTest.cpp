/*
 * Checks the one-line hints shown for running missions, by starting generated missions on the
 * fixture's map and comparing the text with the player at different places. The lines come back in
 * the order in which the missions were started, so a test can pick one by its index. A place is
 * set by linking the player to an encounter, while the race counter is asked of the race mission
 * directly.
 */
#include "overworld/MissionFixture.h"

#include "overworld/missions/MissionStatusLines.h"

namespace {

using Lines = std::vector<std::string>;

class MissionStatusLinesTest : public MissionFixture
{
protected:
    Lines lines(bool simulator = false) { return map->missionStatus().getMissionStatusLines(player, simulator, 7); }
};

TEST_F(MissionStatusLinesTest, EachRunningMissionSaysWhatToDoThereAndElsewhere)
{
    Mission_LibraryObject* scout = generated().createScoutFieldMission(home, field, 1);
    scout->goToPosition.resize(3);
    Mission_LibraryObject* transport = generated().createDestroyCivilianTransportMission(den, 1);
    transport->missionLocation = "Rock Field";
    Mission_LibraryObject* courier = generated().createCourierMission(far, home, 1);
    courier->missionLocation = "Rock Field";
    Mission_LibraryObject* mines = generated().createClearMineFieldMission(home, 1);
    for (Mission_LibraryObject* mission : {scout, transport, courier, mines})
        lifeCycle().startMission(*mission);
    EXPECT_EQ(lines(), (Lines{"Scout: Go to destination...\n", "Destroy Transport Ship...\n",
                              "Courier: Go to destination...\n", "Clear Mine Field: Go to destination...\n"}));
    // At the field: the scout counts its way points, the transport line turns round, and the courier still heads
    // for its destination base.
    player->setEncounterLink(field);
    EXPECT_EQ(lines(), (Lines{"Scout: Go to way point  - remaining 3\n", "Locate Transport ship... \n",
                              "Courier: Go to destination...\n", "Clear Mine Field: Go to destination...\n"}));
    player->setEncounterLink(far);
    EXPECT_EQ(lines()[2], "Courier: Dock with base...\n");
    // The player is still linked to the same base, so it is the simulator flag alone that empties
    // the list.
    EXPECT_TRUE(lines(true).empty());
}

TEST_F(MissionStatusLinesTest, RacesCountGatesAndTime)
{
    Mission_LibraryObject* race = generated().createRaceTrack00Mission(home, 0);
    lifeCycle().startMission(*race);
    EXPECT_EQ(lines(), Lines{"Head towards race track... \n"});
    EXPECT_EQ(MissionStatusLines::getRaceStatusLine(*race), "Start Race...\n");
    race->raceStarted = true;
    race->gatesPassed = 3;
    race->gatesPassedRequired = 8;
    race->raceTime = 12.34f;
    race->raceTimeLimit = 60.0f;
    // The elapsed 12.34 seconds show as 12.4, so a tenth that has begun counts as whole. The
    // second number is the time left, 60 - 12.34 = 47.66, shown as 47.7.
    EXPECT_EQ(MissionStatusLines::getRaceStatusLine(*race), "Gate 3 of 8 - 12.4 / 47.7\n");
}

TEST_F(MissionStatusLinesTest, ScriptedMissionsShowNoLine)
{
    Mission_LibraryObject story;
    lifeCycle().startMission(story);
    EXPECT_TRUE(lines().empty());
    // The mission is a local of this test, so it comes off the player's list before it is
    // destroyed.
    playerMissions().removeMission(&story);
}

} // namespace
