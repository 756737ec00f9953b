// Renders a small scene in a real OpenGL window with each screen effect switched on and off, and
// checks the pictures differ where the effect acts and come back when it is off again. It needs a
// display and the run folder's effect scripts, so it runs only when KESTRAVA_EFFECT_SHOTS names a
// folder for its screenshots (tests/view/effects_e2e.sh starts it under the test display).
#include <gtest/gtest.h>

#include <OGRE/Ogre.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "view/FadeRectangle.h"
#include "view/HitDistortionEffect.h"
#include "view/ScreenEffectManager.h"
#include "view/ScreenServices.h"
#include "view/ViewportCompositors.h"

namespace {

const char* const pluginFolder = "/usr/lib/x86_64-linux-gnu/OGRE/";
const int width = 480;
const int height = 300;

class NoScreenServices : public ScreenServices
{
public:
    bool hideGuiSheet() override { return false; }
    void renderOneFrame() override {}
};

// A region of the picture as fractions of its size.
struct Region
{
    float left, top, right, bottom;
};

class EffectScreenshots : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const char* folder = std::getenv("KESTRAVA_EFFECT_SHOTS");
        if (!folder || !std::getenv("DISPLAY"))
            return;
        shotFolder = folder;
        logs = new Ogre::LogManager();
        logs->createLog(shotFolder + "/effects.log", true, false, false);
        root = new Ogre::Root("", "", "");
        for (const char* plugin : {"RenderSystem_GL", "Codec_STBI"})
            root->loadPlugin(std::string(pluginFolder) + plugin);
        root->setRenderSystem(root->getRenderSystemByName("OpenGL Rendering Subsystem"));
        root->initialise(false);
        window = root->createRenderWindow("Kestrava effects", width, height, false);
        Ogre::ResourceGroupManager& resources = Ogre::ResourceGroupManager::getSingleton();
        for (const char* media : {"Media/Effects", "Media/Generated"})
            resources.addResourceLocation(std::string(KESTRAVA_RUN_DIR) + "/" + media, "FileSystem");
        resources.initialiseAllResourceGroups();
        buildScene();
    }
    static void TearDownTestSuite()
    {
        delete root;
        delete logs;
        root = nullptr;
        logs = nullptr;
    }
    void SetUp() override
    {
        if (!root)
            GTEST_SKIP() << "set KESTRAVA_EFFECT_SHOTS and DISPLAY to render the effects";
    }

    static Ogre::MaterialPtr colour(const std::string& name, const Ogre::ColourValue& value, bool glowing)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setDiffuse(value);
        pass->setAmbient(value * 0.4f);
        pass->setSelfIllumination(glowing ? value : Ogre::ColourValue::Black);
        return material;
    }
    static void addShape(Ogre::SceneManager::PrefabType mesh, const std::string& material, const Ogre::Vector3& at,
                         float scale)
    {
        Ogre::Entity* entity = scene->createEntity(mesh);
        entity->setMaterialName(material);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(at);
        node->setScale(Ogre::Vector3(scale));
        node->attachObject(entity);
    }
    static void buildScene()
    {
        scene = root->createSceneManager();
        scene->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));
        Ogre::Light* light = scene->createLight();
        scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(300, 400, 400))->attachObject(light);
        colour("Shots/Red", Ogre::ColourValue(0.9f, 0.2f, 0.15f), false);
        colour("Shots/Blue", Ogre::ColourValue(0.2f, 0.35f, 0.9f), false);
        colour("Shots/Bright", Ogre::ColourValue(1.0f, 0.95f, 0.8f), true);
        addShape(Ogre::SceneManager::PT_CUBE, "Shots/Red", Ogre::Vector3(-120, -20, 0), 1.2f);
        addShape(Ogre::SceneManager::PT_CUBE, "Shots/Blue", Ogre::Vector3(-60, -60, 120), 0.6f);
        addShape(Ogre::SceneManager::PT_SPHERE, "Shots/Bright", Ogre::Vector3(110, 10, 0), 0.9f);
        addShape(Ogre::SceneManager::PT_SPHERE, "Shots/Blue", Ogre::Vector3(60, -80, 90), 0.5f);
        Ogre::Camera* camera = scene->createCamera("ShotCam");
        camera->setNearClipDistance(1.0f);
        camera->setAspectRatio(float(width) / float(height));
        Ogre::SceneNode* eye = scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 60, 420));
        eye->lookAt(Ogre::Vector3(0, -20, 0), Ogre::Node::TS_WORLD);
        eye->attachObject(camera);
        viewport = window->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0.35f, 0.38f, 0.42f));
    }

    // Renders a few frames and keeps the picture, also written as a PNG for the developer to look at.
    static Ogre::Image shoot(const std::string& name)
    {
        for (int frame = 0; frame < 3; ++frame)
            root->renderOneFrame();
        Ogre::Image picture(Ogre::PF_BYTE_RGB, width, height);
        window->copyContentsToMemory(picture.getPixelBox(), picture.getPixelBox());
        picture.save(shotFolder + "/effect_" + name + ".png");
        return picture;
    }
    // Mean colour difference (0..1) between two pictures in a region.
    static float difference(const Ogre::Image& a, const Ogre::Image& b, const Region& region)
    {
        double total = 0.0;
        int count = 0;
        for (int y = int(region.top * height); y < int(region.bottom * height); ++y)
            for (int x = int(region.left * width); x < int(region.right * width); ++x) {
                const Ogre::ColourValue ca = a.getColourAt(x, y, 0), cb = b.getColourAt(x, y, 0);
                total += std::abs(ca.r - cb.r) + std::abs(ca.g - cb.g) + std::abs(ca.b - cb.b);
                count += 3;
            }
        return count ? float(total / count) : 0.0f;
    }

    static std::string shotFolder;
    static Ogre::LogManager* logs;
    static Ogre::Root* root;
    static Ogre::RenderWindow* window;
    static Ogre::SceneManager* scene;
    static Ogre::Viewport* viewport;
};

