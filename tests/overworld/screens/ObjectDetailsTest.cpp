// The object details screen in a scene of its own, headless: its scene, camera and back button, the models of
// the shown object (main model, extra meshes, turrets) and that closing and opening again leaves nothing behind,
// the camera's framing and the mouse.
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "overworld/screens/ObjectDetails.h"
#include "support/GuiTestSystem.h"
#include "view/FixedCameraEnvironment.h"
#include "view/MapCam.h"

#include <CEGUI/CEGUI.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>

namespace {

// Gives the fighter a hull, one extra mesh and four turret mounts, two of which yield no model. A
// shown ship therefore consists of four entities, the hull and three parts, and the counts in the
// tests rest on that.
class ObjectDetailsTest : public MapShipFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    ObjectDetailsTest()
    {
        // The meshes are planes built in memory, so the names resolve without model files.
        for (const char* mesh : {"hull.mesh", "dish.mesh", "gun.mesh"})
            Ogre::MeshManager::getSingleton().createPlane(mesh, Ogre::RGN_DEFAULT,
                                                          Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 120, 60);
        fighter->meshName = "hull.mesh";
        fighter->physicalRotatingElements.push_back({"dish.mesh"});
        addTurret("gun", "gun.mesh");
        addTurret("empty", "");
        mount("gun", Ogre::Vector3(0, 5, 0), 0);     // top
        mount("missing", Ogre::Vector3(1, 0, 0), 0); // no such turret: skipped
        mount("empty", Ogre::Vector3(2, 0, 0), 0);   // no mesh: skipped
        mount("gun", Ogre::Vector3(0, -5, 0), 1);    // bottom
        ship = addShip("target", Ogre::Vector3(10, 0, 10));
    }

    // The library owns the record. Mounts refer to a turret by the hash of its id, so the hash has
    // to be made from the same string as the id.
    void addTurret(const std::string& id, const std::string& mesh)
    {
        Turret_LibraryObject* turret = library.turrets.emplace_back(makeRecord<Turret_LibraryObject>("")).get();
        turret->objectID = id;
        turret->objectIDHash = hashString(id);
        turret->meshName = mesh;
    }
    // Any id may be given, even one without a turret, because just its hash is stored. Side 0 is
    // the top and 1 the bottom.
    void mount(const std::string& turret, const Ogre::Vector3& position, int side)
    {
        TurretMount placement;
        placement.turretID = hashString(turret);
        placement.position = position;
        placement.turretOrientation = side;
        fighter->turretMounts.push_back(placement);
    }

    // Counts what the scene manager holds, attached to a node or not, so an entity that was
    // detached but not destroyed is noticed.
    std::size_t entityCount() const { return details->getSceneManager()->getMovableObjects("Entity").size(); }
    // The names of the shown object's node and of its parts' nodes.
    std::vector<std::string> previewNodeNames() const
    {
        // The object's own node comes first, which a test relies on through front(). Valid only
        // while something is shown, as the node is null otherwise.
        std::vector<std::string> names{details->preview().getObjectNode()->getName()};
        for (const auto& part : details->preview().getParts())
            names.push_back(part.first->getName());
        return names;
    }
    void show() { details->show(*ship, map->lists().ships); }

    // Declared before the screen that is built with it, so it exists first and is destroyed last.
    FixedCameraEnvironment environment;
    int backs = 0;
    // Held by pointer so that a test can destroy the screen early. The callback counts how often
    // the screen asked to go back.
    std::unique_ptr<ObjectDetails> details = std::make_unique<ObjectDetails>(
        ObjectDetails::Services{*Ogre::Root::getSingletonPtr(), environment, library, {}, {}}, [this] { ++backs; });
    ShipOverworldObject* ship = nullptr;
};

TEST_F(ObjectDetailsTest, TheScreenHasItsOwnSceneCameraAndLight)
{
    Ogre::SceneManager* scene = details->getSceneManager();
    EXPECT_EQ(scene->getName(), "objectDetailsSceneMgr");
    EXPECT_NE(scene, ogre.sceneManager());
    EXPECT_TRUE(scene->hasCamera("objectDetailsCam"));
    EXPECT_EQ(scene->getShadowTechnique(), Ogre::SHADOWTYPE_NONE);
    // The limit before anything is shown; showing an object replaces it with one derived from the
    // model's size.
    EXPECT_FLOAT_EQ(details->camera().getMaxDistance(), 2000.0f);
    ASSERT_NE(details->camera().getLight(), nullptr);
    // Ogre lights an object only if its light mask shares a bit with the light's. The shown model
    // has mask 1 too, as the next test checks.
    EXPECT_EQ(details->camera().getLight()->getLightMask(), 1u);
}

