/*
 * Builds menu backdrops from small screen files on a headless Ogre and inspects the scene that
 * results. `loadIntroBackdrop` picks the next unlocked screen and records it in "lastLoad.last1",
 * while `loadIntroScreen` loads a named file, which lets the later tests skip the choice. The
 * fixture supplies the definitions that screens refer to by ID, with prefab meshes and empty
 * materials, so no game data is needed. The tests then check settings, placed objects, movement,
 * ship parts, the sun flare and the shared line meshes.
 */
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "frontend/IntroBackdrop.h"
#include "support/HeadlessOgre.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlDeclaration.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

namespace {

using Ogre::Vector3;

// Puts together a screen file from the XML declaration, the ID line and the body. An empty ID
// leaves out the whole ID line instead of writing an empty one.
std::string screenFile(const std::string& id, const std::string& body = "")
{
    return xmlDeclaration + (id.empty() ? std::string() : "<screenID attr1=\"" + id + "\"/>\n") + body;
}

// A menu scene on headless Ogre, a run folder of its own and definitions on the engine's prefab meshes.
class IntroBackdropTest : public ::testing::Test
{
protected:
    IntroBackdropTest()
    {
        // Starts on a node of its own, so a test can see the loaded screen move the camera to
        // another one.
        camera = scene()->createCamera("MenuCam");
        scene()->getRootSceneNode()->createChildSceneNode("MenuCamNode")->attachObject(camera);
        library.factions.push_back(std::make_unique<Faction_LibraryObject>());
        library.factions.back()->objectIDHash = hashString("pirates");
        library.factions.back()->bareBonesMaterialName = "PirateBones";
        // Empty materials are enough: the tests compare names, and the names have to exist for the
        // entities to use them.
        for (const char* material : {"PirateBones", "HullPaint", "GunMetal", "FlareGlow", "Sky"})
            Ogre::MaterialManager::getSingleton().create(material, "General");
        library.music.push_back(makeRecord<Music_LibraryObject>("<objectID attr1=\"menuTheme\"/>"));
        // The hash is set by hand because definitions are found by it, not by the text of the ID.
        library.music.back()->objectIDHash = hashString("menuTheme");
    }