std::string EffectScreenshots::shotFolder;
Ogre::LogManager* EffectScreenshots::logs = nullptr;
Ogre::Root* EffectScreenshots::root = nullptr;
Ogre::RenderWindow* EffectScreenshots::window = nullptr;
Ogre::SceneManager* EffectScreenshots::scene = nullptr;
Ogre::Viewport* EffectScreenshots::viewport = nullptr;

TEST_F(EffectScreenshots, EachEffectChangesThePictureWhereItActsAndOnlyWhileOn)
{
    ViewportCompositors chain(viewport);
    NoScreenServices services;
    ScreenEffectManager effects(chain, services);
    const Ogre::Image plain = shoot("none");

    const Region whole{0, 0, 1, 1};
    const Region corners{0, 0, 0.12f, 0.2f};
    const Region brightSphere{0.6f, 0.25f, 0.95f, 0.75f};
    struct Case
    {
        const char* name;
        std::function<void()> on, off;
        Region acts;
    } const cases[] = {
        {"DarkenBlur", [&] { effects.enableEdgeDarkenBlurr(); }, [&] { effects.disableEdgeDarkenBlurr(); }, corners},
        {"GammaCorrection", [&] { effects.setGamma(0.5f); }, [&] { effects.setGamma(0.0f); }, whole},
        {"GlowGeneral", [&] { effects.enableGlowGeneral(); }, [&] { effects.disableGlowGeneral(); }, brightSphere},
        {"HitDistortion",
         [&] {
             effects.enableHitDistortion();
             effects.getHitDistortion()->startHit(0, 0.3f, 0.55f, 0.03f);
             effects.update(0.25f);
         },
         [&] { effects.disableHitDistortion(); }, Region{0.1f, 0.3f, 0.5f, 0.8f}},
        {"MagicTheatre", [&] { effects.setLookStyle(3); }, [&] { effects.setLookStyle(0); }, whole},
        {"Outline", [&] { effects.setLookStyle(1); }, [&] { effects.setLookStyle(0); }, whole},
        {"ToonEdgeAlpha", [&] { effects.setLookStyle(2); }, [&] { effects.setLookStyle(0); }, whole},
        {"SSAO", [&] { effects.enableSSAO(); }, [&] { effects.disableSSAO(); }, Region{0.2f, 0.5f, 0.5f, 0.95f}},
        {"Speed",
         [&] {
             effects.enableSpeed();
             effects.startSpeedEffect();
             effects.update(1.0f);
         },
         [&] { effects.disableSpeed(); }, whole},
        {"GlowOutline", [&] { effects.enableTacticalEdgeGlow(); }, [&] { effects.disableTacticalEdgeGlow(); }, whole},
        {"TacticalFirst", [&] { effects.enableTacticalFirst(); }, [&] { effects.disableTacticalFirst(); }, whole},
        {"TacticalLast", [&] { effects.enableTacticalLast(); }, [&] { effects.disableTacticalLast(); }, whole},
    };
    for (const Case& c : cases) {
        c.on();
        EXPECT_TRUE(effects.isEffectEnabled(c.name)) << c.name << " is not installed or not on";
        const Ogre::Image with = shoot(std::string(c.name) + "_on");
        const float changed = difference(plain, with, c.acts);
        EXPECT_GT(changed, 0.01f) << c.name << " changed " << changed << " where it acts";
        c.off();
        const Ogre::Image without = shoot(std::string(c.name) + "_off");
        EXPECT_LT(difference(plain, without, whole), 0.002f) << c.name << " left the picture changed";
    }
}

TEST_F(EffectScreenshots, FadesCoverTheScreenAndClearAgain)
{
    ViewportCompositors chain(viewport);
    NoScreenServices services;
    ScreenEffectManager effects(chain, services);
    effects.setSceneManager(scene);
    const Ogre::Image plain = shoot("fade_none");
    const Region whole{0, 0, 1, 1};

    effects.fadeOutBlack(1.0f, false, 0.0f);
    effects.update(0.5f);
    effects.update(0.0f); // a step shows the alpha of the step before
    const Ogre::Image half = shoot("fade_out_half");
    effects.update(0.6f);
    const Ogre::Image black = shoot("fade_out_black");
    EXPECT_GT(difference(plain, half, whole), 0.05f);
    EXPECT_LT(difference(plain, half, whole), difference(plain, black, whole));
    EXPECT_LT(black.getColourAt(width / 2, height / 2, 0).r, 0.02f);

    effects.playFade(FadeMode::InWhite, false);
    effects.update(0.1f);
    const Ogre::Image white = shoot("fade_in_white");
    EXPECT_GT(white.getColourAt(width / 2, height / 2, 0).g, 0.9f);
    for (int step = 0; step < 50 && effects.isFading(); ++step)
        effects.update(0.1f);
    EXPECT_FALSE(effects.isFading());
    EXPECT_LT(difference(plain, shoot("fade_cleared"), whole), 0.002f);
}

} // namespace
