/*
 * Runs the whole editor against its real panel layout, with a GUI that draws nothing and an engine
 * without a window. PanelTest starts the GUI once per suite and swaps in a fresh panel after each
 * test; its derived fixtures add the media and the editor. Tests act as a user would, by setting
 * window texts and firing events or by calling the editor's input methods, and then compare the
 * scene graph, the rig, the recorded mount points and the status line. World positions and boxes
 * are current only after a scene graph update, so tests run one before casting a ray.
 */
#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "ToolMedia.h"
#include "framework/GuiHelpers.h"
#include "framework/MathHelpers.h"
#include "framework/WindowPath.h"
#include "support/GuiTestSystem.h"
#include "support/WindowSizedSurface.h"
#include "vantor/Editor.h"

namespace {

using vantor::Editor;
using vantor::ObjectType;

// The tool's real panel, with the GUI on its null renderer; each test starts from a fresh panel.
class PanelTest : public ::testing::Test
{
protected:
    // gtest runs this once for each suite built on a derived fixture, so the GUI and both layouts
    // live as long as one suite.
    static void SetUpTestSuite()
    {
        GuiTestSystem::start();
        for (const char* layout : {"Vantor.layout", "VantorMenu.layout"})
            registerLayoutRoot(CEGUI::WindowManager::getSingleton().loadLayoutFromFile(layout));
    }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // Runs after the derived fixture has deleted its editor.
    ~PanelTest() override
    {
        // Looked up first, since the name no longer leads to the panel once it is unregistered.
        // The GUI context has to let go of the panel before it is destroyed, or it would keep a
        // pointer to a dead root window.
        CEGUI::Window* panel = findLayoutRoot("Vantor");
        unregisterLayoutRoot("Vantor");
        CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyWindow(panel);
        // Loading the layout again keeps texts, checkbox states and event subscriptions of this
        // test out of the next one. VantorMenu is not replaced and stays for the whole suite.
        registerLayoutRoot(CEGUI::WindowManager::getSingleton().loadLayoutFromFile("Vantor.layout"));
    }

    static std::unique_ptr<Editor> createEditor(Ogre::SceneManager* sceneManager)
    {
        // The grid lines need these meshes, so they are made before the editor.
        Editor::createLineMeshes(sceneManager);
        return std::make_unique<Editor>(sceneManager, sceneManager->createCamera("mainCam"), 1280.0f, 800.0f,
                                        findLayoutRoot("Vantor"));
    }
    // Runs the window's subscribers directly and returns when they are done. Neither the mouse
    // position nor the window's enabled state plays a part, so even a disabled button's handler
    // can be reached.
    static void fire(const std::string& path, const CEGUI::String& event)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }
    static void accept(const std::string& comboPath, const std::string& text)
    {
        // The text goes in before the event, so the handler finds the accepted name already in the
        // box.
        setWindowText(comboPath, text);
        fire(comboPath, CEGUI::Combobox::EventListSelectionAccepted);
    }
    // Goes through the panel and not straight to the scene, so the editor's own work around a new
    // model takes part: the status line, releasing a focused rig and moving the camera out of the
    // model.
    static void addMainModel(const std::string& mesh)
    {
        setWindowText("Vantor/AddMesh/comMeshNames", mesh);
        fire("Vantor/AddMesh/btnAddMain", CEGUI::PushButton::EventClicked);
    }
};

// The editor over the tool's media.
class EditorTest : public PanelTest
{
protected:
    bool selectDownTheZAxis()
    {
        // The ray is tested against world boxes, which are stale for a newly added object until
        // this update.
        media.sceneManager()->getRootSceneNode()->_update(true, false);
        return editor->getScene().selectAt(Ogre::Ray({0.0f, 0.0f, 500.0f}, Ogre::Vector3::NEGATIVE_UNIT_Z));
    }

    // The scene root while the rig flies freely, or the focused object's node.
    Ogre::SceneNode* rigParent() const { return editor->getRig().rigNode()->getParentSceneNode(); }

    // media is declared before editor and so outlives it; the panel goes after both, in
    // ~PanelTest.
    ToolMedia media;
    std::unique_ptr<Editor> editor = createEditor(media.sceneManager());
};

