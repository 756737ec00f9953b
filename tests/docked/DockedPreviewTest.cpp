/*
 * Checks which 3D scene stands behind each docked screen: the hangar set with its bay ship and
 * lights, or a stand that previews one ship. The fixture puts a different box mesh behind each
 * ship source, so a mesh name tells which ship the stand took. A screen change is requested by a
 * show call and carried out in update, once the host reports no fade in progress. The fake host's
 * fading flag lets a test hold a change half way and look at both sides of it. The last tests drag
 * the stand's camera.
 */
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreRoot.h>
#include <OgreSceneNode.h>

#include <functional>
#include <map>

#include "data/DataLibrary.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "docked/DockedFixture.h"
#include "docked/HangarScene.h"
#include "support/CombatLinks.h"
#include "support/XmlRecord.h"

namespace {

// The mesh is made together with the record because the scene looks it up by name when it builds
// the ship. Names must differ between ships for standMesh() to tell them apart.
std::unique_ptr<Ship_LibraryObject> ship(const std::string& mesh)
{
    combat::boxMesh(mesh, Ogre::Vector3(4, 2, 10));
    return makeRecord<Ship_LibraryObject>("<meshName attr1=\"" + mesh + "\"/>\n<creditCost attr1=\"100\"/>");
}

class DockedPreviewTest : public DockedFixture
{
protected:
    void SetUp() override
    {
        // The gun's mesh, its turret record and the library pointer have to be in place before the
        // base set-up, which hands the pointer to the docked mode as it is built.
        combat::boxMesh("testGun.mesh", Ogre::Vector3(0.5f, 0.5f, 1));
        definitions.turrets.push_back(
            makeRecord<Turret_LibraryObject>(R"(<weaponID attr1="gun"/><meshName attr1="testGun.mesh"/>)"));
        library = &definitions;
        // The ship has one mount of its own and the upgrade three, the middle one hidden in the
        // hangar. The bay should therefore show 1 + 2 = 3 weapons.
        flown->turretMounts = {mountAt({0, 1, 0})};
        fittedUpgrade.turretMounts = {mountAt({2, 0, 0}), mountAt({3, 0, 0}, true), mountAt({-2, 0, 0})};
        DockedFixture::SetUp();
        map.flownShip = flown.get();
        map.shopFake.fitted = {&fittedUpgrade};
        // The player's ship has another definition than the flown one, so a screen that took the
        // wrong source would show the wrong mesh.
        map.playerShip.shipDefinition = hauler.get();
        map.shipsForSale = true;
        map.shopFake.forSale = {lancer.get()};
        map.shopFake.hangar = {{kite.get(), {}}};
        docked->beginDocking();
        docked->update(0.016f);
    }
    void show(DockedScreen target)
    {
        // The lookup with at() throws for a screen without an entry, so a new screen needs a line
        // here before show() can open it.
        const std::map<DockedScreen, std::function<void()>> openers{
            {DockedScreen::Main, [this] { docked->showMainScreen(); }},
            {DockedScreen::ShipPurchase, [this] { docked->showShipPurchaseScreen(); }},
            {DockedScreen::CurrentShip, [this] { docked->showCurrentShipScreen(); }},
            {DockedScreen::Hangar, [this] { docked->showHangarScreen(); }},
            {DockedScreen::Missions, [this] { docked->showMissionScreen(); }},
            {DockedScreen::Commerce, [this] { docked->showCommerceScreen(); }},
            {DockedScreen::Simulator, [this] { docked->showSimulatorScreen(); }}};
        openers.at(target)();
        docked->update(0.016f);
    }
    std::string standMesh() const
    {
        // The stand has no entity while the hangar set shows; the empty name then matches the
        // empty string in the test's table.
        const Ogre::Entity* entity = docked->previewStand().previewEntity();
        return entity ? entity->getMesh()->getName() : "";
    }
    static TurretMount mountAt(const Ogre::Vector3& position, bool hideInHangar = false)
    {
        TurretMount mount;
        // The hash of the same text as the weaponID in the turret record above, which is how a
        // mount finds its turret.
        mount.turretID = hashString("gun");
        mount.position = position;
        mount.bHideInHangar = hideInHangar;
        return mount;
    }
    std::vector<Ogre::Vector3> bayPartPlaces()
    {
        std::vector<Ogre::Vector3> places;
        for (Ogre::SceneNode* node : docked->hangar().bayParts().nodes())
            places.push_back(node->getPosition());
        return places;
    }
    // Reads the flag of the first object attached to the node, so the bay ship must already be
    // built. The set-up's first update sees to that.
    bool bayShipShown() const { return docked->hangar().bayShipNode()->getAttachedObject(0)->getVisible(); }

