#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "view/CameraMoveSound.h"
#include "view/MapCam.h"
#include "view/RigFixture.h"

namespace {

using Ogre::Vector3;

class RecordingMoveSound : public CameraMoveSound
{
public:
    void start() override { ++starts; }
    void fadeOut() override { ++fades; }
    int starts = 0;
    int fades = 0;
};

class MapCamTest : public RigFixture
{
protected:
    // Map mode high over the origin, looking down at it from the south.
    MapCam& mapView()
    {
        rig.setPosition(Vector3(0, 0, 0));
        rig.enterMapMode(true);
        rig.getMainNode()->setPosition(0, 800, 800);
        rig.recentre();
        return rig;
    }
    void frame(float screenX, float screenY, int wheel = 0, float dt = 0.1f)
    {
        rig.setMapInput(0, 0, wheel, 0.5f, 0.5f, screenX, screenY);
        rig.update(dt);
    }

    // The environment hands every map camera its movement sound.
    const CameraEnvironment& heardBy(CameraMoveSound& heard)
    {
        environment.move = &heard;
        return environment;
    }

    RecordingMoveSound sound;
    MapCam rig{scene(), cameraName, heardBy(sound)};
};

TEST_F(MapCamTest, KeepsItsViewUnturnedByItsParent)
{
    EXPECT_FALSE(rig.getMainNode()->getInheritOrientation());
}

TEST_F(MapCamTest, PointerAtTheEdgeEntersMapModeAndScrollsOnlyRightAtIt)
{
    rig.orbit(addNode(Vector3(500, 0, 0)), false);
    frame(0.5f, 0.5f);
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
    frame(0.005f, 0.5f);
    EXPECT_EQ(rig.getMode(), CameraMode::Map);
    const Vector3 before = rig.getPivotNode()->getPosition();
    frame(0.005f, 0.5f);
    EXPECT_TRUE(rig.getPivotNode()->getPosition().positionEquals(before, 1e-3f)); // no scroll at 0.005
    frame(0.001f, 0.5f);
    // At 0.001 it scrolls to the view's left.
    const Vector3 moved = rig.getPivotNode()->getPosition() - before;
    EXPECT_GT(moved.length(), 10.0f);
    EXPECT_GT(moved.normalisedCopy().dotProduct(rig.orientation() * Vector3::NEGATIVE_UNIT_X), 0.99f);
    // The top edge scrolls forward along the heading, level.
    const Vector3 left = rig.getPivotNode()->getPosition();
    frame(0.5f, 0.001f);
    const Vector3 ahead = rig.getPivotNode()->getPosition() - left;
    EXPECT_GT(ahead.dotProduct(rig.orientation() * Vector3::NEGATIVE_UNIT_Z), 10.0f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-3f);
}

TEST_F(MapCamTest, ZoomingInPastTheMinimumPushesThePivot)
{
    mapView();
    rig.setDistanceLimits(100.0f, 6000.0f);
    rig.getMainNode()->setPosition(0, 40, 40); // 57 away: inside the minimum
    rig.recentre();
    const Vector3 mainBefore = rig.getMainNode()->getPosition();
    frame(0.5f, 0.5f, 1);
    EXPECT_EQ(rig.getMainNode()->getPosition(), mainBefore);
    EXPECT_LT(rig.getPivotNode()->getPosition().z, 0.0f); // moved forward along the view
    EXPECT_LT(rig.getPivotNode()->getPosition().y, 0.0f);
}

TEST_F(MapCamTest, WheelAgainstTheZoomBrakesToHalfSpeed)
{
    mapView();
    frame(0.5f, 0.5f, -1, 0.01f); // out: +zoom speed
    EXPECT_FLOAT_EQ(rig.getVelocity().z, 100.0f);
    frame(0.5f, 0.5f, -1, 0.01f);
    frame(0.5f, 0.5f, 1, 0.01f); // in, against 200: half speed out
    EXPECT_FLOAT_EQ(rig.getVelocity().z, 50.0f);
}

TEST_F(MapCamTest, MovementSoundFadesATenthOfASecondAfterTheMovement)
{
    mapView();
    frame(0.001f, 0.5f, 0, 0.05f);
    EXPECT_EQ(sound.starts, 1);
    EXPECT_FLOAT_EQ(rig.getMoveSoundTimer(), 0.1f);
    frame(0.5f, 0.5f, 0, 0.05f);
    frame(0.5f, 0.5f, 0, 0.05f);
    EXPECT_EQ(sound.fades, 0);
    frame(0.5f, 0.5f, 0, 0.05f); // 0.15 s after: the timer is below 0
    frame(0.5f, 0.5f, 0, 0.05f);
    EXPECT_EQ(sound.fades, 1);
    frame(0.5f, 0.5f, 0, 0.05f);
    EXPECT_EQ(sound.fades, 2); // and again every later frame

    rig.setMoveSoundMuted(true);
    frame(0.001f, 0.5f, 0, 0.05f);
    for (int i = 0; i < 5; ++i)
        frame(0.5f, 0.5f, 0, 0.05f);
    EXPECT_EQ(sound.starts, 1);
    EXPECT_EQ(sound.fades, 2);
}

// A camera made before its environment had a movement sound moves with the one the environment has later.
TEST_F(MapCamTest, AMovementSoundGivenAfterTheCameraWasMadeIsHeard)
{
    environment.move = nullptr;
    mapView();
    frame(0.001f, 0.5f, 0, 0.05f);
    RecordingMoveSound later;
    environment.move = &later;
    frame(0.001f, 0.5f, 0, 0.05f);
    EXPECT_EQ(later.starts, 1);
    EXPECT_EQ(sound.starts, 0);
}

TEST_F(MapCamTest, IdleAndDriftKeepTheFrameInputAndStaySilent)
{
    rig.stop();
    rig.inputPlusX();
    rig.update(0.5f);
    EXPECT_TRUE(rig.isMoving()); // the driven axis stays set
    rig.setDriftMode();
    rig.update(0.5f);
    EXPECT_TRUE(rig.isMoving());
    EXPECT_EQ(sound.starts + sound.fades, 0);
}

TEST_F(MapCamTest, OrbitingANodeKeepsTheCameraWhereItIs)
{
    rig.setPosition(Vector3(300, 200, 600));
    rig.aimAt(Vector3(0, 0, 0));
    const Vector3 before = rig.position();
    Ogre::SceneNode* ship = addNode(Vector3(100, 0, 0));
    rig.orbit(ship, false);
    EXPECT_EQ(rig.parentNode(), ship);
    EXPECT_TRUE(rig.position().positionEquals(before, 1e-3f));
    EXPECT_NEAR(rig.getDistance(), before.distance(Vector3(100, 0, 0)), 1e-2f);
    rig.update(0.1f);
    EXPECT_TRUE(rig.position().positionEquals(before, 0.5f)) << rig.position();
}

// A right drag is a press that returns the rig to its orbit, frames of pitch input, and a release that lets it
// move freely; the next press must orbit on from where the last drag left the camera, whatever the ship's turn.
TEST_F(MapCamTest, EachOrbitDragGoesOnFromWhereTheLastOneLeftTheCamera)
{
    Ogre::SceneNode* ship = addNode(Vector3(100, 0, 0));
    ship->setOrientation(Ogre::Quaternion(Ogre::Degree(140), Vector3(0.3f, 1, 0.2f).normalisedCopy()));
    rig.orbit(ship, false);
    rig.setAngles(0.0f, -20.0f);
    rig.setDistance(300.0f);
    rig.placeFromAngles();
    for (int drag = 0; drag < 6; ++drag) {
        const Vector3 released = rig.position();
        rig.freeMove();
        rig.restoreDefaultMode();
        rig.setMapInput(0, 0, 0, 0.5f, 0.5f, 0.5f, 0.5f);
        rig.update(0.02f);
        EXPECT_TRUE(rig.position().positionEquals(released, 0.5f))
            << "press " << drag << ": " << released << " -> " << rig.position();
        for (int step = 0; step < 3; ++step) {
            rig.setMapInput(0, 4, 0, 0.5f, 0.5f, 0.5f, 0.5f);
            rig.update(0.05f);
        }
    }
}

TEST_F(MapCamTest, ALostOrbitOrFollowTargetEndsInMapModeOrAtItsLastPlace)
{
    Ogre::SceneNode* ship = addNode(Vector3(100, 0, 0));
    rig.orbit(ship, false);
    rig.onNodeDestroyed(addNode(Vector3::ZERO)); // another node: nothing
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
    rig.onNodeDestroyed(ship);
    EXPECT_EQ(rig.getMode(), CameraMode::Map);
    EXPECT_EQ(rig.parentNode(), rig.getPivotNode());

    Ogre::SceneNode* other = addNode(Vector3(0, 0, -3000));
    rig.orbitOrMap(other);
    EXPECT_EQ(rig.getMode(), CameraMode::Follow);
    rig.onNodeDestroyed(other);
    EXPECT_EQ(rig.getMode(), CameraMode::MoveTo);
    for (int i = 0; i < 100 && rig.getMode() == CameraMode::MoveTo; ++i)
        rig.update(0.1f);
    EXPECT_EQ(rig.getMode(), CameraMode::Map); // the move ends in map mode
    EXPECT_LT(rig.getPivotNode()->getPosition().distance(Vector3(0, 0, -3000)), 5.0f);
}

TEST_F(MapCamTest, TakesOverAnotherMapCamerasView)
{
    scene()->createCamera("OtherCam");
    MapCam other(scene(), "OtherCam", environment);
    other.setPosition(Vector3(1000, 0, 0));
    other.enterMapMode(true);
    other.getMainNode()->setPosition(0, 500, 500);
    other.setDistance(700.0f);
    other.setAngles(30.0f, -40.0f);
    rig.takeOverFrom(other);
    EXPECT_EQ(rig.getMode(), CameraMode::Map);
    EXPECT_TRUE(rig.position().positionEquals(other.position(), 1e-3f));
    EXPECT_FLOAT_EQ(rig.getDistance(), 700.0f);
    EXPECT_FLOAT_EQ(rig.getYawDegrees(), 30.0f);
}

} // namespace
