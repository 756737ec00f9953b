// A preview's render texture on the real OpenGL render system: what the preview's camera sees is in the
// texture's pixels, also when the GUI has left its scissor test on. Needs a
// display (scripts/test.sh starts one); skipped without.
#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OGRE/Ogre.h>

#include <cstdlib>
#include <memory>

#include "view/OgreRttTarget.h"

namespace {

const char* const glRenderSystem = "/usr/lib/x86_64-linux-gnu/OGRE/RenderSystem_GL";

class OgreRttTargetTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!std::getenv("DISPLAY"))
            return;
        logs = new Ogre::LogManager();
        logs->createLog("OgreRttTargetTest.log", true, false, true);
        root = new Ogre::Root("", "", "");
        root->loadPlugin(glRenderSystem);
        root->setRenderSystem(root->getRenderSystemByName("OpenGL Rendering Subsystem"));
        root->initialise(false);
        window = root->createRenderWindow("Kestrava preview", 320, 200, false);
        gui = &CEGUI::OgreRenderer::bootstrapSystem(*window);
        scene = root->createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue::Black);
        camera = scene->createCamera("Preview");
        camera->setNearClipDistance(1.0f);
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        window->addViewport(camera)->setBackgroundColour(Ogre::ColourValue(0.0f, 0.0f, 1.0f));
    }
    static void TearDownTestSuite()
    {
        if (gui)
            CEGUI::OgreRenderer::destroySystem();
        delete root;
        delete logs;
        gui = nullptr;
        root = nullptr;
        logs = nullptr;
    }
    void SetUp() override
    {
        if (!root)
            GTEST_SKIP() << "needs a display";
    }

    // A self-lit red cube straight ahead of the camera, filling the middle of the picture.
    static Ogre::SceneNode* redCube()
    {
        Ogre::MaterialPtr red = Ogre::MaterialManager::getSingleton().create("PreviewRed", "General");
        red->getTechnique(0)->getPass(0)->setSelfIllumination(Ogre::ColourValue::Red);
        red->getTechnique(0)->getPass(0)->setDiffuse(Ogre::ColourValue::Black);
        Ogre::Entity* cube = scene->createEntity(Ogre::SceneManager::PT_CUBE);
        cube->setMaterial(red);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0.0f, 0.0f, -150.0f));
        node->attachObject(cube);
        return node;
    }

    static inline Ogre::LogManager* logs = nullptr;
    static inline Ogre::Root* root = nullptr;
    static inline Ogre::RenderWindow* window = nullptr;
    static inline CEGUI::OgreRenderer* gui = nullptr;
    static inline Ogre::SceneManager* scene = nullptr;
    static inline Ogre::Camera* camera = nullptr;
};

TEST_F(OgreRttTargetTest, TheTextureHoldsWhatThePreviewCameraSeesEvenWhenTheGuiLeftItsScissorOn)
{
    OgreRttTarget target(*gui);
    EXPECT_EQ(target.readBack().getSize(), 0u) << "no texture before create";
    target.create("Probe", camera, {});
    Ogre::SceneNode* cube = redCube();
    // A whole frame first, as the game draws before it renders its previews; the GUI ends its frame with
    // its scissor test on, clipped to the last window it drew.
    root->renderOneFrame();
    root->getRenderSystem()->setScissorTest(true, Ogre::Rect(0, 0, 1, 1));
    target.render();
    Ogre::Image pixels = target.readBack();
    ASSERT_EQ(pixels.getWidth(), 512u);
    const Ogre::ColourValue middle = pixels.getColourAt(256, 256, 0);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    EXPECT_LT(middle.b, 0.1f);
    EXPECT_FLOAT_EQ(pixels.getColourAt(2, 2, 0).a, 0.0f) << "the corner is the transparent background";

    // Moved out of sight, the cube leaves the next picture.
    cube->setPosition(0.0f, 0.0f, 150.0f);
    target.render();
    EXPECT_LT(target.readBack().getColourAt(256, 256, 0).r, 0.1f);
    target.release();
    EXPECT_EQ(target.readBack().getSize(), 0u) << "no texture after release";
}

} // namespace
