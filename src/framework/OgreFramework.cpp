/*
 * Brings up engine, window, input, GUI, options and sound, and takes down what it owns when it is
 * destroyed. startUp works through the stages in a fixed order because later ones use objects of
 * earlier ones: input needs the window, and the joysticks need both the input manager and the
 * options. Afterwards the same object serves frames, GUI sheets, the loading screen, screenshots
 * and a pool of compositor names. One instance may exist at a time, reached through
 * getSingletonPtr. A start can end early, so the destructor also copes with parts that were not
 * created.
 */
#include "framework/OgreFramework.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OIS/OISException.h>
#include <OIS/OISInputManager.h>
#include <OgreBitesConfigDialog.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>
#include <OgreTrays.h>
#include <OgreViewport.h>
#include <OgreWindowEventUtilities.h>

#include <algorithm>
#include <clocale>
#include <map>
#include <stdexcept>

#include "data/DataLibrary.h"
#include "data/UnlockManager.h"
#include "framework/AppState.h"
#include "framework/CompositorPause.h"
#include "framework/EngineRoot.h"
#include "framework/FileHelpers.h"
#include "framework/GuiHelpers.h"
#include "framework/KestravaWindowEventListener.h"
#include "framework/RenderSettings.h"
#include "framework/SceneHelpers.h"
#include "framework/TextHelpers.h"
#include "framework/WindowInput.h"
#include "framework/WindowPath.h"
#include "frontend/ControlMapping.h"
#include "frontend/Options.h"
#include "frontend/SaveAndLoad.h"
#include "game/InterfaceSoundCues.h"
#include "platform/ParticleSystemManager.h"
#include "platform/SoundManager.h"
#include "platform/System.h"
#include "platform/UserStats.h"