TEST_F(EditorTest, EveryWindowPathTheToolNamesResolves)
{
    // Matches quoted literals with at least one part after the root name, so a bare "Vantor" is
    // left out. Group 1 is the path without its quotes. The raw string needs the delimiter re
    // because the pattern itself contains a bracket followed by a quote.
    const std::regex literal(R"re("((?:Vantor|VantorMenu)(?:/[A-Za-z0-9_]+)+)")re");
    int named = 0;
    // Reads the tool's sources at run time, so the source folder has to be present where the test
    // runs.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTRAVA_SOURCE_DIR) + "/tools/vantor")) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // A named string is needed, because the regex iterators point into it for the whole loop.
        const std::string source = text.str();
        for (std::sregex_iterator match(source.begin(), source.end(), literal), end; match != end; ++match) {
            const std::string path = (*match)[1];
            // rfind with start 0 can match only at the beginning, which makes it a prefix test.
            if (path.rfind("Vantor/Grid", 0) == 0 || path.rfind("Vantor/Solid", 0) == 0 ||
                path.rfind("Vantor/Wireframe", 0) == 0)
                continue; // materials
            ++named;
            EXPECT_NE(findWindowByPath(path), nullptr) << path << " in " << entry.path().filename();
        }
    }
    // Without a lower bound the test would pass when the scan finds nothing, for instance after a
    // change in how paths are written.
    EXPECT_GT(named, 30);
}

TEST_F(EditorTest, TheGridCoversMinusTwentyToTwentyAndIsNeverPicked)
{
    Ogre::SceneManager* scene = media.sceneManager();
    scene->getRootSceneNode()->_update(true, false);
    for (const char* name : {"lineX-20", "lineX0", "lineX20", "lineZ-20", "lineZ20"}) {
        ASSERT_TRUE(scene->hasSceneNode(name)) << name;
        Ogre::SceneNode* node = scene->getSceneNode(name);
        // The camera has the same query flags, and picking passes over both.
        EXPECT_EQ(node->getAttachedObject(0)->getQueryFlags(), 2u) << name;
        // The entity's name has "ent" after the fifth letter: node lineX-20 carries lineXent-20.
        EXPECT_EQ(node->getAttachedObject(0)->getName(), std::string(name).insert(5, "ent"));
    }
    // Lines from -20 to 20; the engine pads mesh bounds by 1 % on each side.
    const float padded = 20.0f * 1.02f;
    // A line is 40 units long, so 1 % is 0.4 on each side and the box ends at 20.4. The number in
    // a lineX name is its z, and in a lineZ name its x.
    const Ogre::AxisAlignedBox lineX = scene->getSceneNode("lineX-20")->_getWorldAABB();
    EXPECT_NEAR(lineX.getMinimum().x, -padded, 1e-3f);
    EXPECT_NEAR(lineX.getMaximum().x, padded, 1e-3f);
    EXPECT_NEAR(lineX.getCenter().z, -20.0f, 1e-3f);
    const Ogre::AxisAlignedBox lineZ = scene->getSceneNode("lineZ20")->_getWorldAABB();
    EXPECT_NEAR(lineZ.getMinimum().z, -padded, 1e-3f);
    EXPECT_NEAR(lineZ.getMaximum().z, padded, 1e-3f);
    EXPECT_NEAR(lineZ.getCenter().x, 20.0f, 1e-3f);
    EXPECT_FALSE(scene->hasSceneNode("lineX21"));
    // The ray comes down on (3, 0, 0), a point of lineX0, and still hits nothing that can be
    // picked.
    EXPECT_EQ(editor->getScene().pickObject(Ogre::Ray({3.0f, 50.0f, 0.0f}, Ogre::Vector3::NEGATIVE_UNIT_Y)), "NONE");
}

