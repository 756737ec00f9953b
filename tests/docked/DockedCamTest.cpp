#include <gtest/gtest.h>

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <btBulletDynamicsCommon.h>

#include <functional>

#include "docked/DockedCam.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "view/FixedCameraEnvironment.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/DockedPhysics.h"

namespace {

// A floor whose top is at y -7 and a wall whose face is at z -60, as static meshes of the docked world.
class DockedCamTest : public ::testing::Test
{
protected:
    DockedCamTest()
    {
        addStatic("testFloor.mesh", Ogre::Vector3(400, 2, 400), Ogre::Vector3(0, -8, 0));
        addStatic("testWall.mesh", Ogre::Vector3(400, 60, 2), Ogre::Vector3(0, 0, -61));
    }
    void addStatic(const std::string& mesh, const Ogre::Vector3& size, const Ogre::Vector3& place)
    {
        combat::boxMesh(mesh, size);
        Ogre::SceneNode* node = ogre.sceneManager()->getRootSceneNode()->createChildSceneNode(place);
        Ogre::Entity* entity = ogre.sceneManager()->createEntity(mesh);
        node->attachObject(entity);
        physics.createBodyFromEntity(node, entity, ShapeTrimesh, false, DockedPhysics::FilterStatic, true);
    }
    // Frames of an eighth of a second with the keys held that the step sets.
    void walk(float seconds, const std::function<void()>& keys)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 8); ++frame) {
            cam.clearFrameState();
            keys();
            cam.update(0.125f);
            physics.step(0.125f);
        }
    }

    HeadlessOgre ogre;
    FixedCameraEnvironment environment;
    DockedPhysics physics{ogre.sceneManager()};
    int footsteps = 0;
    Ogre::Camera* engineCamera = ogre.sceneManager()->createCamera("DockedCam");
    DockedCam cam{ogre.sceneManager(), "DockedCam", environment, &physics, [this] { ++footsteps; }};
};

TEST_F(DockedCamTest, TheWalkerStandsOnTheFloorAndTheWallStopsIt)
{
    cam.placeInHangar(false);
    ASSERT_NE(cam.getBody(), nullptr);
    EXPECT_TRUE(cam.bodyPosition().positionEquals(Ogre::Vector3(-4.38949f, -4.44314f, -39.1788f)));
    walk(2, [] {});
    EXPECT_NEAR(cam.bodyPosition().y, -7 + DockedCam::bodyRadius, 0.2f);
    EXPECT_NEAR(cam.position().y - cam.bodyPosition().y, DockedCam::eyeHeight, 1e-4f) << "the eye above the sphere";

    // Backing away from the hangar's middle, straight into the wall.
    walk(4, [this] { cam.inputPlusZ(); });
    EXPECT_GT(cam.bodyPosition().z, -60 + DockedCam::bodyRadius - 0.2f);
    EXPECT_LT(cam.bodyPosition().z, -55.0f) << "it did walk up to the wall";
    EXPECT_NEAR(cam.bodyPosition().y, -7 + DockedCam::bodyRadius, 0.2f);
}

TEST_F(DockedCamTest, AWalkSoundsAStepEveryHalfSecondAndASlowMoveNone)
{
    cam.placeInHangar(false);
    walk(2, [this] { cam.inputMinusZ(); });
    EXPECT_EQ(footsteps, 4);
    footsteps = 0;
    walk(2, [this] { cam.inputPlusX(); });
    EXPECT_EQ(footsteps, 4) << "sideways counts too";

    footsteps = 0;
    cam.setFreeMoveSpeed(6.0f);
    walk(2, [this] {
        cam.inputMinusZ();
        cam.inputPlusX();
    });
    EXPECT_EQ(footsteps, 0);
}

TEST_F(DockedCamTest, TheWalkerNeverLooksUp)
{
    struct Case
    {
        float yaw, pitch, clampedYaw, clampedPitch;
    };
    for (const Case& c : {Case{370, 0, 0, -5}, Case{-10, -80, 350, -75}, Case{90, -30, 90, -30}}) {
        cam.setAngles(c.yaw, c.pitch);
        cam.placeFromAngles();
        EXPECT_FLOAT_EQ(cam.getYawDegrees(), c.clampedYaw) << c.yaw;
        EXPECT_FLOAT_EQ(cam.getPitchDegrees(), c.clampedPitch) << c.pitch;
    }
    // While walking, a view turned to a degree below level is turned on down to 5 degrees.
    cam.placeInHangar(false);
    cam.getPitchNode()->setOrientation(Ogre::Quaternion(Ogre::Degree(-1), Ogre::Vector3::UNIT_X));
    walk(0.125f, [] {});
    EXPECT_NEAR(Ogre::Math::ASin(cam.getCamera()->getDerivedDirection().y).valueDegrees(), -5.0f, 1e-3f);
}

TEST_F(DockedCamTest, TheFirstViewTurnsTowardTheHangarsMiddleLookingSlightlyDown)
{
    // The hangar's middle (the origin) stands above the eye: the view turns to it but keeps 5 degrees down.
    cam.placeInHangar(false);
    const Ogre::Vector3 view = cam.getCamera()->getDerivedDirection();
    const Ogre::Vector3 across = Ogre::Vector3(4.38949f, 0, 39.1788f).normalisedCopy();
    EXPECT_NEAR(Ogre::Math::ASin(view.y).valueDegrees(), -5.0f, 1e-3f);
    EXPECT_TRUE(Ogre::Vector3(view.x, 0, view.z).normalisedCopy().positionEquals(across, 1e-4f));

    // In the large hangar the view turns to the bay ship, here below the eye and within the walker's range.
    Ogre::SceneNode* ship = ogre.sceneManager()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(100, -30, 60));
    cam.placeInHangar(true, ship);
    const Ogre::Vector3 toShip = (Ogre::Vector3(100, -30, 60) - Ogre::Vector3(63.6029f, -4.52451f, 32.3478f));
    EXPECT_TRUE(cam.getCamera()->getDerivedDirection().positionEquals(toShip.normalisedCopy(), 1e-4f));
}

TEST_F(DockedCamTest, WithoutPhysicsTheRigStaysWhereItWasPut)
{
    ogre.sceneManager()->createCamera("AloneCam");
    DockedCam alone{ogre.sceneManager(), "AloneCam", environment, nullptr, nullptr};
    alone.placeInHangar(true);
    EXPECT_EQ(alone.getBody(), nullptr);
    alone.inputMinusZ();
    alone.update(0.125f);
    EXPECT_TRUE(alone.bodyPosition().positionEquals(Ogre::Vector3(63.6029f, -4.52451f, 32.3478f)));
}

} // namespace
