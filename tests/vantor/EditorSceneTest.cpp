/*
 * Drives the editor's scene without its panel: models and markers are added, picked with rays,
 * selected, changed and deleted. Rays go through pick or select, which bring the world boxes up to
 * date before asking the scene. Later calls such as attachParticleSystem or scaleSelection act on
 * whatever the last select left chosen. Results are read back from the engine's own nodes,
 * entities and lights, which are found by the names the scene gave them. Several tests lift a cube
 * off the Z axis so that the same ray reaches the main model instead.
 */
#include <gtest/gtest.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include "ToolMedia.h"
#include "vantor/EditorScene.h"

namespace {

using vantor::EditorScene;
using vantor::ObjectType;

// A ray from far out on +Z straight down the Z axis, through the origin and (0, 0, -50).
const Ogre::Ray downTheZAxis(Ogre::Vector3(0.0f, 0.0f, 500.0f), Ogre::Vector3::NEGATIVE_UNIT_Z);
// Starts at y 900, above the cubes that tests park at y 500, and points away from them.
const Ogre::Ray intoEmptySpace(Ogre::Vector3(0.0f, 900.0f, 0.0f), Ogre::Vector3::UNIT_Y);

class EditorSceneTest : public ::testing::Test
{
protected:
    // Picking sees the world boxes of the last rendered frame; the scene graph's update stands in
    // for that frame.
    std::string pick(const Ogre::Ray& ray)
    {
        media.sceneManager()->getRootSceneNode()->_update(true, false);
        return scene.pickObject(ray);
    }
    // The result tells whether the chosen object may be dragged, not whether something was hit:
    // the main model gives false although it becomes selected.
    bool select(const Ogre::Ray& ray)
    {
        media.sceneManager()->getRootSceneNode()->_update(true, false);
        return scene.selectAt(ray);
    }
    // getSceneNode throws for an unknown name, so a wrong name fails the test here instead of
    // giving null.
    Ogre::SceneNode* node(const std::string& name) { return media.sceneManager()->getSceneNode(name); }
    Ogre::SceneNode* addCube(const Ogre::Vector3& position)
    {
        // A marker's name is also its node's name, which is how the node is found. New markers
        // start at (0, 0, -50), so the position is set afterwards.
        Ogre::SceneNode* cube = node(scene.addMarker(ObjectType::MarkerCube).getName());
        cube->setPosition(position);
        return cube;
    }

