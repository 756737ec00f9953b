#include "game/GameFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "data/DustCloud_LibraryObject.h"
#include "flight/ControllerFixture.h"
#include "game/CommonCommand.h"
#include "objects/DustCloud.h"
#include "support/XmlRecord.h"
#include "view/ShipCam.h"
#include "world/WorldFactory.h"

namespace {

using Frame = GameFixture;

TEST_F(Frame, APopRequestEndsTheFrameBeforeAnythingElse)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    game.requestTransition(PendingTransition::SwitchOverworldSpace);
    game.requestPop();
    events.clear();
    game.update(16);
    EXPECT_EQ(listener.pops, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(game.getGameMode(), GameMode::Overworld);
    game.exit();
}

TEST_F(Frame, APendingTransitionRunsAloneAndOnlyTheLastRequestCounts)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    game.requestTransition(PendingTransition::Dock);
    game.requestTransition(PendingTransition::SwitchOverworldSpace);
    events.clear();
    game.update(16);
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_NE(game.getWorld(), nullptr);
    EXPECT_EQ(game.getDocked(), nullptr);
    EXPECT_EQ(game.getPendingTransition(), PendingTransition::None);
    EXPECT_FALSE(logged("gui pulse"));
    EXPECT_FALSE(logged("map: updateInSpace"));
    EXPECT_EQ(shell.trayFrameMilliseconds, 0.0f) << "nor do the frame statistics take the frame";
    game.exit();
}

TEST_F(Frame, OnlyFramesOfAtMostOneSecondRunTheGameStep)
{
    struct Case
    {
        double milliseconds;
        bool stepped;
    };
    for (const Case& c : {Case{16, true}, Case{1000, true}, Case{1001, false}, Case{5000, false}}) {
        game.enter();
        game.setGameMode(GameMode::Overworld);
        events.clear();
        game.update(c.milliseconds);
        EXPECT_TRUE(logged("gui pulse")) << c.milliseconds;
        EXPECT_EQ(shell.trayFrameMilliseconds, c.milliseconds) << "the frame statistics count every frame";
        EXPECT_EQ(logged("map: update"), c.stepped) << c.milliseconds;
        EXPECT_EQ(logged("map: pollCommands"), c.stepped) << c.milliseconds;
        game.exit();
    }
}

// The physics steps at most five substeps of 1/60 s a frame and drops the rest; the world's shots, aim and ships
// step by the same time, or on a slow frame they would move on without the bodies.
TEST_F(Frame, TheWorldStepsNoMoreThanItsPhysicsInAFrame)
{
    struct Case
    {
        double milliseconds;
        float worldSeconds;
    };
    for (const Case& c : {Case{50, 0.05f}, Case{250, 5.0f / 60.0f}, Case{1000, 5.0f / 60.0f}}) {
        enterSpace();
        ASSERT_EQ(game.getGameMode(), GameMode::Ship);
        game.update(16);
        const float before = game.getWorld()->getSectorTime();
        game.update(c.milliseconds);
        EXPECT_NEAR(game.getWorld()->getSectorTime() - before, c.worldSeconds, 1e-5f) << c.milliseconds;
        game.exit();
    }
}

// The frame after a transition was measured over the transition's loading: it steps one nominal frame,
// so the docked mode starts from its first moment however long the hangar took to load; the frame after
// that is measured as usual.
TEST_F(Frame, TheFrameAfterATransitionStepsOneNominalFrame)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    game.requestTransition(PendingTransition::Dock);
    game.update(16);
    ASSERT_EQ(game.getGameMode(), GameMode::Docked);
    events.clear();
    game.update(4000);
    EXPECT_TRUE(logged("docked: update"));
    EXPECT_FLOAT_EQ(shell.trayFrameMilliseconds, 1000.0f / 60.0f);
    events.clear();
    game.update(4000);
    EXPECT_FALSE(logged("docked: update"));
    game.exit();
}