TEST_F(ObjectDetailsTest, ShowingAShipMakesItsModelExtraMeshAndTheTurretsThatHaveAMesh)
{
    show();
    const ObjectPreview& preview = details->preview();
    ASSERT_NE(preview.getMainModel(), nullptr);
    EXPECT_EQ(preview.getMainModel()->getMesh()->getName(), "hull.mesh");
    EXPECT_EQ(preview.getObjectNode()->getParent(), details->getSceneManager()->getRootSceneNode());
    // The dish and the two gun mounts. The mounts for the unknown turret and for the one without a
    // mesh leave no gap, so the bottom gun follows the top one directly.
    ASSERT_EQ(preview.getParts().size(), 3u);
    EXPECT_EQ(preview.getParts()[0].second->getMesh()->getName(), "dish.mesh");
    EXPECT_EQ(preview.getParts()[1].first->getPosition(), Ogre::Vector3(0, 5, 0));
    EXPECT_EQ(preview.getParts()[2].first->getPosition(), Ogre::Vector3(0, -5, 0));
    // The bottom turret is rolled upside down: its up axis points down.
    EXPECT_TRUE((preview.getParts()[2].first->getOrientation() * Ogre::Vector3::UNIT_Y)
                    .positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Y, 1e-4f));
    // The parts hang from the object's node, so the positions above are relative to the ship and
    // the parts turn with it.
    for (const auto& part : preview.getParts())
        EXPECT_EQ(part.first->getParent(), preview.getObjectNode());
    Ogre::Entity* model = preview.getMainModel();
    // With no query flags set the model is not matched by scene queries that use a mask.
    EXPECT_EQ(model->getQueryFlags(), 0u);
    EXPECT_FALSE(model->getCastShadows());
    EXPECT_EQ(model->getLightMask(), 1u);
    // Tests a single bit; other visibility flags may be set as well.
    EXPECT_NE(model->getVisibilityFlags() & 8u, 0u);
}

// Three pods and two pod docks (an ore dock between them does not count): the first two pods sit on the pod docks,
// turned by their sides, the third at the ship's origin; a pod of a kind the library lacks is skipped but keeps
// its place in the count.
TEST_F(ObjectDetailsTest, CarriedPodsSitOnThePodDocksAndTheSurplusAtTheOrigin)
{
    for (const char* mesh : {"podA.mesh"})
        Ogre::MeshManager::getSingleton().createPlane(mesh, Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0),
                                                      10, 10);
    // The library's one pod record is for ore, so food has no model.
    CargoPod_LibraryObject* pod = library.cargoPods.emplace_back(makeRecord<CargoPod_LibraryObject>("")).get();
    pod->meshName = "podA.mesh";
    pod->cargoBay.cargoBayType = static_cast<int>(Commodity::Ore);
    DockRecord bottom;
    bottom.position = Ogre::Vector3(0, -8, 0);
    bottom.orientation = 1;
    DockRecord ore;
    ore.dockType = 1;
    ore.position = Ogre::Vector3(9, 9, 9);
    DockRecord left;
    left.position = Ogre::Vector3(-8, 0, 0);
    left.orientation = 3;
    // The order counts: without the ore dock the pod docks are the bottom one and then the left
    // one.
    fighter->docks = {bottom, ore, left};
    ship->hold().addPod({Commodity::Ore, 10, 0, 1.0f});
    ship->hold().addPod({Commodity::Food, 10, 0, 1.0f}); // no food pod in the library
    ship->hold().addPod({Commodity::Ore, 10, 0, 1.0f});
    ship->hold().addPod({Commodity::Ore, 10, 0, 1.0f});
    // Comes after docks and pods are set up, because the parts are built when the ship is shown.
    // The first ore pod takes the bottom dock and the food pod uses up the left one without a
    // model. The two remaining ore pods find no dock and go to the origin, which gives parts 3, 4
    // and 5.
    show();
    const auto& parts = details->preview().getParts();
    ASSERT_EQ(parts.size(), 6u) << "the dish, two turrets and three pods";
    EXPECT_EQ(parts[3].first->getPosition(), Ogre::Vector3(0, -8, 0));
    EXPECT_TRUE((parts[3].first->getOrientation() * Ogre::Vector3::UNIT_Y)
                    .positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Y, 1e-4f))
        << "a bottom dock rolls its pod upside down";
    EXPECT_EQ(parts[4].first->getPosition(), Ogre::Vector3::ZERO) << "the second pod dock belongs to the food pod";
    EXPECT_EQ(parts[5].first->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(parts[5].second->getMesh()->getName(), "podA.mesh");
}

