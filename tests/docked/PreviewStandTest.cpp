/*
 * Checks the PreviewStand, which shows one ship by itself with a figure for scale, an orbit
 * camera, its turrets and cargo pods, and a model or sky for an upgrade being looked at.
 * showHangarShip() comes first, because upgrade models are placed by the shown ship's size.
 * Showing the same definition again keeps what stands there; another one replaces it, and
 * clearPreviewShip() takes it down but leaves the camera. Some tests also build a HangarScene from
 * the same records, to compare the parts and pods on the bay ship with those on the stand.
 */
#include <gtest/gtest.h>

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSceneNode.h>

#include "SkyMaterial.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Shield_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "docked/HangarScene.h"
#include "docked/PreviewStand.h"
#include "framework/Random.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "view/FixedCameraEnvironment.h"
#include "view/MapCam.h"

namespace {

// Ships are 4 x 2 x 10 boxes centred on the origin; the figure is 1 wide.
const Ogre::Vector3 shipSize(4, 2, 10);

// The mount finds its turret by the hash of the weapon's name. A name with no turret record may be
// given too, to test a mount that finds nothing.
TurretMount mountOf(const char* turret, const Ogre::Vector3& position, bool hideInHangar = false)
{
    TurretMount mount;
    mount.turretID = hashString(turret);
    mount.position = position;
    mount.bHideInHangar = hideInHangar;
    return mount;
}

class PreviewStandTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so Ogre is up when the meshes are made. The
    // stand was given the library's address while the library was still empty, so it has to look
    // records up when something is shown.
    PreviewStandTest()
    {
        // Bounding boxes as the meshes are, so that the places below come out exact.
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0.0f);
        // The figure's width of 1 enters the place worked out for it in the first test.
        combat::boxMesh("spaceMan00.mesh", Ogre::Vector3(1, 2, 0.5f));
        combat::boxMesh("testGun.mesh", Ogre::Vector3(0.5f, 0.5f, 1));
        combat::boxMesh("testPod.mesh", Ogre::Vector3(1, 1, 1));
        combat::boxMesh("testShield.mesh", Ogre::Vector3(5, 3, 1));
        library.turrets.push_back(
            makeRecord<Turret_LibraryObject>(R"(<weaponID attr1="gun"/><meshName attr1="testGun.mesh"/>)"));
        library.turrets.push_back(makeRecord<Turret_LibraryObject>(R"(<weaponID attr1="bare"/><meshName attr1=""/>)"));
        // Food and ore get pod models; narcotics get none, which a later test relies on.
        for (const char* bay : {"food", "ore"})
            library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(
                std::string(R"(<meshName attr1="testPod.mesh"/><cargoBay><cargoBayType attr1=")") + bay +
                R"("/></cargoBay>)"));
        library.shields.push_back(makeRecord<Shield_LibraryObject>(
            R"(<shieldID attr1="rearShield"/><collisionMeshName attr1="testShield.mesh"/>)"));
    }

    // A bare ship with a mesh and nothing on it. Tests add mounts and docks to the record before
    // showing it.
    std::unique_ptr<Ship_LibraryObject> ship(const std::string& mesh)
    {
        combat::boxMesh(mesh, shipSize);
        return makeRecord<Ship_LibraryObject>("<meshName attr1=\"" + mesh + "\"/>\n");
    }

    // Positions relative to the parent node, so they can be compared with the mounts and docks as
    // the ship's definition gives them, wherever the ship stands. The vectors are compared
    // exactly, without a tolerance.
    static std::vector<Ogre::Vector3> positions(const ShipModelParts& parts)
    {
        std::vector<Ogre::Vector3> places;
        for (Ogre::SceneNode* node : parts.nodes())
            places.push_back(node->getPosition());
        return places;
    }

    HeadlessOgre ogre;
    DataLibrary library;
    FixedCameraEnvironment environment;
    // Declared last, as it is built from the three members above and has to go before them.
    PreviewStand stand{ogre.sceneManager(), &library, environment};
};

