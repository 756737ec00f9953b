/*
 * Brings up the log, engine, window, input, resources and GUI in that order and takes them down
 * again in the destructor. startUp must succeed before the input and GUI calls, since they follow
 * pointers that it and its helpers fill in. Input then flows from captureInput through OIS to the
 * current listener, at first the framework itself, later the state given to setInputListener. The
 * GUI layouts are loaded once, and setGuiSheet only switches which window is the root.
 */
#include "OgreFramework.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OIS/OISInputManager.h>
#include <OgreBitesConfigDialog.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>
#include <OgreViewport.h>
#include <OgreWindowEventUtilities.h>

#include "framework/AppState.h"
#include "framework/EngineRoot.h"
#include "framework/FileHelpers.h"
#include "framework/WindowInput.h"
#include "framework/WindowPath.h"

namespace vantor {

namespace {

const char* const fontFile = "Comfortaa-Regular.ttf";
const char* const fontGroup = "Fonts";
const CEGUI::Sizef fontNativeResolution(1024.0f, 768.0f);
const char* const menuLayoutFile = "VantorMenu.layout";
const char* const editorLayoutFile = "Vantor.layout";
const char* const guiLogFile = "VantorCEGUI.log";
const Ogre::ColourValue backgroundColour(0.8f, 0.8f, 0.8f, 1.0f);
const unsigned short mipmapCount = 5;

} // namespace

OgreFramework::OgreFramework() = default;

// Also runs after a cancelled start-up, so pointers that may still be null are tested first. Input
// devices go before their manager, and the GUI before the engine that draws it. The GUI logger and
// the log manager are members destroyed after this body, so they are still there while the engine
// shuts down.
OgreFramework::~OgreFramework()
{
    if (inputManager) {
        inputManager->destroyInputObject(keyboard);
        inputManager->destroyInputObject(mouse);
        OIS::InputManager::destroyInputSystem(inputManager);
    }
    if (renderWindow)
        OgreBites::WindowEventUtilities::_removeRenderWindow(renderWindow);
    clearLayoutRoots();
    if (guiSystem)
        CEGUI::OgreRenderer::destroySystem();
    delete timer;
    engine.reset();
}

const std::vector<std::string>& OgreFramework::schemeFileNames()
{
    static const std::vector<std::string> schemes = {"kvGui.scheme",       "fyGUI.scheme",    "ewkGUI.scheme",
                                                     "twPortraits.scheme", "twImages.scheme", "twGUI.scheme",
                                                     "zlGUI.scheme",       "rqGUI.scheme",    "bGUI.scheme"};
    return schemes;
}

const std::vector<std::string>& OgreFramework::fontNames()
{
    static const std::vector<std::string> fonts = {"Comfortaa-6", "Comfortaa-8", "Comfortaa-10", "Comfortaa-12"};
    return fonts;
}

void OgreFramework::logLine(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

bool OgreFramework::startUp(const std::string& windowTitle, OIS::KeyListener* keyListener,
                            OIS::MouseListener* mouseListener)
{
    // Must exist before the engine root, which would otherwise create a log manager of its own.
    logManager = std::make_unique<Ogre::LogManager>();
    // A log of its own: the game writes "OgreLogfile.log" in the same folder, and opening that would empty it.
    log = logManager->createLog("Vantor.log", true, true, false);
    log->setDebugOutputEnabled(true);

    engine = std::make_unique<EngineRoot>("plugins.cfg");
    root = &engine->root();
    if (!root->showConfigDialog(OgreBites::getNativeConfigDialog()))
        return false;

    renderWindow = root->initialise(true, windowTitle);
    // The message pump only sees windows registered with it (closing, focus changes).
    OgreBites::WindowEventUtilities::_addRenderWindow(renderWindow);
    viewport = renderWindow->addViewport(nullptr, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    viewport->setBackgroundColour(backgroundColour);

    startInput(keyListener, mouseListener);
    addResourceLocations("resources.cfg");
    // Set before the resource groups are initialised, because textures take the default mipmap
    // count when they are created.
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(mipmapCount);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    timer = new Ogre::Timer();
    timer->reset();
    // Fonts, schemes and layouts are found through the resource groups, so the GUI waits until
    // those are initialised.
    startGui();

    // The window stays active when another one takes the focus, so isWindowActive does not turn
    // false for that.
    renderWindow->setDeactivateOnFocusChange(false);
    renderWindow->setActive(true);
    return true;
}

void OgreFramework::startInput(OIS::KeyListener* keyListener, OIS::MouseListener* mouseListener)
{
    const WindowInput input =
        openWindowInput(*renderWindow, keyListener ? *keyListener : *this, mouseListener ? *mouseListener : *this);
    inputManager = input.manager;
    keyboard = input.keyboard;
    mouse = input.mouse;
}

void OgreFramework::startGui()
{
    // The GUI would otherwise open "CEGUI.log", emptying the game's log in the shared run folder.
    guiLogger = std::make_unique<CEGUI::DefaultLogger>();
    guiLogger->setLogFilename(guiLogFile);
    CEGUI::OgreRenderer& renderer = CEGUI::OgreRenderer::bootstrapSystem(*renderWindow);
    renderer.setDisplaySize(
        CEGUI::Sizef(static_cast<float>(renderWindow->getWidth()), static_cast<float>(renderWindow->getHeight())));
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("Imagesets");
    CEGUI::Font::setDefaultResourceGroup("Fonts");
    CEGUI::Scheme::setDefaultResourceGroup("Schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("LookNFeel");
    CEGUI::WindowManager::setDefaultResourceGroup("Layouts");
    // Also tells the destructor that there is a GUI system to destroy.
    guiSystem = CEGUI::System::getSingletonPtr();

    // Matches fontNames() entry by entry, so both must change together: index 2 pairs
    // "Comfortaa-10" with 10 points. Auto-scaling from 1024 by 768 then doubles that size in a
    // 2048 by 1536 window.
    const float pointSizes[] = {6.0f, 8.0f, 10.0f, 12.0f};
    for (std::size_t i = 0; i < fontNames().size(); ++i)
        CEGUI::FontManager::getSingleton().createFreeTypeFont(fontNames()[i], pointSizes[i], true, fontFile, fontGroup,
                                                              CEGUI::ASM_Both, fontNativeResolution,
                                                              CEGUI::XREA_RETURN);
    for (const std::string& scheme : schemeFileNames())
        CEGUI::SchemeManager::getSingleton().createFromFile(scheme, "", CEGUI::XREA_RETURN);
    // Layouts come after the schemes, which register the window types and looks they use.
    menuLayout = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(menuLayoutFile);
    editorLayout = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(editorLayoutFile);
    registerLayoutRoot(menuLayout);
    registerLayoutRoot(editorLayout);
}

std::string OgreFramework::takeScreenshot()
{
    ++screenshotCount;
    const std::string path = basePath("screenshot_" + std::to_string(screenshotCount) + ".png");
    renderWindow->writeContentsToFile(path);
    return path;
}

void OgreFramework::setGuiSheet(CEGUI::Window* window)
{
    guiSystem->getDefaultGUIContext().setRootWindow(window);
    if (!window)
        return;
    // A layout hidden earlier would stay invisible as the root; invalidating with true redraws its
    // children too.
    window->show();
    window->invalidate(true);
}

// The devices are buffered, so the listener's key and mouse handlers run inside these two calls.
void OgreFramework::captureInput()
{
    keyboard->capture();
    mouse->capture();
}

// Once a state is set, SysRq no longer reaches keyPressed below; the state gets it instead.
void OgreFramework::setInputListener(AppState* state)
{
    keyboard->setEventCallback(state);
    mouse->setEventCallback(state);
}

bool OgreFramework::keyPressed(const OIS::KeyEvent& event)
{
    if (event.key == OIS::KC_SYSRQ)
        takeScreenshot();
    // True lets OIS go on delivering the events still buffered.
    return true;
}

} // namespace vantor
