/*
 * Drives a HangarScene in a headless Ogre and checks what stands in the bay, how the lift carries
 * it and which sounds go with the ride. The usual test makes ship records from XML, hands one to
 * build() and steps update() by 0.1 s until lift().isActive() turns false. changeFlownShip()
 * starts a further ride that takes the old ship out and brings the new one in, so the bay is read
 * after that ride has ended. Tests with physics or sounds put a second HangarScene on the
 * fixture's scene manager and leave the fixture's own one unbuilt.
 */
#include <gtest/gtest.h>

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreSceneNode.h>
#include <btBulletDynamicsCommon.h>

#include "RecordingSceneSound.h"
#include "SkyMaterial.h"
#include "data/Ship_LibraryObject.h"
#include "docked/HangarScene.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "world/physics/DockedPhysics.h"

namespace {

class HangarSceneTest : public ::testing::Test
{
protected:
    // Each test ship rests in the bay at restPlace.
    std::unique_ptr<Ship_LibraryObject> shipWithMesh(const std::string& mesh, const char* extra = "")
    {
        // The mesh has to exist under this name before a scene builds the ship.
        combat::boxMesh(mesh, Ogre::Vector3(4, 2, 10));
        // The position in the record repeats restPlace by hand, so the two must change together.
        // The extra text adds further elements, such as a height offset or a large-bay flag.
        return makeRecord<Ship_LibraryObject>("<meshName attr1=\"" + mesh +
                                              "\"/>\n<shipHangarPosition x=\"2\" y=\"-10\" z=\"1.5\"/>\n" + extra);
    }
    static std::string bayMesh(const HangarScene& hangar)
    {
        // Needs a ship in the bay, with its entity as the first object attached to the node;
        // otherwise the cast is wrong.
        auto* entity = static_cast<Ogre::Entity*>(hangar.bayShipNode()->getAttachedObject(0));
        return entity->getMesh()->getName();
    }

    // Steps the scene until the lift stops. 200 frames of 0.1 s make 20 s, enough for one ship to
    // leave and another to arrive, and the cap keeps a lift that does not stop from hanging the
    // test.
    void rideLift(HangarScene& scene, int frames = 200)
    {
        for (int frame = 0; frame < frames && scene.lift().isActive(); ++frame)
            scene.update(0.1f);
    }

