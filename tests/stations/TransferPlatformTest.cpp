/*
 * Exercises a transfer platform through its two ways of moving cargo: launching pods filled from
 * its base's stock, and taking ore rocks into that stock on contact. The fixture builds one base
 * and one platform that draws on it, so each test reads the effect of a platform call in the
 * base's resource counts. Time passes only when a test calls the world's update, which lets the
 * launch cool-down be checked exactly. The last test carries the platform's own state through
 * saved XML into a second platform.
 */
#include "stations/TransferPlatform.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "stations/Base.h"
#include "stations/StationWorld.h"

#include <sstream>
#include <string>

namespace {

// The shipped transfer platform (pods of at most 10 go out at (0, 0, -40)) of a base with 120 ore and
// 5 food, at (0, 0, 100).
class TransferPlatformTest : public stationtest::StationWorld
{
protected:
    TransferPlatformTest()
    {
        // The world fixture boxes only turret and ship meshes, so the platform, rock and pod
        // meshes are made here, before anything is created that uses them.
        stationtest::boxMesh("transferPlatform.mesh");
        stationtest::boxMesh("asteroid.mesh");
        for (const auto& pod : library().cargoPods)
            stationtest::boxMesh(pod->meshName);
        base.setCrewCapacity(100);
        base.addResources(0, 5, 120, 50);
        platform = static_cast<TransferPlatform*>(world->getFactories().createStation(
            &base, "Depot", "Depot", true, hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
            Ogre::Vector3(0, 0, 100), hashString("player")));
    }

    Base base{"Home"};
    TransferPlatform* platform = nullptr;
};

} // namespace

TEST_F(TransferPlatformTest, PodsCarryWhatTheBaseHasAndGoOutHalfASecondApart)
{
    ASSERT_NE(platform, nullptr);
    // The request is cut to the pod's limit: of 500 asked, 10 are loaded, and the stock drops from
    // 120 to 110.
    CargoPod* first = platform->launchCargoPod(Base::Ore, 500);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getCargoType(), Base::Ore);
    EXPECT_EQ(first->getCargoAmount(), 10) << "no more than the pod holds";
    EXPECT_EQ(base.getResource(Base::Ore), 110);
    // The platform stands unrotated at z 100 and the launch point is 40 behind it, giving 100 - 40
    // = 60.
    EXPECT_TRUE(first->getPosition().positionEquals(Ogre::Vector3(0, 0, 60)));
    EXPECT_EQ(first->getName(), "Ore Pod pot1C");

    EXPECT_EQ(platform->launchCargoPod(Base::Ore, 5), nullptr) << "still cooling down";
    EXPECT_EQ(base.getResource(Base::Ore), 110);
    // Two steps of 0.3 add up to 0.6, just past the 0.5 cool-down; one step alone would leave 0.2
    // to wait.
    world->update(0.3f);
    world->update(0.3f);

    // A refused launch neither counts as a pod nor restarts the cool-down: the food pod below
    // leaves without another update and gets number 2.
    EXPECT_EQ(platform->launchCargoPod(Base::Energy, 5), nullptr) << "the base has no energy";
    EXPECT_EQ(platform->getPodCount(), 1);
    // Here the stock is the limit: 8 asked, 10 fit, but only 5 are there.
    CargoPod* food = platform->launchCargoPod(Base::Food, 8);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->getCargoAmount(), 5);
    EXPECT_EQ(food->getName(), "Food Pod pot2C");
    EXPECT_EQ(base.getResource(Base::Food), 0);
}

TEST_F(TransferPlatformTest, OreRocksAreTakenInOnceAndPlainRocksLeftAlone)
{
    Asteroid* ore = world->getFactories().addAsteroid("ore", "Ore", hashString("asteroidOre01"),
                                                      Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 3000), false);
    Asteroid* plain = world->getFactories().addAsteroid("plain", "Plain", hashString("asteroidSmall01"),
                                                        Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 4000), false);
    // Read before the collisions, as the rock is gone after the update; a value of zero would let
    // the stock check pass without proving anything.
    const int value = ore->getOreValue();
    ASSERT_GT(value, 0);
    const int before = base.getResource(Base::Ore);
    platform->onCollision(ore);
    // No update has run since the first contact, so the rock still exists and a repeated contact
    // must add nothing.
    platform->onCollision(ore);
    platform->onCollision(plain);
    EXPECT_EQ(base.getResource(Base::Ore), before + value);
    world->update(0.1f);
    EXPECT_EQ(world->getQueries().findObjectByName("ore"), nullptr);
    EXPECT_EQ(world->getQueries().findObjectByName("plain"), plain);
}

TEST_F(TransferPlatformTest, EveryOreRockTakenInPlaysTheDockSound)
{
    combat::RecordingObjectSounds sounds;
    world->setObjectSoundLink(&sounds);
    auto rock = [this](const std::string& name, const char* kind, float z) {
        return world->getFactories().addAsteroid(name, name, hashString(kind), Ogre::Quaternion::IDENTITY,
                                                 Ogre::Vector3(0, 0, z), false);
    };
    platform->onCollision(rock("plain", "asteroidSmall01", 4000));
    EXPECT_TRUE(sounds.calls.empty()) << "a plain rock is not taken in";
    platform->onCollision(rock("first", "asteroidOre01", 3000));
    platform->onCollision(rock("second", "asteroidOre01", 5000));
    const std::string play = "play " + std::to_string(hashString("dock00")) + " DepotdockSound";
    ASSERT_EQ(sounds.calls, (std::vector<std::string>{play, play}));
    // Destroys the platform while the local sound recorder still exists, so the release can be
    // recorded.
    world.reset();
    EXPECT_EQ(sounds.calls.back(), "release DepotdockSound") << "the sound goes with the platform";
}

TEST_F(TransferPlatformTest, PodCountAndCoolDownRoundTrip)
{
    ASSERT_NE(platform->launchCargoPod(Base::Ore, 4), nullptr);
    std::ostringstream saved;
    platform->save(saved);
    EXPECT_NE(saved.str().find("podCount"), std::string::npos);

    auto* copy = static_cast<TransferPlatform*>(world->getFactories().createStation(
        &base, "Copy", "Copy", false, hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
        Ogre::Vector3(0, 0, 900), hashString("player")));
    XmlDocument document;
    document.parse(saved.str(), "saved platform");
    copy->load(findChild(&document.document(), "station"));
    EXPECT_EQ(copy->getPodCount(), 1);
    // No update ran between launch and save, so the full 0.5 is still left.
    EXPECT_FLOAT_EQ(copy->getPodLaunchedTimer(), 0.5f);
}
