/*
 * Runs the scene helpers against an Ogre scene manager obtained from HeadlessOgre. The fixture
 * sets a camera at z = 500 facing the origin; the tests then add cubes, nodes, manual objects or
 * lights, call a helper and read the outcome back from Ogre. No frame is rendered, so tests that
 * query the scene must call updateScene after placing their cubes.
 */
#include "framework/SceneHelpers.h"
#include "support/HeadlessOgre.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <OGRE/OgreMeshSerializer.h>

#include <algorithm>

namespace {

class SceneHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sm_ = ogre_.sceneManager();
        camera_ = sm_->createCamera("camera");
        // With Ogre's default vertical field of view of 45 degrees, a square view reaches 500 *
        // tan(22.5), about 207 units, to each side at the origin's depth. A cube at x = 150 is
        // therefore in view.
        camera_->setAspectRatio(1.0f);
        // Ogre cameras look along -Z, so from here the camera faces the origin without being
        // turned.
        Ogre::SceneNode* eye = sm_->getRootSceneNode()->createChildSceneNode("eye", Ogre::Vector3(0, 0, 500));
        eye->attachObject(camera_);
    }

    // The node is named after the entity with "Node" appended; tests that look nodes up by name
    // rely on this.
    Ogre::Entity* cube(const std::string& name, const Ogre::Vector3& at)
    {
        Ogre::Entity* entity = sm_->createEntity(name, Ogre::SceneManager::PT_CUBE);
        sm_->getRootSceneNode()->createChildSceneNode(name + "Node", at)->attachObject(entity);
        return entity;
    }

    // Passes node positions on to the derived transforms and world bounds that scene queries read.
    // Rendering a frame would normally do this; without it the queries would work with stale
    // positions.
    void updateScene() { sm_->getRootSceneNode()->_update(true, false); }

    static bool holds(const std::vector<Ogre::MovableObject*>& objects, const Ogre::Entity* entity)
    {
        return std::find(objects.begin(), objects.end(), entity) != objects.end();
    }

    // The pointers below are obtained through this object in SetUp, and the fixture does not
    // delete them itself.
    HeadlessOgre ogre_;
    Ogre::SceneManager* sm_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
};

TEST_F(SceneHelpers, PicksEntitiesUnderAViewportPoint)
{
    Ogre::Entity* centre = cube("centre", Ogre::Vector3::ZERO);
    updateScene();
    Ogre::RaySceneQuery* query = sm_->createRayQuery(Ogre::Ray());
    EXPECT_EQ(pickEntitiesAtViewportPoint(0.5f, 0.5f, camera_, query), std::vector<Ogre::MovableObject*>{centre});
    // At 0.05 the ray crosses the origin's depth about 186 units off centre on both axes, far past
    // the cube's half width of 50.
    EXPECT_TRUE(pickEntitiesAtViewportPoint(0.05f, 0.05f, camera_, query).empty());
    sm_->destroyQuery(query);
}

TEST_F(SceneHelpers, BoxQueryTakesAnyCornerOrderAndAMinimumWidth)
{
    Ogre::Entity* centre = cube("centre", Ogre::Vector3::ZERO);
    Ogre::Entity* right = cube("right", Ogre::Vector3(150, 0, 0));
    updateScene();
    Ogre::PlaneBoundedVolumeListSceneQuery* query = sm_->createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList());

    // At the origin's depth this box reaches about 21 units to each side of the centre: well
    // within the centre cube and clear of the right one, which starts at x = 100.
    auto found = boxSceneQuery(0.45f, 0.45f, 0.55f, 0.55f, camera_, query);
    EXPECT_TRUE(holds(found, centre));
    EXPECT_FALSE(holds(found, right));
    // The same box with its corners swapped must select the same objects.
    found = boxSceneQuery(0.55f, 0.55f, 0.45f, 0.45f, camera_, query);
    EXPECT_TRUE(holds(found, centre));
    EXPECT_FALSE(holds(found, right));
    found = boxSceneQuery(0.5f, 0.5f, 0.5f, 0.5f, camera_, query); // a click still selects
    EXPECT_TRUE(holds(found, centre));
    found = boxSceneQuery(0.0f, 0.0f, 1.0f, 1.0f, camera_, query);
    EXPECT_TRUE(holds(found, centre) && holds(found, right));
    sm_->destroyQuery(query);
}

TEST_F(SceneHelpers, SceneNodeUserIndex)
{
    sm_->getRootSceneNode()->createChildSceneNode("indexed")->getUserObjectBindings().setUserAny(Ogre::Any(7));
    sm_->getRootSceneNode()->createChildSceneNode("named")->getUserObjectBindings().setUserAny(
        Ogre::Any(std::string("seven")));
    // This node exists and holds a valid index, yet the lookup below expects -1: the name NONE
    // stands for no node.
    sm_->getRootSceneNode()->createChildSceneNode("NONE")->getUserObjectBindings().setUserAny(Ogre::Any(3));
    sm_->getRootSceneNode()->createChildSceneNode("empty");
    EXPECT_EQ(getSceneNodeUserIndex(sm_, "indexed"), 7);
    EXPECT_EQ(getSceneNodeUserIndex(sm_, "NONE"), -1);
    // A value of another type, a node without a value and an unknown name give -1 as well. Ogre
    // throws when a string Any is cast to int, so the stored type has to be checked before the
    // cast.
    EXPECT_EQ(getSceneNodeUserIndex(sm_, "named"), -1);
    EXPECT_EQ(getSceneNodeUserIndex(sm_, "empty"), -1);
    EXPECT_EQ(getSceneNodeUserIndex(sm_, "missing"), -1);
}

