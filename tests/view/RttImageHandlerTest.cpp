/*
 * Tests the preview images: a handler builds the model of a library definition in a private Ogre
 * scene, views it with an OmniCam rig and draws it to a render target; the tracking handler also
 * copies the place and turn of a node in another scene. The fixture fills a DataLibrary and passes
 * it on through RttServices, together with Ogre, the framework and the camera environment. The
 * target is a double that writes its calls to a list owned by the test, so the order of creation,
 * drawing and release can be compared without a display. What a model looks like is read from the
 * handler's nodes, entities and rig.
 */
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include "data/Asteroid_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/OgreFramework.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "view/EffectDoubles.h"
#include "view/FixedCameraEnvironment.h"
#include "view/OmniCam.h"
#include "view/RttTarget.h"
#include "view/RttTrackImageHandler.h"
#include "view/ToonEdgeForRtt.h"

#include <algorithm>
#include <functional>

namespace {

using Ogre::Vector3;

// Records the render target's life in the test's list, its compositor chain included.
class RecordingRttTarget : public RttTarget
{
public:
    // Keeps a reference to the test's list, not a copy: the handler destroys its target, and the
    // calls made up to then must still be readable. The list therefore has to outlive the target.
    explicit RecordingRttTarget(std::vector<std::string>& calls) : calls(calls) {}

    void create(const std::string& name, Ogre::Camera* camera, const std::vector<std::string>& windows) override
    {
        // For the preview "Hud" this gives "create Hud on HudRTTCam Hud/winPreview", with further
        // windows added after more spaces.
        std::string line = "create " + name + " on " + camera->getName();
        for (const std::string& window : windows)
            line += " " + window;
        calls.push_back(line);
    }
    CompositorHost& compositors() override { return chain; }
    void render() override { calls.push_back("render"); }
    void release() override
    {
        // The chain keeps its own list until now, so its calls appear in a block just before the
        // release, whenever they were made. A compositor call made after the release would be
        // missing from the list.
        calls.insert(calls.end(), chain.calls.begin(), chain.calls.end());
        calls.push_back("release");
    }

    std::vector<std::string>& calls;
    RecordingCompositors chain;
};

int userInt(const Ogre::UserObjectBindings& bindings)
{
    // The cast throws if the binding is empty or holds another type, so an object without its
    // number fails the test instead of reading as 0.
    return Ogre::any_cast<int>(bindings.getUserAny());
}

// A private scene per preview on headless Ogre; definitions use the engine's prefab meshes.
class RttImageHandlerTest : public ::testing::Test
{
protected:
    // Sets up what the definitions refer to by name or hash: the faction, its material, the common
    // hull material and the turrets. All of it has to exist before a preview looks it up.
    RttImageHandlerTest()
    {
        library.factions.push_back(std::make_unique<Faction_LibraryObject>());
        library.factions.back()->objectIDHash = hashString("pirates");
        library.factions.back()->bareBonesMaterialName = "PirateBones";
        Ogre::MaterialManager::getSingleton().create("PirateBones", "General");
        Ogre::MaterialManager::getSingleton().create("HullPaint", "General");
        turret("gun", "Prefab_Sphere");
        turret("meshless", "");
    }

    template <class Record>
    Record& define(DefinitionList<Record>& list, const std::string& id, const std::string& mesh = "Prefab_Cube")
    {
        // The list holds pointers to the records, so the returned reference stays valid when later
        // definitions make the list grow.
        list.push_back(makeRecord<Record>(""));
        Record& record = *list.back();
        record.objectID = id;
        // Previews look definitions up by this hash, so it must be made from the same id that a
        // test hashes later.
        record.objectIDHash = hashString(id);
        record.meshName = mesh;
        record.materialName = "HullPaint";
        // Matches the hash of the faction made in the constructor; through it a ship finds its
        // bare-bones material.
        record.faction = hashString("pirates");
        return record;
    }
    Turret_LibraryObject& turret(const std::string& id, const std::string& mesh)
    {
        library.turrets.push_back(makeRecord<Turret_LibraryObject>(""));
        Turret_LibraryObject& record = *library.turrets.back();
        record.objectID = id;
        record.objectIDHash = hashString(id);
        record.meshName = mesh;
        return record;
    }
    // A new target for each preview, all writing to the one list, so a test with two previews sees
    // their calls mixed in the order they happen.
    std::unique_ptr<RttTarget> recordingTarget() { return std::make_unique<RecordingRttTarget>(targetCalls); }
    std::unique_ptr<RttImageHandler> preview(const std::string& name = "Hud")
    {
        return std::make_unique<RttImageHandler>(name, std::vector<std::string>{"Hud/winPreview"}, services,
                                                 recordingTarget());
    }