    // These members are set up after the base class, so the headless engine already exists when
    // ship() makes the meshes.
    std::unique_ptr<Ship_LibraryObject> flown = ship("testFlown.mesh");
    std::unique_ptr<Ship_LibraryObject> hauler = ship("testHauler.mesh");
    std::unique_ptr<Ship_LibraryObject> lancer = ship("testLancer.mesh");
    std::unique_ptr<Ship_LibraryObject> kite = ship("testKite.mesh");
    DataLibrary definitions;
    ShipUpgrade_LibraryObject fittedUpgrade = parseRecord<ShipUpgrade_LibraryObject>("");
};

TEST_F(DockedPreviewTest, TheStandReplacesTheHangarSetOnTheOneShipScreens)
{
    struct Case
    {
        DockedScreen screen;
        const char* standMesh; // empty: the hangar set shows
    };
    // Screens with the stand alternate with screens showing the hangar set, so each step has to
    // undo what the one before it did. Each ship screen takes its ship from a different place: the
    // sale list, the flown ship, the hangar or the player's ship.
    for (const Case& c : {Case{DockedScreen::ShipPurchase, "testLancer.mesh"}, Case{DockedScreen::Main, ""},
                          Case{DockedScreen::CurrentShip, "testFlown.mesh"}, Case{DockedScreen::Missions, ""},
                          Case{DockedScreen::Hangar, "testKite.mesh"}, Case{DockedScreen::Simulator, ""},
                          Case{DockedScreen::Commerce, "testHauler.mesh"}, Case{DockedScreen::Main, ""}}) {
        show(c.screen);
        const bool stand = *c.standMesh != '\0';
        SCOPED_TRACE(Docked::sheetName(c.screen));
        EXPECT_EQ(standMesh(), c.standMesh);
        EXPECT_EQ(docked->previewStand().camera() != nullptr, stand);
        EXPECT_EQ(bayShipShown(), !stand);
        EXPECT_EQ(docked->hangar().hangarLights().size(), stand ? 0u : 6u);
    }
}

TEST_F(DockedPreviewTest, TheBayShipCarriesTheWeaponsOfItsFittedUpgradesAfterItsOwn)
{
    // The ship's own mount comes first, then the upgrade's in their order; the hidden one at (3,
    // 0, 0) is left out.
    EXPECT_EQ(bayPartPlaces(), (std::vector<Ogre::Vector3>{{0, 1, 0}, {2, 0, 0}, {-2, 0, 0}}));

    // An upgrade taken off: the ship the lift brings in next carries only its own weapons.
    show(DockedScreen::CurrentShip);
    // The upgrade is already fitted, so the call after this one removes it.
    docked->currentShip().showUpgrade(fittedUpgrade);
    docked->currentShip().installOrRemoveUpgrade();
    ASSERT_TRUE(map.shopFake.fitted.empty());
    show(DockedScreen::Main);
    // The new weapons show up with the ship the lift brings in, so the test waits for the lift to
    // finish. The limit of 400 frames, 40 s of game time, keeps a stuck lift from hanging the
    // test.
    for (int frame = 0; frame < 400 && docked->hangar().lift().isActive(); ++frame)
        docked->update(0.1f);
    EXPECT_EQ(bayPartPlaces(), (std::vector<Ogre::Vector3>{{0, 1, 0}}));
}

TEST_F(DockedPreviewTest, TheStandScreensFadeOutToBlackAndOnlyComingBackFromThemFadesIn)
{
    struct Case
    {
        DockedScreen screen;
        bool fadesOut, fadesIn;
    };
    EXPECT_TRUE(host.blackFadeIns.empty() && host.blackFadeOuts.empty()) << "docking shows the main screen at once";
    // The order matters, since a fade in depends on the screen before. Simulator fades in because
    // it follows Hangar, a stand screen, while Missions right after it does not. Going from one
    // stand screen to another still fades out.
    for (const Case& c : {Case{DockedScreen::Missions, false, false}, Case{DockedScreen::Commerce, true, false},
                          Case{DockedScreen::Main, false, true}, Case{DockedScreen::Main, false, false},
                          Case{DockedScreen::ShipPurchase, true, false}, Case{DockedScreen::CurrentShip, true, false},
                          Case{DockedScreen::Hangar, true, false}, Case{DockedScreen::Simulator, false, true},
                          Case{DockedScreen::Missions, false, false}, Case{DockedScreen::Main, false, false}}) {
        SCOPED_TRACE(Docked::sheetName(c.screen));
        host.blackFadeIns.clear();
        host.blackFadeOuts.clear();
        show(c.screen);
        EXPECT_EQ(host.blackFadeOuts, c.fadesOut ? std::vector<float>{0.1f} : std::vector<float>{});
        // Must stop the test on a mismatch, because the checks below read the first entry.
        ASSERT_EQ(host.blackFadeIns.size(), c.fadesIn ? 1u : 0u);
        if (!c.fadesIn)
            continue;
        EXPECT_FLOAT_EQ(host.blackFadeIns[0].first, 0.1f);
        EXPECT_FLOAT_EQ(host.blackFadeIns[0].second, 1.0f);
    }
}

TEST_F(DockedPreviewTest, TheHangarSetChangesOnlyOnceTheFadeIsOverAndTheBlackThenComesOff)
{
    EXPECT_EQ(host.fadeScene, Ogre::Root::getSingleton().getSceneManager("DockedSceneMgr"))
        << "the fades draw in the docked scene";
    // Docking has already raised these counters, so the test compares against their values at this
    // point and not against zero.
    const int detached = host.fadeRectDetaches;
    const int resumed = host.soundResumes;
    // While this is set the host claims a fade is running, so updates pass time without carrying
    // out the change.
    host.fading = true;
    docked->showCommerceScreen();
    EXPECT_EQ(host.soundResumes, resumed + 1) << "a screen change lets paused sounds play on";
    for (int frame = 0; frame < 3; ++frame)
        docked->update(0.05f);
    EXPECT_TRUE(docked->isScreenChangePending());
    EXPECT_TRUE(bayShipShown()) << "still fading out";
    EXPECT_EQ(docked->hangar().hangarLights().size(), 6u);
    EXPECT_EQ(host.fadeRectDetaches, detached);
    host.fading = false;
    // The first update after the fade does everything at once: the change is finished, the bay
    // ship and lights go, and the black is detached a single time.
    docked->update(0.05f);
    EXPECT_FALSE(docked->isScreenChangePending());
    EXPECT_FALSE(bayShipShown());
    EXPECT_TRUE(docked->hangar().hangarLights().empty());
    EXPECT_EQ(host.fadeRectDetaches, detached + 1);

    // Back to the hangar: the sheet a fade hid shows again with the screen, the set once the fade is over.
    getWindow("DockedMain")->hide();
    host.fading = true;
    docked->showMainScreen();
    // Checked before any update: the sheet returns with the call itself, while the bay ship has to
    // wait for the fade.
    EXPECT_TRUE(visible("DockedMain"));
    docked->update(0.05f);
    EXPECT_FALSE(bayShipShown());
    host.fading = false;
    docked->update(0.05f);
    EXPECT_TRUE(bayShipShown());

    // Destroys the docked mode early to see what it leaves behind; the reset in TearDown then
    // finds an empty pointer and does nothing.
    docked.reset();
    EXPECT_EQ(host.fadeScene, nullptr) << "the fades went back to the game's scene with the docked one";
}

TEST_F(DockedPreviewTest, TheHangarLightsComeBackOnceUnderTheirOwnNames)
{
    docked->showMainScreen();
    docked->update(0.016f);
    EXPECT_EQ(docked->hangar().hangarLights().size(), 6u) << "no second set";
    // Commerce takes the lights away and Missions builds them again. Ogre refuses a second light
    // of the same name in one scene manager, so the old ones must be gone by then.
    show(DockedScreen::Commerce);
    show(DockedScreen::Missions);
    ASSERT_EQ(docked->hangar().hangarLights().size(), 6u);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(docked->hangar().hangarLights()[static_cast<std::size_t>(index)]->getName(),
                  "Docked Camera Light" + std::to_string(index));
}

TEST_F(DockedPreviewTest, TheStandsCameraTurnsOnlyWhileDraggedAndTheHangarsCameraStaysPut)
{
    show(DockedScreen::ShipPurchase);
    const float yaw = docked->previewStand().camera()->getYawDegrees();
    const Ogre::Vector3 walker = docked->camera().position();
    // No button is held, so this move of 40 pixels must leave the yaw alone. The same move is
    // repeated below with the right button down, which makes the button the only difference.
    docked->mouseMoved(PointerMotion{400.0f, 300.0f, 40.0f, 0.0f, 0.0f});
    docked->update(0.1f);
    EXPECT_FLOAT_EQ(docked->previewStand().camera()->getYawDegrees(), yaw);
    docked->mousePressed(OIS::MB_Right);
    docked->mouseMoved(PointerMotion{400.0f, 300.0f, 40.0f, 0.0f, 0.0f});
    docked->update(0.1f);
    EXPECT_NE(docked->previewStand().camera()->getYawDegrees(), yaw);
    // Only the drag is in question: the walker may settle under gravity meanwhile.
    EXPECT_FLOAT_EQ(docked->camera().position().x, walker.x);
    EXPECT_FLOAT_EQ(docked->camera().position().z, walker.z);
}

// The options' mouse speed factor steers flight, not the docked cameras: at a factor of 0.02, which would make a move
// of 40 pixels count as none, the same drag still turns the stand's camera by the pointer's motion.
class SlowMouseDockedPreviewTest : public DockedPreviewTest
{
protected:
    void SetUp() override
    {
        // Set before the parent's set-up, which builds the docked mode and docks. The factor would
        // shrink the drag to 40 x 0.02 = 0.8, less than one whole pixel.
        host.options.mouseSpeedMultiplier = 0.02f;
        DockedPreviewTest::SetUp();
    }
};

TEST_F(SlowMouseDockedPreviewTest, TheMouseSpeedFactorLeavesTheStandsDragAsItIs)
{
    show(DockedScreen::ShipPurchase);
    const float yaw = docked->previewStand().camera()->getYawDegrees();
    docked->mousePressed(OIS::MB_Right);
    docked->mouseMoved(PointerMotion{400.0f, 300.0f, 40.0f, 0.0f, 0.0f});
    docked->update(0.1f);
    EXPECT_NE(docked->previewStand().camera()->getYawDegrees(), yaw);
}

} // namespace