TEST_F(SceneHelpers, DestroyingANodeKeepsItsObjects)
{
    Ogre::Entity* entity = cube("ship", Ogre::Vector3::ZERO);
    Ogre::SceneNode* node = entity->getParentSceneNode();
    destroySceneNodeTree(sm_, node);
    // The node goes, while the entity is only detached and stays registered with the scene
    // manager.
    EXPECT_FALSE(sm_->hasSceneNode("shipNode"));
    EXPECT_TRUE(sm_->hasEntity("ship"));
    EXPECT_FALSE(entity->isAttached());
    // A null node is accepted and does nothing.
    destroySceneNodeTree(sm_, nullptr);

    cube("other", Ogre::Vector3::ZERO);
    // Unlike the call above, this one destroys the entity along with its node.
    destroyNodeAndEntityByName(sm_, "otherNode", "other");
    EXPECT_FALSE(sm_->hasSceneNode("otherNode") || sm_->hasEntity("other"));
    destroyNodeAndEntityByName(sm_, "noNode", "noEntity"); // names from data may name nothing

    Ogre::SceneNode* holder = sm_->getRootSceneNode()->createChildSceneNode("holder");
    Ogre::ManualObject* circle = createCircleManualObject(10, "BaseWhite", "circle", sm_, 8);
    holder->attachObject(circle);
    // Destroys both the node and the object, so neither pointer may be used afterwards.
    destroyNodeAndManualObject(sm_, holder, circle);
    EXPECT_FALSE(sm_->hasSceneNode("holder") || sm_->hasManualObject("circle"));
}

TEST_F(SceneHelpers, ReparentSwapsOnlyWhatItShould)
{
    Ogre::SceneNode* node = sm_->getRootSceneNode()->createChildSceneNode();
    Ogre::SceneNode* elsewhere = sm_->getRootSceneNode()->createChildSceneNode();
    Ogre::ManualObject* oldObject = sm_->createManualObject("old");
    Ogre::ManualObject* newObject = sm_->createManualObject("new");
    node->attachObject(oldObject);
    reparentManualObject(node, oldObject, newObject);
    EXPECT_FALSE(oldObject->isAttached());
    EXPECT_EQ(newObject->getParentSceneNode(), node);

    Ogre::ManualObject* busy = sm_->createManualObject("busy");
    elsewhere->attachObject(busy);
    // oldObject is already off the node and busy has a parent. Ogre throws when an attached object
    // is attached again, so the helper must leave busy where it is.
    reparentManualObject(node, oldObject, busy); // attached elsewhere: stays there
    EXPECT_EQ(busy->getParentSceneNode(), elsewhere);
}

TEST_F(SceneHelpers, DisplayObjects)
{
    Ogre::ManualObject* circle = createCircleManualObject(10, "BaseWhite", "circle", sm_, 8);
    EXPECT_FALSE(circle->isAttached());
    EXPECT_EQ(circle->getQueryFlags(), queryFlagIgnored);
    const Ogre::RenderOperation* strip = circle->getSections().front()->getRenderOperation();
    EXPECT_EQ(strip->operationType, Ogre::RenderOperation::OT_LINE_STRIP);
    // With 8 segments the step is pi / 8, so a full turn of 2 pi takes at least 16 vertices.
    EXPECT_GE(strip->vertexData->vertexCount, 16u);                              // step is pi / segments
    // The additional index leads back to the start: 16 vertices would need 17 indices.
    EXPECT_EQ(strip->indexData->indexCount, strip->vertexData->vertexCount + 1); // closed
    EXPECT_NEAR(circle->getBoundingBox().getMaximum().x, 10.0f, 1e-4f);

    Ogre::ManualObject* quad = createScreenQuadManualObject(sm_, "quad", "BaseWhite");
    EXPECT_TRUE(quad->getDynamic());
    EXPECT_EQ(quad->getSections().front()->getRenderOperation()->vertexData->vertexCount, 4u);
    setupScreenManualObject(quad);
    // With identity view and projection the vertices are taken directly as screen coordinates,
    // whatever the camera does. The infinite bounds keep the quad from being culled.
    EXPECT_TRUE(quad->getUseIdentityProjection() && quad->getUseIdentityView());
    EXPECT_TRUE(quad->getBoundingBox().isInfinite());
    EXPECT_EQ(quad->getRenderQueueGroup(), screenRenderQueue);
    EXPECT_EQ(quad->getQueryFlags(), queryFlagIgnored);
    setQueryFlagsSelectable(quad);
    EXPECT_EQ(quad->getQueryFlags(), queryFlagSelectable);
}

