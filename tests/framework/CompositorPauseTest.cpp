// The viewport's effects switched off around a run of frames, on the real OpenGL render system: needs a
// display (scripts/test.sh starts one); skipped without.
#include <gtest/gtest.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreCompositionPass.h>
#include <OGRE/OgreCompositionTargetPass.h>
#include <OGRE/OgreCompositionTechnique.h>
#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorInstance.h>
#include <OGRE/OgreCompositorManager.h>

#include <cstdlib>
#include <string>

#include "framework/CompositorPause.h"

namespace {

// Blue differs from both effect colours, so the centre pixel tells whether red, green or no effect
// painted the frame. Its channels are 0 or 1, which come back exactly from an 8-bit picture.
const Ogre::ColourValue background(0.0f, 0.0f, 1.0f);

// The engine, window and viewport are static and built once for the suite, so effects added by one
// test would still be there in the next unless SetUp removed them.
class CompositorPauseTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Leaves root null, which is what SetUp looks at to skip each test.
        if (!std::getenv("DISPLAY"))
            return;
        // Root uses a log manager that already exists instead of making its own. The log's last
        // argument suppresses the file output.
        logs = new Ogre::LogManager();
        logs->createLog("CompositorPauseTest.log", true, false, true);
        root = new Ogre::Root("", "", "");
        root->loadPlugin("/usr/lib/x86_64-linux-gnu/OGRE/RenderSystem_GL");
        root->setRenderSystem(root->getRenderSystemByName("OpenGL Rendering Subsystem"));
        // With false, no window is made automatically; the test creates its own 64 by 64 one next.
        root->initialise(false);
        window = root->createRenderWindow("Kestrava effects pause", 64, 64, false);
        Ogre::SceneManager* scene = root->createSceneManager();
        Ogre::Camera* camera = scene->createCamera("Pause");
        scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        viewport = window->addViewport(camera);
        viewport->setBackgroundColour(background);
        fillWith("PauseRed", Ogre::ColourValue::Red);
        fillWith("PauseGreen", Ogre::ColourValue::Green);
    }
    static void TearDownTestSuite()
    {
        // Root goes first because it still logs while shutting down. It also takes the window and
        // the viewport with it, so neither is deleted here.
        delete root;
        delete logs;
        root = nullptr;
        logs = nullptr;
    }
    void SetUp() override
    {
        if (!root)
            GTEST_SKIP() << "needs a display";
        Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
        // Asking for a chain creates one where none exists, so the check keeps a viewport without
        // effects free of one.
        if (compositors.hasCompositorChain(viewport))
            compositors.getCompositorChain(viewport)->removeAllCompositors();
    }

    // An effect that paints the whole picture one colour, so the window shows whether it ran.
    static void fillWith(const std::string& name, const Ogre::ColourValue& colour)
    {
        Ogre::CompositorPtr compositor = Ogre::CompositorManager::getSingleton().create(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::CompositionTargetPass* output = compositor->createTechnique()->getOutputTargetPass();
        // The effect takes no picture from the stage before it; the clear pass alone decides the
        // result.
        output->setInputMode(Ogre::CompositionTargetPass::IM_NONE);
        Ogre::CompositionPass* clear = output->createPass(Ogre::CompositionPass::PT_CLEAR);
        clear->setClearColour(colour);
    }

    static Ogre::CompositorInstance* add(const std::string& name, bool enabled)
    {
        Ogre::CompositorInstance* instance = Ogre::CompositorManager::getSingleton().addCompositor(viewport, name);
        // A newly added instance starts disabled, so the state has to be set even for an effect
        // that should run.
        instance->setEnabled(enabled);
        return instance;
    }

    static Ogre::ColourValue centrePixel()
    {
        // The frame is drawn before the copy, so the pixel reflects the effects as they are
        // enabled at this moment.
        root->renderOneFrame();
        Ogre::Image picture(Ogre::PF_BYTE_RGBA, window->getWidth(), window->getHeight());
        window->copyContentsToMemory(picture.getPixelBox(), picture.getPixelBox());
        return picture.getColourAt(window->getWidth() / 2, window->getHeight() / 2, 0);
    }

    static inline Ogre::LogManager* logs = nullptr;
    static inline Ogre::Root* root = nullptr;
    static inline Ogre::RenderWindow* window = nullptr;
    static inline Ogre::Viewport* viewport = nullptr;
};

TEST_F(CompositorPauseTest, FramesRenderWithoutTheEffectsAndTheEnabledOnesComeBackAfter)
{
    Ogre::CompositorInstance* red = add("PauseRed", true);
    // Off from the start, to tell restoring the earlier state from simply enabling the whole
    // chain. It is added after red, so if it were switched on the last picture would be green.
    Ogre::CompositorInstance* green = add("PauseGreen", false);
    ASSERT_EQ(centrePixel(), Ogre::ColourValue::Red);
    {
        const CompositorPause pause(viewport);
        EXPECT_FALSE(red->getEnabled());
        EXPECT_FALSE(green->getEnabled());
        EXPECT_EQ(centrePixel(), background);
        EXPECT_EQ(centrePixel(), background);
    }
    EXPECT_TRUE(red->getEnabled());
    EXPECT_FALSE(green->getEnabled()) << "an effect that was off before the pause stays off";
    EXPECT_EQ(centrePixel(), Ogre::ColourValue::Red);
}

TEST_F(CompositorPauseTest, AViewportWithoutEffectsOrNoViewportIsLeftAlone)
{
    {
        const CompositorPause pause(viewport);
        // Both pauses are alive together, and the null one must get through its construction and
        // destruction without a viewport to work on.
        const CompositorPause none(nullptr);
        EXPECT_EQ(centrePixel(), background);
    }
    EXPECT_EQ(centrePixel(), background);
}

} // namespace