TEST_F(PreviewStandTest, TheShipStandsAloneFramedByItsCameraWithTheFigureBesideIt)
{
    const auto lancer = ship("testLancer.mesh");
    stand.showHangarShip(*lancer);
    ASSERT_NE(stand.previewEntity(), nullptr);
    EXPECT_EQ(stand.previewEntity()->getMesh()->getName(), "testLancer.mesh");
    EXPECT_EQ(stand.previewDefinition(), lancer.get());
    EXPECT_TRUE(stand.previewNode()->getPosition().positionEquals(Ogre::Vector3::ZERO));
    // Half of 1.05 times the ship's width, plus the figure's own width; level with the centre; at the front end.
    ASSERT_NE(stand.spaceManNode(), nullptr);
    // Along X this is 0.5 x 1.05 x 4 + 1 = 3.1. The ship's front faces -Z, half its length of 10
    // from the centre.
    EXPECT_TRUE(stand.spaceManNode()->getPosition().positionEquals(Ogre::Vector3(0.5f * 1.05f * 4 + 1, 0, -5)));
    ASSERT_NE(stand.camera(), nullptr);
    EXPECT_FLOAT_EQ(stand.camera()->getYawDegrees(), 220.0f);
    EXPECT_FLOAT_EQ(stand.camera()->getPitchDegrees(), -25.0f);
    EXPECT_FLOAT_EQ(stand.camera()->getMaxDistance(), 100.0f) << "ten times the ship's largest size";
    EXPECT_FLOAT_EQ(stand.camera()->getMinDistance(), 18.0f) << "1.5 x 1.2 x the ship's largest size";
    // The camera starts at the nearest distance it allows.
    EXPECT_FLOAT_EQ(stand.camera()->getDistance(), 18.0f);
    // Every model keeps out of picking and shadows and is lit by the stand's light mask.
    for (Ogre::Entity* entity :
         {stand.previewEntity(), static_cast<Ogre::Entity*>(stand.spaceManNode()->getAttachedObject(0))}) {
        EXPECT_EQ(entity->getQueryFlags(), 2u);
        EXPECT_FALSE(entity->getCastShadows());
        EXPECT_EQ(entity->getLightMask(), 1u);
        EXPECT_NE(entity->getVisibilityFlags() & 8u, 0u);
    }
}

TEST_F(PreviewStandTest, ShowingTheSameShipAgainRebuildsNothingAndKeepsTheOrbit)
{
    const auto lancer = ship("testLancer.mesh");
    const auto kite = ship("testKite.mesh");
    lancer->turretMounts = {mountOf("gun", {0, 1, 0})};
    stand.showHangarShip(*lancer);
    Ogre::Entity* shown = stand.previewEntity();
    // Turns the camera away from its starting yaw of 220, so that framing the ship again would
    // show.
    stand.camera()->setAngles(90.0f, -40.0f);

    stand.showHangarShip(*lancer);
    // The same entity and a single part node show that nothing was built: a second set of parts
    // would make two nodes.
    EXPECT_EQ(stand.previewEntity(), shown);
    EXPECT_EQ(stand.previewParts().nodes().size(), 1u);
    EXPECT_FLOAT_EQ(stand.camera()->getYawDegrees(), 90.0f);

    // Another ship replaces it, its parts and figure with it, and is framed afresh by the same camera.
    MapCam* camera = stand.camera();
    stand.showHangarShip(*kite);
    EXPECT_EQ(stand.previewEntity()->getMesh()->getName(), "testKite.mesh");
    // Kite has no mounts, so the empty list means that the first ship's turret went with it.
    EXPECT_TRUE(stand.previewParts().nodes().empty());
    EXPECT_EQ(stand.camera(), camera);
    EXPECT_FLOAT_EQ(stand.camera()->getYawDegrees(), 220.0f);
}

