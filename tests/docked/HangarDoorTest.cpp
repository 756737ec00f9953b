/*
 * Tests a hangar door in a headless Ogre scene: the leaf bones, the collision boxes that follow
 * them, the camera check and the door sound. A test builds a door record from XML, makes a
 * HangarDoor from it and calls update() with chosen times, then reads bones, bodies or logged
 * sound events. The mesh must carry its skeleton before the door is made, since a model without
 * one has no leaves to slide. The moving leaves travel 12 units, at half the opening a second.
 */
#include <gtest/gtest.h>

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>

#include "RecordingSceneSound.h"
#include "data/Door_LibraryObject.h"
#include "docked/HangarDoor.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "world/physics/DockedPhysics.h"

#include <btBulletDynamicsCommon.h>

#include <tuple>

namespace {

// A door model: a box bound to a skeleton with the two leaves, each carrying its centre 2 units out.
class DoorSkeletonLoader : public Ogre::ManualResourceLoader
{
public:
    // Ogre calls this when the skeleton is loaded. The root is created first and so gets handle 0,
    // the bone the mesh's vertices are bound to. The centres are children of the leaves, so a
    // sliding leaf carries its centre along.
    void loadResource(Ogre::Resource* resource) override
    {
        auto* skeleton = static_cast<Ogre::Skeleton*>(resource);
        Ogre::Bone* root = skeleton->createBone("root");
        for (const auto& [leaf, centre, side] :
             {std::tuple{"rightDoor", "rightDoorCenter", 2.0f}, std::tuple{"leftDoor", "leftDoorCenter", -2.0f}}) {
            Ogre::Bone* leafBone = skeleton->createBone(leaf);
            root->addChild(leafBone);
            Ogre::Bone* centreBone = skeleton->createBone(centre);
            centreBone->setPosition(side, 0, 0);
            leafBone->addChild(centreBone);
        }
        // Comes last because it stores the present bone transforms as the rest pose; a centre
        // placed later would be missing from it.
        skeleton->setBindingPose();
    }
};

// Builds the mesh on first need and returns its name. The loader is static because the skeleton
// keeps a pointer to it.
const std::string& skinnedDoorMesh()
{
    static const std::string name = "testDoor.mesh";
    static DoorSkeletonLoader loader;
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return name;
    combat::boxMesh(name, Ogre::Vector3(8, 8, 1));
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(
        "testDoor.skeleton", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, true, &loader);
    skeleton->load();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name);
    mesh->_notifySkeleton(skeleton);
    // Full weight on bone 0, the root: the box itself stays put while the leaf bones slide.
    Ogre::SubMesh* part = mesh->getSubMesh(0);
    for (unsigned vertex = 0; vertex < part->vertexData->vertexCount; ++vertex)
        part->addBoneAssignment({vertex, 0, 1.0f});
    mesh->_compileBoneAssignments();
    return name;
}

class HangarDoorTest : public ::testing::Test
{
protected:
    std::unique_ptr<Door_LibraryObject> definition(const std::string& mesh, bool proximity, const char* extra = "")
    {
        return makeRecord<Door_LibraryObject>("<meshName attr1=\"" + mesh + "\"/>\n<bOpenOnProximity attr1=\"" +
                                              (proximity ? "1" : "0") +
                                              "\"/>\n<translateMax x=\"0\" y=\"12\" z=\"0\"/>\n" + extra);
    }
    static Ogre::Vector3 origin(const btRigidBody* body)
    {
        const btVector3& at = body->getWorldTransform().getOrigin();
        return {at.x(), at.y(), at.z()};
    }
    Ogre::Vector3 leafOffset(const HangarDoor& door, const char* bone)
    {
        // A bone's position is relative to its parent, so the result does not depend on where the
        // door stands.
        return door.getEntity()->getSkeleton()->getBone(bone)->getPosition();
    }

    // The returned maker captures the fixture, so it must not be used after the test ends. It
    // notes the ID it was asked for and expects a scene node to go with every sound.
    SceneSoundMaker recordSounds()
    {
        return [this](std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node) {
            soundIds.push_back(soundId);
            EXPECT_NE(node, nullptr);
            return sounds.make(name);
        };
    }

    HeadlessOgre ogre;
    float cameraDistance = 100.0f;
    SceneSoundLog sounds;
    std::vector<std::uint32_t> soundIds;
};