    Ogre::SceneManager* scene() { return ogre.sceneManager(); }
    // Adds a definition with the fields a screen needs to place it. The list holds pointers, so
    // the returned reference stays good when more definitions are added, and a test can go on
    // filling in the record. The default mesh is an Ogre prefab, which needs no file.
    template <class Record>
    Record& define(DefinitionList<Record>& list, const std::string& id, const std::string& mesh = "Prefab_Cube")
    {
        list.push_back(makeRecord<Record>(""));
        Record& record = *list.back();
        record.objectID = id;
        record.objectIDHash = hashString(id);
        record.meshName = mesh;
        record.materialName = "HullPaint";
        return record;
    }
    void writeScreen(const std::string& file, const std::string& text)
    {
        folder.write("Data/IntroScreens/" + file, text);
    }
    std::string lastLoad() { return folder.read("Data/IntroScreens/lastLoad.last1"); }
    // Makes a backdrop for the fixture's scene. The unlocks are taken from the fixture, so set
    // them before loading.
    IntroBackdrop backdrop(bool bareBones = false)
    {
        return IntroBackdrop(scene(), camera, library, unlocks, nullptr, bareBones);
    }
    // Expects the node's first attached object to be an entity and looks at its first part, which
    // is enough for the prefab meshes.
    static std::string materialOf(Ogre::SceneNode* node)
    {
        return static_cast<Ogre::Entity*>(node->getAttachedObject(0))->getSubEntity(0)->getMaterialName();
    }

    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    // Declared ahead of the camera and the library, so Ogre is running when the constructor body
    // creates the camera and materials.
    HeadlessOgre ogre;
    Ogre::Camera* camera = nullptr;
    DataLibrary library;
    UnlockManager unlocks;
};

// Screens take turns in file order, starting after the recorded one. With A and C unlocked and A
// recorded, B is passed over and C is shown. With the same two and B recorded, the record no
// longer counts and the search starts at the front, giving A. That differs from simply going on
// from B, which would give C.
TEST_F(IntroBackdropTest, EachEntryShowsTheNextUnlockedScreenAndRecordsIt)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> unlocked; // of A, B, C, D (files a.xml .. d.xml, ids A .. D)
        const char* last;                  // null: no "lastLoad.last1"
        const char* shown;                 // null: nothing shown, nothing recorded
    } const cases[] = {
        {"the one after the last", {"A", "B", "C"}, "B", "C"},
        {"after the last comes the first", {"A", "B", "C"}, "C", "A"},
        {"a locked screen is passed over", {"A", "C"}, "A", "C"},
        {"a last screen no longer there", {"A", "B"}, "Gone", "A"},
        {"a last screen no longer unlocked", {"A", "C"}, "B", "A"},
        {"no record yet", {"B", "C"}, nullptr, "B"},
        {"the only unlocked screen every time", {"B"}, "B", "B"},
        {"nothing unlocked", {}, "A", nullptr},
    };
    for (const Case& c : cases) {
        // A folder, unlocks and scene per case, so neither a record nor an unlock carries over to
        // the next one.
        TempFolder run;
        ScopedBaseFolder runBase(run.path());
        UnlockManager fresh;
        for (const char* id : {"A", "B", "C", "D"}) {
            // Lower-cases the ID for the file name: screen "A" is stored in "a.xml".
            std::string file(1, char(std::tolower(id[0])));
            run.write("Data/IntroScreens/" + file + ".xml", screenFile(id));
        }
        for (const std::string& id : c.unlocked)
            fresh.unlockIntroScreen(hashString(id));
        if (c.last)
            run.write("Data/IntroScreens/lastLoad.last1", screenFile(c.last));
        // Names are unique within a scene manager, so a second "SunLight" in the same scene would
        // clash.
        Ogre::SceneManager* menuScene = ogre.root().createSceneManager();
        Ogre::Camera* menuCamera = menuScene->createCamera("MenuCam");
        // The backdrop is a temporary and gone after this statement; the light checked below stays
        // in the scene without it.
        IntroBackdrop(menuScene, menuCamera, library, fresh, nullptr, false).loadIntroBackdrop();
        const std::string recorded = run.read("Data/IntroScreens/lastLoad.last1");
        if (c.shown) {
            EXPECT_EQ(recorded, std::string(xmlDeclaration) + "<screenID attr1=\"" + c.shown + "\"/>\n") << c.what;
            EXPECT_TRUE(menuScene->hasLight("SunLight")) << c.what;
        } else {
            // This case starts with "A" recorded, and with nothing to show that record must still
            // be there.
            EXPECT_EQ(recorded, std::string(xmlDeclaration) + "<screenID attr1=\"A\"/>\n") << c.what; // untouched
            EXPECT_FALSE(menuScene->hasLight("SunLight")) << c.what;
        }
        ogre.root().destroySceneManager(menuScene);
    }
}

TEST_F(IntroBackdropTest, AScreenWithoutAnIdIsRecordedWithoutOne)
{
    // A screen without an ID counts under hash 0, so that value has to be unlocked for it to be
    // chosen.
    unlocks.unlockIntroScreen(0);
    writeScreen("plain.xml", screenFile(""));
    backdrop().loadIntroBackdrop();
    // The record follows the same form as a screen file: without an ID, the declaration is all
    // that is left.
    EXPECT_EQ(lastLoad(), xmlDeclaration);
}