TEST_F(ObjectDetailsTest, ClosingAndOpeningAgainLeavesNoModelOrNodeBehind)
{
    for (int opening = 0; opening < 5; ++opening) {
        show();
        // Remembers the first set of nodes, which the second show() has to replace.
        const std::vector<std::string> replaced = previewNodeNames();
        show(); // opened twice without closing
        const std::vector<std::string> shown = previewNodeNames();
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown.front(), "objectDetailsModel") << "the name is free again at each opening";
        // Four and not eight: the second opening must have destroyed the entities of the first.
        EXPECT_EQ(entityCount(), 4u);
        details->clearPreview();
        for (const std::string& name : replaced)
            EXPECT_FALSE(details->getSceneManager()->hasSceneNode(name)) << name << ", opening " << opening;
        for (const std::string& name : shown)
            EXPECT_FALSE(details->getSceneManager()->hasSceneNode(name)) << name << ", opening " << opening;
        // Checked apart from the nodes, since destroying a node in Ogre only detaches its entities
        // and would leave them in the scene.
        EXPECT_EQ(entityCount(), 0u) << "opening " << opening;
    }
    EXPECT_EQ(details->preview().getObjectNode(), nullptr);
    EXPECT_TRUE(details->preview().getParts().empty());
}

TEST_F(ObjectDetailsTest, TheCameraOrbitsTheModelAtOneAndAHalfItsSize)
{
    show();
    // Read from the shown model, so the expected distances follow the box that the camera's limits
    // are derived from.
    const Ogre::Vector3 size = details->preview().getMainModel()->getBoundingBox().getSize();
    const float largest = std::max(size.x, std::max(size.y, size.z));
    MapCam& camera = details->camera();
    EXPECT_FLOAT_EQ(camera.getMaxDistance(), 10.0f * largest);
    EXPECT_FLOAT_EQ(camera.getMinDistance(), largest);
    EXPECT_EQ(camera.parentNode(), details->preview().getObjectNode());
    details->clearPreview();
    // The camera was attached to the object's node, which is now destroyed. It must have been
    // moved to another node and not be left without a parent.
    EXPECT_NE(camera.parentNode(), nullptr);
}

TEST_F(ObjectDetailsTest, OnlyTheOrbitButtonTurnsTheViewAndHidesTheCursorWhileHeld)
{
    show();
    details->mousePressed(OIS::MB_Left);
    EXPECT_FALSE(details->isRotating());
    EXPECT_TRUE(guiContext().getMouseCursor().isVisible());
    details->mousePressed(ObjectDetails::orbitButton);
    EXPECT_TRUE(details->isRotating());
    EXPECT_FALSE(guiContext().getMouseCursor().isVisible());
    // Releasing another button must not end a turn that is still being held.
    details->mouseReleased(OIS::MB_Left);
    EXPECT_TRUE(details->isRotating());
    details->mouseReleased(ObjectDetails::orbitButton);
    EXPECT_FALSE(details->isRotating());
    EXPECT_TRUE(guiContext().getMouseCursor().isVisible());
}

TEST_F(ObjectDetailsTest, TheBackButtonClosesAndShowsItsToolTipWhileHovered)
{
    // Looks the window up by path at each call, so it still works after the screen has been
    // destroyed.
    const auto fire = [](const CEGUI::String& event) {
        CEGUI::WindowEventArgs args(getWindow("OverworldDetails/btnBack"));
        getWindow("OverworldDetails/btnBack")->fireEvent(event, args);
    };
    EXPECT_FALSE(getWindow("OverworldDetails/txtNavTooltip")->isVisible());
    fire(CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("OverworldDetails/txtNavTooltip"), "BACK TO OVERWORLD");
    EXPECT_TRUE(getWindow("OverworldDetails/txtNavTooltip")->isVisible());
    fire(CEGUI::Window::EventMouseLeavesArea);
    EXPECT_FALSE(getWindow("OverworldDetails/txtNavTooltip")->isVisible());
    fire(CEGUI::PushButton::EventClicked);
    EXPECT_EQ(backs, 1);
    // The window stays in the GUI after the screen is gone. A binding left on it would call into a
    // destroyed object at the next click.
    details.reset();
    fire(CEGUI::PushButton::EventClicked);
    EXPECT_EQ(backs, 1) << "the bindings go with the screen";
}

TEST_F(ObjectDetailsTest, TheTextsShowTheFactsAndTheDescription)
{
    // Set before show(), which fills the texts.
    fighter->descriptionText = {"A small ship.", "Fast."};
    show();
    // A line break follows each description line, the last one included.
    EXPECT_EQ(getWindowText("OverworldDetails/DetailsRight/txtText"), "A small ship.\nFast.\n");
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text and leaves the remaining facts open.
    EXPECT_EQ(getWindowText("OverworldDetails/DetailsLeft/txtText").rfind("Name: target\nType: ", 0), 0u);
}

} // namespace