// A blocking fade holds the game still while the GUI, sound and music go on; the frame after the fade
// ends runs the game again.
TEST_F(Frame, ABlockingFadeStopsPollingAndTheModeStep)
{
    game.enter();
    game.setGameMode(GameMode::Overworld);
    shell.screenEffects()->fadeInBlack(0.5f, true, 0.0f, false);
    events.clear();
    game.update(100);
    EXPECT_TRUE(logged("gui pulse"));
    EXPECT_FALSE(logged("map: pollCommands"));
    EXPECT_FALSE(logged("map: update"));
    for (int frame = 0; frame < 10 && shell.screenEffects()->isFading(); ++frame)
        game.update(100);
    ASSERT_FALSE(shell.screenEffects()->isFading());
    events.clear();
    game.update(100);
    EXPECT_TRUE(logged("map: update"));
    game.exit();
}

TEST_F(Frame, EachModeRunsItsOwnStep)
{
    enterSpace();
    events.clear();
    game.update(16);
    EXPECT_TRUE(logged("map: updateInSpace"));
    EXPECT_TRUE(logged("comms: update"));
    EXPECT_FALSE(logged("tactical: update"));

    game.enterTactical(false);
    events.clear();
    game.update(16);
    EXPECT_EQ(events, (EventLog{"gui pulse", "tactical: processHeldKeys", "tactical: update", "comms: update",
                                "map: updateInSpace"}));

    game.openInGameMenu();
    events.clear();
    game.update(16);
    EXPECT_EQ(events, EventLog{"gui pulse"});

    // The comms dialog runs on its own while it is open.
    game.setGameMode(GameMode::Comms);
    events.clear();
    game.update(16);
    EXPECT_EQ(events, (EventLog{"gui pulse", "comms: update"}));
    game.exit();
}

// Only the tactical view hears when the slowed time reaches its floor (its ambience fades) and when the time runs
// at its normal pace again: a ramp of 2 s reaches the floor after 1.9 s, a recovery of 0.5 s ends after 0.5 s.
TEST_F(Frame, TimeDilationTellsTheTacticalViewOfTheFloorAndTheEnd)
{
    enterSpace();
    game.startTimeDilation(2.0f, false);
    game.stepTimeDilation(2.0f);
    game.changeTimeDilation(0.5f, false);
    game.stepTimeDilation(0.5f);
    EXPECT_FALSE(logged("tactical: timeDilationFloor")) << "ship mode";
    EXPECT_FALSE(logged("tactical: timeDilationEnded")) << "ship mode";

    game.enterTactical(false);
    events.clear();
    game.startTimeDilation(2.0f, false);
    game.stepTimeDilation(1.8f);
    EXPECT_FALSE(logged("tactical: timeDilationFloor")) << "still slowing";
    game.stepTimeDilation(0.2f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tactical: timeDilationFloor"), 1);
    game.stepTimeDilation(0.5f);
    game.changeTimeDilation(0.5f, false);
    game.stepTimeDilation(0.25f);
    EXPECT_FALSE(logged("tactical: timeDilationEnded")) << "still recovering";
    game.stepTimeDilation(0.25f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "tactical: timeDilationEnded"), 1);
    game.exit();
}

// The tactical controller takes the player's camera options when space makes it and whenever they are applied.
TEST_F(Frame, TheTacticalControllerTakesTheOptionsWhenMadeAndWhenApplied)
{
    events.clear();
    enterSpace();
    EXPECT_TRUE(logged("tactical: applySettings")) << "made with space";
    events.clear();
    game.applyOptions();
    EXPECT_TRUE(logged("tactical: applySettings"));
    game.exit();
}

TEST_F(Frame, TheGameOverCountdownEndsTheGameOrTheSimulatorRun)
{
    for (bool simulator : {false, true}) {
        enterSpace();
        modes.map->simulator = simulator;
        game.onPlayerDefeated(nullptr);
        EXPECT_FLOAT_EQ(game.getGameOverTimer(), 180.0f);
        for (int second = 0; second < 180; ++second)
            game.update(1000);
        EXPECT_FALSE(game.isPopRequested());
        events.clear();
        game.update(1000);
        EXPECT_EQ(game.isPopRequested(), !simulator);
        EXPECT_EQ(logged("map: endSimulator"), simulator);
        game.exit();
    }
}