namespace {

// The framework of the running program (see getSingletonPtr).
OgreFramework* runningFramework = nullptr;

const char* const banner = "*****************************************";
const char* const gameLogName = "OgreLogfile.log";
const char* const renderSystemName = "OpenGL Rendering Subsystem";
const char* const splashGroup = "Splash";
const char* const splashMaterial = "Splash/PleaseWait";
const char* const progressBarPath = "LoadingScreen/ProgressBar";
const char* const screenshotFolder = "Screenshots";
// The constructor fills the pool with names 1 to 9, and takeToonEdgeRttName counts on from this
// number when the pool is empty, so both have to share it.
const int toonEdgeRttNameCount = 9;
const unsigned loadingBarStepSleepMilliseconds = 5;
// A full run from 0 to loadingBarFinish takes about 0.99 / 0.005 = 198 frames. With 5 milliseconds
// of sleep after each, that is roughly one second plus the drawing time.
const float loadingBarStep = 0.005f;
const float loadingBarFinish = 0.99f;
const int soundQueueListSize = 100;
const int linearDistanceModel = 0xD003;

// Pairs a layout file with the framework field that receives its root window. The field is a
// pointer to member, so one loop in startGui can fill the fields of the instance.
struct LayoutSlot
{
    const char* fileName;
    CEGUI::Window* OgreFramework::*field;
};

// Drives both startGui and layoutFileNames. A new screen needs an entry here besides its field, or
// startGui leaves that field unassigned.
const LayoutSlot layouts[] = {
    {"Base.layout", &OgreFramework::baseLayout},
    {"Build.layout", &OgreFramework::buildLayout},
    {"CommandShip.layout", &OgreFramework::commandShipLayout},
    {"Defeat.layout", &OgreFramework::defeatLayout},
    {"EmptyInfo.layout", &OgreFramework::emptyInfoLayout},
    {"Hud.layout", &OgreFramework::hudLayout},
    {"InGameMenu.layout", &OgreFramework::inGameMenuLayout},
    {"SaveAndLoad.layout", &OgreFramework::saveAndLoadLayout},
    {"LoadingScreen.layout", &OgreFramework::loadingScreenLayout},
    {"MainMenu.layout", &OgreFramework::mainMenuLayout},
    {"Credits.layout", &OgreFramework::creditsLayout},
    {"MoveObject.layout", &OgreFramework::moveObjectLayout},
    {"Comms.layout", &OgreFramework::commsLayout},
    {"Research.layout", &OgreFramework::researchLayout},
    {"ShipSwitch.layout", &OgreFramework::shipSwitchLayout},
    {"Shipyard.layout", &OgreFramework::shipyardLayout},
    {"Tactical.layout", &OgreFramework::tacticalLayout},
    {"FormationManager.layout", &OgreFramework::formationManagerLayout},
    {"Cutscene.layout", &OgreFramework::cutsceneLayout},
    {"MissionScreen.layout", &OgreFramework::missionScreenLayout},
    {"Options.layout", &OgreFramework::optionsLayout},
    {"ControlMapping.layout", &OgreFramework::controlMappingLayout},
    {"ControlMapPopUp.layout", &OgreFramework::controlMapPopUpLayout},
    {"JoystickPreset.layout", &OgreFramework::joystickPresetLayout},
    {"Xbox360Preset.layout", &OgreFramework::xbox360PresetLayout},
    {"Difficulty.layout", &OgreFramework::difficultyLayout},
    {"Overworld.layout", &OgreFramework::overworldLayout},
    {"OverworldBaseInfo.layout", &OgreFramework::overworldBaseInfoLayout},
    {"OverworldDetails.layout", &OgreFramework::overworldDetailsLayout},
    {"DockedMain.layout", &OgreFramework::dockedMainLayout},
    {"DockedShipPurchase.layout", &OgreFramework::dockedShipPurchaseLayout},
    {"DockedMission.layout", &OgreFramework::dockedMissionLayout},
    {"DockedCommerce.layout", &OgreFramework::dockedCommerceLayout},
    {"DockedCurrentShip.layout", &OgreFramework::dockedCurrentShipLayout},
    {"DockedHangar.layout", &OgreFramework::dockedHangarLayout},
    {"Simulator.layout", &OgreFramework::simulatorLayout},
    {"InstantActionArena.layout", &OgreFramework::instantActionArenaLayout},
    {"InstantEditor.layout", &OgreFramework::instantEditorLayout},
};

const char* const fonts[] = {
    "Comfortaa-6.font",     "Comfortaa-8.font",     "Comfortaa-10.font",    "Comfortaa-12.font",
    "Comfortaa-14.font",    "Comfortaa-18.font",    "Comfortaa-20.font",    "Comfortaa-24.font",
    "Exo-SemiBold-6.font",  "Exo-SemiBold-8.font",  "Exo-SemiBold-10.font", "Exo-SemiBold-12.font",
    "Exo-SemiBold-14.font", "Exo-SemiBold-16.font", "Exo-SemiBold-18.font",
};

// Loaded in this order, after the fonts and before the layouts, since a layout can use window
// types that a scheme defines.
const char* const schemes[] = {
    "kvGui.scheme",    "fyGUI.scheme", "ewkGUI.scheme", "twPortraits.scheme", "pxPortraits.scheme", "pxLogos.scheme",
    "twImages.scheme", "twGUI.scheme", "zlGUI.scheme",  "rqGUI.scheme",       "bGUI.scheme",        "guide.scheme",
};

// Builds a camera on a node of its own, 50 units from the origin on the negative z axis and turned
// to face it. The splash and the loading scene both use it. The name must be free in the given
// scene manager, as Ogre refuses a second camera of the same name.
Ogre::Camera* createScreenCamera(Ogre::SceneManager* sceneManager, const std::string& name, float aspectRatio)
{
    Ogre::Camera* camera = sceneManager->createCamera(name);
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode(name + "Node");
    node->attachObject(camera);
    node->setPosition(0, 0, -50);
    node->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    camera->setNearClipDistance(1);
    camera->setAspectRatio(aspectRatio);
    return camera;
}

} // namespace

OgreFramework::OgreFramework()
{
    // A constructor that throws does not run the destructor, so refusing a second object leaves
    // runningFramework pointing at the first.
    if (runningFramework)
        throw std::logic_error("A second framework object was made while the first one runs");
    runningFramework = this;
    for (int i = 1; i <= toonEdgeRttNameCount; ++i)
        toonEdgeRttNames.push_back("ToonEdgeForRtt" + std::to_string(i));
}

// Whatever needs the window, the scene managers or the root goes before engine.reset(). After a
// failed or cancelled start some parts are null, which delete accepts and the explicit tests
// cover.
OgreFramework::~OgreFramework()
{
    delete windowEventListener;
    // The message pump has to forget the window while the pointer is still valid, that is, before
    // the engine goes.
    if (renderWindow)
        OgreBites::WindowEventUtilities::_removeRenderWindow(renderWindow);
    if (userStatsInitialised)
        platform::UserStats::shutdown();
    // The tray widgets are made of overlays, so their manager goes before the overlay system.
    delete trayManager;
    delete overlaySystem;
    destroyInput();
    if (loadingBarSceneManager) {
        loadingBarSceneManager->destroyCamera(loadingBarCamera);
        root->destroySceneManager(loadingBarSceneManager);
    }
    // controlMapping was given the options pointer in startUp, so it is deleted before options.
    delete saveAndLoad;
    delete controlMapping;
    delete options;
    delete dataLibrary;
    if (unlockManager) {
        // Unlocks are written before the object holding them is deleted. A start that failed
        // before creating it writes nothing.
        unlockManager->save();
        delete unlockManager;
    }
    clearLayoutRoots();
    engine.reset();
    // Cleared last, so code run by the deletions above can still find the framework through
    // getSingletonPtr.
    runningFramework = nullptr;
}