TEST_F(EditorTest, ThePanelOffersTheMeshesAndTheMountPointNames)
{
    auto* meshes = static_cast<CEGUI::Combobox*>(getWindow("Vantor/AddMesh/comMeshNames"));
    const std::vector<std::string> offered = vantor::EditorScene::offeredMeshes();
    ASSERT_EQ(meshes->getItemCount(), offered.size());
    // The first mesh is already in the box, so the add buttons work without a choice from the
    // list.
    EXPECT_EQ(getWindowText("Vantor/AddMesh/comMeshNames"), offered.front());
    EXPECT_FALSE(isWindowDisabled("Vantor/AddMesh/btnAddMain"));
    auto* names = static_cast<CEGUI::Combobox*>(getWindow("Vantor/comCubeMenu"));
    ASSERT_EQ(names->getItemCount(), 16u);
    // The last of the 16 names, at index 15, which pins the end of the list as well as its length.
    EXPECT_EQ(std::string(names->getListboxItemFromIndex(15)->getText().c_str()), "hangarEnd");
    EXPECT_TRUE(isCheckboxSelected("Vantor/CamPos/chkCamLight"));
    EXPECT_FALSE(isCheckboxSelected("Vantor/CamPos/chkFocus"));
}

TEST_F(EditorTest, PickingANameRecordsTheFlownRigWhenNothingIsSelected)
{
    // The values show the rounding: two decimals, towards the larger number. 1.234 becomes 1.24
    // while -1.234 becomes -1.23, and 7 is written without decimals.
    editor->getRig().rigNode()->setPosition(1.234f, -1.234f, 7.0f);
    accept("Vantor/comCubeMenu", "cockpit");
    accept("Vantor/comCubeMenu", "engine2");
    // A record is two lines, the name and then its coordinates. Picking a second name appends a
    // record and leaves the first alone.
    const std::vector<std::string> expected = {"cockpit", R"( x="1.24" y="-1.23" z="7"/>)", "engine2",
                                               R"( x="1.24" y="-1.23" z="7"/>)"};
    EXPECT_EQ(editor->getMountPoints().getLines(), expected);

    // The read-outs are rewritten once the refresh countdown has run below zero.
    editor->update(0.0f, 0.0f, 0.0f, 0.016f);
    // The first update still shows the old text, and the second one rewrites it.
    EXPECT_EQ(getWindowText("Vantor/CamPos/txtX"), "X: 0");
    editor->update(0.0f, 0.0f, 0.0f, 0.016f);
    EXPECT_EQ(getWindowText("Vantor/CamPos/txtX"), "X: 1.24");
    EXPECT_EQ(getWindowText("Vantor/CamPos/txtZ"), "Z: 7");
    EXPECT_EQ(getWindowText("Vantor/CamPos/txtSpeed"), "Speed: 1");
}

TEST_F(EditorTest, AModelNameOutsideTheMediaIsRefusedWithAMessage)
{
    addMainModel("../../etc/shipBox.mesh");
    EXPECT_EQ(editor->getScene().getMainModel(), nullptr);
    // The message has to contain the refused name, and the next model that is accepted clears it.
    EXPECT_NE(getWindowText("Vantor/txtStatus").find("../../etc/shipBox.mesh"), std::string::npos);

    addMainModel("shipBox.mesh");
    ASSERT_NE(editor->getScene().getMainModel(), nullptr);
    EXPECT_EQ(getWindowText("Vantor/txtStatus"), "");
}

TEST_F(EditorTest, FocusNeedsASelectionAndDeletingTheFocusedObjectReleasesTheRigFirst)
{
    // With nothing selected there is no object to orbit, so the toggle has to leave both box and
    // rig as they were.
    editor->toggleFocus();
    EXPECT_FALSE(isCheckboxSelected("Vantor/CamPos/chkFocus")) << "nothing selected";
    EXPECT_FALSE(editor->getRig().isFocused());

    Ogre::SceneNode* cube =
        media.sceneManager()->getSceneNode(editor->getScene().addMarker(ObjectType::MarkerCube).getName());
    media.sceneManager()->getRootSceneNode()->_update(true, false);
    ASSERT_TRUE(editor->getScene().selectAt(Ogre::Ray({0.0f, 0.0f, 500.0f}, Ogre::Vector3::NEGATIVE_UNIT_Z)));
    editor->toggleFocus();
    EXPECT_TRUE(isCheckboxSelected("Vantor/CamPos/chkFocus"));
    // Focusing hangs the rig's node below the object's node. This is why deleting the object has
    // to move the rig back to the root first: otherwise the rig would go with its parent.
    EXPECT_EQ(rigParent(), cube);

    // Copied while the node still exists; cube dangles after the next line.
    const std::string cubeName = cube->getName();
    editor->deleteSelection();
    EXPECT_FALSE(media.sceneManager()->hasSceneNode(cubeName));
    EXPECT_TRUE(media.sceneManager()->hasSceneNode("mainMoveNode"));
    EXPECT_EQ(rigParent(), media.sceneManager()->getRootSceneNode());
    EXPECT_FALSE(editor->getRig().isFocused());
    EXPECT_FALSE(isCheckboxSelected("Vantor/CamPos/chkFocus"));
}