TEST_F(SceneHelpers, BoundingBoxSizeOfANamedEntity)
{
    cube("crate", Ogre::Vector3::ZERO);
    Ogre::Vector3 size = getMeshBoundingBoxSize("crate", sm_); // the 100-unit cube and the engine's padding
    // The tolerance of 3 leaves room for the padding around the mesh.
    EXPECT_NEAR(size.x, 100.0f, 3.0f);
    EXPECT_NEAR(size.z, 100.0f, 3.0f);
    // An unknown entity gives a zero size instead of an exception.
    EXPECT_EQ(getMeshBoundingBoxSize("missing", sm_), Ogre::Vector3::ZERO);
}

TEST_F(SceneHelpers, RelativeAnglesTowardADirectionLeaveTheNodeAsItWas)
{
    Ogre::SceneNode* parent = sm_->getRootSceneNode()->createChildSceneNode();
    parent->yaw(Ogre::Degree(90));
    Ogre::SceneNode* turret = parent->createChildSceneNode();
    const Ogre::Quaternion before = turret->getOrientation();

    // Locally the turret faces the parent's -Z, which is world -X; world -Z lies 90 degrees to its right.
    Ogre::Degree yaw, pitch, roll;
    // Positive yaw turns left in Ogre, so a target to the right gives a negative angle.
    getRelativeYawPitchRoll(turret, Ogre::Vector3::NEGATIVE_UNIT_Z, yaw, pitch, roll);
    EXPECT_NEAR(yaw.valueDegrees(), -90.0f, 1e-3f);
    EXPECT_NEAR(pitch.valueDegrees(), 0.0f, 1e-3f);

    Ogre::Radian yawR, pitchR, rollR;
    getRelativeYawPitchRollWorld(turret, Ogre::Vector3::NEGATIVE_UNIT_Z, yawR, pitchR, rollR);
    EXPECT_NEAR(yawR.valueRadians(), -Ogre::Math::HALF_PI, 1e-4f);

    // Straight up is a pitch of 90 degrees. Yaw and roll are not unique there, so only the pitch
    // is compared.
    getYawPitchRollToward(turret, Ogre::Vector3(0, 1, 0), yawR, pitchR, rollR);
    EXPECT_NEAR(pitchR.valueRadians(), Ogre::Math::HALF_PI, 1e-3f);

    // Measuring must leave no trace: a helper that turns the node to find the angles has to turn
    // it back.
    EXPECT_TRUE(turret->getOrientation().equals(before, Ogre::Radian(1e-6f)));
}

// Shipped meshes are files of a resource group that nothing has loaded yet: they count as existing and
// make entities, while an empty or unknown name makes none.
TEST_F(SceneHelpers, MeshFilesOfAResourceGroupExistBeforeTheyAreLoaded)
{
    TempFolder folder;
    const Ogre::MeshPtr cube = sm_->createEntity("crate", Ogre::SceneManager::PT_CUBE)->getMesh();
    // Writes the built-in cube out as hull.mesh, so the test needs no mesh file of its own.
    Ogre::MeshSerializer().exportMesh(cube.get(), folder.path("hull.mesh"));
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(folder.path(), "FileSystem", "Shipped");
    groups.initialiseResourceGroup("Shipped");

    // Confirms the starting point: the mesh manager does not know hull.mesh yet, so the next check
    // can only succeed through the group's files.
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists("hull.mesh"));
    EXPECT_TRUE(meshExists("hull.mesh"));
    EXPECT_TRUE(meshExists(cube->getName())); // held in memory, in no group's files
    EXPECT_FALSE(meshExists("absent.mesh"));
    EXPECT_FALSE(meshExists(""));
    EXPECT_NE(sm_->createEntity("hull.mesh"), nullptr);
    // The resource group manager is a singleton, so the group is removed here, before the folder
    // goes out of scope.
    groups.destroyResourceGroup("Shipped");
}

// A light without fall-off lights a surface at full strength near and far: the fixed-function factor
// 1 / (constant + linear d + quadratic d^2) is 1 at every distance, never a division by zero.
TEST_F(SceneHelpers, LightWithoutFalloffHasFullStrengthAtEveryDistance)
{
    Ogre::Light* light = sm_->createLight("sun");
    setLightWithoutFalloff(light, 1.0e7f);
    EXPECT_FLOAT_EQ(light->getAttenuationRange(), 1.0e7f);
    // Distance 0 tests the constant term alone, and the large distances expose tiny leftovers: at
    // 1.0e6 a quadratic term of 1e-9 would already make the divisor 1001.
    for (float distance : {0.0f, 1.0f, 5000.0f, 1.0e6f}) {
        const float divisor = light->getAttenuationConstant() + light->getAttenuationLinear() * distance +
                              light->getAttenuationQuadric() * distance * distance;
        EXPECT_FLOAT_EQ(1.0f / divisor, 1.0f) << "at distance " << distance;
    }
}

} // namespace
