// The placement collision world over the headless engine's 100-unit prefab cube: every hull is tested
// 20 % larger than its mesh, so two cubes overlap once their centres are closer than 120 units along an
// axis.
#include "editor/PlacementCollisionWorld.h"
#include "editor/OverlapMarked.h"
#include "world/HeadlessScene.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An editor object reduced to what the collision world reads and writes, recording its marks.
class MarkedBox : public OverlapMarked
{
public:
    MarkedBox(Ogre::SceneManager* scene, const Ogre::Vector3& position, const char* mesh = "Prefab_Cube")
        : scene(scene), node(scene->getRootSceneNode()->createChildSceneNode(position)),
          entity(scene->createEntity(mesh))
    {
        node->attachObject(entity);
    }
    ~MarkedBox() override
    {
        scene->destroySceneNode(node);
        scene->destroyEntity(entity);
    }

    Ogre::SceneNode* getSceneNode() const override { return node; }
    Ogre::Entity* getEntity() const override { return entity; }
    void markOverlap(int side, OverlapMarked* other) override
    {
        if (marked)
            return;
        marked = true;
        markedSide = side;
        partner = other;
    }
    void clearOverlap() override { marked = false; }

    bool marked = false;
    int markedSide = -1;
    OverlapMarked* partner = nullptr;

private:
    Ogre::SceneManager* scene;
    Ogre::SceneNode* node;
    Ogre::Entity* entity;
};

class PlacementCollisionWorldTest : public ::testing::Test
{
protected:
    MarkedBox* box(const Ogre::Vector3& position, const char* mesh = "Prefab_Cube")
    {
        boxes.push_back(std::make_unique<MarkedBox>(scene(), position, mesh));
        world->addObject(boxes.back().get());
        return boxes.back().get();
    }
    void step() { world->update(1.0f / 60.0f); }

    static Ogre::SceneManager* scene() { return headless::scene(); }

    std::unique_ptr<PlacementCollisionWorld> world = std::make_unique<PlacementCollisionWorld>(scene());
    std::vector<std::unique_ptr<MarkedBox>> boxes;

    void TearDown() override
    {
        world.reset();
        boxes.clear();
    }
};

TEST_F(PlacementCollisionWorldTest, TwoObjectsAtOnePointAreBothMarkedUntilMovedApart)
{
    MarkedBox* first = box(Ogre::Vector3::ZERO);
    MarkedBox* second = box(Ogre::Vector3::ZERO);
    step();
    ASSERT_TRUE(first->marked);
    ASSERT_TRUE(second->marked);
    EXPECT_EQ(first->markedSide + second->markedSide, 1) << "one object of the pair on each side";
    EXPECT_EQ(first->partner, second);
    EXPECT_EQ(second->partner, first);

    second->getSceneNode()->setPosition(500, 0, 0);
    step();
    EXPECT_FALSE(first->marked);
    EXPECT_FALSE(second->marked);
}

// Centre distances along one axis against the enlarged hulls (edge 120): the meshes themselves (edge 100)
// touch at 100.
TEST_F(PlacementCollisionWorldTest, EnlargedHullsDecideOverlap)
{
    struct Case
    {
        Ogre::Vector3 offset;
        bool overlapping;
    };
    const Case cases[] = {
        {{90, 0, 0}, true},   // the meshes themselves penetrate
        {{110, 0, 0}, true},  // the meshes are 10 apart, the hulls still penetrate
        {{0, 0, -115}, true}, // the same along another axis
        {{121, 0, 0}, false}, // the hulls only come within the contact margin
        {{125, 0, 0}, false}, // the hulls are apart
        {{0, 200, 0}, false},
    };
    for (const Case& each : cases) {
        MarkedBox* still = box(Ogre::Vector3::ZERO);
        MarkedBox* moved = box(each.offset);
        step();
        EXPECT_EQ(still->marked, each.overlapping) << each.offset;
        EXPECT_EQ(moved->marked, each.overlapping) << each.offset;
        world->removeObject(still);
        world->removeObject(moved);
    }
}

TEST_F(PlacementCollisionWorldTest, TurnedObjectsAreTestedWithTheirOrientation)
{
    // A cube turned 45 degrees about y reaches 60 * sqrt(2) = 85 along x with its enlarged hull.
    MarkedBox* turned = box(Ogre::Vector3::ZERO);
    turned->getSceneNode()->yaw(Ogre::Degree(45));
    MarkedBox* neighbour = box({140, 0, 0});
    step();
    EXPECT_TRUE(turned->marked);
    EXPECT_TRUE(neighbour->marked);
}

TEST_F(PlacementCollisionWorldTest, RemovingOneOfThreeOverlappingObjectsLeavesTheOtherTwoMarked)
{
    MarkedBox* a = box({0, 0, 0});
    MarkedBox* b = box({50, 0, 0});
    MarkedBox* c = box({25, 40, 0});
    step();
    EXPECT_TRUE(a->marked && b->marked && c->marked);

    world->removeObject(c);
    step();
    EXPECT_TRUE(a->marked);
    EXPECT_TRUE(b->marked);
}

TEST_F(PlacementCollisionWorldTest, RemovingAnUnregisteredObjectDoesNothing)
{
    MarkedBox* registered = box({0, 0, 0});
    MarkedBox stranger(scene(), {10, 0, 0});
    world->removeObject(&stranger);
    EXPECT_EQ(world->indexOf(&stranger), -1);
    EXPECT_EQ(world->indexOf(registered), 0);

    // Registered twice: the last entry goes first, the object stays found until both are gone.
    world->addObject(registered);
    EXPECT_EQ(world->indexOf(registered), 1);
    world->removeObject(registered);
    EXPECT_EQ(world->indexOf(registered), 0);
    world->removeObject(registered);
    EXPECT_EQ(world->indexOf(registered), -1);
}

TEST_F(PlacementCollisionWorldTest, ScaleIsSharedByEveryObjectOfTheMesh)
{
    MarkedBox* planet = box({0, 0, 0}, "Prefab_Sphere");
    MarkedBox* otherPlanet = box({1000, 0, 0}, "Prefab_Sphere");
    MarkedBox* nearCube = box({0, 0, 200});
    MarkedBox* farCube = box({1000, 0, 200});
    step();
    EXPECT_FALSE(nearCube->marked);

    // Radius 50 scaled by 3 instead of 1.2: 150, past the cubes' enlarged faces at 140.
    world->setObjectScale(planet, 3.0f);
    EXPECT_EQ(world->shapeForMesh("Prefab_Sphere", planet->getEntity()),
              world->shapeForMesh("Prefab_Sphere", otherPlanet->getEntity()));
    step();
    EXPECT_TRUE(planet->marked);
    EXPECT_TRUE(nearCube->marked);
    EXPECT_TRUE(otherPlanet->marked) << "the other planet of that mesh grew too";
    EXPECT_TRUE(farCube->marked);
}

} // namespace