    // media comes first because scene is built from its scene manager and has to be destroyed
    // before it.
    ToolMedia media;
    EditorScene scene{media.sceneManager()};
    // Plays the part of the camera rig's node, the fallback that recordedNode is given.
    Ogre::SceneNode* rig = media.sceneManager()->getRootSceneNode()->createChildSceneNode("mainMoveNode");
};

TEST_F(EditorSceneTest, ObjectsStandWhereTheyBelongWithTheirTypeAndNoParticles)
{
    ASSERT_TRUE(scene.addMainModel("shipBox.mesh"));
    ASSERT_TRUE(scene.addMesh("sphere.mesh"));
    const std::string cube = scene.addMarker(ObjectType::MarkerCube).getName();
    const std::string light = scene.addMarker(ObjectType::LightMarker).getName();

    Ogre::SceneNode* main = scene.getMainModel();
    EXPECT_EQ(main->getName(), "shipBox.mesh");
    EXPECT_EQ(main->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(EditorScene::getType(main), ObjectType::MainModel);
    for (const auto& [name, type] :
         {std::pair{cube, ObjectType::MarkerCube}, std::pair{light, ObjectType::LightMarker}}) {
        EXPECT_EQ(node(name)->getPosition(), Ogre::Vector3(0.0f, 0.0f, -50.0f)) << name;
        EXPECT_EQ(node(name)->getOrientation(), Ogre::Quaternion::IDENTITY) << name;
        EXPECT_EQ(EditorScene::getType(node(name)), type) << name;
        EXPECT_FALSE(EditorScene::hasParticleSystem(node(name))) << name;
        EXPECT_EQ(media.sceneManager()->getEntity(name)->getSubEntity(0)->getMaterialName(), "Vantor/Wireframe");
    }
    // The marker's light is a separate object, found by the marker's name with " light" appended.
    EXPECT_TRUE(media.sceneManager()->hasLight(light + " light"));
    EXPECT_FALSE(scene.hasSelection()) << "adding never selects";
}

TEST_F(EditorSceneTest, OnlyAPlainNameOfAnOfferedMeshIsAccepted)
{
    // Besides empty and unknown names, these are paths that end in a mesh name but climb, name a
    // folder or start at the root, and a name that is not a mesh file's.
    const char* refused[] = {
        "",   "nothing.mesh",  "../run/Media/Generated/shipBox.mesh", "Generated/shipBox.mesh", "/tmp/shipBox.mesh",
        "..", "Lines.material"};
    for (const char* name : refused) {
        EXPECT_FALSE(scene.addMainModel(name)) << name;
        EXPECT_FALSE(scene.addMesh(name)) << name;
    }
    EXPECT_EQ(scene.getMainModel(), nullptr);
    const std::vector<std::string> offered = EditorScene::offeredMeshes();
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    EXPECT_NE(std::find(offered.begin(), offered.end(), "shipBox.mesh"), offered.end());
}

TEST_F(EditorSceneTest, PickingTakesTheSmallestBoxWhateverItsDistanceAndOfEqualBoxesTheFarther)
{
    scene.addMainModel("shipBox.mesh"); // nearer the ray's start, and far bigger
    Ogre::SceneNode* near = addCube({0.0f, 0.0f, -50.0f});
    Ogre::SceneNode* far = addCube({0.0f, 0.0f, -80.0f});
    // The ray enters the ship's box first, then the cube at -50, then the one at -80. The ship
    // loses on size and the cubes tie, so the one at -80 wins.
    EXPECT_EQ(pick(downTheZAxis), far->getName());
    // Guards the check above, which could not tell the cubes apart if their names were equal.
    EXPECT_NE(near->getName(), far->getName());
    EXPECT_EQ(pick(intoEmptySpace), "NONE");
}

TEST_F(EditorSceneTest, ParticleSystemsAreNeverPicked)
{
    Ogre::SceneNode* cube = addCube({0.0f, 0.0f, -50.0f});
    ASSERT_TRUE(select(downTheZAxis));
    // The particle system is hung on the selection, so the cube has to be selected first.
    ASSERT_TRUE(scene.attachParticleSystem("engineExhaust"));
    EXPECT_EQ(pick(downTheZAxis), cube->getName());
}

TEST_F(EditorSceneTest, SelectingShowsOnlyTheSelectionsBoxAndTheMainModelIsNeverDragged)
{
    scene.addMainModel("shipBox.mesh");
    Ogre::SceneNode* cube = addCube({0.0f, 0.0f, -50.0f});
    EXPECT_TRUE(select(downTheZAxis)) << "a marker cube may be dragged";
    EXPECT_EQ(scene.getSelection(), cube->getName());
    EXPECT_TRUE(cube->getShowBoundingBox());

    // Takes the cube out of the ray's path, which leaves the main model as the hit.
    cube->setPosition(0.0f, 500.0f, 0.0f);
    EXPECT_FALSE(select(downTheZAxis)) << "the main model is selected but not dragged";
    EXPECT_EQ(scene.getSelection(), "shipBox.mesh");
    EXPECT_TRUE(scene.getMainModel()->getShowBoundingBox());
    EXPECT_FALSE(cube->getShowBoundingBox());

    EXPECT_FALSE(select(intoEmptySpace));
    EXPECT_FALSE(scene.hasSelection());
    EXPECT_FALSE(scene.getMainModel()->getShowBoundingBox());
}

TEST_F(EditorSceneTest, AMountPointIsTakenFromTheSelectionButFromTheRigForTheMainModelOrNothing)
{
    scene.addMainModel("shipBox.mesh");
    Ogre::SceneNode* cube = addCube({0.0f, 0.0f, -50.0f});

    // A ray that hits nothing clears the selection, so the rig's node is the fallback here.
    select(intoEmptySpace);
    EXPECT_EQ(scene.recordedNode(rig), rig) << "nothing selected";
    select(downTheZAxis);
    EXPECT_EQ(scene.recordedNode(rig), cube) << "marker cube selected";
    cube->setPosition(0.0f, 500.0f, 0.0f);
    select(downTheZAxis);
    ASSERT_EQ(scene.getSelection(), "shipBox.mesh");
    EXPECT_EQ(scene.recordedNode(rig), rig) << "main model selected";
}

TEST_F(EditorSceneTest, ReplacingTheMainModelDropsItsSelectionAndItsParticleSystem)
{
    scene.addMainModel("shipBox.mesh");
    select(downTheZAxis);
    ASSERT_EQ(scene.getSelection(), "shipBox.mesh");
    ASSERT_TRUE(scene.attachParticleSystem("engineExhaust"));

    // OGRE names are unique within a scene manager, so the old node and entity must be gone before
    // the same mesh name can be used again.
    ASSERT_TRUE(scene.addMainModel("shipBox.mesh"));
    EXPECT_FALSE(scene.hasSelection());
    EXPECT_EQ(scene.getMainModel()->getName(), "shipBox.mesh");
    // The same name takes a new particle system without a clash.
    select(downTheZAxis);
    EXPECT_TRUE(scene.attachParticleSystem("engineExhaust"));
    EXPECT_TRUE(EditorScene::hasParticleSystem(scene.getMainModel()));
}

TEST_F(EditorSceneTest, DeletingALightMarkerDestroysItsLightButKeepsItInTheMarkerList)
{
    // Held as a copy, because the name is still needed after the marker's node and entity are
    // destroyed.
    const std::string light = scene.addMarker(ObjectType::LightMarker).getName();
    select(downTheZAxis);
    ASSERT_EQ(scene.getSelection(), light);
    scene.deleteSelection();
    EXPECT_FALSE(scene.hasSelection());
    EXPECT_FALSE(media.sceneManager()->hasSceneNode(light));
    EXPECT_FALSE(media.sceneManager()->hasEntity(light));
    EXPECT_FALSE(media.sceneManager()->hasLight(light + " light"));
    // The entry outlives its objects, so the list's length is not the number of markers in the
    // scene.
    EXPECT_EQ(scene.getMarkers().size(), 1u);
    scene.deleteSelection(); // nothing selected: nothing happens
}

TEST_F(EditorSceneTest, UnknownMaterialsAndTemplatesAreRefusedAndChangeNothing)
{
    Ogre::SceneNode* cube = addCube({0.0f, 0.0f, -50.0f});
    Ogre::Entity* entity = media.sceneManager()->getEntity(cube->getName());
    // The material itself exists, as the later call with it shows, so the missing selection alone
    // causes this refusal.
    EXPECT_FALSE(scene.setSelectionMaterial("Vantor/Solid")) << "nothing selected";
    select(downTheZAxis);
    EXPECT_FALSE(scene.setSelectionMaterial("No/SuchMaterial"));
    EXPECT_EQ(entity->getSubEntity(0)->getMaterialName(), "Vantor/Wireframe");
    EXPECT_TRUE(scene.setSelectionMaterial("Vantor/Solid"));
    EXPECT_EQ(entity->getSubEntity(0)->getMaterialName(), "Vantor/Solid");

    // A refused template must leave no half-made system on the node.
    EXPECT_FALSE(scene.attachParticleSystem("noSuchTemplate"));
    EXPECT_FALSE(EditorScene::hasParticleSystem(cube));
}

TEST_F(EditorSceneTest, TransformsActOnTheSelectionOnly)
{
    Ogre::SceneNode* cube = addCube({0.0f, 0.0f, -50.0f});
    scene.scaleSelection(3.0f); // nothing selected
    EXPECT_EQ(cube->getScale(), Ogre::Vector3::UNIT_SCALE);
    select(downTheZAxis);

    // Zero is accepted and shrinks the cube to a point.
    scene.scaleSelection(0.0f);
    EXPECT_EQ(cube->getScale(), Ogre::Vector3::ZERO);
    scene.scaleSelection(1.0f);
    // A quarter turn about the local X axis takes the local -Z axis to +Y... by -90 to -Y.
    scene.rotateSelection(Ogre::Vector3::UNIT_X, -90.0f);
    // Orientation times a local axis gives that axis in the parent's space. Turning (0, 0, -1) by
    // -90 degrees about X gives (0, -1, 0).
    const Ogre::Vector3 front = cube->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_NEAR(front.y, -1.0f, 1e-5f);

    // Dragging right moves the object to the camera's right, with ctrl up; scaled by the frame.
    const Ogre::Quaternion facingMinusX(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Y);
    scene.dragSelection(10.0f, 0.0f, false, facingMinusX, 0.5f);
    // For a camera yawed by 90 degrees, right is -Z. 10 x 0.5 = 5 takes z from -50 to -55, and the
    // cube's own rotation from the step before plays no part.
    EXPECT_NEAR(cube->getPosition().z, -55.0f, 1e-4f);
    scene.dragSelection(0.0f, -4.0f, true, facingMinusX, 0.5f);
    // Upward mouse movement is negative, so -4 x 0.5 raises the cube by 2.
    EXPECT_NEAR(cube->getPosition().y, 2.0f, 1e-4f);
}

} // namespace