TEST_F(EditorTest, ReplacingTheFocusedMainModelReleasesTheRigFirst)
{
    addMainModel("shipBox.mesh");
    selectDownTheZAxis();
    editor->toggleFocus();
    // Makes sure that the rig really hangs below the old model, or the checks after the
    // replacement would prove nothing.
    ASSERT_EQ(rigParent(), editor->getScene().getMainModel());

    addMainModel("shipBox.mesh");
    EXPECT_TRUE(media.sceneManager()->hasSceneNode("mainMoveNode"));
    EXPECT_EQ(rigParent(), media.sceneManager()->getRootSceneNode());
}

TEST_F(EditorTest, LookAtFollowsItsBoxAndFocusingClearsIt)
{
    // Changing the box is enough, with no event fired by hand, as the editor follows the box's own
    // state change.
    setCheckboxSelected("Vantor/CamPos/chkEnableLookAt", true);
    EXPECT_TRUE(editor->isLookAtOn());
    editor->getRig().rigNode()->setPosition(100.0f, 0.0f, -100.0f);
    // Update does the aiming. The mouse movement of 5 by 5 passed along with it must not disturb
    // the view.
    editor->update(5.0f, 5.0f, 0.0f, 0.1f);
    media.sceneManager()->getRootSceneNode()->_update(true, false);
    const Ogre::Vector3 view = media.sceneManager()->getCamera("mainCam")->getDerivedDirection();
    EXPECT_NEAR(view.x, -1.0f, 1e-4f);
    setCheckboxSelected("Vantor/CamPos/chkEnableLookAt", false);
    EXPECT_FALSE(editor->isLookAtOn());
}

TEST_F(EditorTest, InputModesHideTheCursorWhileLookingOrDragging)
{
    CEGUI::MouseCursor& cursor = CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Normal);
    editor->setLookMode();
    EXPECT_FALSE(cursor.isVisible());
    // Goes from looking straight to dragging, without a stop in the normal mode.
    editor->setDragMode();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Dragging);
    // Releasing the left button ends dragging and releasing the right one ends looking; both lead
    // back to the normal mode.
    editor->onLeftRelease();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Normal);
    EXPECT_TRUE(cursor.isVisible());
    editor->setLookMode();
    editor->onRightRelease();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Normal);
}

// Binary mode keeps a mesh file's bytes unchanged on platforms that translate line ends. A file
// that cannot be opened gives an empty string and no error.
std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(EditorTest, KeysAreTextOnlyWhileAnEditableBoxHasTheKeyboard)
{
    EXPECT_FALSE(editor->isTyping());
    auto* models = static_cast<CEGUI::Combobox*>(getWindow("Vantor/AddMesh/comMeshNames"));
    models->getEditbox()->activate();
    EXPECT_TRUE(editor->isTyping()) << "the model-name box";

    // A row picked from the open list: the box shows it, and the keys steer the scene.
    models->showDropList();
    // The row is selected first because the combobox takes the text from the drop list's selected
    // item. The event is fired on the drop list and not on the combobox, so that the combobox's
    // own handling runs as after a real click.
    models->getDropList()->setItemSelectState(models->getListboxItemFromIndex(1), true);
    CEGUI::WindowEventArgs picked(models->getDropList());
    models->getDropList()->fireEvent(CEGUI::ComboDropList::EventListSelectionAccepted, picked);
    EXPECT_EQ(getWindowText("Vantor/AddMesh/comMeshNames"), vantor::EditorScene::offeredMeshes()[1]);
    EXPECT_FALSE(editor->isTyping()) << "after a pick from the list";

    models->getEditbox()->activate();
    // Near the lower right corner of the 1280 x 800 window, where no control lies over the scene.
    CEGUI::System::getSingleton().getDefaultGUIContext().injectMousePosition(1270.0f, 790.0f);
    editor->onLeftPress();
    EXPECT_FALSE(editor->isTyping()) << "a click on the scene takes the keyboard back";

    auto* names = static_cast<CEGUI::Combobox*>(getWindow("Vantor/comCubeMenu"));
    names->getEditbox()->activate();
    // Follows the layout's read-only setting, so the check holds whichever way the layout sets it.
    EXPECT_EQ(editor->isTyping(), !names->isReadOnly()) << "a read-only list box takes no text";
}

