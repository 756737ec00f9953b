/*
 * Checks how planets and suns turn, scale, light the scene, show flares and carry damage volumes.
 * The fixture keeps pointers to one planet record and one sun record in the library, and a test
 * edits a record before creating the object that should show the change. Rotation is tested by
 * stepping the world for a number of seconds and reading the yaw back from the scene nodes.
 * Everything else is read right after creation, from the objects and their Ogre nodes, lights and
 * billboards.
 */
#include "data/DataLibrary.h"
#include "data/Planet_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/Hash.h"
#include "objects/DistantSun.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

namespace {

// The angle in degrees by which a node has turned about its own Y axis, 0 to 360.
float yawDegrees(const Ogre::Quaternion& q)
{
    // A turn by angle a about Y takes the X axis to (cos a, 0, -sin a), so the arc tangent of -z
    // over x gives a back.
    const Ogre::Vector3 x = q * Ogre::Vector3::UNIT_X;
    float degrees = Ogre::Degree(Ogre::Math::ATan2(-x.z, x.x)).valueDegrees();
    // The arc tangent lies between -180 and 180 degrees, so a turn of 270 arrives as -90 and is
    // lifted by 360.
    return degrees < 0 ? degrees + 360 : degrees;
}

class PlanetAndSunTest : public ::testing::Test
{
protected:
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    Planet_LibraryObject* planetRecord = nullptr;
    Sun_LibraryObject* sunRecord = nullptr;

    void SetUp() override
    {
        library.planets.push_back(makeRecord<Planet_LibraryObject>(""));
        // The library owns the record; this pointer lets a test change it later, for objects
        // created from then on.
        planetRecord = library.planets.back().get();
        planetRecord->objectIDHash = hashString("world");
        planetRecord->meshName = "unitCube.mesh";
        planetRecord->scale = 50;
        planetRecord->rotateSpeed = 2;
        planetRecord->atmosphereMeshName = "unitCube.mesh";
        planetRecord->atmosphereScale = 70;
        planetRecord->atmosphereRotateSpeed = 4;
        library.suns.push_back(makeRecord<Sun_LibraryObject>(""));
        sunRecord = library.suns.back().get();
        sunRecord->objectIDHash = hashString("star");
        sunRecord->scale = 3;
        sunRecord->rotateSpeed = 5;
        sunRecord->billboardFlareMaterial = "BaseWhite";
        sunRecord->flareSize = 40;
    }

