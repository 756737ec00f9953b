#include <gtest/gtest.h>

#include <CEGUI/Window.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>

#include "flight/ShipHud.h"
#include "framework/GuiHelpers.h"
#include "platform/ParticleSystemManager.h"
#include "support/GuiTestSystem.h"
#include "view/RigFixture.h"
#include "view/ShipCam.h"
#include "view/ShipDoubles.h"
#include "world/WorldFactory.h"

namespace {

const CEGUI::UVector2 level(CEGUI::UDim(0.0f, 0.0f), CEGUI::UDim(0.0f, 0.0f));

// The flight HUD on the shipped layout, made with a ship camera as the controller makes it.
class HudCentreSway : public RigFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    HudCentreSway() : view(addNode(Ogre::Vector3::ZERO), R"(<objectID attr1="swayShip"/>)") {}

    WorldFactory world{scene(), scene(), platform::ParticleSystemManager::getSingleton(), nullptr, nullptr};
    FakeShip view;
    RecordingController controller;
};

// The ship's turns sway and tilt only the centre window with the sight frame, from level even when an earlier
// flight left it swayed; the rest of the HUD stays where it is.
TEST_F(HudCentreSway, TheTurnsSwayTheCentreWindowFromLevel)
{
    CEGUI::Window* centre = getWindow("HUD/CenterParent");
    ASSERT_TRUE(centre->isChild("imgSightFrame"));
    centre->setPosition(CEGUI::UVector2(CEGUI::UDim(0.0f, 12.0f), CEGUI::UDim(0.0f, -7.0f)));
    centre->setRotation(CEGUI::Quaternion::eulerAnglesDegrees(0.0f, 0.0f, 6.0f));

    ShipCam rig(scene(), cameraName, controller, &view, environment);
    HudServices services;
    services.cameraRig = &rig;
    ShipHud hud(world, nullptr, scene()->getCamera(cameraName), std::move(services));
    EXPECT_EQ(centre->getPosition(), level);
    EXPECT_EQ(centre->getRotation(), CEGUI::Quaternion::IDENTITY);

    // Limits 60, 90 and 120 degrees a second: a full-rate yaw, half the pitch rate and the whole roll rate
    // move it 30 pixels against the yaw, 15 against the pitch and tilt it 10 degrees against the roll.
    view.angularVelocity = Ogre::Vector3(30.0f, 90.0f, 120.0f) * Ogre::Math::fDeg2Rad;
    rig.update(0.01f);
    EXPECT_NEAR(centre->getPosition().d_x.d_offset, -30.0f, 1e-3f);
    EXPECT_NEAR(centre->getPosition().d_y.d_offset, -15.0f, 1e-3f);
    EXPECT_EQ(centre->getPosition().d_x.d_scale, 0.0f);
    const CEGUI::Quaternion tilt = CEGUI::Quaternion::eulerAnglesDegrees(0.0f, 0.0f, -10.0f);
    EXPECT_NEAR(centre->getRotation().d_z, tilt.d_z, 1e-4f);
    EXPECT_NEAR(centre->getRotation().d_w, tilt.d_w, 1e-4f);
    EXPECT_EQ(getWindow("HUD")->getPosition(), level);
}

} // namespace