OgreFramework* OgreFramework::getSingletonPtr()
{
    return runningFramework;
}

OgreFramework& OgreFramework::getSingleton()
{
    // Needs a living framework. Code that may run before or after one should ask getSingletonPtr
    // and test for null.
    return *runningFramework;
}

std::vector<std::string> OgreFramework::fontFileNames()
{
    return {std::begin(fonts), std::end(fonts)};
}

std::vector<std::string> OgreFramework::schemeFileNames()
{
    return {std::begin(schemes), std::end(schemes)};
}

std::vector<std::string> OgreFramework::layoutFileNames()
{
    std::vector<std::string> names;
    for (const LayoutSlot& slot : layouts)
        names.push_back(slot.fileName);
    return names;
}

void OgreFramework::logLine(const std::string& line)
{
    // Needs Ogre's log manager, which createLibraries makes; nothing may be logged here before
    // that.
    Ogre::LogManager::getSingleton().logMessage(line);
}

void OgreFramework::logFramed(const std::string& line)
{
    logLine(banner);
    logLine(line);
    logLine(banner);
}

// Returns false when the launcher dialog is left without accepting; failures that end the start
// leave as exceptions. Either way the object is only partly built, and destroying it releases what
// was made so far.
bool OgreFramework::startUp(const std::string& windowTitle, OIS::KeyListener* keyListener,
                            OIS::MouseListener* mouseListener, OIS::JoyStickListener* joystickListener)
{
    startUserStats();
    createLibraries();
    // The second argument makes this the default log, which is where logLine writes.
    if (!log)
        log = Ogre::LogManager::getSingleton().createLog(gameLogName, true, true, false);
    log->setDebugOutputEnabled(true);

    logFramed("Starting Root");
    engine = std::make_unique<EngineRoot>("plugins.cfg");
    root = &engine->root();
    overlaySystem = new Ogre::OverlaySystem();
    // The dialog is opened only if the file showLauncher.cfg exists; otherwise the test stops
    // before showConfigDialog.
    if (fileExists("showLauncher.cfg", "") && !root->showConfigDialog(OgreBites::getNativeConfigDialog()))
        return false;

    createRenderWindow(windowTitle);
    logFramed("Prepping for splash screen");
    showSplashScreen();

    logFramed("Reading Resources");
    addResourceLocations("resources.cfg");
    // A texture takes over the default mipmap count when it is created, so the count is set before
    // the resource groups are initialised.
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();

    startInput(keyListener, mouseListener);
    timer = new Ogre::Timer();
    timer->reset();
    startGui();

    logFramed("Starting Options");
    // Options come before the joysticks: initJoysticks hands them the device names and asks them
    // for the default device, the dead zone and the multi-controller switch.
    options = new Options(this);
    initJoysticks(joystickListener);
    // These defaults apply to texture units whose material sets no filtering of its own.
    Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(
        static_cast<Ogre::TextureFilterOptions>(options->getTextureFiltering()));
    Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(options->getTextureAnisotropy());

    logFramed("Activating Render Window");
    // Keeps the window active when it loses the focus, so that drawing goes on.
    renderWindow->setDeactivateOnFocusChange(false);
    renderWindow->setActive(true);

    logFramed("Creating Loading Bar Objects");
    createLoadingBarObjects();
    particleSystemManager = platform::ParticleSystemManager::getSingletonPtr();

    logFramed("Starting Control Mapping");
    // Follows initJoysticks, so the joysticks are already open when the devices are taken from the
    // framework.
    controlMapping = new ControlMapping(InputDevices::fromFramework(*this), options, this);
    startSound();
    createTrayManager();
    windowEventListener = new KestravaWindowEventListener();
    return true;
}