TEST_F(IntroBackdropTest, SceneSettingsCameraLightAndMusic)
{
    writeScreen("s.xml", screenFile("S", R"(
<musicID attr1="menuTheme"/>
<shipModeBackground attr1="Sky"/>
<cameraPosition x="1" y="2" z="3"/>
<cameraOrientation w="0" x="0" y="1" z="0"/>
<lightPosition x="10" y="20" z="30"/>
<mainDiffuse r="0.5" g="0.6" b="0.7"/>
<mainAmbient r="0.1" g="0.2" b="0.3"/>)"));
    IntroBackdrop shown = backdrop();
    EXPECT_EQ(shown.loadIntroScreen("s.xml"), "S");
    ASSERT_NE(shown.getMenuMusic(), nullptr);
    EXPECT_EQ(shown.getMenuMusic()->objectIDHash, hashString("menuTheme"));
    EXPECT_TRUE(scene()->isSkyBoxEnabled());
    Ogre::SceneNode* cameraNode = scene()->getSceneNode("CamNode");
    // The camera has been taken off the node the fixture gave it and now hangs on the screen's own
    // node.
    EXPECT_EQ(camera->getParentSceneNode(), cameraNode);
    EXPECT_EQ(cameraNode->getPosition(), Vector3(1, 2, 3));
    // Ogre's order is w, x, y, z, so this is a half turn about the Y axis.
    EXPECT_EQ(cameraNode->getOrientation(), Ogre::Quaternion(0, 0, 1, 0));
    Ogre::Light* light = scene()->getLight("SunLight");
    EXPECT_EQ(light->getParentSceneNode()->getPosition(), Vector3(10, 20, 30));
    // The file gives red, green and blue; alpha is filled in as 1.
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(0.5f, 0.6f, 0.7f, 1));
    EXPECT_FLOAT_EQ(light->getAttenuationRange(), 1.0e7f);
    EXPECT_EQ(scene()->getAmbientLight(), Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1));
    shown.destroySunLight();
    EXPECT_FALSE(scene()->hasLight("SunLight"));

    // Music that names no definition plays nothing.
    writeScreen("quiet.xml", screenFile("Q", R"(<musicID attr1="nothing"/>)"));
    // A scene of its own, because the first one still holds the nodes of the screen loaded above.
    Ogre::SceneManager* other = ogre.root().createSceneManager();
    IntroBackdrop quiet(other, other->createCamera("MenuCam"), library, unlocks, nullptr, false);
    quiet.loadIntroScreen("quiet.xml");
    EXPECT_EQ(quiet.getMenuMusic(), nullptr);
    ogre.root().destroySceneManager(other);
}

