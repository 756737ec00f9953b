/*
 * Checks what the map view's camera rig does differently with limits, modes and step size. Angles
 * are set or built up by input and then held to a downward view, with pitch between -75 and -5
 * degrees. The rig stays in orbit mode even when asked for map mode, and its step size depends on
 * whether its main node has a parent.
 */
#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "overworld/scene/OverworldCam.h"
#include "view/RigFixture.h"

namespace {

using Ogre::Vector3;

class OverworldCamTest : public RigFixture
{
protected:
    OverworldCam rig{scene(), cameraName, environment};
};

TEST_F(OverworldCamTest, ConstructedForTheMapView)
{
    EXPECT_FLOAT_EQ(rig.getCameraSpeed(), 10.0f);
    EXPECT_FLOAT_EQ(rig.getCamera()->getNearClipDistance(), 0.1f);
    EXPECT_FLOAT_EQ(rig.getMaxDistance(), 6000.0f);
}

TEST_F(OverworldCamTest, AnglesStayLookingDownAndYawWraps)
{
    struct Case
    {
        float yaw, pitch, expectedYaw, expectedPitch;
    };
    // Yaw above 360 restarts at 0 and loses the excess, so 361 gives 0 and not 1, while below 0 a
    // full turn is added: -10 gives 350.
    const Case cases[] = {
        {0.0f, 10.0f, 0.0f, -5.0f},                                       // looking up stops at -5
        {0.0f, -4.0f, 0.0f, -5.0f},                                       // straight ahead too
        {0.0f, -80.0f, 0.0f, -75.0f},                                     // steepest view
        {360.0f, -45.0f, 360.0f, -45.0f}, {361.0f, -45.0f, 0.0f, -45.0f}, // above 360 restarts at 0
        {-10.0f, -45.0f, 350.0f, -45.0f},
    };
    for (const Case& c : cases) {
        rig.setAngles(c.yaw, c.pitch);
        rig.clampAngles();
        EXPECT_FLOAT_EQ(rig.getYawDegrees(), c.expectedYaw) << c.yaw;
        EXPECT_FLOAT_EQ(rig.getPitchDegrees(), c.expectedPitch) << c.pitch;
    }
}

TEST_F(OverworldCamTest, DraggingUpwardsStopsLookingDownAtFiveDegrees)
{
    rig.orbit(addNode(Vector3(0, 0, 0)), false);
    // Four seconds of steady dragging, with the input given anew for each frame, to push the pitch
    // against its limit.
    for (int i = 0; i < 120; ++i) {
        rig.setMapInput(0, 50, 0, 0.5f, 0.5f, 0.5f, 0.5f);
        rig.update(1.0f / 30.0f);
    }
    EXPECT_LE(rig.getPitchDegrees(), -5.0f);
    EXPECT_GE(rig.getPitchDegrees(), -75.0f);
}

TEST_F(OverworldCamTest, ScreenEdgeNeverEntersMapMode)
{
    rig.orbit(addNode(Vector3(500, 0, 0)), false);
    // The pointer is at 0.005 of the width, right at the left edge, with no mouse movement.
    rig.setMapInput(0, 0, 0, 0.5f, 0.5f, 0.005f, 0.5f);
    rig.update(0.1f);
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
    rig.enterMapMode(true);
    EXPECT_EQ(rig.getMode(), CameraMode::Orbit);
}

TEST_F(OverworldCamTest, StepsAreSmallerWhileHangingUnderANode)
{
    ASSERT_NE(rig.getMainNode()->getParentSceneNode(), nullptr);
    // Under a parent the factor is 0.35: 0.35 x 10 = 3.5.
    EXPECT_FLOAT_EQ(rig.speedFactor() * rig.getCameraSpeed(), 3.5f);
    rig.getMainNode()->getParentSceneNode()->removeChild(rig.getMainNode());
    EXPECT_FLOAT_EQ(rig.speedFactor(), 1.0f);
    // Hung back under the root, so the node is in the scene again when the rig is destroyed.
    scene()->getRootSceneNode()->addChild(rig.getMainNode());
}

} // namespace