TEST_F(Frame, TheMenuReturnsToTheModeItOpenedOver)
{
    enterSpace();
    game.enterTactical(true);
    game.openInGameMenu();
    EXPECT_EQ(game.getGameMode(), GameMode::InGameMenu);
    EXPECT_TRUE(game.isWorldPaused());
    EXPECT_TRUE(logged("tactical: leave"));
    game.closeMenu();
    EXPECT_EQ(game.getGameMode(), GameMode::Tactical);
    EXPECT_FALSE(game.isWorldPaused());
    EXPECT_TRUE(logged("tactical: enterFromOverworld"));

    // A screen that does not use the stack returns to ship mode while a world and a controller exist.
    game.setGameMode(GameMode::MissionScreen);
    game.returnToPreviousMode();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.exit();
}

class FlightResume : public Controller
{
protected:
    // A cloud of the world, following whatever camera it is handed from now on.
    DustCloud* addDust()
    {
        WorldFactory& world = *game.getWorld();
        auto* cloud = new DustCloud(world.getShipSceneManager(), dust.get(), "dust");
        world.insertObject(cloud);
        return cloud;
    }
    // Kept for the whole run: the clouds go with the world after each test's body.
    static inline const std::unique_ptr<DustCloud_LibraryObject> dust =
        makeRecord<DustCloud_LibraryObject>(R"(<count attr1="40"/>)");
};

// The options screen changes the field of view while the game runs: the ship camera takes it at once and keeps
// it once the view settles, and the tactical mode's cameras take it too.
TEST_F(FlightResume, AChangedFieldOfViewReachesTheShipCameraAtOnce)
{
    Ogre::Camera& camera = *controller->getCamera()->getCamera();
    shell.environment.fieldOfView = 64.0f;
    game.applyFov();
    const float expected = 64.0f / 2.0f / shell.environment.aspect;
    EXPECT_FLOAT_EQ(camera.getFOVy().valueDegrees(), expected);
    EXPECT_TRUE(logged("tactical: resetCameras"));
    settle();
    EXPECT_FLOAT_EQ(camera.getFOVy().valueDegrees(), expected);
}

TEST_F(FlightResume, ResumingShipModeGivesTheDustBackToTheShipCamera)
{
    DustCloud* cloud = addDust();
    WorldFactory& world = *game.getWorld();
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    Ogre::SceneNode* shipRoll = controller->getCamera()->getRollNode();

    // While the menu is open another view takes the dust; closing the menu brings it back to the flight view.
    game.openInGameMenu();
    Ogre::SceneNode* other = world.getShipSceneManager()->getRootSceneNode()->createChildSceneNode();
    world.getWorldServices().setDustCamera(DustCloudCamera{other, other});
    ASSERT_EQ(cloud->getBillboardSet()->getParentSceneNode(), other);
    game.closeMenu();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(cloud->getBillboardSet()->getParentSceneNode(), shipRoll);
}

// Handing the dust back to the ship camera alone would bunch it at the far quarter of its box; coming back from
// tactical deals it through the whole box (50 wide and high either side, 500 deep ahead of the camera).
TEST_F(FlightResume, BackFromTacticalTheDustIsDealtThroughTheWholeBoxAroundTheShipCamera)
{
    DustCloud* cloud = addDust();
    game.executeCommonCommand(static_cast<int>(CommonCommand::Tactical));
    ASSERT_EQ(game.getGameMode(), GameMode::Tactical);
    game.executeCommonCommand(static_cast<int>(CommonCommand::Tactical));
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);

    ASSERT_EQ(cloud->getBillboardSet()->getParentSceneNode(), controller->getCamera()->getRollNode());
    int nearerThanTheFarQuarter = 0;
    for (const Ogre::Billboard* billboard : cloud->getBillboards()) {
        const Ogre::Vector3& p = billboard->getPosition();
        EXPECT_LT(std::abs(p.x), 50.0f);
        EXPECT_LT(std::abs(p.y), 50.0f);
        EXPECT_LE(p.z, 2.0f) << "nothing behind the camera";
        EXPECT_GT(p.z, -500.0f);
        if (p.z < 0 && p.z > -375)
            ++nearerThanTheFarQuarter;
    }
    EXPECT_GT(nearerThanTheFarQuarter, 10);
}

} // namespace
