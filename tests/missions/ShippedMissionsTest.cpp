// The shipped mission files and cutscene, run by the manager and the player over a hand-made sector with the
// objects their maps hold: the flight school's three lessons in order with its intro cutscene, and the patrol's
// chain from the raiders to the pay.
#include "framework/NameTablesControls.h"
#include "missions/CutscenePlayer.h"
#include "missions/MissionFixture.h"
#include "support/RecordingCutsceneHost.h"
#include "view/FixedCameraEnvironment.h"
#include "world/WorldFactory.h"

namespace {

class ShippedMissionsTest : public MissionFixture
{
protected:
    ScopedBaseFolder shipped{KESTRAVA_SOURCE_DIR "/content"};

    ScriptedMissionManager& loadShipped(const std::string& name)
    {
        manager = std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, world, nullptr}, name,
                                                           "Data/MainGame/Missions", true);
        return *manager;
    }
};

} // namespace

TEST_F(ShippedMissionsTest, FlightSchoolTeachesFlightTargetingAndFiringInOrder)
{
    Ship* kite = ship("Kite", {0, 0, 0}, "player");
    ship("Beacon", {0, 0, -600}, "neutral");
    loadShipped("tutorial.xml");
    EXPECT_EQ(manager->getGuideTopic(), 13);
    ASSERT_TRUE(manager->hasPendingCutscene());
    manager->startPendingMission();
    EXPECT_TRUE(logged("cutscenes tutorialIntro"));
    step(40, 0.25f);
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    EXPECT_EQ(active().getMissionNumber(), 1);
    EXPECT_TRUE(logged("mark Beacon"));

    kite->setPosition({0, 0, -400});
    step(30, 0.25f);
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    EXPECT_EQ(active().getMissionNumber(), 2);
    step(4, 0.25f);
    // The drone's hull is not in the test library: it stands in for the one the lesson spawns.
    Ship* drone = ship("Drone", {0, 0, -1200}, "pirates");
    manager->onPlayerCommand(shipCommandFromText("target_nearest_targeting"), 1);
    step(30, 0.25f);
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    EXPECT_EQ(active().getMissionNumber(), 3);
    EXPECT_FALSE(logged("mapChange convoySector 00"));

    // Shooting the drone down ends the school, pays, and sends the pilot on to the patrol's sector.
    manager->onDestroyed(drone, false);
    step(40, 0.25f);
    EXPECT_TRUE(manager->getActiveMissions().empty());
    EXPECT_EQ(world.getMissionRewards().applied().size(), 1u);
    EXPECT_TRUE(logged("mapChange convoySector 00"));
}

TEST_F(ShippedMissionsTest, FlightSchoolIntroPlaysItsTwoShotsOnTheShipAndTheBeacon)
{
    ship("Kite", {0, 0, 0}, "player");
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
    Ship* kite = ship("Kite", {0, 0, 2000}, "player");
    loadShipped("patrol.xml");
    step(1);
    step(50, 0.25f);
    ASSERT_EQ(manager->getActiveMissions().size(), 1u);
    EXPECT_EQ(active().getMissionNumber(), 2) << "raiders of an unknown hull never came: nothing to destroy";
    EXPECT_EQ(active().getPhase(), MissionPhase::Running);
    kite->setPosition({0, 0, 100});
    step(20, 0.25f);
    EXPECT_TRUE(manager->getActiveMissions().empty());
    ASSERT_EQ(world.getMissionRewards().applied().size(), 1u);
    EXPECT_EQ(world.getMissionRewards().applied()[0].credits, 1000);
}
