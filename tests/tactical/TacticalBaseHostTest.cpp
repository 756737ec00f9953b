#include "tactical/screens/TacticalBaseHost.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Hash.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "tactical/TacticalFixture.h"
#include "world/ObjectFactories.h"

#include <OGRE/OgreMeshManager.h>
#include <gtest/gtest.h>

namespace tacticalBaseHost {
namespace {

// Two asteroid bases of the player, one of the pirates, under the tactical camera that looks down on
// the origin.
class TacticalBaseHostTest : public TacticalFixture
{
protected:
    TacticalBaseHostTest()
    {
        far = makeBase("far", "player", Ogre::Vector3(2000, 0, 0));
        near = makeBase("near", "player", Ogre::Vector3(300, 0, 0));
        pirate = makeBase("pirate", "pirates", Ogre::Vector3(10, 0, 0));
    }

    AsteroidBase* makeBase(const std::string& name, const std::string& faction, const Ogre::Vector3& at)
    {
        return world->getFactories().createAsteroidBase(name, name, hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, at, true, hashString(faction));
    }

    AsteroidBase* far = nullptr;
    AsteroidBase* near = nullptr;
    AsteroidBase* pirate = nullptr;
    TacticalBaseHost baseHost{*host, *world, *tactical};
};

} // namespace

TEST_F(TacticalBaseHostTest, ThePlayersBasesAndTheNearestOneByDefault)
{
    ASSERT_TRUE(far && near && pirate);
    EXPECT_EQ(baseHost.playerBases(false), (std::vector<Base*>{&far->getBase(), &near->getBase()}));
    EXPECT_EQ(baseHost.findDefaultBase(), &near->getBase());
    EXPECT_EQ(baseHost.findBaseObject(far->getBase()), far);

    near->markRemoved();
    EXPECT_EQ(baseHost.playerBases(false), std::vector<Base*>{&far->getBase()});
    EXPECT_EQ(baseHost.findDefaultBase(), &far->getBase());
}

TEST_F(TacticalBaseHostTest, TheSelectionBaseGoesWithItsAsteroidBase)
{
    baseHost.selectBase(&near->getBase(), false);
    EXPECT_EQ(baseHost.getSelectionBase(), &near->getBase());
    baseHost.onObjectRemoved(far);
    EXPECT_EQ(baseHost.getSelectionBase(), &near->getBase());
    baseHost.onObjectRemoved(near);
    EXPECT_EQ(baseHost.getSelectionBase(), nullptr);
}

// A double click in the base list takes the camera to the selection base; asked again while it is there, or
// without a base on the map, the request is refused.
TEST_F(TacticalBaseHostTest, FollowingTheSelectionBaseGoesThereOnceThenRefuses)
{
    // The headless engine has no rock models: a base made now gets a box, and with it a map object.
    const std::string& mesh = near->getDefinition()->meshName;
    if (!Ogre::MeshManager::getSingleton().resourceExists(mesh))
        combat::boxMesh(mesh, Ogre::Vector3(80, 60, 80));
    AsteroidBase* shown = makeBase("shown", "player", Ogre::Vector3(600, 0, 0));
    tactical->showObject(shown);
    Ogre::SceneNode* node = tactical->objects().find(shown)->getNode();
    ASSERT_NE(node, nullptr);
    baseHost.selectBase(&shown->getBase(), false);
    baseHost.followSelectionBase();
    EXPECT_EQ(host->lastCue(), "goToPoint00");
    cameraArrives(node);
    ASSERT_EQ(tactical->currentCamera().parentNode(), node);

    baseHost.followSelectionBase();
    EXPECT_EQ(host->lastCue(), "deny01");
    EXPECT_EQ(tactical->currentCamera().parentNode(), node);

    host->cues.clear();
    baseHost.selectBase(&far->getBase(), false);
    baseHost.followSelectionBase();
    EXPECT_EQ(host->lastCue(), "deny01") << "a base without a map object";
}

} // namespace tacticalBaseHost