    const Ogre::Vector3 restPlace{2, -10, 1.5f};
    // Declared before hangar, which takes the scene manager from it while being built and has to
    // be destroyed first.
    HeadlessOgre ogre;
    HangarScene hangar{ogre.sceneManager(), nullptr, nullptr};
    // Keeps the sound calls in the order they came, as strings such as "play armMoving00".
    SceneSoundLog sounds;
};

TEST_F(HangarSceneTest, TheFlownShipComesDownIntoTheBayOnDocking)
{
    const auto flown = shipWithMesh("testFlown.mesh");
    hangar.build(flown.get());
    ASSERT_NE(hangar.bayShipNode(), nullptr);
    EXPECT_EQ(bayMesh(hangar), "testFlown.mesh");
    // The ship starts 50 above its rest place, at y = -10 + 50 = 40.
    EXPECT_TRUE(hangar.bayShipNode()->getPosition().positionEquals(restPlace + Ogre::Vector3(0, 50, 0)));
    // No bay door was built: the lift lowers at once, 10 a second for a little over 5 s.
    for (int frame = 0; frame < 60 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    // The ride ends 1 below the rest place, at y = -11. That is 51 down from 40, about 51 steps of
    // 1, which the cap of 60 frames covers.
    EXPECT_FALSE(hangar.lift().isActive());
    EXPECT_NEAR(hangar.bayShipNode()->getPosition().y, restPlace.y - 1.0f, 1e-3f);
}

TEST_F(HangarSceneTest, TheHangarStandsBeforeTheDockedBackgroundSky)
{
    // The sky finds its material by name, so it is created before build() runs.
    Ogre::MaterialManager::getSingleton().create("Space/DockedBackground", Ogre::RGN_DEFAULT);
    hangar.build(nullptr);
    EXPECT_EQ(skyMaterial(ogre.sceneManager()), "Space/DockedBackground");
    EXPECT_FLOAT_EQ(ogre.sceneManager()->getSkyBoxGenParameters().skyBoxDistance, 5000.0f);
}

TEST_F(HangarSceneTest, TheBackgroundCageIsMadeButNotDrawnAndItsLightLightsNothingOfTheSet)
{
    combat::boxMesh("wireCage.mesh", Ogre::Vector3(2, 2, 2));
    hangar.build(nullptr);
    Ogre::Entity* cage = hangar.background();
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->getName(), "Hangar Background");
    EXPECT_EQ(cage->getMesh()->getName(), "wireCage.mesh");
    // The cage has no parent node, which is why its node is read through backgroundCage() and not
    // through the entity.
    EXPECT_FALSE(cage->isAttached());
    // Ogre lights an object when the two light masks share a bit. The cage and its light have 16
    // and the hall's lights have 1; 16 & 1 is 0, so neither reaches into the other's set.
    EXPECT_EQ(cage->getLightMask(), 16u);
    EXPECT_EQ(cage->getVisibilityFlags() & 8u, 8u) << "the docked scene's settings";
    EXPECT_TRUE(hangar.backgroundCage()->getPosition().positionEquals(Ogre::Vector3::ZERO));
    EXPECT_TRUE(hangar.backgroundCage()->getScale().positionEquals(Ogre::Vector3(5000, 5000, 5000)));

    const Ogre::Light* light = hangar.backgroundLit();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
    EXPECT_TRUE(light->getCastShadows());
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(1, 1, 1));
    EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue(1, 1, 1));
    EXPECT_FLOAT_EQ(light->getAttenuationRange(), 10000000.0f);
    EXPECT_FLOAT_EQ(light->getAttenuationConstant(), 0.0f);
    EXPECT_EQ(light->getLightMask(), 16u);
    EXPECT_TRUE(light->getDerivedPosition(true).positionEquals(Ogre::Vector3::ZERO));
}

TEST_F(HangarSceneTest, TheSixHangarLightsStandWhereTheHallNeedsThem)
{
    // Called without build(), so the lights depend on neither a ship nor the rest of the set.
    hangar.createHangarLights();
    // The order counts: places[index] is compared with the light at the same index.
    const Ogre::Vector3 places[] = {{-36.273f, -2.802f, -30.452f}, {0, -3.676f, 38.61f},
                                    {36.696f, -2.645f, -30.45f},   {0, 0, 0},
                                    {122.76f, 26.51f, -146.99f},   {122.69f, 26.51f, -17.57f}};
    // Stops the test on a wrong count, since the loop below indexes six lights.
    ASSERT_EQ(hangar.hangarLights().size(), 6u);
    for (std::size_t index = 0; index < 6; ++index) {
        const Ogre::Light* light = hangar.hangarLights()[index];
        SCOPED_TRACE(light->getName());
        EXPECT_EQ(light->getType(), Ogre::Light::LT_POINT);
        EXPECT_TRUE(light->getDerivedPosition(true).positionEquals(places[index], 1e-4f));
        EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(1, 1, 1));
        EXPECT_EQ(light->getSpecularColour(), Ogre::ColourValue(1, 1, 1));
        EXPECT_FLOAT_EQ(light->getAttenuationRange(), 200.0f);
        // With these three factors the light falls off as 1 / (1 + 0.022 d + 0.0019 d * d). At a
        // distance of 20 that is 1 / (1 + 0.44 + 0.76), about 0.45.
        EXPECT_FLOAT_EQ(light->getAttenuationConstant(), 1.0f);
        EXPECT_FLOAT_EQ(light->getAttenuationLinear(), 0.022f);
        EXPECT_FLOAT_EQ(light->getAttenuationQuadric(), 0.0019f);
        EXPECT_EQ(light->getLightMask(), 1u);
    }
}