TEST_F(PreviewStandTest, ThePodsCarriedStandOnTheFirstPodDocksInCargoOrder)
{
    const auto hauler = ship("testHauler.mesh");
    // Twenty pod docks one apart along X, with an ore dock first that no pod uses.
    hauler->docks.resize(21);
    // Docks 1 to 20 keep the default dockType and take pods; dock n stands at x = n - 1.
    hauler->docks[0].dockType = 1;
    for (int dock = 1; dock <= 20; ++dock)
        hauler->docks[dock].position = Ogre::Vector3(static_cast<float>(dock - 1), 3, 0);
    stand.showHangarShip(*hauler);
    CargoPodTerms food;
    food.commodity = Commodity::Food;
    CargoPodTerms ore;
    ore.commodity = Commodity::Ore;
    stand.showCargoPods(*hauler, {food, ore, food});
    // The ore dock is passed over: pod 0 stands on dock 1 at x = 0, pod 1 on dock 2 at x = 1, pod
    // 2 on dock 3 at x = 2.
    EXPECT_EQ(positions(stand.previewPods()), (std::vector<Ogre::Vector3>{{0, 3, 0}, {1, 3, 0}, {2, 3, 0}}));

    // Showing them again after a sale replaces them; a pod without a pod definition shows nothing, but the
    // pods after it keep their own docks.
    CargoPodTerms narcotics;
    narcotics.commodity = Commodity::Narcotics;
    stand.showCargoPods(*hauler, {narcotics, ore});
    // The narcotics pod uses up dock 1 without a model, so the ore pod stands on dock 2, at x = 1.
    EXPECT_EQ(positions(stand.previewPods()), (std::vector<Ogre::Vector3>{{1, 3, 0}}));

    // More pods than docks: the ones past the last dock show nothing.
    hauler->docks.resize(2);
    // One ore dock and one pod dock are left, so one pod of three is shown. The docks are read
    // from the ship at each call, so the changed definition counts at once.
    stand.showCargoPods(*hauler, {food, ore, food});
    EXPECT_EQ(positions(stand.previewPods()), (std::vector<Ogre::Vector3>{{0, 3, 0}}));
}

TEST_F(PreviewStandTest, PartsKeptOutOfTheBayStandOnThePreviewButNotInTheBay)
{
    const auto gunship = ship("testGunship.mesh");
    // The first mount shows in both places and the second is kept out of the bay. The bare and
    // missing ones give no node in either.
    gunship->turretMounts = {mountOf("gun", {0, 1, 2}), mountOf("gun", {0, -1, -2}, true), mountOf("bare", {1, 0, 0}),
                             mountOf("missing", {2, 0, 0})};
    stand.showHangarShip(*gunship);
    EXPECT_EQ(positions(stand.previewParts()), (std::vector<Ogre::Vector3>{{0, 1, 2}, {0, -1, -2}}));

    // Shares the stand's scene manager, so the preview and the bay exist side by side.
    HangarScene hangar{ogre.sceneManager(), &library, nullptr};
    hangar.build(gunship.get());
    EXPECT_EQ(positions(hangar.bayParts()), (std::vector<Ogre::Vector3>{{0, 1, 2}}));
    // A part has to hang on the ship's node to ride the lift with it.
    EXPECT_EQ(hangar.bayParts().nodes().front()->getParent(), hangar.bayShipNode());
}

TEST_F(PreviewStandTest, TheBayShipCarriesThePlayersPodsOnEveryShipTheLiftBringsIn)
{
    const auto first = ship("testFirst.mesh");
    const auto second = ship("testSecond.mesh");
    // Both ships get the same docks, at z = 0, 1 and 2, so the pods' places cannot tell the ships
    // apart and the mesh name has to.
    for (Ship_LibraryObject* each : {first.get(), second.get()}) {
        each->docks.resize(3);
        for (int dock = 0; dock < 3; ++dock)
            each->docks[static_cast<std::size_t>(dock)].position = Ogre::Vector3(0, 0, static_cast<float>(dock));
    }
    HangarScene hangar{ogre.sceneManager(), &library, nullptr};
    const CargoPodTerms food{Commodity::Food, 1, 1, 1.0f};
    // Set before there is a bay ship, so the cargo has to be kept until build() brings one in.
    hangar.setBayCargo({food, food});
    hangar.build(first.get());
    EXPECT_EQ(positions(hangar.bayPods()), (std::vector<Ogre::Vector3>{{0, 0, 0}, {0, 0, 1}}));

    // A pod sold: the bay ship shows one; the next ship brought in carries the same.
    hangar.setBayCargo({food});
    // Read with no update in between: the call itself replaces the pods on the ship already in the
    // bay.
    EXPECT_EQ(positions(hangar.bayPods()), (std::vector<Ogre::Vector3>{{0, 0, 0}}));
    hangar.changeFlownShip(second.get());
    for (int frame = 0; frame < 200 && hangar.lift().isActive(); ++frame)
        hangar.update(0.1f);
    // setBayCargo() was not called again, so the new ship's pod comes from the cargo kept since
    // the sale.
    ASSERT_EQ(hangar.bayPods().nodes().size(), 1u);
    EXPECT_EQ(hangar.bayPods().nodes().front()->getParent(), hangar.bayShipNode());
    EXPECT_EQ(static_cast<Ogre::Entity*>(hangar.bayShipNode()->getAttachedObject(0))->getMesh()->getName(),
              "testSecond.mesh");
}

