#pragma once
// The framework object: the one owner of the engine (root, render window, viewport, log, timer,
// overlay system), the input devices and joysticks, the GUI with its layout windows, the definition
// library, the unlock manager, the settings object and the control mapping, for the program's
// life. Created by the application object, started once with `startUp`, deleted after the
// app-state manager. The owners it makes get what they need from it through their constructors; callers
// that are not handed it yet reach it through `OgreFramework::getSingletonPtr()`.
// The kept slots (music, interface cues, screen effects, load-game screen) are filled by the first
// state that needs them; of these only the load-game screen is deleted here.
#include <OIS/OISJoyStick.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SoundManager;
}
namespace Ogre {
class Camera;
class Log;
class OverlaySystem;
class RenderWindow;
class Root;
class SceneManager;
class Timer;
class Viewport;
} // namespace Ogre
namespace OIS {
class FactoryCreator;
class InputManager;
} // namespace OIS
namespace OgreBites {
class TrayManager;
}
namespace CEGUI {
class OgreRenderer;
class System;
class Window;
} // namespace CEGUI
namespace platform {
class ParticleSystemManager;
}

class AppState;
class ControlMapping;
class EngineRoot;
class DataLibrary;
class InterfaceCuePlayer;
class CameraMoveSound;
class InterfaceSoundCues;
class KestravaWindowEventListener;
class MusicManager;
class Options;
class SaveAndLoad;
class ScreenEffectManager;
class UnlockManager;

class OgreFramework : public OIS::KeyListener, public OIS::MouseListener, public OIS::JoyStickListener
{
public:
    // One framework at a time: a second one made while the first lives throws.
    OgreFramework();
    ~OgreFramework() override;

    // The framework of the running program: null before it is made and after it is deleted. Kept for the
    // callers that are not handed the framework yet; new code takes it through its constructor.
    static OgreFramework* getSingletonPtr();
    static OgreFramework& getSingleton();

    OgreFramework(const OgreFramework&) = delete;
    OgreFramework& operator=(const OgreFramework&) = delete;

    // Input devices of the program's own beside the system's (a test program's joystick double), added to
    // the input system when `startUp` opens it, before the joysticks are opened; the factory outlives the
    // framework.
    void addInputDevices(OIS::FactoryCreator& devices) { extraInputDevices.push_back(&devices); }

    // Engine start-up. False only when the configuration dialog was cancelled; every other
    // failure throws.
    bool startUp(const std::string& windowTitle, OIS::KeyListener* keyListener, OIS::MouseListener* mouseListener,
                 OIS::JoyStickListener* joystickListener);
    void logLine(const std::string& line);

    float getAspectRatio() const;
    float getFov() const { return fov; }
    float getHalfFovOverAspect() const { return halfFovOverAspect; }
    void setFov(float degrees);
    // Makes the viewport's cameras, the GUI's display size and the mouse area follow the window.
    void followWindowSize();
    // Loads a layout; a layout the GUI cannot read raises an error that names its file.
    static CEGUI::Window* loadLayout(const std::string& fileName);
    int getStartKind() const { return startKind; }
    void setStartKind(int kind) { startKind = kind; }
    bool isSoundInitialised() const { return startedSound != nullptr; }
    // The sound system once a driver started, else none.
    platform::SoundManager* getSoundManager() const { return startedSound; }

    MusicManager* getMusicManager() const { return musicManager; }
    void setMusicManager(MusicManager* manager) { musicManager = manager; }
    InterfaceSoundCues* getInterfaceSoundCues() const { return interfaceSoundCues; }
    // The kept cues as the map cameras' movement sound; null while none are kept.
    CameraMoveSound* getCameraMoveSound() const;
    void setInterfaceSoundCues(InterfaceSoundCues* cues) { interfaceSoundCues = cues; }
    // The kept cues as the menus see them: play a cue by its kind.
    InterfaceCuePlayer* getInterfaceCuePlayer() const;
    ScreenEffectManager* getScreenEffectManager() const { return screenEffectManager; }
    void setScreenEffectManager(ScreenEffectManager* manager) { screenEffectManager = manager; }
    SaveAndLoad* getSaveAndLoad() const { return saveAndLoad; }
    void setSaveAndLoad(SaveAndLoad* screen) { saveAndLoad = screen; }
    DataLibrary* getDataLibrary() const { return dataLibrary; }
    UnlockManager* getUnlockManager() const { return unlockManager; }
    Options* getOptions() const { return options; }
    ControlMapping* getControlMapping() const { return controlMapping; }