TEST_F(HangarSceneTest, TheLiftArmRidesWithAnOrdinaryShipAndALargeBayShipHasNone)
{
    combat::boxMesh("smallShipArm.mesh", Ogre::Vector3(40, 2, 40));
    const auto flown = shipWithMesh("testArmRider.mesh", "<shipHangarYOffset attr1=\"3\"/>\n");
    hangar.build(flown.get());
    ASSERT_NE(hangar.liftArm(), nullptr);
    EXPECT_EQ(hangar.liftArm()->getMesh()->getName(), "smallShipArm.mesh");
    // The node is read again at the end, after the arm's entity has gone from it, so it has to
    // outlive that entity.
    Ogre::SceneNode* arm = hangar.liftArm()->getParentSceneNode();
    // Both raised above the bay by the lift's height, the ship and the arm by the ship's own offset too.
    EXPECT_TRUE(arm->getPosition().positionEquals(Ogre::Vector3(0, 53, 0)));
    EXPECT_TRUE(hangar.bayShipNode()->getPosition().positionEquals(restPlace + Ogre::Vector3(0, 53, 0)));
    for (int frame = 0; frame < 60 && hangar.lift().isActive(); ++frame) {
        hangar.update(0.1f);
        // The arm's node has no place of its own in the bay while the ship's has restPlace, so the
        // gap stays the same only if both get the same height in the same step.
        EXPECT_TRUE((hangar.bayShipNode()->getPosition() - arm->getPosition()).positionEquals(restPlace))
            << "frame " << frame;
    }
    // The ship's offset of 3 is part of the arm's height, so a y below 3 shows that the lift
    // itself went below zero.
    EXPECT_LT(arm->getPosition().y, 3.0f);

    const auto large = shipWithMesh("testLargeArm.mesh", "<bLargeHangarOnly attr1=\"1\"/>\n");
    hangar.changeFlownShip(large.get());
    // One call covers the old ship's way up and the new ship's way down.
    rideLift(hangar);
    EXPECT_EQ(bayMesh(hangar), "testLargeArm.mesh");
    EXPECT_EQ(hangar.liftArm(), nullptr);
    EXPECT_EQ(arm->numAttachedObjects(), 0u);
}

TEST_F(HangarSceneTest, TheHallAndTheBayShipAreSolidAndTheShipsBodyRidesTheLift)
{
    combat::boxMesh("hangarInterior.mesh", Ogre::Vector3(200, 40, 200));
    // Declared before the scene, which works with it through a pointer, so that it is destroyed
    // after the scene.
    DockedPhysics physics{ogre.sceneManager()};
    HangarScene scene{ogre.sceneManager(), nullptr, nullptr, {}, &physics};
    const auto flown = shipWithMesh("testSolid.mesh");
    scene.build(flown.get());
    ASSERT_TRUE(ogre.sceneManager()->hasEntity("Hangar Interior"));
    EXPECT_EQ(ogre.sceneManager()->getEntity("Hangar Interior")->getMesh()->getName(), "hangarInterior.mesh");
    EXPECT_EQ(physics.getBodyCount(), 2u) << "the hall and the bay ship";
    // Index 1 is the bay ship because the hall's body was added first. Adding the bodies in
    // another order would make this read the wrong one.
    const auto shipBody = [&physics] {
        return physics.getDynamicsWorld()->getCollisionObjectArray()[1]->getWorldTransform().getOrigin();
    };
    for (int frame = 0; frame < 60 && scene.lift().isActive(); ++frame) {
        scene.update(0.1f);
        // Compared on each step, so a body left behind at its starting height fails early in the
        // ride and not just at the end.
        EXPECT_NEAR(shipBody().y(), scene.bayShipNode()->_getDerivedPosition().y, 1e-3f) << "frame " << frame;
    }
    // A change to no ship still needs a ride, as the old ship has to leave the bay before its body
    // can go.
    scene.changeFlownShip(nullptr);
    rideLift(scene);
    EXPECT_EQ(physics.getBodyCount(), 1u) << "the ship's body went with it";
}

