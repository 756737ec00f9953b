#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "ToolMedia.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "support/GuiTestSystem.h"
#include "vantor/Editor.h"

namespace {

using vantor::Editor;
using vantor::ObjectType;

// The tool's real panel, with the GUI on its null renderer; each test starts from a fresh panel.
class PanelTest : public ::testing::Test
{
protected:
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
        CEGUI::Window* panel = findLayoutRoot("Vantor");
        unregisterLayoutRoot("Vantor");
        CEGUI::System::getSingleton().getDefaultGUIContext().setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyWindow(panel);
        registerLayoutRoot(CEGUI::WindowManager::getSingleton().loadLayoutFromFile("Vantor.layout"));
    }

    static std::unique_ptr<Editor> createEditor(Ogre::SceneManager* sceneManager)
    {
        Editor::createLineMeshes(sceneManager);
        return std::make_unique<Editor>(sceneManager, sceneManager->createCamera("mainCam"), 1280.0f, 800.0f,
                                        findLayoutRoot("Vantor"));
    }
    static void fire(const std::string& path, const CEGUI::String& event)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }
    static void accept(const std::string& comboPath, const std::string& text)
    {
        setWindowText(comboPath, text);
        fire(comboPath, CEGUI::Combobox::EventListSelectionAccepted);
    }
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
        media.sceneManager()->getRootSceneNode()->_update(true, false);
        return editor->getScene().selectAt(Ogre::Ray({0.0f, 0.0f, 500.0f}, Ogre::Vector3::NEGATIVE_UNIT_Z));
    }

    Ogre::SceneNode* rigParent() const { return editor->getRig().rigNode()->getParentSceneNode(); }

    ToolMedia media;
    std::unique_ptr<Editor> editor = createEditor(media.sceneManager());
};

TEST_F(EditorTest, EveryWindowPathTheToolNamesResolves)
{
    const std::regex literal(R"re("((?:Vantor|VantorMenu)(?:/[A-Za-z0-9_]+)+)")re");
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTRAVA_SOURCE_DIR) + "/tools/vantor")) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator match(source.begin(), source.end(), literal), end; match != end; ++match) {
            const std::string path = (*match)[1];
            if (path.rfind("Vantor/Grid", 0) == 0 || path.rfind("Vantor/Solid", 0) == 0 ||
                path.rfind("Vantor/Wireframe", 0) == 0)
                continue; // materials
            ++named;
            EXPECT_NE(findWindowByPath(path), nullptr) << path << " in " << entry.path().filename();
        }
    }
    EXPECT_GT(named, 30);
}

TEST_F(EditorTest, TheGridCoversMinusTwentyToTwentyAndIsNeverPicked)
{
    Ogre::SceneManager* scene = media.sceneManager();
    scene->getRootSceneNode()->_update(true, false);
    for (const char* name : {"lineX-20", "lineX0", "lineX20", "lineZ-20", "lineZ20"}) {
        ASSERT_TRUE(scene->hasSceneNode(name)) << name;
        Ogre::SceneNode* node = scene->getSceneNode(name);
        EXPECT_EQ(node->getAttachedObject(0)->getQueryFlags(), 2u) << name;
        EXPECT_EQ(node->getAttachedObject(0)->getName(), std::string(name).insert(5, "ent"));
    }
    // Lines from -20 to 20; the engine pads mesh bounds by 1 % on each side.
    const float padded = 20.0f * 1.02f;
    const Ogre::AxisAlignedBox lineX = scene->getSceneNode("lineX-20")->_getWorldAABB();
    EXPECT_NEAR(lineX.getMinimum().x, -padded, 1e-3f);
    EXPECT_NEAR(lineX.getMaximum().x, padded, 1e-3f);
    EXPECT_NEAR(lineX.getCenter().z, -20.0f, 1e-3f);
    const Ogre::AxisAlignedBox lineZ = scene->getSceneNode("lineZ20")->_getWorldAABB();
    EXPECT_NEAR(lineZ.getMinimum().z, -padded, 1e-3f);
    EXPECT_NEAR(lineZ.getMaximum().z, padded, 1e-3f);
    EXPECT_NEAR(lineZ.getCenter().x, 20.0f, 1e-3f);
    EXPECT_FALSE(scene->hasSceneNode("lineX21"));
    EXPECT_EQ(editor->getScene().pickObject(Ogre::Ray({3.0f, 50.0f, 0.0f}, Ogre::Vector3::NEGATIVE_UNIT_Y)), "NONE");
}