    std::vector<OIS::JoyStick*> getJoysticks() const { return joysticks; }
    OIS::JoyStick* getDefaultJoystick() const { return joysticks.empty() ? nullptr : joysticks.front(); }
    bool hasJoysticks() const { return !joysticks.empty(); }
    float getJoystickAxisMax() const { return joystickAxisMax; }
    float getJoystickDeadZone() const { return joystickDeadZone; }
    void setJoystickDeadZone(float fraction) { joystickDeadZone = joystickAxisMax * fraction; }

    bool isCtrlAltDown() const;
    void renderOneFrame();
    void invalidateGui();
    // Shows a window as the GUI sheet; null only clears the sheet.
    void setGuiSheet(CEGUI::Window* window);

    void captureInput();
    void setInputListener(AppState* state);
    void initJoysticks(OIS::JoyStickListener* listener);
    void createDefaultJoystick(OIS::JoyStickListener* listener);
    void createExtraJoysticks(OIS::JoyStickListener* listener, const std::vector<std::string>& names);

    // Loading screen and window services.
    void createLoadingBarObjects();
    void startLoadingScreen();
    void advanceLoadingBar(float target);
    void finishLoadingScreen(Ogre::Camera* camera);
    void clearRenderQueues();
    // Writes "Screenshots/screenshot_<time sum>_<n>.png" and returns its name (empty on failure).
    std::string takeScreenshot();
    void toggleFrameStats();
    void attachOverlaySystem(Ogre::SceneManager* sceneManager);
    void detachOverlaySystem(Ogre::SceneManager* sceneManager);
    std::string takeToonEdgeRttName();
    void returnToonEdgeRttName(const std::string& name);

