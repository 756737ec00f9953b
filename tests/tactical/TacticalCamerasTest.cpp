// The tactical mode's two map cameras and the options they take.
#include "TacticalFixture.h"

#include "frontend/Options.h"
#include "view/CameraMode.h"
#include "world/WorldFactory.h"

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

// Two moves of 3 pixels in one frame with the orbit button held; the camera's turn in that frame, in degrees
// from 0 to 360.
float turnOfAnOrbitDrag(Tactical& tactical)
{
    tactical.executeCommand(TacticalCommand::MouseOrbit);
    EXPECT_EQ(tactical.getMouseMode(), TacticalMouseMode::Camera);
    tactical.update(0.2f); // past the grace a right click has before it turns the camera
    const float before = tactical.currentCamera().getYawDegrees();
    PointerMotion drag;
    drag.x = drag.y = 0.5f;
    drag.relativeX = 3.0f;
    tactical.mouseMoved(drag);
    tactical.mouseMoved(drag);
    tactical.update(0.1f);
    return std::fmod(tactical.currentCamera().getYawDegrees() - before + 360.0f, 360.0f);
}

// A drag with the orbit button held turns the orbiting camera by the frame's whole movement: two moves of 3
// pixels in one frame accelerate the yaw rate by 6 × the orbit speed (50) × 0.1 s = 30° a second, and the
// frame turns the camera by 3°.
TEST_F(TacticalCamerasTest, TheMovesOfAFrameAddUpInAnOrbitDrag)
{
    tactical->enter(nullptr, false);
    lookDown();
    EXPECT_NEAR(turnOfAnOrbitDrag(*tactical), 3.0f, 0.01f);
}

// A right drag turns the camera about the ship it follows, and the release leaves it there: the camera still
// hangs on the ship. A camera that follows nothing moves freely after the release. The press says which way the
// drag turns the camera.
TEST_F(TacticalCamerasTest, TheOrbitButtonsReleaseKeepsAFollowedShipAndFreesAnUnattachedCamera)
{
    tactical->enter(nullptr, false);
    lookDown();
    MapCam& rig = tactical->currentCamera();
    rig.enterMapMode(true);
    tactical->mousePressed(OIS::MB_Right);
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Mouse mode set to ORBIT...");
    tactical->mouseReleased(OIS::MB_Right);
    EXPECT_EQ(rig.getMode(), CameraMode::FreeMove) << "following nothing";
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);

    Ship* wing = ship("wing", "player", {300, 0, 0});
    tactical->selection().select(proxyOf(wing), false);
    tactical->executeCommand(TacticalCommand::Follow);
    cameraArrives(proxyOf(wing)->getNode());
    ASSERT_EQ(rig.parentNode(), proxyOf(wing)->getNode());
    tactical->mousePressed(OIS::MB_Right);
    tactical->update(0.2f);
    PointerMotion drag;
    drag.x = drag.y = 0.5f;
    drag.relativeX = 30.0f;
    tactical->mouseMoved(drag);
    tactical->update(0.1f);
    tactical->mouseReleased(OIS::MB_Right);
    tactical->update(0.1f);
    EXPECT_EQ(rig.parentNode(), proxyOf(wing)->getNode()) << "the drag and its release keep the follow";
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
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
    EXPECT_NEAR(turnOfAnOrbitDrag(*tactical), 348.0f, 0.01f);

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

} // namespace