// The definitions are read before the engine's log exists. When one of them ends the start, the
// error still goes into a fresh game log, so the log never shows an earlier clean run.
void OgreFramework::createLibraries()
{
    // The pointer can be dropped because Ogre's singleton constructor registers the object; later
    // calls reach it through getSingleton.
    new Ogre::LogManager();
    try {
        dataLibrary = new DataLibrary();
        unlockManager = new UnlockManager();
    } catch (...) {
        log = Ogre::LogManager::getSingleton().createLog(gameLogName, true, true, false);
        throw;
    }
}

void OgreFramework::createRenderWindow(const std::string& windowTitle)
{
    logFramed("Setting use of OpenGL");
    // Null means that the plug-in was not loaded. The exception then names the entry plugins.cfg
    // needs, instead of letting the null travel into setRenderSystem.
    Ogre::RenderSystem* renderSystem = root->getRenderSystemByName(renderSystemName);
    if (!renderSystem)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    std::string("The render system '") + renderSystemName +
                        "' is not loaded: plugins.cfg must name the plug-in RenderSystem_GL",
                    "OgreFramework::startUp");
    root->setRenderSystem(renderSystem);
    // restoreConfig returns false when there is no usable saved configuration, as on a first
    // start. The defaults are chosen then, and saveConfig below keeps them for the next start.
    if (!root->restoreConfig())
        applyRenderSettings();
    // Runs after either path and before initialise, which opens the window with whatever mode is
    // set by then.
    replaceUnavailableVideoMode();
    bareBones = false;

    logLine("Saving Ogre.cfg");
    logLine(banner);
    root->saveConfig();

    renderWindow = root->initialise(true, windowTitle);
    // The message pump only sees windows registered with it (closing, focus changes).
    OgreBites::WindowEventUtilities::_addRenderWindow(renderWindow);
    Ogre::MovableObject::setDefaultVisibilityFlags(1);
    // setFov at the end reads the aspect ratio from this viewport, so it has to exist first. It
    // has no camera until showSplashScreen sets one.
    viewport = renderWindow->addViewport(nullptr, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    viewport->setCamera(nullptr);
    // The cameras take the derived half field of view; without a settings file nothing else sets it.
    setFov(fov);
}

void OgreFramework::applyRenderSettings()
{
    Ogre::RenderSystem* renderSystem = root->getRenderSystemByName(renderSystemName);
    root->setRenderSystem(renderSystem);
    for (const auto& [name, value] : chooseDefaultRenderSettings(renderSystem->getConfigOptions()))
        renderSystem->setConfigOption(name, value);
}

// An unreadable or oversized mode, or a full-screen mode the render system does not offer (a
// hand-edited or foreign "ogre.cfg"), would make the window system refuse the window; the default
// windowed mode is used instead.
void OgreFramework::replaceUnavailableVideoMode()
{
    Ogre::RenderSystem* renderSystem = root->getRenderSystem();
    const Ogre::ConfigOptionMap& options = renderSystem->getConfigOptions();
    if (isUsableVideoMode(options))
        return;
    // The option may be missing altogether. The log then shows an empty mode, and the fallback to
    // the first offered mode is skipped.
    const auto mode = options.find("Video Mode");
    logLine("Video Mode '" + (mode == options.end() ? std::string() : mode->second.currentValue) +
            "' is not available; using the default windowed mode");
    std::map<std::string, std::string> chosen = chooseDefaultRenderSettings(options);
    // With none of the preferred modes offered, the first offered mode is taken.
    if (!chosen.count("Video Mode") && mode != options.end() && !mode->second.possibleValues.empty())
        chosen["Video Mode"] = mode->second.possibleValues.front();
    for (const auto& [name, value] : chosen)
        renderSystem->setConfigOption(name, value);
    // Comes after the chosen settings so that it overrides a full-screen value among them. The
    // test avoids setting an option the render system does not have.
    if (options.count("Full Screen"))
        renderSystem->setConfigOption("Full Screen", "No");
}

// Loads a small resource group of its own and draws a single frame, which stays visible while the
// slower stages of startUp run.
void OgreFramework::showSplashScreen()
{
    addResourceLocations("splashResources.cfg");
    Ogre::ResourceGroupManager::getSingleton().initialiseResourceGroup(splashGroup);

    splashSceneManager =
        root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "SplashSceneManager");
    splashCamera = createScreenCamera(splashSceneManager, "SplashScreenCam", getAspectRatio());

    Ogre::ManualObject* quad =
        createScreenQuadManualObject(splashSceneManager, "SplashScreen", splashMaterial, splashGroup);
    setupScreenManualObject(quad);
    Ogre::SceneNode* node = splashSceneManager->getRootSceneNode()->createChildSceneNode(quad->getName());
    node->setPosition(0, 0, 0);
    node->attachObject(quad);
    // The casts keep the fraction: 1920 / 1080 would be 1 in integers but is about 1.78 here. At
    // that size the quad is scaled to 0.44 by 0.25.
    const float windowAspect =
        static_cast<float>(renderWindow->getWidth()) / static_cast<float>(renderWindow->getHeight());
    node->setScale(0.25f * windowAspect, 0.25f, 1.0f);
    viewport->setCamera(splashCamera);

    logFramed("Rendering first frame - splash screen");
    renderOneFrame();
}

