#include "OgreFramework.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OIS/OISInputManager.h>
#include <OgreBitesConfigDialog.h>
#include <OgreConfigFile.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>
#include <OgreViewport.h>
#include <OgreWindowEventUtilities.h>

#include "framework/AppState.h"
#include "framework/FileHelpers.h"
#include "framework/WindowPath.h"

namespace vantor {

namespace {

const char* const fontFile = "Comfortaa-Regular.ttf";
const char* const fontGroup = "Fonts";
const CEGUI::Sizef fontNativeResolution(1024.0f, 768.0f);
const char* const menuLayoutFile = "VantorMenu.layout";
const char* const editorLayoutFile = "Vantor.layout";
const Ogre::ColourValue backgroundColour(0.8f, 0.8f, 0.8f, 1.0f);
const unsigned short mipmapCount = 5;

} // namespace

OgreFramework::OgreFramework() = default;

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
    delete root;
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
    logManager = std::make_unique<Ogre::LogManager>();
    log = logManager->createLog("OgreLogfile.log", true, true, false);
    log->setDebugOutputEnabled(true);

    root = new Ogre::Root("plugins.cfg", "ogre.cfg", "Ogre.log");
    if (!root->showConfigDialog(OgreBites::getNativeConfigDialog()))
        return false;

    renderWindow = root->initialise(true, windowTitle);
    // The message pump only sees windows registered with it (closing, focus changes).
    OgreBites::WindowEventUtilities::_addRenderWindow(renderWindow);
    viewport = renderWindow->addViewport(nullptr, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    viewport->setBackgroundColour(backgroundColour);

    startInput(keyListener, mouseListener);
    addResourceLocations("resources.cfg");
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(mipmapCount);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    timer = new Ogre::Timer();
    timer->reset();
    startGui();

    renderWindow->setDeactivateOnFocusChange(false);
    renderWindow->setActive(true);
    return true;
}

void OgreFramework::addResourceLocations(const std::string& fileName)
{
    Ogre::ConfigFile file;
    file.load(fileName, "\t:=", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& [section, settings] : file.getSettingsBySection())
        for (const auto& [type, location] : settings)
            groups.addResourceLocation(location, type, section, false, true);
}

void OgreFramework::startInput(OIS::KeyListener* keyListener, OIS::MouseListener* mouseListener)
{
    std::size_t windowHandle = 0;
    renderWindow->getCustomAttribute("WINDOW", &windowHandle);
    OIS::ParamList parameters;
    parameters.insert({"WINDOW", std::to_string(windowHandle)});
    // A grabbed pointer or keyboard would lock out the desktop and any test driver.
    parameters.insert({"x11_mouse_grab", "false"});
    parameters.insert({"x11_keyboard_grab", "false"});
    parameters.insert({"XAutoRepeatOn", "true"});

    inputManager = OIS::InputManager::createInputSystem(parameters);
    keyboard = static_cast<OIS::Keyboard*>(inputManager->createInputObject(OIS::OISKeyboard, true, ""));
    mouse = static_cast<OIS::Mouse*>(inputManager->createInputObject(OIS::OISMouse, true, ""));
    const OIS::MouseState& state = mouse->getMouseState();
    state.width = static_cast<int>(renderWindow->getWidth());
    state.height = static_cast<int>(renderWindow->getHeight());
    keyboard->setEventCallback(keyListener ? keyListener : this);
    mouse->setEventCallback(mouseListener ? mouseListener : this);
}

void OgreFramework::startGui()
{
    CEGUI::OgreRenderer& renderer = CEGUI::OgreRenderer::bootstrapSystem(*renderWindow);
    renderer.setDisplaySize(
        CEGUI::Sizef(static_cast<float>(renderWindow->getWidth()), static_cast<float>(renderWindow->getHeight())));
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("Imagesets");
    CEGUI::Font::setDefaultResourceGroup("Fonts");
    CEGUI::Scheme::setDefaultResourceGroup("Schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("LookNFeel");
    CEGUI::WindowManager::setDefaultResourceGroup("Layouts");
    guiSystem = CEGUI::System::getSingletonPtr();

    const float pointSizes[] = {6.0f, 8.0f, 10.0f, 12.0f};
    for (std::size_t i = 0; i < fontNames().size(); ++i)
        CEGUI::FontManager::getSingleton().createFreeTypeFont(fontNames()[i], pointSizes[i], true, fontFile, fontGroup,
                                                              CEGUI::ASM_Both, fontNativeResolution,
                                                              CEGUI::XREA_RETURN);
    for (const std::string& scheme : schemeFileNames())
        CEGUI::SchemeManager::getSingleton().createFromFile(scheme, "", CEGUI::XREA_RETURN);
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
    window->show();
    window->invalidate(true);
}

void OgreFramework::captureInput()
{
    keyboard->capture();
    mouse->capture();
}

void OgreFramework::setInputListener(AppState* state)
{
    keyboard->setEventCallback(state);
    mouse->setEventCallback(state);
}

bool OgreFramework::keyPressed(const OIS::KeyEvent& event)
{
    if (event.key == OIS::KC_SYSRQ)
        takeScreenshot();
    return true;
}

} // namespace vantor