TEST_F(PreviewStandTest, AnUpgradeModelStandsAtItsMount)
{
    const auto lancer = ship("testLancer.mesh");
    stand.showHangarShip(*lancer);
    // The expected places come from a ship 4 wide and 10 long: 0.65 x 4 = 2.6 to the right and
    // 0.65 x 10 = 6.5 to the front or rear. The rear model is also turned half round about Y, and
    // mount 0 leaves the model at the centre.
    struct Case
    {
        int mount;
        Ogre::Vector3 place;
        float yawDegrees;
    };
    // 0.65 of the ship's size out from its centre: its width to the right, its length to the front or rear.
    for (const Case& c :
         {Case{PreviewStand::rightMount, {2.6f, 0, 0}, 0.0f}, Case{PreviewStand::frontMount, {0, 0, -6.5f}, 0.0f},
          Case{PreviewStand::rearMount, {0, 0, 6.5f}, 180.0f}, Case{0, {0, 0, 0}, 0.0f}}) {
        // The four models are placed with no removal in between, so upgradeNode() has to follow
        // the newest one.
        stand.placeUpgradeModel("testShield.mesh", "", c.mount);
        ASSERT_NE(stand.upgradeNode(), nullptr);
        EXPECT_TRUE(stand.upgradeNode()->getPosition().positionEquals(c.place, 1e-4f)) << "mount " << c.mount;
        const Ogre::Quaternion turn(Ogre::Degree(c.yawDegrees), Ogre::Vector3::UNIT_Y);
        EXPECT_TRUE(stand.upgradeNode()->getOrientation().equals(turn, Ogre::Degree(0.1f))) << "mount " << c.mount;
    }
    stand.removeUpgradeModel();
    EXPECT_EQ(stand.upgradeNode(), nullptr);
}

TEST_F(PreviewStandTest, AnUpgradeShowsItsOwnPartsAndOnlyAShieldAbilityShowsAShieldModel)
{
    const auto lancer = ship("testLancer.mesh");
    stand.showHangarShip(*lancer);
    // An empty record gives an upgrade with default values; the test then sets the fields that
    // matter.
    ShipUpgrade_LibraryObject upgrade = parseRecord<ShipUpgrade_LibraryObject>("");
    // The ship has no mounts, so the one part found is the upgrade's own. It shows although it is
    // marked as hidden in the hangar.
    upgrade.turretMounts = {mountOf("gun", {1, 1, 1}, true)};
    upgrade.upgradeType = ShipUpgrade_LibraryObject::activeUpgradeType;
    // The same hash as the library's shield record, through which the stand finds the model.
    upgrade.shieldObjectID = hashString("rearShield");
    upgrade.shipActiveUpgradeType = 7; // rear shield
    stand.previewUpgrade(upgrade);
    EXPECT_EQ(positions(stand.previewParts()), (std::vector<Ogre::Vector3>{{1, 1, 1}}));
    ASSERT_NE(stand.upgradeNode(), nullptr);
    // The rear place again, 0.65 x 10 = 6.5 along +Z, this time chosen from the ability's type.
    EXPECT_TRUE(stand.upgradeNode()->getPosition().positionEquals(Ogre::Vector3(0, 0, 6.5f), 1e-4f));

    // The rear shield is taken down first, so a null node afterwards means that previewUpgrade()
    // put up nothing new.
    stand.removeUpgradeModel();
    upgrade.shipActiveUpgradeType = 4; // armour boost: no model
    stand.previewUpgrade(upgrade);
    EXPECT_EQ(stand.upgradeNode(), nullptr);
    // The shield ID is still set, so here it is the upgrade's type alone that rules the model out.
    upgrade.shipActiveUpgradeType = 5;
    upgrade.upgradeType = 1; // a shield kind on a secondary upgrade is no ability
    stand.previewUpgrade(upgrade);
    EXPECT_EQ(stand.upgradeNode(), nullptr);
}