void OgreFramework::startInput(OIS::KeyListener* keyListener, OIS::MouseListener* mouseListener)
{
    logFramed("Prepping inputs");
    // A listener passed as null is replaced by the framework itself, whose keyPressed handles the
    // screenshot and frame statistics keys.
    const WindowInput input =
        openWindowInput(*renderWindow, keyListener ? *keyListener : *this, mouseListener ? *mouseListener : *this);
    inputManager = input.manager;
    keyboard = input.keyboard;
    mouse = input.mouse;
    // Added before initJoysticks asks for the free devices, so that joysticks offered by these
    // creators are listed too.
    for (OIS::FactoryCreator* devices : extraInputDevices)
        inputManager->addFactoryCreator(devices);
}

void OgreFramework::startGui()
{
    logFramed("Starting GUI");
    // The GUI reads and writes its numbers ("0.25" in a layout's areas) only under the plain "C" locale; a
    // library that took the user's locale from the environment would make it read "0,25".
    std::setlocale(LC_ALL, "C");
    guiRenderer = &CEGUI::OgreRenderer::bootstrapSystem(*renderWindow);
    guiRenderer->setDisplaySize(
        CEGUI::Sizef(static_cast<float>(renderWindow->getWidth()), static_cast<float>(renderWindow->getHeight())));
    // With default groups set per file type, the calls below can pass an empty group name and
    // still find their files.
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("Imagesets");
    CEGUI::Font::setDefaultResourceGroup("Fonts");
    CEGUI::Scheme::setDefaultResourceGroup("Schemes");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("LookNFeel");
    CEGUI::WindowManager::setDefaultResourceGroup("Layouts");

    // XREA_RETURN hands back a font that already exists under the same name instead of raising an
    // error; the schemes below are loaded the same way.
    for (const char* font : fonts)
        CEGUI::FontManager::getSingleton().createFromFile(font, "", CEGUI::XREA_RETURN);
    guiSystem = CEGUI::System::getSingletonPtr();
    for (const char* scheme : schemes)
        CEGUI::SchemeManager::getSingleton().createFromFile(scheme, "", CEGUI::XREA_RETURN);
    for (const LayoutSlot& slot : layouts) {
        // This local root hides the engine's root member inside the loop.
        CEGUI::Window* root = loadLayout(slot.fileName);
        this->*slot.field = root;
        registerLayoutRoot(root);
    }
    guiSystem->getDefaultGUIContext().setDefaultTooltipType("ewkGUI/Tooltip");
}

// Turns a GUI exception into an Ogre one that names the file. A layout that cannot be loaded
// therefore ends the start, and startGui can store the result without a null test.
CEGUI::Window* OgreFramework::loadLayout(const std::string& fileName)
{
    try {
        return CEGUI::WindowManager::getSingleton().loadLayoutFromFile(fileName);
    } catch (const CEGUI::Exception& e) {
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "The layout '" + fileName + "' cannot be loaded: " + std::string(e.getMessage().c_str()),
                    "OgreFramework::loadLayout");
    }
}

void OgreFramework::createTrayManager()
{
    trayManager = new OgreBites::TrayManager("ZIRTrayMgr", renderWindow, nullptr);
    trayManager->hideCursor();
}

// ---------------------------------------------------------------------------------------------
// Accessors, frames and the GUI sheet.

InterfaceCuePlayer* OgreFramework::getInterfaceCuePlayer() const
{
    return interfaceSoundCues;
}

// Measures the viewport in pixels, so it can be called only after createRenderWindow has added the
// viewport.
float OgreFramework::getAspectRatio() const
{
    return static_cast<float>(viewport->getActualWidth()) / static_cast<float>(viewport->getActualHeight());
}

void OgreFramework::setFov(float degrees)
{
    fov = degrees;
    // With 90 degrees and a viewport of 1600 by 900 this is 90 / 2 / 1.778, about 25.3. The value
    // goes stale when the aspect ratio changes, which is why followWindowSize calls setFov again.
    halfFovOverAspect = fov / 2.0f / getAspectRatio();
}

