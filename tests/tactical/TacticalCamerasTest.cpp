// The tactical mode's two map cameras and the options they take.
#include "TacticalFixture.h"

#include "frontend/Options.h"

#include <cmath>
#include <vector>

namespace {

using TacticalCamerasTest = TacticalFixture;

// The options screen changes the field of view while the player is in space: both map cameras, the tactical
// scene's and the ship scene's, take the new one at once (half the field of view over the aspect ratio,
// vertically), whichever of them is shown.
TEST_F(TacticalCamerasTest, AChangedFieldOfViewReachesBothMapCameras)
{
    environment.fieldOfView = 90.0f;
    tactical->resetCameras();
    const float expected = 90.0f / 2.0f / environment.aspect;
    for (int viewMode : {0, 1}) {
        SCOPED_TRACE(viewMode);
        tactical->setViewMode(viewMode);
        EXPECT_FLOAT_EQ(tactical->getCurrentCamera()->getFOVy().valueDegrees(), expected);
    }
}

// A slow frame can bring several pointer events. In map mode each frame with wheel steps pushes the zoom by
// the zoom speed in effect (100 with the default speed, the rig far from its pivot), and the camera backs off
// by that rate times the frame's time: 10 in a frame of 0.1 s. The wheel step counts whatever other pointer
// event shares its frame and in whatever order.
TEST_F(TacticalCamerasTest, TheWheelStepsOfAFrameReachTheMapCameraWhateverMovedWithThem)
{
    PointerMotion wheelOut;
    wheelOut.x = wheelOut.y = 0.5f;
    wheelOut.relativeZ = -120.0f;
    PointerMotion move = wheelOut;
    move.relativeZ = 0.0f;
    move.relativeX = 4.0f;
    const struct
    {
        const char* name;
        std::vector<PointerMotion> events;
    } cases[] = {
        {"the wheel alone", {wheelOut}},
        {"the wheel, then a move", {wheelOut, move}},
        {"a move, then the wheel", {move, wheelOut}},
    };
    tactical->enter(nullptr, false);
    for (const auto& frame : cases) {
        SCOPED_TRACE(frame.name);
        lookDown();
        tactical->currentCamera().enterMapMode(true);
        tactical->currentCamera().resetVelocities();
        const float before = tactical->currentCamera().position().y;
        for (const PointerMotion& event : frame.events)
            tactical->mouseMoved(event);
        tactical->update(0.1f);
        EXPECT_NEAR(tactical->currentCamera().position().y - before, 10.0f, 0.01f);
    }
}

// How far one frame of an orbit drag turns the camera, in degrees: the yaw from 0 to 360, the pitch signed.
struct OrbitTurn
{
    float yaw;
    float pitch;
};

// Two moves of (dx, dy) pixels in one frame with the orbit button held.
OrbitTurn turnOfAnOrbitDrag(Tactical& tactical, float dx = 3.0f, float dy = 0.0f)
{
    tactical.executeCommand(TacticalCommand::MouseOrbit);
    EXPECT_EQ(tactical.getMouseMode(), TacticalMouseMode::Camera);
    tactical.update(0.2f); // past the grace a right click has before it turns the camera
    const MapCam& rig = tactical.currentCamera();
    const float yawBefore = rig.getYawDegrees();
    const float pitchBefore = rig.getPitchDegrees();
    PointerMotion drag;
    drag.x = drag.y = 0.5f;
    drag.relativeX = dx;
    drag.relativeY = dy;
    tactical.mouseMoved(drag);
    tactical.mouseMoved(drag);
    tactical.update(0.1f);
    return {std::fmod(rig.getYawDegrees() - yawBefore + 360.0f, 360.0f), rig.getPitchDegrees() - pitchBefore};
}

// A drag with the orbit button held turns the orbiting camera by the frame's whole movement: two moves of 3
// pixels in one frame accelerate the yaw rate by 6 × the orbit speed (50) × 0.1 s = 30° a second, and the
// frame turns the camera by 3°.
TEST_F(TacticalCamerasTest, TheMovesOfAFrameAddUpInAnOrbitDrag)
{
    tactical->enter(nullptr, false);
    lookDown();
    EXPECT_NEAR(turnOfAnOrbitDrag(*tactical).yaw, 3.0f, 0.01f);
}

// The player's options reach the map cameras: with a mouse factor of 2 the two moves count 12 pixels, with an
// orbit speed of 100 the yaw rate grows by 12 × 100 × 0.1 s = 120° a second, and the frame turns the camera by
// 12°, the other way with the inverted mouse. A zoom speed of 300 backs the camera off by 30 in a frame of 0.1 s
// with wheel steps.
TEST_F(TacticalCamerasTest, TheOptionsSpeedsMouseFactorAndInversionReachTheCameras)
{
    OptionSettings options;
    options.orbitSpeed = 100.0f;
    options.zoomSpeed = 300.0f;
    options.mouseSpeedMultiplier = 2.0f;
    options.bFlipMouseRot = true;
    host->options = &options;
    tactical->applySettings();
    tactical->enter(nullptr, false);
    lookDown();
    EXPECT_NEAR(turnOfAnOrbitDrag(*tactical).yaw, 348.0f, 0.01f);

    lookDown();
    tactical->currentCamera().enterMapMode(true);
    tactical->currentCamera().resetVelocities();
    const float before = tactical->currentCamera().position().y;
    PointerMotion wheelOut;
    wheelOut.x = wheelOut.y = 0.5f;
    wheelOut.relativeZ = -120.0f;
    tactical->mouseMoved(wheelOut);
    tactical->update(0.1f);
    EXPECT_NEAR(tactical->currentCamera().position().y - before, 30.0f, 0.01f);
}

// Each invert option flips its own axis of the orbit drag and leaves the other alone: "bFlipMouseRot" the
// horizontal turn, "bFlipMouseVertRot" the vertical one. A diagonal drag of two moves of 3 pixels with the orbit
// speed 50 accelerates both rates by 6 × 50 × 0.1 s = 30° a second, and the frame turns the camera by 3° on each
// axis: the yaw up by 3° (or round to 357°), the pitch up by 3° for a downward drag (or down by 3°). The orbit
// button takes the orbit's angles from where the camera looks, so the camera starts looking 30° down, clear of
// the -75° the orbit's pitch keeps to: from a look straight down (-90°, held at -75°) a drag further down would
// not move it at all.
TEST_F(TacticalCamerasTest, EachInvertOptionFlipsItsOwnAxisOfTheOrbitDrag)
{
    const struct
    {
        bool flipRotation;
        bool flipVertical;
        float yaw;
        float pitch;
    } cases[] = {
        {false, false, 3.0f, 3.0f},
        {true, false, 357.0f, 3.0f},
        {false, true, 3.0f, -3.0f},
        {true, true, 357.0f, -3.0f},
    };
    for (const auto& option : cases) {
        SCOPED_TRACE(testing::Message() << "bFlipMouseRot " << option.flipRotation << ", bFlipMouseVertRot "
                                        << option.flipVertical);
        OptionSettings options;
        options.orbitSpeed = 50.0f;
        options.mouseSpeedMultiplier = 1.0f;
        options.bFlipMouseRot = option.flipRotation;
        options.bFlipMouseVertRot = option.flipVertical;
        host->options = &options;
        tactical->applySettings();
        tactical->enter(nullptr, false);
        tactical->currentCamera().placeAt(Ogre::Quaternion(Ogre::Degree(-30.0f), Ogre::Vector3::UNIT_X),
                                          Ogre::Vector3(0, cameraHeight, 0));
        const OrbitTurn turn = turnOfAnOrbitDrag(*tactical, 3.0f, 3.0f);
        EXPECT_NEAR(turn.yaw, option.yaw, 0.01f);
        EXPECT_NEAR(turn.pitch, option.pitch, 0.01f);
        tactical->exit();
        host->options = nullptr;
    }
}

} // namespace