TEST_F(IntroBackdropTest, ObjectsArePlacedWithUniqueNamesAndOnlyTrueMoversMove)
{
    // The node names, the missing ID and the speeds below are chosen so that each entry covers a
    // different case: a yaw of 0.005 is too small to count as movement, 0.02 is enough, and a
    // station's angular velocity does not make it a mover.
    define(library.asteroids, "rock");
    define(library.stations, "depot", "Prefab_Sphere");
    writeScreen("s.xml", screenFile("S", R"(
<asteroid_Object><objectID attr1="rock"/><name attr1="still"/><position x="5" y="0" z="0"/><yaw attr1="0.005"/></asteroid_Object>
<asteroid_Object><objectID attr1="rock"/><name attr1="turning"/><yaw attr1="0.02"/></asteroid_Object>
<asteroid_Object><objectID attr1="rock"/><name attr1="turning"/><linearVelocity x="0" y="0" z="-2"/></asteroid_Object>
<asteroid_Object><objectID attr1="rock"/></asteroid_Object>
<asteroid_Object><objectID attr1="rock"/></asteroid_Object>
<asteroid_Object><objectID attr1="unknown"/><name attr1="skipped"/></asteroid_Object>
<station_Object><objectID attr1="depot"/><name attr1="hub"/><angularVelocity x="1" y="1" z="1"/></station_Object>)"));
    IntroBackdrop shown = backdrop();
    shown.loadIntroScreen("s.xml");
    // Seven entries, of which the one with the unknown ID is skipped: five rocks and one station
    // remain.
    EXPECT_EQ(scene()->getMovableObjects("Entity").size(), 6u);
    EXPECT_FALSE(scene()->hasSceneNode("skipped"));
    EXPECT_EQ(scene()->getSceneNode("still")->getPosition(), Vector3(5, 0, 0));
    // Stations are built before asteroids; only "turning" and its drifting namesake move.
    ASSERT_EQ(shown.getMovers().size(), 2u);
    Ogre::SceneNode* turning = scene()->getSceneNode("turning");
    // Reached through the list of movers, since its name was changed to keep it apart from the
    // first "turning".
    Ogre::SceneNode* drifting = shown.getMovers()[1].node;
    EXPECT_EQ(shown.getMovers()[0].node, turning);
    EXPECT_NE(drifting->getName(), "turning");

    // Speeds are multiplied by the elapsed time: a yaw of 0.02 over 100 gives 2 degrees, and a
    // velocity of -2 gives -200.
    shown.update(100.0f);
    EXPECT_TRUE(
        turning->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(2), Vector3::UNIT_Y), Ogre::Degree(1e-3f)));
    EXPECT_EQ(drifting->getPosition(), Vector3(0, 0, -200));
    // The small yaw is dropped altogether and does not even tilt the rock once.
    EXPECT_EQ(scene()->getSceneNode("still")->getOrientation(), Ogre::Quaternion::IDENTITY);

    // Asteroids give their sub-entities 0, everything else 1; all take the edge parameter.
    auto partOf = [&](const char* node) {
        return static_cast<Ogre::Entity*>(scene()->getSceneNode(node)->getAttachedObject(0))->getSubEntity(0);
    };
    EXPECT_EQ(Ogre::any_cast<int>(partOf("still")->getUserObjectBindings().getUserAny()), 0);
    EXPECT_EQ(Ogre::any_cast<int>(partOf("hub")->getUserObjectBindings().getUserAny()), 1);
    EXPECT_EQ(partOf("hub")->getCustomParameter(0), Ogre::Vector4(0, 0, 0, 0.8f));
}

TEST_F(IntroBackdropTest, ShipsCarryTurretsAndAttachmentsAndBareBonesSparesTurrets)
{
    Ship_LibraryObject& wasp = define(library.ships, "wasp");
    define(library.physicalAttachments, "arm", "Prefab_Plane");
    // Turrets are filled in by hand, with the hash that the mount below refers to.
    Turret_LibraryObject* gun = library.turrets.emplace_back(makeRecord<Turret_LibraryObject>("")).get();
    gun->objectIDHash = hashString("gun");
    gun->meshName = "Prefab_Sphere";
    gun->materialName = "GunMetal";
    // Three of the direction codes, each with its own number as the Z position. The expected turns
    // further down are in the same order.
    for (int direction : {1, 7, 8})
        wasp.attachments.push_back({hashString("arm"), direction, Vector3(0, 0, float(direction))});
    // Names an attachment that is not defined, which must be left out without stopping the others.
    wasp.attachments.push_back({hashString("noArm"), 0, Vector3::ZERO});
    TurretMount mount;
    mount.turretID = hashString("gun");
    mount.turretOrientation = 2; // right
    mount.position = Vector3(0, 10, 0);
    wasp.turretMounts = {mount};
    writeScreen("s.xml", screenFile("S", R"(
<ship_Object><objectID attr1="wasp"/><name attr1="ship"/><faction attr1="pirates"/><bTriggerDamage attr1="1"/></ship_Object>)"));

    // Bare bones is switched on here, so the hull and its attachments take the material of the
    // ship's faction.
    IntroBackdrop shown = backdrop(true);
    shown.loadIntroScreen("s.xml");
    Ogre::SceneNode* ship = scene()->getSceneNode("ship");
    EXPECT_EQ(materialOf(ship), "PirateBones");
    // The undefined attachment adds no child, and neither does the damage flag in the file.
    ASSERT_EQ(ship->numChildren(), 4u); // one turret, three attachments, no damage systems
    auto child = [&](unsigned i) { return static_cast<Ogre::SceneNode*>(ship->getChild(i)); };
    // Turrets are built before attachments, so the turret is child 0 and the attachments follow
    // from child 1.
    EXPECT_EQ(child(0)->getPosition(), Vector3(0, 10, 0));
    EXPECT_TRUE(
        child(0)->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(-90), Vector3::UNIT_Z), Ogre::Degree(1e-3f)));
    // The turret keeps its own material although the hull around it has changed.
    EXPECT_EQ(materialOf(child(0)), "GunMetal");
    const Ogre::Quaternion turns[] = {Ogre::Quaternion(Ogre::Degree(180), Vector3::UNIT_Z),
                                      Ogre::Quaternion(Ogre::Degree(-90), Vector3::UNIT_X),
                                      Ogre::Quaternion(Ogre::Degree(180), Vector3::UNIT_Y)};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_TRUE(child(i + 1)->getOrientation().equals(turns[i], Ogre::Degree(1e-3f))) << i;
        EXPECT_EQ(materialOf(child(i + 1)), "PirateBones") << i;
    }
}