    // Members are destroyed in reverse order, so Ogre, declared first, goes last, after everything
    // that may still hold its objects.
    HeadlessOgre ogre;
    OgreFramework framework; // the outline names' pool
    DataLibrary library;
    FixedCameraEnvironment environment;
    // Has to follow the members it is built from. The last value is the bare-bones switch, which a
    // test may change before it makes a preview.
    RttServices services{ogre.root(), library, framework, environment, false};
    std::vector<std::string> targetCalls;
};

TEST_F(RttImageHandlerTest, MakesItsSceneTargetAndOutlineAndReleasesThemAll)
{
    define(library.ships, "wasp");
    auto hud = preview();
    ASSERT_TRUE(ogre.root().hasSceneManager("HudRTTSceneMgr"));
    Ogre::SceneManager* scene = hud->getSceneManager();
    EXPECT_EQ(scene->getAmbientLight(), Ogre::ColourValue(0.1f, 0.1f, 0.1f, 1.0f));
    EXPECT_TRUE(scene->hasCamera("HudRTTCam"));
    EXPECT_EQ(hud->getCamera(), hud->getRig().getCamera());
    EXPECT_NE(hud->getRig().getLight(), nullptr);
    EXPECT_EQ(targetCalls, (std::vector<std::string>{"create Hud on HudRTTCam Hud/winPreview"}));
    ASSERT_NE(hud->getToonEdge(), nullptr);
    EXPECT_TRUE(hud->getToonEdge()->isEnabled());

    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    hud->update(0.1f);
    EXPECT_EQ(targetCalls.back(), "render");

    // A second preview has a scene and an outline of its own.
    auto map = preview("Map");
    // The outline names are numbered across previews: the first preview has 1, so this one gets 2.
    EXPECT_EQ(map->getToonEdge()->getCompositorName(), "ToonEdgeForRtt2");
    map.reset();
    // Drops what both previews have logged so far. The add and enable of the first outline still
    // appear below, because the recorder's chain hands them over at release.
    targetCalls.clear();
    hud.reset();
    // The outline goes before the texture it draws on.
    EXPECT_EQ(targetCalls, (std::vector<std::string>{"add ToonEdgeForRtt1", "enable ToonEdgeForRtt1",
                                                     "disable ToonEdgeForRtt1", "release"}));
    EXPECT_FALSE(ogre.root().hasSceneManager("HudRTTSceneMgr"));
    EXPECT_FALSE(ogre.root().hasSceneManager("MapRTTSceneMgr"));
}

TEST_F(RttImageHandlerTest, TheSameShipKeepsItsTurnAnotherRebuildsFromTheStartAngles)
{
    define(library.ships, "wasp");
    define(library.ships, "hornet", "Prefab_Sphere");
    auto hud = preview();
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    const OmniCam& rig = hud->getRig();
    // The start angles of a newly built model, 180 and -25 degrees; a rebuild is recognised by
    // their return.
    EXPECT_FLOAT_EQ(rig.getYawDegrees(), 180.0f);
    EXPECT_FLOAT_EQ(rig.getPitchDegrees(), -25.0f);
    EXPECT_EQ(rig.parentNode(), hud->getModelNode());
    // The model's bounding box (the prefab cube's, padded) with a fifth to spare.
    const float fitted = 1.2f * hud->getModelEntity()->getBoundingBox().getSize().x;
    EXPECT_FLOAT_EQ(rig.getMinDistance(), fitted);
    EXPECT_NEAR(rig.position().distance(Vector3::ZERO), fitted, 1e-3f);

    hud->update(1.5f); // ten degrees a second
    // 180 + 1.5 s x 10 degrees = 195.
    EXPECT_NEAR(rig.getYawDegrees(), 195.0f, 1e-3f);
    const Ogre::Entity* shown = hud->getModelEntity();
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    // The same entity pointer shows that the model was kept and not rebuilt as an equal one.
    EXPECT_EQ(hud->getModelEntity(), shown);
    EXPECT_NEAR(rig.getYawDegrees(), 195.0f, 1e-3f);

    hud->showDefinition(RttKind::Ship, hashString("hornet"));
    EXPECT_EQ(hud->getModelEntity()->getMesh()->getName(), "Prefab_Sphere");
    EXPECT_FLOAT_EQ(rig.getYawDegrees(), 180.0f);
    EXPECT_EQ(userInt(hud->getModelNode()->getUserObjectBindings()), 5);
}

TEST_F(RttImageHandlerTest, ModelValuesByKindAndTheBareBonesMaterial)
{
    define(library.stations, "depot");
    define(library.ships, "wasp");
    auto& rock = define(library.asteroids, "rock");
    // One row per kind: the numbers expected on the model's node and on its first part, and the
    // material it ends up with. The ship is the row shown with bare bones on, and its faction's
    // material replaces its own "HullPaint".
    struct Case
    {
        const char* what;
        std::function<void(RttImageHandler&)> show;
        bool bareBones;
        int nodeValue, subEntityValue;
        const char* material;
    } const cases[] = {
        {"station", [](RttImageHandler& h) { h.showDefinition(RttKind::Station, hashString("depot")); }, false, 2, 1,
         "HullPaint"},
        {"ship", [](RttImageHandler& h) { h.showDefinition(RttKind::Ship, hashString("wasp")); }, true, 5, 1,
         "PirateBones"},
        {"asteroid", [&](RttImageHandler& h) { h.showRecord(&rock); }, false, 8, 0, "HullPaint"},
        {"turret", [](RttImageHandler& h) { h.showDefinition(RttKind::Turret, hashString("gun")); }, false, 10, 0,
         "BaseWhite"},
    };
    for (const Case& c : cases) {
        // Set before the preview is made, since the services are handed over at its construction.
        services.bareBones = c.bareBones;
        // The previous row's preview is gone by now, so its scene manager's name is free again;
        // Ogre refuses two with the same name.
        auto hud = preview();
        c.show(*hud);
        ASSERT_NE(hud->getModelEntity(), nullptr) << c.what;
        EXPECT_EQ(userInt(hud->getModelNode()->getUserObjectBindings()), c.nodeValue) << c.what;
        Ogre::SubEntity* part = hud->getModelEntity()->getSubEntity(0);
        EXPECT_EQ(userInt(part->getUserObjectBindings()), c.subEntityValue) << c.what;
        EXPECT_EQ(part->getCustomParameter(0), Ogre::Vector4(0, 0, 0, 0.8f)) << c.what;
        EXPECT_EQ(part->getMaterialName(), c.material) << c.what;
        // Tests one bit of the mask, with the value 256; other bits may be set as well.
        EXPECT_TRUE(hud->getModelEntity()->getVisibilityFlags() & (1u << 8)) << c.what;
    }
}

TEST_F(RttImageHandlerTest, TurretMountsAreTurnedByTheirDirectionAndBadOnesSkipped)
{
    const Ogre::Quaternion none = Ogre::Quaternion::IDENTITY;
    auto turn = [](float yaw, float pitch, float roll) {
        // Quaternions apply from right to left: the roll turns the turret first, then the pitch,
        // then the yaw.
        return Ogre::Quaternion(Ogre::Degree(yaw), Vector3::UNIT_Y) *
               Ogre::Quaternion(Ogre::Degree(pitch), Vector3::UNIT_X) *
               Ogre::Quaternion(Ogre::Degree(roll), Vector3::UNIT_Z);
    };
    // All mounts have yaw 30 and roll 10, and the direction code changes what becomes of them.
    // Bottom adds 180 to the roll (190), right takes 90 off (-80), left adds 90 (100), front
    // pitches by -90 and drops the roll, and codes 4 and 6 leave the turret unturned.
    struct Case
    {
        // Used in failure messages; the mount itself gets the code.
        const char* direction;
        int code;
        Ogre::Quaternion expected;
    } const cases[] = {
        {"top", 0, turn(30, 0, 10)},   {"bottom", 1, turn(30, 0, 190)}, {"right", 2, turn(30, 0, -80)},
        {"left", 3, turn(30, 0, 100)}, {"front", 7, turn(30, -90, 0)},  {"up", 4, none},
        {"forward", 6, none},
    };
    Ship_LibraryObject& wasp = define(library.ships, "wasp");
    for (const Case& c : cases) {
        TurretMount mount;
        mount.turretOrientation = c.code;
        mount.turretID = hashString("gun");
        mount.position = Vector3(0, 5, 0);
        mount.yaw = 30;
        mount.roll = 10;
        wasp.turretMounts.push_back(mount);
    }
    TurretMount missing;
    // No turret has this hash, so the lookup fails and the mount must be passed over.
    missing.turretID = hashString("nothing");
    TurretMount meshless;
    meshless.turretID = hashString("meshless");
    // The two bad mounts come last, so the nodes of the good ones keep the same index as their
    // cases.
    wasp.turretMounts.push_back(missing);
    wasp.turretMounts.push_back(meshless);

    auto hud = preview();
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    // Nine mounts go in and seven nodes come out. The assertion stops the test here, because the
    // loop below would otherwise index past the end.
    ASSERT_EQ(hud->getMountNodes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Ogre::SceneNode* node = hud->getMountNodes()[i];
        EXPECT_EQ(node->getParentSceneNode(), hud->getModelNode());
        EXPECT_EQ(node->getPosition(), Vector3(0, 5, 0));
        EXPECT_TRUE(node->getOrientation().equals(cases[i].expected, Ogre::Degree(0.1f))) << cases[i].direction;
        auto* entity = static_cast<Ogre::Entity*>(node->getAttachedObject(0));
        EXPECT_EQ(entity->getName(), node->getName());
        // A turret on a ship carries 1 on its part, whereas a turret shown by itself carries 0.
        EXPECT_EQ(userInt(entity->getSubEntity(0)->getUserObjectBindings()), 1);
    }
}

TEST_F(RttImageHandlerTest, ExtraPartsAndClearingTakeEveryObjectOutOfTheScene)
{
    Ship_LibraryObject& wasp = define(library.ships, "wasp");
    wasp.physicalRotatingElements.resize(2);
    wasp.physicalRotatingElements[0].meshName = "Prefab_Sphere";
    wasp.physicalRotatingElements[1].meshName = "Prefab_Plane";
    TurretMount mount;
    mount.turretID = hashString("gun");
    wasp.turretMounts.push_back(mount);

    auto hud = preview();
    Ogre::SceneManager* scene = hud->getSceneManager();
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    ASSERT_EQ(hud->getExtraParts().size(), 2u);
    EXPECT_EQ(hud->getExtraParts()[1].second->getMesh()->getName(), "Prefab_Plane");
    // The hull, two extra parts and one turret make four entities.
    EXPECT_EQ(scene->getMovableObjects("Entity").size(), 4u);

    // A null record is the request to clear the preview.
    hud->showRecord(nullptr);
    EXPECT_EQ(hud->getModelNode(), nullptr);
    EXPECT_TRUE(hud->getExtraParts().empty());
    EXPECT_TRUE(hud->getMountNodes().empty());
    EXPECT_EQ(scene->getMovableObjects("Entity").size(), 0u);
    // Node names are unique within an Ogre scene, so a leftover node would make the next model
    // fail on its name.
    EXPECT_FALSE(scene->hasSceneNode("rttObject"));
    // The rig was orbiting the model's node; with that node gone it must not go on circling it.
    EXPECT_EQ(hud->getRig().getMode(), CameraMode::Idle);
    // The scene keeps only the rig's own nodes, so a new model starts clean.
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    // Four again and not more: nothing of the first model was left behind.
    EXPECT_EQ(scene->getMovableObjects("Entity").size(), 4u);
}

// An empty preview would draw the same empty texture frame after frame: it is drawn once, then only while a model
// shows, and once more after the model goes so that the old model does not stay on it.
TEST_F(RttImageHandlerTest, IsDrawnWhileItShowsAModelAndOnceAfterwards)
{
    define(library.ships, "wasp");
    auto hud = preview();
    // Counts from the start of the test, so the expected numbers below are running totals.
    const auto renders = [this] { return std::count(targetCalls.begin(), targetCalls.end(), "render"); };
    const auto frames = [&hud](int count) {
        for (int frame = 0; frame < count; ++frame)
            hud->update(0.1f);
    };
    frames(3);
    EXPECT_EQ(renders(), 1) << "the empty texture once";
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    frames(3);
    // The one empty drawing plus three frames with a model.
    EXPECT_EQ(renders(), 4) << "every frame with a model";
    hud->clearModel();
    frames(3);
    // Three frames pass but the total rises by one: the first wipes the old model off the texture,
    // the other two draw nothing.
    EXPECT_EQ(renders(), 5) << "once more after the model went";
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    // No update runs between showing and clearing, so the model never reaches the texture, yet the
    // next frame still draws once.
    hud->showRecord(nullptr);
    frames(2);
    EXPECT_EQ(renders(), 6) << "a model shown and cleared between two frames still leaves the texture empty";
}

TEST_F(RttImageHandlerTest, UnknownKindsAndDefinitionsChangeNothing)
{
    define(library.ships, "wasp");
    define(library.ships, "broken", "missing.mesh");
    auto hud = preview();
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    const Ogre::Entity* shown = hud->getModelEntity();
    // A number outside the known kinds must be ignored, even with a hash that exists among the
    // ships.
    hud->showDefinition(static_cast<RttKind>(8), hashString("wasp"));
    hud->showDefinition(RttKind::Ship, hashString("nothing"));
    // The hash belongs to a ship, and the lookup goes by kind, so no station is found.
    hud->showDefinition(RttKind::Station, hashString("wasp"));
    EXPECT_EQ(hud->getModelEntity(), shown);
    // A mesh that cannot be loaded shows nothing instead of ending the program.
    hud->showDefinition(RttKind::Ship, hashString("broken"));
    // A definition that exists but cannot be built removes the old model, whereas an unknown one
    // leaves it standing.
    EXPECT_EQ(hud->getModelNode(), nullptr);
    // Puts a model back, so that the null after the next call shows that it was taken away.
    hud->showDefinition(RttKind::Ship, hashString("wasp"));
    hud->showDefinition(RttKind::Turret, hashString("meshless"));
    EXPECT_EQ(hud->getModelNode(), nullptr);
}

// Adds a second scene to the picture: the player's camera and the tracked node live in the
// fixture's own Ogre scene, while the tracker builds its model in its private one.
class RttTrackImageHandlerTest : public RttImageHandlerTest
{
protected:
    RttTrackImageHandlerTest()
    {
        define(library.ships, "wasp");
        // The rig takes an existing camera by name, so the camera has to be made first.
        ogre.sceneManager()->createCamera("PlayerCam");
        player = std::make_unique<OmniCam>(ogre.sceneManager(), "PlayerCam", environment);
        tracked = ogre.sceneManager()->getRootSceneNode()->createChildSceneNode(Vector3(1000, 0, 0));
        tracker = std::make_unique<RttTrackImageHandler>(
            player.get(), "Track", std::vector<std::string>{"Hud/winTarget"}, services, recordingTarget());
    }