    Planet* planet()
    {
        return world.getFactories().addPlanet("p", "p", hashString("world"), Ogre::Quaternion::IDENTITY,
                                              Ogre::Vector3(0, 0, -100), 0);
    }
    // Steps of 0.5 are exact in binary, so the time adds up without rounding: run(10) makes 20
    // updates and run(50) makes 100.
    void run(float seconds, float step = 0.5f)
    {
        for (float t = 0; t < seconds; t += step)
            world.update(step);
    }
};

TEST_F(PlanetAndSunTest, PlanetsAndAtmospheresTurnAtTheirOwnRatesAndKeepTheirOwnScales)
{
    Planet* made = planet();
    ASSERT_NE(made->getAtmosphereNode(), nullptr);
    EXPECT_EQ(made->getNode()->getScale(), Ogre::Vector3(50));
    // The shell's final scale is 70 as in its record, not 50 times 70, so the planet's own scale
    // must not reach it.
    EXPECT_EQ(made->getAtmosphereNode()->_getDerivedScale(), Ogre::Vector3(70));
    EXPECT_TRUE(made->isGravityHop());

    run(10);
    // 2 degrees a second for the planet; its shell adds 4 of its own on top of that.
    EXPECT_NEAR(yawDegrees(made->getNode()->getOrientation()), 20, 0.01f);
    EXPECT_NEAR(yawDegrees(made->getAtmosphereNode()->getOrientation()), 40, 0.01f);
    // Brings the total to 60 seconds, which at 2 degrees a second makes 120.
    run(50);
    EXPECT_NEAR(yawDegrees(made->getNode()->getOrientation()), 120, 0.05f) << "120 degrees a minute";

    made->getNode()->setScale(Ogre::Vector3(2));
    // Passes the new scale down to child nodes, so the reading below is not a stale one.
    made->getNode()->_update(true, false);
    EXPECT_EQ(made->getAtmosphereNode()->_getDerivedScale(), Ogre::Vector3(70));
}

TEST_F(PlanetAndSunTest, PlanetsAndSunsCarryOneDamageCubePerFieldAtTheirPosition)
{
    // The second number of each pair is the one that comes back as damage per second: 50 and 10
    // here, 400 for the sun.
    planetRecord->damageCollisionFields = {{300, 50}, {500, 10}};
    sunRecord->damageCollisionFields = {{80, 400}};
    Planet* made = planet();
    Sun* sun = world.getFactories().createSun("s", "s", hashString("star"), Ogre::Vector3(100, 0, 0));

    ASSERT_EQ(made->getDamageVolumes().size(), 2u);
    EXPECT_FLOAT_EQ(made->getDamageVolumes()[0]->getDamagePerSecond(), 50);
    EXPECT_FLOAT_EQ(made->getDamageVolumes()[1]->getDamagePerSecond(), 10);
    EXPECT_EQ(made->getDamageVolumes()[0]->getOwner(), made);
    EXPECT_EQ(made->getDamageVolumes()[1]->getPosition(), Ogre::Vector3(0, 0, -100));
    ASSERT_EQ(sun->getDamageVolumes().size(), 1u);
    EXPECT_FLOAT_EQ(sun->getDamageVolumes()[0]->getDamagePerSecond(), 400);
    EXPECT_EQ(sun->getDamageVolumes()[0]->getPosition(), Ogre::Vector3(100, 0, 0));

    planetRecord->damageCollisionFields.clear();
    EXPECT_TRUE(planet()->getDamageVolumes().empty());
    world.clearAll();
}

TEST_F(PlanetAndSunTest, APlanetWithoutAtmosphereHasNoShell)
{
    // An empty mesh name is what marks a planet as having no atmosphere; the shell's scale and
    // rotation speed stay set in the record and have no effect.
    planetRecord->atmosphereMeshName.clear();
    EXPECT_EQ(planet()->getAtmosphereNode(), nullptr);
}

TEST_F(PlanetAndSunTest, SunsLightTheSceneOnlyWhereDistantSunsDoNot)
{
    for (bool sunLight : {true, false}) {
        world.clearAll();
        // Set before the suns are created, because the lights are checked with no update in
        // between. With true the distant sun carries the light, with false the near one does, so
        // each round has exactly one light.
        parts.overworld.sunLight = sunLight;
        Sun* sun = world.getFactories().createSun("s", "s", hashString("star"), Ogre::Vector3(100, 0, 0));
        DistantSun* far = world.getFactories().addDistantSun(hashString("star"), Ogre::Vector3(0, 0, -9000),
                                                             Ogre::Quaternion::IDENTITY);
        ASSERT_NE(sun, nullptr);
        ASSERT_NE(far, nullptr);
        EXPECT_EQ(sun->getLight() != nullptr, !sunLight);
        EXPECT_EQ(far->getLight() != nullptr, sunLight);
        for (Ogre::Light* light : {sun->getLight(), far->getLight()})
            if (light) {
                EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
                EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(1, 1, 1, 1));
                EXPECT_FLOAT_EQ(light->getAttenuationRange(), 10000000);
            }
    }
}

TEST_F(PlanetAndSunTest, SunFlaresStandStillWhileTheSunTurns)
{
    Sun* sun = world.getFactories().createSun("s", "s", hashString("star"), Ogre::Vector3(100, 0, 0));
    ASSERT_NE(sun->getFlare(), nullptr);
    // The flare hangs on the root node rather than on the sun's node, so the sun's rotation cannot
    // carry it along. Its billboard therefore needs the sun's world position instead of a local
    // offset.
    EXPECT_EQ(sun->getFlare()->getParentSceneNode(), headless::scene()->getRootSceneNode());
    EXPECT_EQ(sun->getFlare()->getBillboard(0)->getPosition(), Ogre::Vector3(100, 0, 0));
    EXPECT_FLOAT_EQ(sun->getFlare()->getDefaultWidth(), 40);
    EXPECT_EQ(sun->getNode()->getScale(), Ogre::Vector3(3));
    // Four seconds at 5 degrees a second give the 20 degrees expected below.
    run(4);
    EXPECT_NEAR(yawDegrees(sun->getNode()->getOrientation()), 20, 0.01f);

    DistantSun* far =
        world.getFactories().addDistantSun(hashString("star"), Ogre::Vector3(0, 0, -9000), Ogre::Quaternion::IDENTITY);
    ASSERT_NE(far->getFlare(), nullptr);
    // The distant sun's size is set on the billboard itself, while the near sun's is read from the
    // set's default width.
    EXPECT_EQ(far->getFlare()->getBillboard(0)->getOwnWidth(), 40);
    // Ogre takes a rendering distance of 0 as no limit, so the flare is not dropped at 9000 units.
    EXPECT_FLOAT_EQ(far->getFlare()->getRenderingDistance(), 0);

    sunRecord->billboardFlareMaterial.clear();
    EXPECT_EQ(world.getFactories().createSun("t", "t", hashString("star"), Ogre::Vector3::ZERO)->getFlare(), nullptr);
}

} // namespace