// Can be called during the start once the window exists: the GUI, the mouse and the options are
// each updated only if they have been created.
void OgreFramework::followWindowSize()
{
    const auto width = static_cast<float>(renderWindow->getWidth());
    const auto height = static_cast<float>(renderWindow->getHeight());
    if (guiSystem)
        guiSystem->notifyDisplaySizeChanged(CEGUI::Sizef(width, height));
    if (mouse) {
        // OIS declares width and height mutable, so they can be set through the const reference.
        // They limit the absolute mouse position; with the old size the pointer could not reach
        // the edge of an enlarged window.
        const OIS::MouseState& state = mouse->getMouseState();
        state.width = static_cast<int>(width);
        state.height = static_cast<int>(height);
    }
    if (!options)
        return;
    // The angle stays the same; the call recomputes halfFovOverAspect for the new window shape.
    setFov(fov);
    options->refreshFov();
}

bool OgreFramework::isCtrlAltDown() const
{
    return keyboard->isModifierDown(OIS::Keyboard::Alt) && keyboard->isModifierDown(OIS::Keyboard::Ctrl);
}

void OgreFramework::renderOneFrame()
{
    // Left on, the rest of the screen would keep the old pixels: a black scene under stale text.
    turnOffGuiScissor();
    root->renderOneFrame();
}

void OgreFramework::invalidateGui()
{
    guiSystem->invalidateAllCachedRendering();
}

// Makes the window the root of the GUI and forces it to be redrawn. Null is allowed and leaves the
// screen without a sheet.
void OgreFramework::setGuiSheet(CEGUI::Window* window)
{
    invalidateGui();
    guiSystem->getDefaultGUIContext().setRootWindow(window);
    if (!window)
        return;
    window->show();
    window->invalidate(true);
}

// ---------------------------------------------------------------------------------------------
// Input.

void OgreFramework::captureInput()
{
    keyboard->capture();
    mouse->capture();
    if (joysticks.empty())
        return;
    // With the option off, only the first joystick is polled, which is the default device. Others
    // may still be open if the option was switched off after the start.
    if (!options->bEnableMultiController) {
        joysticks.front()->capture();
        return;
    }
    for (OIS::JoyStick* joystick : joysticks)
        joystick->capture();
}

void OgreFramework::setInputListener(AppState* state)
{
    // Replaces the previous listeners. An AppState takes keys, mouse and joysticks alike, and the
    // framework's own keyPressed is no longer called by the keyboard directly.
    keyboard->setEventCallback(state);
    mouse->setEventCallback(state);
    for (OIS::JoyStick* joystick : joysticks)
        joystick->setEventCallback(state);
}

void OgreFramework::initJoysticks(OIS::JoyStickListener* listener)
{
    // Zero range and zero dead zone are the state without a joystick; createDefaultJoystick
    // replaces them once a device is open.
    joystickAxisMax = 0.0f;
    joystickDeadZone = 0.0f;
    std::vector<std::string> names;
    // The list has to be taken before a joystick is opened, because an opened device no longer
    // counts as free.
    for (const auto& [type, vendor] : inputManager->listFreeDevices())
        if (type == OIS::OISJoyStick)
            names.push_back(vendor);
    options->setJoystickNames(names);
    createDefaultJoystick(listener);
    createExtraJoysticks(listener, names);
}

void OgreFramework::createDefaultJoystick(OIS::JoyStickListener* listener)
{
    OIS::JoyStick* joystick = nullptr;
    try {
        joystick = static_cast<OIS::JoyStick*>(
            inputManager->createInputObject(OIS::OISJoyStick, true, options->getDefaultJoystickName()));
    } catch (const OIS::Exception&) {
        // Having no joystick is an ordinary case: the list stays empty, createExtraJoysticks
        // returns at once and captureInput polls just keyboard and mouse.
        return;
    }
    joystick->setEventCallback(listener);
    // Upper end of the OIS axis range, which runs from -32768 to 32767.
    joystickAxisMax = 32767.0f;
    setJoystickDeadZone(options->joystickDeadZone);
    joysticks.push_back(joystick);
}