    // Declared before the tracker, which receives it as a plain pointer, so the tracker is
    // destroyed first.
    std::unique_ptr<OmniCam> player;
    // Owned by the scene, not by the test.
    Ogre::SceneNode* tracked = nullptr;
    std::unique_ptr<RttTrackImageHandler> tracker;
};

TEST_F(RttTrackImageHandlerTest, SeesTheTrackedObjectFromThePlayersDirectionAtTheFittedDistance)
{
    tracked->yaw(Ogre::Degree(45));
    tracker->trackNode(tracked, RttKind::Ship, hashString("wasp"));
    EXPECT_EQ(tracker->getTrackedNode(), tracked);
    player->setPosition(Vector3(0, 0, 0));
    tracker->updateTracking();
    Ogre::SceneNode* model = tracker->getModelNode();
    // The model stands at the tracked node's coordinates although the two are in different scenes,
    // so directions taken in one hold in the other.
    EXPECT_EQ(model->getPosition(), Vector3(1000, 0, 0));
    EXPECT_TRUE(model->getOrientation().equals(tracked->getOrientation(), Ogre::Degree(0.01f)));
    // On the line from the player to the object, short of it by the distance the map rig fits to the model.
    const float fitted = tracker->getModelEntity()->getBoundingBox().getSize().x;
    const Vector3 at = tracker->getRig().position();
    EXPECT_NEAR(at.distance(Vector3(1000 - fitted, 0, 0)), 0.0f, 0.05f);
}

TEST_F(RttTrackImageHandlerTest, TrackObjectAlwaysRebuildsAndLosingTheNodeClearsThePreview)
{
    const Ship_LibraryObject& wasp = *library.getShip(hashString("wasp"));
    tracker->trackObject(tracked, wasp);
    OmniCam& rig = tracker->getRig();
    // Moves the angles away from the start values, so that their return proves a rebuild even
    // though the record is the same.
    rig.setAngles(10.0f, 5.0f);
    tracker->trackObject(tracked, wasp);
    EXPECT_FLOAT_EQ(rig.getYawDegrees(), 180.0f);
    EXPECT_FLOAT_EQ(rig.getPitchDegrees(), -25.0f);

    Ogre::SceneNode* other = ogre.sceneManager()->getRootSceneNode()->createChildSceneNode();
    // A notice about some other node must leave the model alone.
    tracker->onNodeDestroyed(other);
    EXPECT_NE(tracker->getModelNode(), nullptr);
    // Just the notice is given; the node itself still exists, so the tracker has to let go of it
    // on the call alone.
    tracker->onNodeDestroyed(tracked);
    EXPECT_EQ(tracker->getTrackedNode(), nullptr);
    EXPECT_EQ(tracker->getModelNode(), nullptr);
    // Must do nothing when no node is tracked and no model is shown, since it may still be called
    // after the loss.
    tracker->updateTracking(); // nothing to follow any more
}

} // namespace
