// The tactical mode's two map cameras and the options they take.
#include "TacticalFixture.h"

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

// A drag with the orbit button held turns the orbiting camera by the frame's whole movement: two moves of 3
// pixels in one frame accelerate the yaw rate by 6 × the orbit speed (50) × 0.1 s = 30° a second, and the
// frame turns the camera by 3°.
TEST_F(TacticalCamerasTest, TheMovesOfAFrameAddUpInAnOrbitDrag)
{
    tactical->enter(nullptr, false);
    lookDown();
    tactical->executeCommand(TacticalCommand::MouseOrbit);
    ASSERT_EQ(tactical->getMouseMode(), TacticalMouseMode::Camera);
    tactical->update(0.2f); // past the grace a right click has before it turns the camera
    const float before = tactical->currentCamera().getYawDegrees();
    PointerMotion drag;
    drag.x = drag.y = 0.5f;
    drag.relativeX = 3.0f;
    tactical->mouseMoved(drag);
    tactical->mouseMoved(drag);
    tactical->update(0.1f);
    const float turned = std::fmod(tactical->currentCamera().getYawDegrees() - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 3.0f, 0.01f);
}

// The player's flipped turn reaches the map camera: two moves of 3 pixels in a frame of 0.1 s turn the orbiting
// camera by 3 degrees, the other way round when flipped.
TEST_F(TacticalCamerasTest, AFlippedTurnRunsAgainstTheMouse)
{
    const struct
    {
        const char* name;
        bool flip;
        float turned;
    } cases[] = {
        {"the default", false, 3.0f},
        {"a flipped turn", true, -3.0f},
    };
    tactical->enter(nullptr, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TacticalCameraOptions options;
        options.flipRotation = c.flip;
        tactical->setCameraOptions(options);
        lookDown();
        tactical->currentCamera().resetVelocities();
        tactical->executeCommand(TacticalCommand::MouseOrbit);
        tactical->update(0.2f); // past the grace a right click has before it turns the camera
        const float before = tactical->currentCamera().getYawDegrees();
        PointerMotion drag;
        drag.x = drag.y = 0.5f;
        drag.relativeX = 3.0f;
        tactical->mouseMoved(drag);
        tactical->mouseMoved(drag);
        tactical->update(0.1f);
        EXPECT_NEAR(std::remainder(tactical->currentCamera().getYawDegrees() - before, 360.0f), c.turned, 0.01f);
    }
}

} // namespace
