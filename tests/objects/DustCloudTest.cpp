// Dust billboards follow the camera: moved back by its movement along the view, recycled at the ends of the
// box, re-dealt for a new camera.

#include "objects/DustCloud.h"
#include "ObjectsTestWorld.h"
#include "data/DustCloud_LibraryObject.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneNode.h>

namespace {

// A dust cloud following a pair of nodes that stand in for a camera. The tests move the outer
// node, body, call update() and compare billboard positions before and after; the billboards
// themselves hang on the inner node, roll. The view runs along -z, so flying forward lowers body's
// z and raises the z of the dust. The deal is random, so tests place billboards by hand where
// exact numbers matter.
class DustCloudTest : public CombatWorld
{
protected:
    // The scene is declared before the cloud, which needs it for its own construction. The
    // definition has nothing but an ID, so the sizes and counts expected below are default values.
    DustCloudTest()
        : scene(combat::engine().ogre->sceneManager()),
          cloud(scene, objectstest::defineOnce(library().dustClouds, "testDust", "<objectID attr1=\"testDust\"/>"),
                "dust cloud0")
    {
        // Starts away from the origin, so that dust following the absolute position instead of the
        // movement would show.
        body = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(10, 20, 30));
        roll = body->createChildSceneNode();
    }
    // Takes the camera away while the cloud still exists, before the members are destroyed.
    ~DustCloudTest() override { cloud.setCamera({}); }

    // Copies the positions, so a list taken earlier stays as it was when the cloud moves.
    std::vector<Ogre::Vector3> positions() const
    {
        std::vector<Ogre::Vector3> result;
        for (const Ogre::Billboard* billboard : cloud.getBillboards())
            result.push_back(billboard->getPosition());
        return result;
    }

    Ogre::SceneManager* scene;
    DustCloud cloud;
    Ogre::SceneNode* body = nullptr;
    Ogre::SceneNode* roll = nullptr;
};

// Dealt dust lies between 375 and 499 ahead, the last quarter of a depth of 500, and within 49 of
// the middle sideways and vertically.
void expectFarQuarter(const Ogre::Vector3& p)
{
    EXPECT_LE(p.z, -375);
    EXPECT_GE(p.z, -499);
    EXPECT_LE(std::abs(p.x), 49);
    EXPECT_LE(std::abs(p.y), 49);
}

TEST_F(DustCloudTest, FirstCameraMakesTheBillboardsAndDealsThemAhead)
{
    EXPECT_EQ(cloud.getBillboardSet(), nullptr);
    // An update without a camera must be harmless: the billboard set does not exist yet.
    cloud.update(0.1f);
    cloud.setCamera({body, roll});
    ASSERT_NE(cloud.getBillboardSet(), nullptr);
    EXPECT_EQ(cloud.getBillboardSet()->getParentSceneNode(), roll);
    const std::vector<Ogre::Vector3> dealt = positions();
    ASSERT_EQ(dealt.size(), 5u);
    // Leaves out the last billboard, which is dealt at z = 1 and checked on its own. Writing i + 1
    // avoids the wrap-around of size() - 1 on an empty list.
    for (size_t i = 0; i + 1 < dealt.size(); ++i)
        expectFarQuarter(dealt[i]);
    EXPECT_FLOAT_EQ(dealt.back().z, 1);
}

TEST_F(DustCloudTest, OnlyMovementAlongTheViewMovesTheBillboards)
{
    cloud.setCamera({body, roll});
    cloud.spreadBillboards();
    // Puts the dust in mid-box, so the move of 50 takes it from -300 to -250 and none is recycled.
    for (Ogre::Billboard* billboard : cloud.getBillboards())
        billboard->setPosition(billboard->getPosition().x, billboard->getPosition().y, -300);
    const std::vector<Ogre::Vector3> before = positions();
    body->translate(Ogre::Vector3(40, -25, 0));
    cloud.update(0.1f);
    EXPECT_EQ(positions(), before) << "sideways and vertical movement";
    body->translate(Ogre::Vector3(0, 0, -50));
    cloud.update(0.1f);
    const std::vector<Ogre::Vector3> after = positions();
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i].positionEquals(before[i] + Ogre::Vector3(0, 0, 50), 1e-3f)) << i;
}

TEST_F(DustCloudTest, BillboardsLeavingTheBoxComeBackAtTheOtherEnd)
{
    cloud.setCamera({body, roll});
    Ogre::Billboard* passed = cloud.getBillboards()[0];
    Ogre::Billboard* overtaken = cloud.getBillboards()[1];
    // The move of 20 takes this one from -10 to 10, behind the camera, so it is dealt anew far
    // ahead.
    passed->setPosition(0, 0, -10);
    overtaken->setPosition(0, 0, -400);
    body->translate(Ogre::Vector3(0, 0, -20)); // forward: the first passes behind the camera
    cloud.update(0.1f);
    expectFarQuarter(passed->getPosition());
    // The backward move of 100 would take it from -450 to -550, beyond the far end, so it returns
    // at the near end, z = 1.
    overtaken->setPosition(0, 0, -450);
    body->translate(Ogre::Vector3(0, 0, 100)); // backward beyond the far end
    cloud.update(0.1f);
    EXPECT_FLOAT_EQ(overtaken->getPosition().z, 1);
    EXPECT_LE(std::abs(overtaken->getPosition().x), 49);
}

TEST_F(DustCloudTest, SameCameraChangesNothingANewOneTakesTheBillboards)
{
    cloud.setCamera({body, roll});
    const std::vector<Ogre::Vector3> dealt = positions();
    cloud.setCamera({body, roll});
    // An exact match proves that nothing was dealt again, since a new deal would be random.
    EXPECT_EQ(positions(), dealt);
    Ogre::SceneNode* otherBody = scene->getRootSceneNode()->createChildSceneNode();
    Ogre::SceneNode* otherRoll = otherBody->createChildSceneNode();
    cloud.setCamera({otherBody, otherRoll});
    // The existing set moves over to the new node, still with its five billboards.
    EXPECT_EQ(cloud.getBillboardSet()->getParentSceneNode(), otherRoll);
    EXPECT_EQ(cloud.getBillboards().size(), 5u);
    cloud.setCamera({});
    EXPECT_EQ(cloud.getBillboardSet()->getParentSceneNode(), otherRoll) << "none only stops following";
}

} // namespace
