/*
 * Drives DockedPhysics through short simulated runs and checks where bodies and their scene nodes
 * end up. The tests place nodes in the shared headless scene, get Bullet bodies for them, step the
 * simulation and read the outcome back from node positions, body state and the body count. The
 * scene outlives the fixture's physics object, so teardown has to empty it for the next test.
 */
#include "world/physics/DockedPhysics.h"
#include "world/HeadlessScene.h"
#include "world/physics/CollisionShapes.h"

#include <Ogre.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

namespace {

class DockedPhysicsTest : public ::testing::Test
{
protected:
    std::unique_ptr<DockedPhysics> docked = std::make_unique<DockedPhysics>(headless::scene());

    void TearDown() override
    {
        // The physics goes first, while the nodes its bodies were made for still exist; clearing
        // the scene before it would leave those bodies tied to destroyed nodes.
        docked.reset();
        headless::clearScene();
    }
    void run(float seconds)
    {
        // Adding 0.5 rounds to the nearest whole frame, so 0.5 s gives 30 steps and a product just
        // under a whole number does not lose one.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame)
            docked->step(1.0f / 60);
    }
};

TEST_F(DockedPhysicsTest, TheCameraSphereFallsAndRestsOnTheHangarFloor)
{
    Ogre::SceneNode* camera = headless::node(Ogre::Vector3(0, 50, 0));
    btRigidBody* sphere = docked->createBodyFromDimensions(camera, 2.5f, 2.5f, 2.5f, ShapeSphere, false,
                                                           DockedPhysics::FilterCamera, false);
    // The mass is the product of the three dimensions: 2.5 * 2.5 * 2.5 = 15.625.
    EXPECT_FLOAT_EQ(sphere->getMass(), 15.625f);

    run(0.5f);
    // Reaching -50 after half a second from rest means a downward pull of about 100 units per
    // second squared.
    EXPECT_NEAR(sphere->getLinearVelocity().y(), -50, 0.5);
    EXPECT_LT(camera->getPosition().y, 50);

    Ogre::SceneNode* floorNode = headless::node(Ogre::Vector3(0, -1, 0));
    Ogre::Entity* floor = headless::entityOn(floorNode, headless::boxMesh("floor.mesh", Ogre::Vector3(200, 2, 200)));
    docked->createBodyFromEntity(floorNode, floor, ShapeTrimesh, false, DockedPhysics::FilterStatic, true);
    run(4);
    // The floor box is 2 high and centred at y = -1, so its top is at 0 and a sphere of radius 2.5
    // settles with its centre near 2.5.
    EXPECT_NEAR(camera->getPosition().y, 2.5, 0.3);
}

TEST_F(DockedPhysicsTest, StaticDoorsHoldAndMeshesShareOneShape)
{
    Ogre::SceneNode* doorNode = headless::node(Ogre::Vector3(0, 0, 0));
    btRigidBody* door =
        docked->createBodyFromDimensions(doorNode, 20, 20, 2, ShapeBox, false, DockedPhysics::FilterStatic, true);
    Ogre::SceneNode* camera = headless::node(Ogre::Vector3(0, 5, 4));
    btRigidBody* sphere = docked->createBodyFromDimensions(camera, 2.5f, 2.5f, 2.5f, ShapeSphere, false,
                                                           DockedPhysics::FilterCamera, false);
    sphere->setLinearVelocity(btVector3(0, 0, -50));
    run(1);
    EXPECT_EQ(doorNode->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_TRUE(door->isStaticObject());
    // Unhindered, the sphere would go from z = 4 to about -46 in this second; staying above 1
    // shows that the door held it on its own side.
    EXPECT_GT(camera->getPosition().z, 1);

    const std::string mesh = headless::boxMesh("box_2_4_6.mesh", Ogre::Vector3(2, 4, 6));
    btRigidBody* a = docked->createBodyFromEntity(headless::node(), headless::entityOn(headless::node(), mesh),
                                                  ShapeTrimesh, false, DockedPhysics::FilterStatic, true);
    btRigidBody* b = docked->createBodyFromEntity(headless::node(), headless::entityOn(headless::node(), mesh),
                                                  ShapeBox, false, DockedPhysics::FilterStatic, true);
    // One body asked for a triangle mesh and the other for a box, yet both get the same shape:
    // here the mesh decides what is shared, not the requested kind.
    EXPECT_EQ(a->getCollisionShape(), b->getCollisionShape());

    const size_t count = docked->getBodyCount();
    docked->removeBody(a);
    // The second removal of the same body has to be a no-op, so the count drops by one and not
    // two.
    docked->removeBody(a);
    EXPECT_EQ(docked->getBodyCount(), count - 1);
}

} // namespace