void OgreFramework::createExtraJoysticks(OIS::JoyStickListener* listener, const std::vector<std::string>& names)
{
    if (!options->bEnableMultiController || joysticks.empty())
        return;
    // The names were gathered while the default device was still free, so it is among them.
    // Comparing with its vendor text keeps it from being opened a second time.
    const std::string reference = joysticks.front()->vendor();
    for (const std::string& name : names) {
        if (name == reference)
            continue;
        try {
            auto* joystick = static_cast<OIS::JoyStick*>(inputManager->createInputObject(OIS::OISJoyStick, true, name));
            joystick->setEventCallback(listener);
            joysticks.push_back(joystick);
        } catch (const OIS::Exception& e) {
            // A device that cannot be opened leaves the others usable.
            logLine(std::string("Skipping joystick '") + name + "': " + e.eText);
        }
    }
}

void OgreFramework::destroyInput()
{
    // There is no manager if the start ended before startInput. It is set to null at the end, so a
    // second call does nothing.
    if (!inputManager)
        return;
    inputManager->destroyInputObject(keyboard);
    inputManager->destroyInputObject(mouse);
    while (!joysticks.empty()) {
        inputManager->destroyInputObject(joysticks.front());
        joysticks.erase(joysticks.begin());
    }
    // The creators may have made some of the joysticks, so they are withdrawn after the devices
    // are closed and while the manager still exists.
    for (OIS::FactoryCreator* devices : extraInputDevices)
        inputManager->removeFactoryCreator(devices);
    OIS::InputManager::destroyInputSystem(inputManager);
    inputManager = nullptr;
}

bool OgreFramework::keyPressed(const OIS::KeyEvent&)
{
    // KC_SYSRQ is the Print Screen key. Both tests ask for the current key state and not for the
    // key of the event.
    if (keyboard->isKeyDown(OIS::KC_SYSRQ))
        takeScreenshot();
    if (keyboard->isKeyDown(OIS::KC_F8))
        toggleFrameStats();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Loading screen and window services.

void OgreFramework::createLoadingBarObjects()
{
    // This scene holds nothing but a camera, so frames drawn during loading do not touch a world
    // that is being built or torn down.
    loadingBarSceneManager =
        root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "LoadingBarSceneManager");
    loadingBarCamera = createScreenCamera(loadingBarSceneManager, "LoadingBarCam", getAspectRatio());
}

void OgreFramework::clearRenderQueues()
{
    // Render queues keep plain pointers to passes and objects of the last frame. They are emptied
    // first because the pending pass updates delete discarded passes that a queue might still
    // point to.
    for (const auto& [name, sceneManager] : root->getSceneManagers())
        sceneManager->getRenderQueue()->clear(false);
    Ogre::Pass::processPendingPassUpdates();
}

// Moves the viewport to the empty loading scene, sets the bar to 0 and draws one frame, so the
// screen is up before the caller begins its slow work.
void OgreFramework::startLoadingScreen()
{
    clearRenderQueues();
    setGuiSheet(loadingScreenLayout);
    hideMouseCursor();
    invalidateGui();
    viewport->setCamera(loadingBarCamera);
    setProgressBar(progressBarPath, 0.0f);
    renderOneFrame();
}

// Blocks until the bar has reached the target, drawing every step: from 0.50 to 0.60 takes about
// 20 frames. The target must not exceed 1, because the progress bar caps its value there and the
// loop would not end.
void OgreFramework::advanceLoadingBar(float target)
{
    hideMouseCursor();
    auto* bar = static_cast<CEGUI::ProgressBar*>(resolveWindowPath(progressBarPath));
    // The bar does not run backwards, and a target already reached costs no frame.
    if (target <= bar->getProgress())
        return;
    // The loading scene is empty: effects on it would only redraw black, at the cost of most of a frame.
    const CompositorPause effectsOff(viewport);
    while (target > bar->getProgress()) {
        bar->setProgress(bar->getProgress() + loadingBarStep);
        renderOneFrame();
        platform::sleepMilliseconds(loadingBarStepSleepMilliseconds);
    }
}

void OgreFramework::finishLoadingScreen(Ogre::Camera* camera)
{
    // Fills the rest of the bar while the loading scene is still in the viewport. The queues are
    // then emptied before the new camera is set, so its first frame starts without leftovers.
    advanceLoadingBar(loadingBarFinish);
    hideGuiSheet();
    clearRenderQueues();
    viewport->setCamera(camera);
}

std::string OgreFramework::takeScreenshot()
{
    // A name already on disk (same time sum in an earlier run) is skipped, never overwritten.
    std::string fileName;
    do {
        // Raised before each try, so two shots in the same run get different names even if the
        // time text is the same.
        ++screenshotCount;
        fileName = "screenshot_" + getTimeSeedText() + "_" + std::to_string(screenshotCount) + ".png";
    } while (fileExists(fileName, screenshotFolder));
    // An empty path means that the folder could not be made. The caller then gets an empty string;
    // otherwise it gets the path of the file.
    const std::string path = pathForWriting(screenshotFolder, fileName);
    if (path.empty()) {
        logLine(std::string("Screenshot failed: cannot create the folder ") + screenshotFolder);
        return {};
    }
    renderWindow->writeContentsToFile(path);
    logLine("Screenshot written: " + path);
    return path;
}