TEST_F(IntroBackdropTest, OnlyTheFirstSunWithAFlareMaterialGetsTheFlare)
{
    Sun_LibraryObject& bright = define(library.suns, "bright");
    bright.scale = 4;
    bright.billboardFlareMaterial = "FlareGlow";
    bright.flareSize = 30;
    // Has no flare material. It stands first in the file, so the flare must wait for the first sun
    // that has one.
    define(library.suns, "dull").scale = 2;
    writeScreen("s.xml", screenFile("S", R"(
<sun_Object><objectID attr1="dull"/><name attr1="dull"/></sun_Object>
<sun_Object><objectID attr1="bright"/><name attr1="first"/><position x="0" y="0" z="-100"/></sun_Object>
<sun_Object><objectID attr1="bright"/><name attr1="second"/><position x="9" y="9" z="9"/></sun_Object>)"));
    IntroBackdrop shown = backdrop();
    shown.loadIntroScreen("s.xml");
    EXPECT_EQ(scene()->getSceneNode("dull")->getScale(), Vector3(2, 2, 2));
    EXPECT_EQ(scene()->getSceneNode("second")->getScale(), Vector3(4, 4, 4));
    Ogre::BillboardSet* flare = shown.getFlare();
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(scene()->getMovableObjects("BillboardSet").size(), 1u);
    ASSERT_EQ(flare->getNumBillboards(), 1);
    // The flare sits where "first" was placed; the later sun with the same definition neither
    // moves it nor adds another.
    EXPECT_EQ(flare->getBillboard(0)->getPosition(), Vector3(0, 0, -100));
    EXPECT_FLOAT_EQ(flare->getDefaultWidth(), 30.0f);
    EXPECT_EQ(flare->getMaterialName(), "FlareGlow");
}

TEST_F(IntroBackdropTest, LineMeshesAreMadeOnceForTheWholeRun)
{
    IntroBackdrop::createAxisLineMeshes(scene());
    // Mesh names belong to the mesh manager and outlast a single scene, so the second call has to
    // cope with meshes that already exist.
    IntroBackdrop::createAxisLineMeshes(scene()); // a second menu entry
    for (const char* mesh : {"LineX.mesh", "LineY.mesh", "LineZ.mesh"})
        EXPECT_TRUE(Ogre::MeshManager::getSingleton().resourceExists(mesh)) << mesh;
    // The Y line runs from -1 to 1 along its own axis and has no extent along X.
    const Ogre::AxisAlignedBox bounds = Ogre::MeshManager::getSingleton().getByName("LineY.mesh")->getBounds();
    EXPECT_EQ(bounds.getMaximum().x, 0.0f);
    EXPECT_NEAR(bounds.getMaximum().y, 1.0f, 0.05f); // the engine pads bounds a little
    EXPECT_NEAR(bounds.getMinimum().y, -1.0f, 0.05f);
    // Both calls must leave the scene without helper objects; the meshes are all that remains.
    EXPECT_TRUE(scene()->getMovableObjects("ManualObject").empty());
}

} // namespace