TEST_F(PreviewStandTest, AnUpgradeShowsOneOfItsOwnSkiesOrElseTheDockedBackground)
{
    for (const char* material : {"Space/DockedBackground", "testSkyA", "testSkyB"})
        Ogre::MaterialManager::getSingleton().create(material, Ogre::RGN_DEFAULT);
    const auto lancer = ship("testLancer.mesh");
    stand.showHangarShip(*lancer);
    ShipUpgrade_LibraryObject upgrade = parseRecord<ShipUpgrade_LibraryObject>("");
    upgrade.skyboxes = {"testSkyA", "testSkyB"};
    // Each seed is used twice: once to foretell the pick and once for previewUpgrade() to make it.
    // This works only while the sky is the first number the call draws, with the same bound of 2.
    // A choice unrelated to the seed would match all four times in 1 of 16 runs.
    for (unsigned int seed : {1u, 2u, 3u, 4u}) {
        seedRandom(seed);
        const int pick = randomIntBelow(2);
        seedRandom(seed);
        stand.previewUpgrade(upgrade);
        EXPECT_EQ(skyMaterial(ogre.sceneManager()), upgrade.skyboxes[static_cast<std::size_t>(pick)]) << seed;
        EXPECT_FLOAT_EQ(ogre.sceneManager()->getSkyBoxGenParameters().skyBoxDistance, 5000.0f);
    }
    // Without skies of its own an upgrade puts the docked background back, and draws nothing for it.
    upgrade.skyboxes.clear();
    seedRandom(7);
    stand.previewUpgrade(upgrade);
    EXPECT_EQ(skyMaterial(ogre.sceneManager()), "Space/DockedBackground");
    // Taken after the preview and compared with the first number after a fresh seed of 7. The two
    // are equal only if the preview drew none.
    const int next = randomNext();
    seedRandom(7);
    EXPECT_EQ(next, randomNext());
}

TEST_F(PreviewStandTest, ClearingLeavesNothingOfTheStandAndTheCameraGoesOnlyWhenAsked)
{
    const auto lancer = ship("testLancer.mesh");
    lancer->turretMounts = {mountOf("gun", {0, 1, 0})};
    lancer->docks.resize(1);
    stand.showHangarShip(*lancer);
    stand.showCargoPods(*lancer, {CargoPodTerms{Commodity::Food, 1, 1, 1.0f}});
    stand.placeUpgradeModel("testShield.mesh", "", PreviewStand::frontMount);
    // Counted with everything standing. The turret and the pod are not in the difference of 3
    // below, because they do not hang on the root node themselves.
    const std::size_t rootChildren = ogre.sceneManager()->getRootSceneNode()->numChildren();

    stand.clearPreviewShip();
    EXPECT_EQ(stand.previewDefinition(), nullptr);
    EXPECT_EQ(stand.previewEntity(), nullptr);
    EXPECT_EQ(stand.spaceManNode(), nullptr);
    EXPECT_EQ(stand.upgradeNode(), nullptr);
    EXPECT_TRUE(stand.previewParts().nodes().empty());
    EXPECT_TRUE(stand.previewPods().nodes().empty());
    EXPECT_EQ(ogre.sceneManager()->getRootSceneNode()->numChildren(), rootChildren - 3) << "ship, figure, upgrade";
    // The camera stays for the next ship and goes with destroyPreviewCamera(), which also takes it
    // out of the scene manager.
    EXPECT_NE(stand.camera(), nullptr);
    stand.destroyPreviewCamera();
    EXPECT_EQ(stand.camera(), nullptr);
    EXPECT_FALSE(ogre.sceneManager()->hasCamera(PreviewStand::cameraName));

    // Showing the same ship after a clear builds it again.
    stand.showHangarShip(*lancer);
    // Clearing has to forget the definition too, or the check for the same ship would skip this
    // build.
    EXPECT_NE(stand.previewEntity(), nullptr);
    EXPECT_NE(stand.camera(), nullptr);
}

} // namespace