void OgreFramework::toggleFrameStats()
{
    if (frameStatsVisible) {
        trayManager->hideFrameStats();
        frameStatsVisible = false;
        return;
    }
    trayManager->showFrameStats(OgreBites::TL_BOTTOMLEFT);
    frameStatsVisible = true;
}

void OgreFramework::attachOverlaySystem(Ogre::SceneManager* sceneManager)
{
    if (overlaySystem)
        sceneManager->addRenderQueueListener(overlaySystem);
}

void OgreFramework::detachOverlaySystem(Ogre::SceneManager* sceneManager)
{
    sceneManager->removeRenderQueueListener(overlaySystem);
}

// Hands out names from the front of the pool, while returned ones join at the back. The first nine
// callers get numbers 1 to 9; a tenth, with none returned, gets 9 + 1, "ToonEdgeForRtt10".
std::string OgreFramework::takeToonEdgeRttName()
{
    // When the pool runs dry each caller still gets a name of its own, since compositor names
    // must be unique.
    if (toonEdgeRttNames.empty())
        return "ToonEdgeForRtt" + std::to_string(toonEdgeRttNameCount + ++extraToonEdgeRttNames);
    std::string name = toonEdgeRttNames.front();
    toonEdgeRttNames.erase(toonEdgeRttNames.begin());
    return name;
}

void OgreFramework::returnToonEdgeRttName(const std::string& name)
{
    // A name listed twice could be given to two users at once, so a repeated return is ignored.
    // Names made beyond the first nine join the pool here and are used again.
    if (std::find(toonEdgeRttNames.begin(), toonEdgeRttNames.end(), name) == toonEdgeRttNames.end())
        toonEdgeRttNames.push_back(name);
}

// ---------------------------------------------------------------------------------------------
// Achievements and sound.

void OgreFramework::startUserStats()
{
    // Without the statistics service the game runs without achievements.
    if (!platform::UserStats::init())
        return;
    platform::UserStats::get()->requestCurrentStats();
    // Tells the destructor that the service has to be shut down; it is not set when init fails.
    userStatsInitialised = true;
}

void OgreFramework::startSound()
{
    // startedSound remains null when a skip file exists or no driver works. Otherwise the driver
    // from the options is tried first, then the default, then each listed device until one
    // succeeds.
    startedSound = nullptr;
    if (fileExists("skipAudio.cfg", "") || fileExists("skipAudio.cfg.txt", ""))
        return;
    logLine(banner);
    if (!options->soundDriver.empty()) {
        logLine("Trying sound driver from options file");
        if (trySoundDriver(options->soundDriver))
            return;
    }
    logLine("Trying default sound driver");
    if (trySoundDriver(""))
        return;
    logLine("Trying to auto detect sound driver");
    for (const std::string& device : platform::SoundManager::getDeviceList())
        if (trySoundDriver(device))
            return;
    logLine("None found or all failed");
}

// Opens the device and plays a test sound. An exception from any of these steps counts as failure
// and sends startSound to its next candidate, whereas a test sound that comes back null does not
// reject the driver.
bool OgreFramework::trySoundDriver(const std::string& deviceName)
{
    // An empty name asks for the default device, which startSound has already logged.
    if (!deviceName.empty())
        logLine("Trying sound driver: " + deviceName);
    platform::SoundManager& sound = platform::SoundManager::getSingleton();
    try {
        sound.init(deviceName, options->soundSources, soundQueueListSize, nullptr);
        sound.setDistanceModel(linearDistanceModel);
        if (platform::Sound* test =
                sound.createSound("test driver sound", "selectCommon00.wav", false, false, false, nullptr)) {
            // At this volume the test is hardly audible but still exercises playback.
            test->setDefaultVolume(0.01f);
            test->play();
        }
    } catch (const std::exception& e) {
        logLine("Sound driver failed: " + std::string(e.what()));
        return false;
    }
    // Set only after the whole trial, so a driver that threw half-way is not recorded as started.
    startedSound = &sound;
    return true;
}

CameraMoveSound* OgreFramework::getCameraMoveSound() const
{
    // The same object that getInterfaceCuePlayer returns, seen through another type.
    return interfaceSoundCues;
}
