#include <gtest/gtest.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include "data/Hud_LibraryObject.h"
#include "flight/ControllerFixture.h"
#include "flight/Crosshair.h"
#include "flight/MomentumGrid.h"
#include "flight/ShipHud.h"
#include "support/HeadlessOgre.h"
#include "view/TacticalGrid.h"

namespace {

class Brackets : public ::testing::Test
{
protected:
    Brackets() { grid.attachTo(shipNode, Ogre::Vector3(0, 1.2f, -2)); }

    std::vector<float> depths() const
    {
        std::vector<float> z;
        for (const Ogre::SceneNode* node : grid.getBrackets())
            z.push_back(node->getPosition().z);
        return z;
    }

    HeadlessOgre engine;
    Ogre::SceneNode* shipNode = engine.sceneManager()->getRootSceneNode()->createChildSceneNode();
    MomentumGrid grid{engine.sceneManager(), 1.6f};
};

// Five brackets, named by their growing suffix, hang under the ship 20 units apart from the cockpit's place
// lowered by 0.2.
TEST_F(Brackets, HangUnderTheShipTwentyUnitsApart)
{
    const char* names[] = {"MomentumGrid 0", "MomentumGrid 01", "MomentumGrid 012", "MomentumGrid 0123",
                           "MomentumGrid 01234"};
    ASSERT_EQ(grid.getBrackets().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Ogre::SceneNode* node = grid.getBrackets()[i];
        EXPECT_EQ(node->getName(), names[i]);
        EXPECT_EQ(node->getParentSceneNode(), shipNode);
        EXPECT_NEAR(node->getPosition().x, 0.0f, 1e-5f);
        EXPECT_NEAR(node->getPosition().y, 1.0f, 1e-5f);
        EXPECT_NEAR(node->getPosition().z, -2.0f - 20.0f * i, 1e-4f);
        EXPECT_NEAR(node->getScale().y, 0.16f, 1e-5f);
    }
    grid.detach();
    EXPECT_EQ(grid.getBrackets()[0]->getParentSceneNode(), nullptr);
}

// Flying forward (negative local z) at any speed moves the brackets back by at most 30 units a second; the
// one that reaches the cockpit's place jumps 100 units ahead. Reversing moves them forward, and one that
// passes -100 comes back to the cockpit's place.
TEST_F(Brackets, StreamPastTheShipAtTheCappedSpeed)
{
    grid.animate(-200.0f, 0.5f);
    std::vector<float> z = depths();
    EXPECT_NEAR(z[0], -102.0f, 1e-3f) << "moved 15 back past the base, so sent 100 ahead";
    EXPECT_NEAR(z[1], -7.0f, 1e-3f);
    EXPECT_NEAR(z[4], -67.0f, 1e-3f);

    grid.animate(10.0f, 1.0f);
    z = depths();
    EXPECT_NEAR(z[0], -2.0f, 1e-3f) << "past -100: back to the base";
    EXPECT_NEAR(z[1], -17.0f, 1e-3f);
    EXPECT_NEAR(z[4], -77.0f, 1e-3f);
}

// The player's setting wins: turning the grid on while it is disabled does nothing, turning it off always
// hides it, and enabling it again shows it with the brackets back in place.
TEST_F(Brackets, ThePlayersSettingKeepsThemHidden)
{
    grid.setEnabled(false);
    EXPECT_FALSE(grid.isShown());
    grid.setShown(true);
    EXPECT_FALSE(grid.isShown());
    EXPECT_FALSE(grid.getBrackets()[0]->getAttachedObjects().front()->isVisible());
    grid.animate(-30.0f, 0.5f);
    grid.setEnabled(true);
    EXPECT_TRUE(grid.isShown());
    EXPECT_TRUE(grid.getBrackets()[2]->getAttachedObjects().front()->isVisible());
    EXPECT_NEAR(depths()[2], -42.0f, 1e-3f) << "placed again";
    grid.setShown(false);
    EXPECT_FALSE(grid.getBrackets()[2]->getAttachedObjects().front()->isVisible());
}

// The crosshair sits where the aim point lands on the screen, in the look's size (height times the aspect).
TEST(Crosshair, SitsOverTheAimPoint)
{
    HeadlessOgre engine;
    Ogre::Camera* camera = engine.sceneManager()->createCamera("aim");
    engine.sceneManager()->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
    camera->setAspectRatio(1.6f);
    camera->setFOVy(Ogre::Degree(90));
    HudElement2D look;
    look.size = Ogre::Vector2(0.05f, 0.0667f);
    Crosshair crosshair(engine.sceneManager(), look, 1.6f);
    EXPECT_NEAR(crosshair.getNode()->getScale().y, 0.0667f * 1.6f, 1e-5f);
    // Up by a quarter of the view's half height at 100 ahead: tan 45 = 1, so y = 25 / 100.
    crosshair.place(camera->getProjectionMatrix() * camera->getViewMatrix(), Ogre::Vector3(0, 25, -100));
    EXPECT_NEAR(crosshair.getNode()->getPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(crosshair.getNode()->getPosition().y, 0.25f, 1e-4f);
    EXPECT_EQ(crosshair.getNode()->getPosition().z, 0.0f);
    crosshair.setHover(true);
    EXPECT_EQ(crosshair.getNode()->getAttachedObjects().front()->getName(), "crossHairManualOn");
    crosshair.setHover(false);
    EXPECT_EQ(crosshair.getNode()->getAttachedObjects().front()->getName(), "crossHairManual");
}

// The orientation bar turns by the roll of the ship (the Z angle of its YXZ angles), whatever its heading.
TEST(OrientationBar, TurnsByTheShipsRoll)
{
    const Ogre::Quaternion roll(Ogre::Degree(30), Ogre::Vector3::UNIT_Z);
    EXPECT_NEAR(ShipHud::rollDegrees(roll), 30.0f, 1e-3f);
    const Ogre::Quaternion yawed = Ogre::Quaternion(Ogre::Degree(70), Ogre::Vector3::UNIT_Y) * roll;
    EXPECT_NEAR(ShipHud::rollDegrees(yawed), 30.0f, 1e-3f);
    EXPECT_NEAR(ShipHud::rollDegrees(Ogre::Quaternion(Ogre::Degree(-45), Ogre::Vector3::UNIT_Z)), -45.0f, 1e-3f);
    EXPECT_NEAR(ShipHud::rollDegrees(Ogre::Quaternion::IDENTITY), 0.0f, 1e-5f);
}

using FlightAids = Controller;

// In flight the crosshair shows over the aim point and the grids follow the ship; the turret view hides the
// crosshair; hiding the HUD hides all; the player's grid setting keeps the floor grid hidden.
TEST_F(FlightAids, ShowInTheFlightViewAndHideWithTheHud)
{
    settle();
    ShipHud* hud = controller->getHud();
    ASSERT_TRUE(hud->isShown());
    EXPECT_TRUE(hud->getCrosshair().isVisible());
    EXPECT_TRUE(hud->getMomentumGrid().isShown());
    EXPECT_EQ(hud->getMomentumGrid().getBrackets()[0]->getParentSceneNode(), player->getNode());
    const Ogre::SceneNode* strip = hud->getFloorGrid()->getRowStrips().front().node;
    EXPECT_TRUE(strip->getAttachedObjects().front()->isVisible());
    // The camera looks ahead of the ship along its heading: the aim point is at the screen's centre line.
    EXPECT_NEAR(hud->getCrosshair().getNode()->getPosition().x, 0.0f, 0.05f);

    hud->setGridVisible(false);
    EXPECT_FALSE(strip->getAttachedObjects().front()->isVisible());
    hud->showFlightParts();
    EXPECT_FALSE(strip->getAttachedObjects().front()->isVisible()) << "the setting wins over the view";
    hud->setGridVisible(true);
    EXPECT_TRUE(strip->getAttachedObjects().front()->isVisible());

    hud->hide();
    EXPECT_FALSE(hud->getCrosshair().isVisible());
    EXPECT_FALSE(hud->getMomentumGrid().isShown());
    EXPECT_FALSE(strip->getAttachedObjects().front()->isVisible());
    hud->show();
    EXPECT_TRUE(hud->getCrosshair().isVisible());
    hud->enterTurretView(nullptr);
    EXPECT_FALSE(hud->getCrosshair().isVisible()) << "no crosshair in the turret view";
}

} // namespace