    bool keyPressed(const OIS::KeyEvent& event) override;
    bool keyReleased(const OIS::KeyEvent&) override { return true; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool buttonPressed(const OIS::JoyStickEvent&, int) override { return true; }
    bool buttonReleased(const OIS::JoyStickEvent&, int) override { return true; }
    bool axisMoved(const OIS::JoyStickEvent&, int) override { return true; }
    bool sliderMoved(const OIS::JoyStickEvent&, int) override { return true; }
    bool povMoved(const OIS::JoyStickEvent&, int) override { return true; }
    bool vector3Moved(const OIS::JoyStickEvent&, int) override { return true; }

    // The GUI files loaded at start-up, each list in load order.
    static std::vector<std::string> fontFileNames();
    static std::vector<std::string> schemeFileNames();
    static std::vector<std::string> layoutFileNames();

    // Read directly by the subsystems.
    Ogre::Root* root = nullptr;
    Ogre::RenderWindow* renderWindow = nullptr;
    Ogre::Viewport* viewport = nullptr;
    Ogre::Log* log = nullptr;
    Ogre::Timer* timer = nullptr;
    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    CEGUI::OgreRenderer* guiRenderer = nullptr;
    CEGUI::System* guiSystem = nullptr;
    platform::ParticleSystemManager* particleSystemManager = nullptr;
    OgreBites::TrayManager* trayManager = nullptr;

    CEGUI::Window* baseLayout = nullptr;
    CEGUI::Window* buildLayout = nullptr;
    CEGUI::Window* commandShipLayout = nullptr;
    CEGUI::Window* defeatLayout = nullptr;
    CEGUI::Window* emptyInfoLayout = nullptr;
    CEGUI::Window* hudLayout = nullptr;
    CEGUI::Window* inGameMenuLayout = nullptr;
    CEGUI::Window* saveAndLoadLayout = nullptr;
    CEGUI::Window* loadingScreenLayout = nullptr;
    CEGUI::Window* mainMenuLayout = nullptr;
    CEGUI::Window* creditsLayout = nullptr;
    CEGUI::Window* moveObjectLayout = nullptr;
    CEGUI::Window* commsLayout = nullptr;
    CEGUI::Window* researchLayout = nullptr;
    CEGUI::Window* shipSwitchLayout = nullptr;
    CEGUI::Window* shipyardLayout = nullptr;
    CEGUI::Window* tacticalLayout = nullptr;
    CEGUI::Window* formationManagerLayout = nullptr;
    CEGUI::Window* cutsceneLayout = nullptr;
    CEGUI::Window* missionScreenLayout = nullptr;
    CEGUI::Window* optionsLayout = nullptr;
    CEGUI::Window* controlMappingLayout = nullptr;
    CEGUI::Window* controlMapPopUpLayout = nullptr;
    CEGUI::Window* joystickPresetLayout = nullptr;
    CEGUI::Window* xbox360PresetLayout = nullptr;
    CEGUI::Window* difficultyLayout = nullptr;
    CEGUI::Window* overworldLayout = nullptr;
    CEGUI::Window* overworldBaseInfoLayout = nullptr;
    CEGUI::Window* overworldDetailsLayout = nullptr;
    CEGUI::Window* dockedMainLayout = nullptr;
    CEGUI::Window* dockedShipPurchaseLayout = nullptr;
    CEGUI::Window* dockedMissionLayout = nullptr;
    CEGUI::Window* dockedCommerceLayout = nullptr;
    CEGUI::Window* dockedCurrentShipLayout = nullptr;
    CEGUI::Window* dockedHangarLayout = nullptr;
    CEGUI::Window* simulatorLayout = nullptr;
    CEGUI::Window* instantActionArenaLayout = nullptr;
    CEGUI::Window* instantEditorLayout = nullptr;
    // Never loaded: no layout belongs to them.
    CEGUI::Window* unloadedSheetA = nullptr;
    CEGUI::Window* unloadedSheetB = nullptr;

    // Hand-over between states.
    int startKind = 0;
    std::string lastSkirmishScenario;
    std::string pendingSaveName;
    bool pendingSaveIsAutosave = false;
    bool hasLastSkirmishScenario = false;
    bool bareBones = false;

private:
    void startUserStats();
    void createLibraries();
    void createRenderWindow(const std::string& windowTitle);
    void applyRenderSettings();
    void replaceUnavailableVideoMode();
    void showSplashScreen();
    void startInput(OIS::KeyListener* keyListener, OIS::MouseListener* mouseListener);
    void startGui();
    void startSound();
    bool trySoundDriver(const std::string& deviceName);
    void createTrayManager();
    void logFramed(const std::string& line);
    void destroyInput();

    std::unique_ptr<EngineRoot> engine;
    DataLibrary* dataLibrary = nullptr;
    UnlockManager* unlockManager = nullptr;
    ControlMapping* controlMapping = nullptr;
    Options* options = nullptr;
    MusicManager* musicManager = nullptr;
    InterfaceSoundCues* interfaceSoundCues = nullptr;
    ScreenEffectManager* screenEffectManager = nullptr;
    SaveAndLoad* saveAndLoad = nullptr;
    bool userStatsInitialised = false;
    KestravaWindowEventListener* windowEventListener = nullptr;
    platform::SoundManager* startedSound = nullptr;
    Ogre::OverlaySystem* overlaySystem = nullptr;
    bool frameStatsVisible = false;
    std::vector<std::string> toonEdgeRttNames;
    int extraToonEdgeRttNames = 0;
    OIS::InputManager* inputManager = nullptr;
    std::vector<OIS::FactoryCreator*> extraInputDevices;
    std::vector<OIS::JoyStick*> joysticks;
    float joystickAxisMax = 0.0f;
    float joystickDeadZone = 0.0f;
    int screenshotCount = 0;
    Ogre::SceneManager* splashSceneManager = nullptr;
    Ogre::Camera* splashCamera = nullptr;
    Ogre::SceneManager* loadingBarSceneManager = nullptr;
    Ogre::Camera* loadingBarCamera = nullptr;
    float fov = 120.0f;
    float halfFovOverAspect = 0.0f;
};