TEST_F(HangarDoorTest, TheLeavesSlideApartAlongTheOpeningVector)
{
    const auto door00 = definition(skinnedDoorMesh(), false);
    HangarDoor door(ogre.sceneManager(), "largeDoor00", *door00, {Ogre::Vector3(0, 17.97f, 1.81f), 0, -90, 0}, nullptr);
    ASSERT_TRUE(door.hasSkeleton());
    door.open();
    door.update(1.0f);
    // One second covers 0.5 of the opening, 0.5 * 12 = 6 units; the left leaf goes as far the
    // opposite way.
    EXPECT_TRUE(leafOffset(door, "rightDoor").positionEquals(Ogre::Vector3(0, 6, 0)));
    EXPECT_TRUE(leafOffset(door, "leftDoor").positionEquals(Ogre::Vector3(0, -6, 0)));
    door.update(1.0f);
    // The fraction is now exactly 1, and the door counts as open only once an update goes past
    // that. The third update does so, yet the leaves stay at 12.
    EXPECT_FALSE(door.isOpen());
    door.update(1.0f);
    EXPECT_TRUE(door.isOpen());
    EXPECT_TRUE(leafOffset(door, "rightDoor").positionEquals(Ogre::Vector3(0, 12, 0)));
    door.close();
    // Three updates would do: two bring the leaves back and the third passes the closed end. The
    // rest find the door idle.
    for (int step = 0; step < 5; ++step)
        door.update(1.0f);
    EXPECT_FALSE(door.isOpen());
    EXPECT_TRUE(leafOffset(door, "leftDoor").positionEquals(Ogre::Vector3::ZERO));
}

TEST_F(HangarDoorTest, APhysicalDoorBlocksWithABoxAtEachLeafThatSlidesWithIt)
{
    // Declared outside the inner block so that it outlives the door, whose destruction has to take
    // the boxes out before they are counted.
    DockedPhysics physics{ogre.sceneManager()};
    const auto door00 = definition(skinnedDoorMesh(), false);
    {
        // The bay door lies flat (pitched down a quarter turn), so its leaves open along -Z in the world.
        HangarDoor door(ogre.sceneManager(), "largeDoor00", *door00, {Ogre::Vector3(0, 17.97f, 1.81f), 0, -90, 0},
                        nullptr, {}, &physics);
        ASSERT_NE(door.getRightBody(), nullptr);
        ASSERT_NE(door.getLeftBody(), nullptr);
        EXPECT_EQ(physics.getBodyCount(), 2u);
        EXPECT_TRUE(origin(door.getRightBody()).positionEquals(Ogre::Vector3(2, 17.97f, 1.81f), 1e-4f));
        EXPECT_TRUE(origin(door.getLeftBody()).positionEquals(Ogre::Vector3(-2, 17.97f, 1.81f), 1e-4f));
        EXPECT_EQ(door.getRightBody()->getInvMass(), 0.0f) << "static";
        // Boxes of half the model's size, five and a half times as deep, given as a box's lengths.
        const Ogre::Vector3 size = door.getEntity()->getBoundingBox().getSize();
        // The half lengths with margin are the box's real ones; without it they are smaller by
        // Bullet's collision margin. A model size of 8 means a box length of 4 and so a half
        // length of 2.
        const btVector3 half =
            static_cast<const btBoxShape*>(door.getRightBody()->getCollisionShape())->getHalfExtentsWithMargin();
        EXPECT_NEAR(half.x(), size.x / 4, 1e-3f);
        EXPECT_NEAR(half.y(), size.y / 4, 1e-3f);
        EXPECT_NEAR(half.z(), size.z * 5.5f / 4, 1e-3f);

        door.open();
        door.update(1.0f); // halfway: each leaf 6 along its side of the opening vector
        EXPECT_TRUE(origin(door.getRightBody()).positionEquals(Ogre::Vector3(2, 17.97f, 1.81f - 6), 1e-3f));
        EXPECT_TRUE(origin(door.getLeftBody()).positionEquals(Ogre::Vector3(-2, 17.97f, 1.81f + 6), 1e-3f));
        // 0.5 + 2.0 * 0.5 = 1.5 goes past the end in a single update, so the door is open, with
        // its leaf held at 12.
        door.update(2.0f);
        ASSERT_TRUE(door.isOpen());
        EXPECT_TRUE(origin(door.getRightBody()).positionEquals(Ogre::Vector3(2, 17.97f, 1.81f - 12), 1e-3f));
        door.close();
        door.update(3.0f);
        EXPECT_TRUE(origin(door.getLeftBody()).positionEquals(Ogre::Vector3(-2, 17.97f, 1.81f), 1e-3f));
    }
    EXPECT_EQ(physics.getBodyCount(), 0u) << "the boxes go with the door";

    // A door that is not physical, or whose model cannot move, stands in no physics.
    const auto open00 = definition(skinnedDoorMesh(), false, "<bPhysicalDoor attr1=\"0\"/>\n");
    HangarDoor notPhysical(ogre.sceneManager(), "regularDoor00", *open00, {}, nullptr, {}, &physics);
    combat::boxMesh("testFlatDoor.mesh", Ogre::Vector3(8, 8, 1));
    const auto flat = definition("testFlatDoor.mesh", false);
    HangarDoor flatDoor(ogre.sceneManager(), "hugeDoor00", *flat, {}, nullptr, {}, &physics);
    EXPECT_EQ(notPhysical.getRightBody(), nullptr);
    EXPECT_EQ(flatDoor.getRightBody(), nullptr);
    EXPECT_EQ(physics.getBodyCount(), 0u);
}