TEST_F(EditorTest, TheWheelScrollsOverTheControlsAndMovesTheCameraOverTheScene)
{
    // Gives the GUI the real window size while this object lives. The button's rectangle and the
    // mouse positions below are pixels of that size.
    const WindowSizedSurface screen(CEGUI::Sizef(1280.0f, 800.0f));
    CEGUI::GUIContext& gui = CEGUI::System::getSingleton().getDefaultGUIContext();
    Ogre::SceneNode* rigNode = editor->getRig().rigNode();
    const CEGUI::Window* button = getWindow("Vantor/AddMesh/btnAddMain");
    const CEGUI::Rectf area = button->getUnclippedOuterRect().get();
    gui.injectMousePosition((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    const CEGUI::Window* control = gui.getWindowContainingMouse();
    // Confirms that a control inside the panel is under the mouse. The panel's root covers the
    // scene too, so the root itself counts as scene and not as a control.
    ASSERT_TRUE(control && control != findLayoutRoot("Vantor") && control->isAncestor(findLayoutRoot("Vantor")));
    editor->update(0.0f, 0.0f, 120.0f, 0.01f);
    // A wheel value of 120 for 0.01 s would have moved the rig by 360 units over the scene.
    EXPECT_EQ(rigNode->getPosition(), Ogre::Vector3::ZERO);

    gui.injectMousePosition(1270.0f, 790.0f);
    ASSERT_EQ(gui.getWindowContainingMouse(), findLayoutRoot("Vantor"));
    editor->update(0.0f, 0.0f, 1.0f, 0.01f);
    // 300 x dz x frame seconds along the view axis.
    EXPECT_NEAR(rigNode->getPosition().z, -3.0f, 1e-4f);
}

TEST_F(EditorTest, AMainModelAroundTheCameraPutsTheCameraInFrontOfIt)
{
    // The rig starts at the origin, inside this model's box, so adding the model has to move it.
    addMainModel("hornet.mesh");
    Ogre::SceneNode* rigNode = editor->getRig().rigNode();
    const Ogre::AxisAlignedBox box = editor->getScene().getMainModel()->_getWorldAABB();
    EXPECT_EQ(rigNode->getPosition().x, 0.0f);
    EXPECT_EQ(rigNode->getPosition().y, 0.0f);
    // Asks for a gap of at least nine tenths of the model's depth beyond its front, a bound that
    // leaves the exact distance open.
    EXPECT_GT(rigNode->getPosition().z, box.getMaximum().z + box.getSize().z * 0.9f);

    // Far above the model, so adding it again finds the camera outside its box.
    rigNode->setPosition(0.0f, 500.0f, 0.0f);
    addMainModel("hornet.mesh");
    EXPECT_EQ(rigNode->getPosition(), Ogre::Vector3(0.0f, 500.0f, 0.0f)) << "a camera outside stays";
}

TEST_F(EditorTest, ANewMarkerIsSizedToTheMainModel)
{
    // Each call adds another marker and leaves it in the scene. Only a new marker's scale is read,
    // as existing ones need not follow a later main model.
    const auto markerScale = [this] {
        const std::string name = editor->getScene().addMarker(ObjectType::MarkerCube).getName();
        return media.sceneManager()->getSceneNode(name)->getScale();
    };
    EXPECT_EQ(markerScale(), Ogre::Vector3::UNIT_SCALE) << "no main model";
    addMainModel("hornet.mesh");
    // 19 / 20 would be a little below 1, so the scale does not shrink under 1.
    EXPECT_EQ(markerScale(), Ogre::Vector3::UNIT_SCALE) << "a fighter some 19 units long";
    addMainModel("gateRing.mesh");
    const float extent =
        maxComponent(media.sceneManager()->getEntity("gateRing.mesh")->getMesh()->getBounds().getSize());
    // Ensures an expected scale above 2, which cannot be mistaken for the lower bound of 1.
    ASSERT_GT(extent, 40.0f);
    EXPECT_NEAR(markerScale().x, extent / 20.0f, 1e-3f);
}

// Mesh files a designer may drop into the media by mistake, in a folder of the group "General"
// of their own; a shipped model is loaded and a mount point recorded before each try.
class BadMeshTest : public EditorTest
{
protected:
    // Runs after the base fixture, so engine and editor already exist. The files are written
    // before their folder is added as a resource location.
    BadMeshTest()
    {
        const std::string ship = fileText(std::string(KESTRAVA_RUN_DIR) + "/Media/Generated/shipBox.mesh");
        bad.write("badText.mesh", "solid model\nvertex 0 0 0\n");
        bad.write("badEmpty.mesh", "");
        bad.write("badCutShort.mesh", ship.substr(0, 2000));
        // The ship's file without its last chunk: complete geometry, but no bounds.
        bad.write("badNoBounds.mesh", ship.substr(0, ship.size() - boundsChunk));
        bad.write("badGone.mesh", ship);
        writeMeshWithoutItsMaterial(bad.path("badNoMaterial.mesh"));
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(bad.path(), "FileSystem", "General");
        // Removed only after the location was added, so the engine still lists the file but cannot
        // open it.
        std::filesystem::remove(bad.path("badGone.mesh"));

        addMainModel("shipBox.mesh");
        // Set after the model is added, because adding one can move the camera. Model, rig
        // position and mount point are the state that a refused file has to leave alone.
        editor->getRig().rigNode()->setPosition(1.0f, 2.0f, 3.0f);
        accept("Vantor/comCubeMenu", "cockpit");
    }

    // Every object node below the scene root with its type, by name.
    std::map<std::string, ObjectType> objects()
    {
        std::map<std::string, ObjectType> found;
        for (Ogre::Node* child : media.sceneManager()->getRootSceneNode()->getChildren()) {
            auto* node = static_cast<Ogre::SceneNode*>(child);
            // The objects carry a "type" binding. Nodes without one, such as the rig's, are left
            // out.
            if (node->getUserObjectBindings().getUserAny("type").has_value())
                found[node->getName()] = vantor::EditorScene::getType(node);
        }
        return found;
    }

    // A triangle naming a material that exists nowhere (made for the export, then dropped).
    void writeMeshWithoutItsMaterial(const std::string& path)
    {
        // A group of its own lets one call at the end drop the material and the mesh together. The
        // false keeps its resources out of the global pool.
        Ogre::ResourceGroupManager::getSingleton().createResourceGroup("VantorTest", false);
        Ogre::MaterialManager::getSingleton().create("NoSuch/Hull", "VantorTest");
        Ogre::ManualObject* triangle = media.sceneManager()->createManualObject("triangle");
        triangle->begin("NoSuch/Hull", Ogre::RenderOperation::OT_TRIANGLE_LIST, "VantorTest");
        for (const Ogre::Vector3& corner : {Ogre::Vector3(0, 0, 0), Ogre::Vector3(4, 0, 0), Ogre::Vector3(0, 4, 0)})
            triangle->position(corner);
        triangle->end();
        const Ogre::MeshPtr mesh = triangle->convertToMesh("triangle", "VantorTest");
        // The exported file stores the material by name only, so it still names NoSuch/Hull after
        // the material is gone.
        Ogre::MeshSerializer().exportMesh(mesh.get(), path);
        media.sceneManager()->destroyManualObject(triangle);
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup("VantorTest");
    }

    // The mesh file's last chunk: its bounds (a chunk header of 6 bytes, two corners and a radius).
    static constexpr std::size_t boundsChunk = 6 + 7 * 4;
    // TempFolder holds the files; declared here, it is destroyed before the editor and the engine
    // of the base fixture.
    TempFolder bad;
};

TEST_F(BadMeshTest, AFileTheEngineCannotUseIsRefusedWithItsReasonAndNothingIsLost)
{
    const struct
    {
        const char* file;
        const char* reason; // part of the status line
    } cases[] = {
        {"badText.mesh", "Corrupted stream"},
        {"badEmpty.mesh", "header"},
        {"badCutShort.mesh", "Cannot use badCutShort.mesh"},
        {"badNoBounds.mesh", "no extent"},
        {"badGone.mesh", "Cannot open file"},
    };
    // Snapshots taken before the first try. Each refusal is compared with them, so a leftover from
    // one case also shows in the following ones.
    const std::map<std::string, ObjectType> before = objects();
    const std::vector<std::string> recorded = editor->getMountPoints().getLines();
    const Ogre::Vector3 rigAt = editor->getRig().rigNode()->getPosition();
    for (const auto& [file, reason] : cases) {
        for (const char* button : {"Vantor/AddMesh/btnAddMain", "Vantor/AddMesh/btnAdd"}) {
            // Twice: a refused file is read afresh on the next try.
            for (int attempt = 0; attempt < 2; ++attempt) {
                setWindowText("Vantor/AddMesh/comMeshNames", file);
                fire(button, CEGUI::PushButton::EventClicked);
                const std::string status = getWindowText("Vantor/txtStatus");
                EXPECT_NE(status.find(file), std::string::npos) << button << ": " << status;
                EXPECT_NE(status.find(reason), std::string::npos) << button << ": " << status;
                // Comparing whole maps catches an added node, a lost one and a changed type alike.
                EXPECT_EQ(objects(), before) << file << " by " << button;
                EXPECT_EQ(editor->getScene().getMainModel()->getName(), "shipBox.mesh");
                EXPECT_EQ(editor->getMountPoints().getLines(), recorded);
                EXPECT_EQ(editor->getRig().rigNode()->getPosition(), rigAt);
            }
        }
    }

    addMainModel("badNoMaterial.mesh");
    // A missing material is no reason for refusal: the model replaces the ship, and the status
    // line carries a warning. It therefore stands outside the loop, which expects the ship to
    // stay.
    EXPECT_EQ(editor->getScene().getMainModel()->getName(), "badNoMaterial.mesh") << "it draws, plain";
    EXPECT_EQ(getWindowText("Vantor/txtStatus"),
              "badNoMaterial.mesh draws plain: 1 part names a material that does not exist (the log names it)");

    // The designer mends a file on disk: the next try reads it afresh and takes it.
    bad.write("badNoBounds.mesh", fileText(std::string(KESTRAVA_RUN_DIR) + "/Media/Generated/shipBox.mesh"));
    addMainModel("badNoBounds.mesh");
    EXPECT_EQ(editor->getScene().getMainModel()->getName(), "badNoBounds.mesh");
    EXPECT_EQ(getWindowText("Vantor/txtStatus"), "");
    // Mount points also survive the two replacements of the main model above.
    EXPECT_EQ(editor->getMountPoints().getLines(), recorded);
}

// Media without a single mesh file: the panel comes up with nothing to add from the list.
class EditorWithoutMeshesTest : public PanelTest
{
protected:
    // Plain engine without the tool's media. The line meshes from createEditor exist in memory
    // only, so they do not turn up among the offered files.
    HeadlessOgre engine;
    std::unique_ptr<Editor> editor = createEditor(engine.sceneManager());
};

TEST_F(EditorWithoutMeshesTest, TheAddButtonsAreOffAndAnEmptyNameIsRefused)
{
    EXPECT_TRUE(vantor::EditorScene::offeredMeshes().empty());
    EXPECT_EQ(getWindowText("Vantor/AddMesh/comMeshNames"), "");
    EXPECT_TRUE(isWindowDisabled("Vantor/AddMesh/btnAddMain"));
    EXPECT_TRUE(isWindowDisabled("Vantor/AddMesh/btnAdd"));
    // The event reaches the handler although the button is disabled, so the editor itself has to
    // refuse the empty name and say so.
    addMainModel("");
    EXPECT_EQ(editor->getScene().getMainModel(), nullptr);
    EXPECT_NE(getWindowText("Vantor/txtStatus"), "");
}

} // namespace
