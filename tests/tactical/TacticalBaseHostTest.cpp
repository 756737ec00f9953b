#include "tactical/screens/TacticalBaseHost.h"
#include "framework/Hash.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "tactical/TacticalFixture.h"
#include "world/ObjectFactories.h"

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

} // namespace tacticalBaseHost