TEST_F(HangarDoorTest, AProximityDoorOpensForTheCamera)
{
    const auto regular = definition(skinnedDoorMesh(), true);
    HangarDoor door(ogre.sceneManager(), "regularDoor00", *regular, {Ogre::Vector3(33.12f, -3.5f, 33.39f), 45, 0, 0},
                    [this](const Ogre::Vector3&) { return cameraDistance; });
    door.update(0.1f);
    EXPECT_EQ(door.getMotion().getState(), DoorState::Idle);
    // The lambda reads cameraDistance at each call, so the new distance counts from the next
    // update.
    cameraDistance = 10.0f;
    door.update(0.1f);
    EXPECT_EQ(door.getMotion().getState(), DoorState::Opening);
    EXPECT_TRUE(door.getPosition().positionEquals(Ogre::Vector3(33.12f, -3.5f, 33.39f)));
}

TEST_F(HangarDoorTest, AModelWithoutASkeletonOpensAndClosesAtOnce)
{
    combat::boxMesh("testFlatDoor.mesh", Ogre::Vector3(8, 8, 1));
    const auto flat = definition("testFlatDoor.mesh", false);
    HangarDoor door(ogre.sceneManager(), "hugeDoor00", *flat, {}, nullptr);
    EXPECT_FALSE(door.hasSkeleton());
    door.open();
    // Sliding leaves would move only 0.008 * 12 = 0.096 units in this time.
    door.update(0.016f);
    EXPECT_TRUE(door.isOpen());
    door.close();
    door.update(0.016f);
    EXPECT_FALSE(door.isOpen());
}

TEST_F(HangarDoorTest, TheDoorSoundPlaysWhileTheLeavesMoveAndFadesWhenTheyStop)
{
    auto door00 = definition(skinnedDoorMesh(), false);
    door00->doorSoundID = 77;
    {
        HangarDoor door(ogre.sceneManager(), "largeDoor00", *door00, {}, nullptr, recordSounds());
        door.update(1.0f);
        EXPECT_TRUE(sounds.events.empty()) << "a door at rest is silent";
        door.open();
        door.update(1.0f); // halfway
        door.update(1.0f); // at the end, not past it
        // Play is called again on each update that leaves the door moving, hence twice here. The
        // sound is made at the first movement, not with the door.
        EXPECT_EQ(sounds.events, (std::vector<std::string>{"make door sound largeDoor00", "play door sound largeDoor00",
                                                           "play door sound largeDoor00"}));
        EXPECT_EQ(soundIds, std::vector<std::uint32_t>{77});
        door.update(1.0f);
        ASSERT_TRUE(door.isOpen());
        EXPECT_EQ(sounds.events.back(), "fade door sound largeDoor00");
        door.close();
        door.update(1.0f);
        EXPECT_EQ(sounds.events.back(), "play door sound largeDoor00");
        EXPECT_EQ(sounds.count("make door sound largeDoor00"), 1) << "made once, on first use";
    }
    // The door was destroyed at the end of the block above, and deleting its sound was the last
    // event.
    EXPECT_EQ(sounds.events.back(), "delete door sound largeDoor00");

    // Events left from the first door would make the check for silence below fail.
    sounds.events.clear();
    combat::boxMesh("testSilentDoor.mesh", Ogre::Vector3(8, 8, 1));
    const auto flat = definition("testSilentDoor.mesh", false);
    HangarDoor still(ogre.sceneManager(), "hugeDoor00", *flat, {}, nullptr, recordSounds());
    still.open();
    still.update(0.016f);
    EXPECT_TRUE(still.isOpen());
    EXPECT_TRUE(sounds.events.empty()) << "leaves that cannot move make no sound";
}

} // namespace