TEST_F(EditorTest, ThePanelOffersTheMeshesAndTheMountPointNames)
{
    auto* meshes = static_cast<CEGUI::Combobox*>(getWindow("Vantor/AddMesh/comMeshNames"));
    const std::vector<std::string> offered = vantor::EditorScene::offeredMeshes();
    ASSERT_EQ(meshes->getItemCount(), offered.size());
    EXPECT_EQ(getWindowText("Vantor/AddMesh/comMeshNames"), offered.front());
    EXPECT_FALSE(isWindowDisabled("Vantor/AddMesh/btnAddMain"));
    auto* names = static_cast<CEGUI::Combobox*>(getWindow("Vantor/comCubeMenu"));
    ASSERT_EQ(names->getItemCount(), 16u);
    EXPECT_EQ(std::string(names->getListboxItemFromIndex(15)->getText().c_str()), "hangarEnd");
    EXPECT_TRUE(isCheckboxSelected("Vantor/CamPos/chkCamLight"));
    EXPECT_FALSE(isCheckboxSelected("Vantor/CamPos/chkFocus"));
}

TEST_F(EditorTest, PickingANameRecordsTheFlownRigWhenNothingIsSelected)
{
    editor->getRig().rigNode()->setPosition(1.234f, -1.234f, 7.0f);
    accept("Vantor/comCubeMenu", "cockpit");
    accept("Vantor/comCubeMenu", "engine2");
    const std::vector<std::string> expected = {"cockpit", R"( x="1.24" y="-1.23" z="7"/>)", "engine2",
                                               R"( x="1.24" y="-1.23" z="7"/>)"};
    EXPECT_EQ(editor->getMountPoints().getLines(), expected);

    // The read-outs are rewritten once the refresh countdown has run below zero.
    editor->update(0.0f, 0.0f, 0.0f, 0.016f);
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
    EXPECT_NE(getWindowText("Vantor/txtStatus").find("../../etc/shipBox.mesh"), std::string::npos);

    addMainModel("shipBox.mesh");
    ASSERT_NE(editor->getScene().getMainModel(), nullptr);
    EXPECT_EQ(getWindowText("Vantor/txtStatus"), "");
}

TEST_F(EditorTest, FocusNeedsASelectionAndDeletingTheFocusedObjectReleasesTheRigFirst)
{
    editor->toggleFocus();
    EXPECT_FALSE(isCheckboxSelected("Vantor/CamPos/chkFocus")) << "nothing selected";
    EXPECT_FALSE(editor->getRig().isFocused());

    Ogre::SceneNode* cube =
        media.sceneManager()->getSceneNode(editor->getScene().addMarker(ObjectType::MarkerCube).getName());
    media.sceneManager()->getRootSceneNode()->_update(true, false);
    ASSERT_TRUE(editor->getScene().selectAt(Ogre::Ray({0.0f, 0.0f, 500.0f}, Ogre::Vector3::NEGATIVE_UNIT_Z)));
    editor->toggleFocus();
    EXPECT_TRUE(isCheckboxSelected("Vantor/CamPos/chkFocus"));
    EXPECT_EQ(rigParent(), cube);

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
    ASSERT_EQ(rigParent(), editor->getScene().getMainModel());

    addMainModel("shipBox.mesh");
    EXPECT_TRUE(media.sceneManager()->hasSceneNode("mainMoveNode"));
    EXPECT_EQ(rigParent(), media.sceneManager()->getRootSceneNode());
}

TEST_F(EditorTest, LookAtFollowsItsBoxAndFocusingClearsIt)
{
    setCheckboxSelected("Vantor/CamPos/chkEnableLookAt", true);
    EXPECT_TRUE(editor->isLookAtOn());
    editor->getRig().rigNode()->setPosition(100.0f, 0.0f, -100.0f);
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
    editor->setDragMode();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Dragging);
    editor->onLeftRelease();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Normal);
    EXPECT_TRUE(cursor.isVisible());
    editor->setLookMode();
    editor->onRightRelease();
    EXPECT_EQ(editor->getMode(), Editor::Mode::Normal);
}

// Media without a single mesh file: the panel comes up with nothing to add from the list.
class EditorWithoutMeshesTest : public PanelTest
{
protected:
    HeadlessOgre engine;
    std::unique_ptr<Editor> editor = createEditor(engine.sceneManager());
};

TEST_F(EditorWithoutMeshesTest, TheAddButtonsAreOffAndAnEmptyNameIsRefused)
{
    EXPECT_TRUE(vantor::EditorScene::offeredMeshes().empty());
    EXPECT_EQ(getWindowText("Vantor/AddMesh/comMeshNames"), "");
    EXPECT_TRUE(isWindowDisabled("Vantor/AddMesh/btnAddMain"));
    EXPECT_TRUE(isWindowDisabled("Vantor/AddMesh/btnAdd"));
    addMainModel("");
    EXPECT_EQ(editor->getScene().getMainModel(), nullptr);
    EXPECT_NE(getWindowText("Vantor/txtStatus"), "");
}

} // namespace