TEST_F(HangarSceneTest, AChangedShipIsSwappedInFromItsOwnDefinition)
{
    const auto first = shipWithMesh("testFirst.mesh");
    const auto second = shipWithMesh("testSecond.mesh");
    hangar.build(first.get());
    // Lets the first arrival finish, so that the change starts from a lift at rest.
    for (int frame = 0; frame < 60 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    hangar.changeFlownShip(second.get());
    for (int frame = 0; frame < 200 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    // Both ships rest at the same place, so the mesh name is what tells them apart.
    EXPECT_EQ(bayMesh(hangar), "testSecond.mesh");
}

TEST_F(HangarSceneTest, WithoutAFlownShipTheBayStaysEmpty)
{
    hangar.build(nullptr);
    EXPECT_EQ(hangar.bayShipNode(), nullptr);
    EXPECT_FALSE(hangar.lift().isActive());
    // The flag is what keeps this ship out: it has a mesh and a hangar position like the others.
    const auto largeDockOnly = shipWithMesh("testHuge.mesh", "<bLargeDockOnly attr1=\"1\"/>\n");
    hangar.changeFlownShip(largeDockOnly.get());
    hangar.update(0.1f); // no ship to raise: straight to the swap, which this ship never enters
    EXPECT_EQ(hangar.bayShipNode(), nullptr);
    EXPECT_FALSE(hangar.lift().isActive());
}

TEST_F(HangarSceneTest, TheLiftArmHumsWhileAShipRidesAndALargeShipHoversInWithItsOwnSound)
{
    // Declared before the scene, because the sound maker below holds a reference to it.
    std::vector<Ogre::SceneNode*> nodes;
    // The maker logs the call and notes the node that the sound is put on, which is later compared
    // with the bay ship's node.
    HangarScene scene{ogre.sceneManager(), nullptr, nullptr,
                      [this, &nodes](std::uint32_t, const std::string& name, Ogre::SceneNode* node) {
                          nodes.push_back(node);
                          return sounds.make(name);
                      }};
    const auto ordinary = shipWithMesh("testRider.mesh");
    scene.build(ordinary.get());
    rideLift(scene);
    EXPECT_EQ(sounds.count("make armMoving00"), 1);
    EXPECT_GT(sounds.count("play armMoving00"), 1) << "the arm plays on every step of the ride";
    EXPECT_EQ(sounds.events.back(), "fade armMoving00");
    EXPECT_EQ(sounds.count("make largeShipHover00"), 0);

    // A ship of the large bay hovers in on its own sound, which stands on the ship and goes when it stops.
    const auto large = shipWithMesh("testLargeBay.mesh", "<bLargeHangarOnly attr1=\"1\"/>\n");
    scene.changeFlownShip(large.get());
    rideLift(scene);
    EXPECT_EQ(sounds.count("make largeShipHover00"), 1);
    // The hover sound was the last one made, so the last node noted is the one it stands on.
    EXPECT_EQ(nodes.back(), scene.bayShipNode());
    // The order is part of the check: the hover sound is deleted after its fade, while the arm's
    // sound fades with no delete following it.
    const std::vector<std::string> last(sounds.events.end() - 3, sounds.events.end());
    EXPECT_EQ(last, (std::vector<std::string>{"fade armMoving00", "fade largeShipHover00", "delete largeShipHover00"}));

    // The next ride makes the hover sound again; stopping the sounds before a battle drops it at once.
    scene.changeFlownShip(ordinary.get());
    // One step and not a whole ride: the ride's end would delete the hover sound by itself, and
    // stopSounds() would have nothing left to prove.
    scene.update(0.1f);
    EXPECT_EQ(sounds.count("make largeShipHover00"), 2);
    scene.stopSounds();
    EXPECT_EQ(sounds.events.back(), "delete largeShipHover00");
}

TEST_F(HangarSceneTest, WithoutSoundsTheLiftStillRuns)
{
    // The maker gives back null for each sound, so both the ride and stopSounds() have to cope
    // with having none.
    HangarScene scene{ogre.sceneManager(), nullptr, nullptr,
                      [](std::uint32_t, const std::string&, Ogre::SceneNode*) { return nullptr; }};
    const auto flown = shipWithMesh("testQuiet.mesh");
    scene.build(flown.get());
    rideLift(scene);
    EXPECT_FALSE(scene.lift().isActive());
    scene.stopSounds();
}

} // namespace
