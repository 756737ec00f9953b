// The shipped mission files and cutscene, run by the manager and the player over a hand-made sector with the
// objects their maps hold: the flight school's three lessons in order with its intro cutscene, started both as
// its sector's file and as the strategic map's mission, and the patrol's chain from the raiders to the pay.
#include "data/Mission_LibraryObject.h"
#include "framework/NameTablesControls.h"
#include "missions/CutscenePlayer.h"
#include "missions/MissionFixture.h"
#include "support/RecordingCutsceneHost.h"
#include "view/FixedCameraEnvironment.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

class ShippedMissionsTest : public MissionFixture
{
protected:
    ShippedMissionsTest() { host.missionsFolder = "Data/MainGame/Missions"; }

    ScopedBaseFolder shipped{KESTRAVA_SOURCE_DIR "/content"};
    Mission_LibraryObject school;

    ScriptedMissionManager& loadShipped(const std::string& name)
    {
        manager = std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, world, nullptr}, name,
                                                           "Data/MainGame/Missions", true);
        return *manager;
    }

    // As the game does when the player reaches the place of the fort's standard mission: a manager without a
    // file of its own is given the mission read from the school's file.
    ScriptedMissionManager& loadFromMap()
    {
        school.missionName = "Flight School";
        school.sourceFileName = "tutorial.xml";
        manager = std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, world, nullptr}, "",
                                                           "", false);
        manager->loadMissionFile(&school);
        return *manager;
    }

    bool mapChanged() const
    {
        return std::any_of(calls.begin(), calls.end(),
                           [](const std::string& call) { return call.rfind("mapChange", 0) == 0; });
    }

    // The three lessons from the set-up to the pay, the player's ship at the origin.
    void playSchool()
    {
        Ship* player = ship("Player Ship", {0, 0, 0}, "player");
        // The hulls of the beacon and the drone are not in the test library: hand-made ones stand in for those
        // the school spawns.
        ship("Beacon", {0, 0, -600}, "neutral");
        EXPECT_EQ(manager->getGuideTopic(), 13);
        EXPECT_FALSE(manager->hasPendingCutscene()) << "the silent set-up comes before the intro";
        step(1);
        step(40, 0.25f);
        ASSERT_EQ(manager->getActiveMissions().size(), 1u);
        EXPECT_EQ(active().getMissionNumber(), 1);
        EXPECT_TRUE(logged("cutscenes tutorialIntro"));
        step(40, 0.25f);
        EXPECT_TRUE(logged("mark Beacon"));

        player->setPosition({0, 0, -400});
        step(30, 0.25f);
        ASSERT_EQ(manager->getActiveMissions().size(), 1u);
        EXPECT_EQ(active().getMissionNumber(), 2);
        step(4, 0.25f);
        Ship* drone = ship("Drone", {0, 0, -1200}, "pirates");
        manager->onPlayerCommand(shipCommandFromText("target_enemy"), 1);
        step(30, 0.25f);
        ASSERT_EQ(manager->getActiveMissions().size(), 1u);
        EXPECT_EQ(active().getMissionNumber(), 3);

        // Shooting the drone down ends the school and pays; the pilot stays where the school was flown.
        manager->onDestroyed(drone, false);
        step(40, 0.25f);
        EXPECT_TRUE(manager->getActiveMissions().empty());
        EXPECT_EQ(world.getMissionRewards().applied().size(), 1u);
        EXPECT_FALSE(mapChanged());
    }
};

} // namespace

TEST_F(ShippedMissionsTest, FlightSchoolFromItsSectorTeachesFlightTargetingAndFiringInOrder)
{
    loadShipped("tutorial.xml");
    playSchool();
}

TEST_F(ShippedMissionsTest, FlightSchoolFromTheMapRunsItsLessonsAndCompletesTheMapsMission)
{
    loadFromMap();
    ASSERT_EQ(manager->getPendingMissions().size(), 1u);
    playSchool();
    EXPECT_TRUE(logged("overworldMissionDone Flight School"));
}

TEST_F(ShippedMissionsTest, FlightSchoolIntroPlaysItsTwoShotsOnTheShipAndTheBeacon)
{
    ship("Player Ship", {0, 0, 0}, "player");
    Ship* beacon = ship("Beacon", {0, 0, -600}, "neutral");
    FixedCameraEnvironment environment;
    RecordingCutsceneHost cutsceneHost{calls};
    cutsceneHost.world = &world;
    cutsceneHost.folder = "Data/MainGame/Cutscenes";
    CutscenePlayer player(cutsceneHost, world.getShipSceneManager(), environment);
    player.playCutscenes({"tutorialIntro"});
    EXPECT_EQ(player.getPendingCount(), 2u);
    player.update(0.05f);
    player.escapePressed();
    player.escapePressed();
    player.update(0.05f);
    EXPECT_EQ(player.getRig().parentNode(), beacon->getNode()) << "the second shot orbits the beacon";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "step paused"), 2);
}

TEST_F(ShippedMissionsTest, PatrolRunsFromTheRaidersToThePay)
{
    Ship* player = ship("Player Ship", {0, 0, 2000}, "player");
    loadShipped("patrol.xml");
    step(1);
    step(50, 0.25f);
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    EXPECT_EQ(active().getMissionNumber(), 2) << "raiders of an unknown hull never came: nothing to destroy";
    EXPECT_EQ(active().getPhase(), MissionPhase::Running);
    player->setPosition({0, 0, 100});
    step(20, 0.25f);
    EXPECT_TRUE(manager->getActiveMissions().empty());
    ASSERT_EQ(world.getMissionRewards().applied().size(), 1u);
    EXPECT_EQ(world.getMissionRewards().applied()[0].credits, 1000);
}
