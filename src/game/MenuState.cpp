/*
 * Runs the menu as a small state machine: `openScreen` and `overlayShown` record what is on
 * display, and `back` reads them to decide what Escape or a close button does. `enter` fetches or
 * makes the shared services, applies the settings, builds the scene and ends on the main sheet.
 * `pause` keeps that scene, so `resume` only points camera, sound and music back at it, while
 * `exit` destroys it. Input goes to the GUI, the settings or, while `bindingCapture` is set, the
 * control mapping.
 */
#include "game/MenuState.h"

#include "data/DataLibrary.h"
#include "data/Music_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/OgreFramework.h"
#include "frontend/ControlMapping.h"
#include "frontend/Credits.h"
#include "frontend/GuidePages.h"
#include "frontend/GuideState.h"
#include "frontend/IntroBackdrop.h"
#include "frontend/Options.h"
#include "frontend/SaveAndLoad.h"
#include "game/InterfaceSoundCues.h"
#include "game/MusicManager.h"
#include "platform/SoundManager.h"
#include "view/ScreenEffectManager.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/Bites/OgreTrays.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreLog.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreViewport.h>

namespace {

const char* const exitDialog = "MainMenu/ExitGame";

// Sound categories of the sound layer.
constexpr int effectSounds = 0;
constexpr int voiceSounds = 1;
constexpr int interfaceSounds = 3;

// Subscribes a button's click to an action; every handler reports the event as handled.
template <class Action>
void onClick(const std::string& path, Action action)
{
    // The action is copied into the handler, so whatever it captures, here the menu state, has to
    // live as long as the window can be clicked. The path must name an existing window.
    getWindow(path)->subscribeEvent(CEGUI::PushButton::EventClicked, [action](const CEGUI::EventArgs&) {
        action();
        return true;
    });
}

} // namespace

// The list is built on the first call and shared afterwards. Showing and hiding walk the same
// list, so an entry added here is covered by both, but its click still needs a handler in
// `subscribeMenuEvents`.
const std::vector<std::string>& MenuState::mainButtonPaths()
{
    static const std::vector<std::string> paths = {
        "MainMenu/btnGuide",          "MainMenu/btnNewGame", "MainMenu/btnLoad", "MainMenu/btnOptions",
        "MainMenu/btnControlMapping", "MainMenu/btnCredits", "MainMenu/btnExit"};
    return paths;
}

void MenuState::create(AppStateListener* listener, std::string name, OgreFramework& framework,
                       platform::SoundManager& sound)
{
    auto* state = new MenuState(framework, sound);
    state->parent = listener;
    listener->registerState(std::move(name), state);
}

MenuState::MenuState(OgreFramework& framework, platform::SoundManager& sound) : framework(framework), sound(sound) {}
MenuState::~MenuState() = default;

// The order matters: the settings object comes early because many later steps read it, the camera
// must exist before `applyFov`, and the music and interface cues before `applySound`, which uses
// both directly.
void MenuState::enter()
{
    framework.logLine("Entering MenuState...");
    framework.startLoadingScreen();

    controlMapping = framework.getControlMapping();
    controlMapping->setMenuState(this);
    framework.logLine("Control Mapping Enabled...");

    options = framework.getOptions();
    options->menuState = this;
    framework.setFov(options->fov);
    framework.logLine("FOV Set...");

    sceneManager =
        framework.root->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "MenuSceneMgr");
    framework.logLine("Scene Manager Created...");
    sceneManager->setAmbientLight(Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1.0f));
    framework.attachOverlaySystem(sceneManager);
    framework.advanceLoadingBar(0.3f);

    camera = sceneManager->createCamera("MenuCam");
    sceneManager->getRootSceneNode()->createChildSceneNode("MenuCamNode")->attachObject(camera);
    camera->setNearClipDistance(1.0f);
    framework.viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 0));
    applyFov();
    IntroBackdrop::createAxisLineMeshes(sceneManager);

    // The same state object can be entered again, so flags left from an earlier stay are cleared.
    exitRequested = false;
    bindingCapture = false;
    // Has to precede `loadIntroBackdrop`, which hands `framework.bareBones` to the backdrop.
    applyBareBones();

    sound.setSceneManager(sceneManager);
    // Each shared service is taken from the framework when it already has one, and otherwise made
    // here and handed over, so a later entry reuses it.
    interfaceCues = framework.getInterfaceSoundCues();
    if (!interfaceCues) {
        interfaceCues = new InterfaceSoundCues(sceneManager, framework.getDataLibrary(), sound);
        framework.setInterfaceSoundCues(interfaceCues);
    }
    music = framework.getMusicManager();
    if (music) {
        // Music that already exists was working with another scene and is moved to the new one; a
        // new manager gets the scene through its constructor.
        music->setSceneManager(sceneManager, false);
    } else {
        music = new MusicManager(sceneManager, framework.getDataLibrary(), sound);
        framework.setMusicManager(music);
    }
    applySound();
    refreshMouseSpeed();

    screenEffects = framework.getScreenEffectManager();
    if (!screenEffects) {
        screenEffects = new ScreenEffectManager(framework);
        framework.setScreenEffectManager(screenEffects);
    }
    screenEffects->setSceneManager(sceneManager);
    loadIntroBackdrop();
    applyScreenEffects();
    framework.logLine("Menu State Effects applied...");
    if (backdrop->getMenuMusic()) {
        framework.log->logMessage("Attempting to start music - " + backdrop->getMenuMusic()->objectID,
                                  Ogre::LML_CRITICAL);
        playMenuMusic();
        framework.logLine("Music Started...");
    }

    saveAndLoad = framework.getSaveAndLoad();
    if (!saveAndLoad) {
        saveAndLoad = new SaveAndLoad(&framework);
        framework.setSaveAndLoad(saveAndLoad);
    }
    saveAndLoad->menuState = this;

    framework.finishLoadingScreen(camera);
    buildMenuGui();
    showMainMenu();
    framework.logLine("Main menu shown");
    // The loading screen's last picture must not stay in the GUI's cached rendering.
    framework.invalidateGui();
}

void MenuState::loadIntroBackdrop()
{
    backdrop = std::make_unique<IntroBackdrop>(sceneManager, camera, *framework.getDataLibrary(),
                                               *framework.getUnlockManager(), framework.particleSystemManager,
                                               framework.bareBones);
    backdrop->loadIntroBackdrop();
}

void MenuState::playMenuMusic()
{
    if (backdrop && backdrop->getMenuMusic())
        music->play(backdrop->getMenuMusic()->objectIDHash, 0.0f, false);
}

void MenuState::buildMenuGui()
{
    showDefaultMouseCursor();
    moveGuiCursorOntoMouse();
    subscribeMenuEvents();
    fillCredits();
    hideExitDialog();
}

// The GUI windows live for the whole run, so their handlers are subscribed on the first entry only.
void MenuState::subscribeMenuEvents()
{
    if (eventsSubscribed)
        return;
    // Not reset by `exit`, because subscribing again would run each action twice per click.
    eventsSubscribed = true;
    onClick("MainMenu/btnNewGame", [this] { onNewGame(); });
    onClick("MainMenu/btnLoad", [this] { onLoad(); });
    onClick("MainMenu/btnOptions", [this] { onOptions(); });
    onClick("MainMenu/btnControlMapping", [this] { onControlMapping(); });
    onClick("MainMenu/btnCredits", [this] { onCredits(); });
    onClick("Credits/btnClose", [this] { back(); });
    onClick("MainMenu/btnExit", [this] { openExitDialog(); });
    // Yes only sets a flag. `update` pops the state at the end of a frame, so the menu is not left
    // from inside a GUI handler.
    onClick("MainMenu/ExitGame/btnYes", [this] { exitRequested = true; });
    onClick("MainMenu/ExitGame/btnNo", [this] { back(); });
    onClick("MainMenu/btnGuide", [this] { onGuide(); });
}

void MenuState::moveGuiCursorOntoMouse()
{
    const OIS::MouseState& mouse = framework.mouse->getMouseState();
    const CEGUI::Vector2f cursor = guiContext().getMouseCursor().getPosition();
    // `injectMouseMove` takes a distance, not a position: with the mouse at x 400 and the GUI
    // cursor at 250 it gets 150, which lands the cursor on 400.
    guiContext().injectMouseMove(static_cast<float>(mouse.X.abs) - cursor.d_x,
                                 static_cast<float>(mouse.Y.abs) - cursor.d_y);
}

// The sun light and the camera are destroyed while their scene still exists, then the scene
// itself. With no scene, as before the first entry or after an earlier exit, only the sheet is
// cleared; nulling `sceneManager` makes a second call stop there.
void MenuState::exit()
{
    framework.logLine("Leaving MenuState...");
    framework.setGuiSheet(nullptr);
    if (!sceneManager)
        return;
    if (backdrop)
        backdrop->destroySunLight();
    sceneManager->destroyCamera(camera);
    camera = nullptr;
    framework.detachOverlaySystem(sceneManager);
    framework.root->destroySceneManager(sceneManager);
    sceneManager = nullptr;
    backdrop.reset();
}

// Keeps the scene, camera and backdrop alive for `resume`; only the sheet, the effects and the
// music are withdrawn before another state takes over.
bool MenuState::pause()
{
    framework.logLine("Pausing MenuState...");
    disableScreenEffects();
    if (music)
        music->fadeOut();
    framework.setGuiSheet(nullptr);
    return true;
}

// The state that ran on top may have pointed the viewport, sound and music at its own scene, so
// each is set back here. Clearing `exitRequested` keeps an old answer from popping the menu on the
// next update.
void MenuState::resume()
{
    framework.logLine("Resuming MenuState...");
    framework.viewport->setCamera(camera);
    showMainMenu();
    showDefaultMouseCursor();
    moveGuiCursorOntoMouse();
    sound.setSceneManager(sceneManager);
    exitRequested = false;
    applyScreenEffects();
    music->setSceneManager(sceneManager, false);
    playMenuMusic();
}

void MenuState::update(double elapsedMilliseconds)
{
    frameEvent.timeSinceLastFrame = static_cast<float>(elapsedMilliseconds);
    framework.trayManager->frameRendered(frameEvent);
    deltaSeconds = static_cast<float>(elapsedMilliseconds / 1000.0);
    injectGuiTimePulse(deltaSeconds);
    if (backdrop)
        backdrop->update(deltaSeconds);
    if (bindingCapture)
        controlMapping->updateCapture();
    if (framework.isSoundInitialised())
        sound.update(deltaSeconds);
    music->update(deltaSeconds);
    // Comes last, so that nothing in this frame uses the scene after the state has been popped.
    if (exitRequested)
        parent->popState();
}

bool MenuState::keyPressed(const OIS::KeyEvent& event)
{
    if (event.key == OIS::KC_ESCAPE) {
        back();
        return true;
    }
    if (openScreen == LoadScreen && event.key == OIS::KC_RETURN)
        saveAndLoad->loadSelected();
    if (openScreen == LoadScreen && event.key == OIS::KC_DELETE)
        saveAndLoad->deleteSelected();
    framework.keyPressed(event);
    return true;
}

bool MenuState::mouseMoved(const OIS::MouseEvent& event)
{
    const OIS::MouseState& state = event.state;
    // The wheel step is scaled by the length of the last frame: a notch of 120 after a 0.016 s
    // frame gives 120 * 0.25 * 0.016 = 0.48.
    guiContext().injectMouseWheelChange(static_cast<float>(state.Z.rel) * 0.25f * deltaSeconds);
    // The pointer is not grabbed, so the GUI cursor stays on the system pointer; the speed
    // multiplier is for flight and camera input only.
    guiContext().injectMousePosition(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    return true;
}

bool MenuState::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (button == OIS::MB_Left)
        injectGuiMouseButtonAt(event, button, true);
    return true;
}

bool MenuState::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (button == OIS::MB_Left)
        injectGuiMouseButtonAt(event, button, false);
    return true;
}

bool MenuState::buttonPressed(const OIS::JoyStickEvent& event, int button)
{
    options->onJoystickButton(event.device->getID(), button);
    return true;
}

bool MenuState::axisMoved(const OIS::JoyStickEvent& event, int axis)
{
    const int deviceID = event.device->getID();
    const int position = event.state.mAxes[static_cast<std::size_t>(axis)].abs;
    options->onJoystickAxisMoved(axis, position, deviceID);
    // Outside a capture a stick move must never rebind a command.
    if (bindingCapture)
        controlMapping->onJoystickInputWhileMapping(axis, position, deviceID);
    return true;
}

bool MenuState::sliderMoved(const OIS::JoyStickEvent& event, int slider)
{
    options->onJoystickSliderMoved(slider, event.state.mSliders[slider].abX, event.device->getID());
    return true;
}

bool MenuState::povMoved(const OIS::JoyStickEvent& event, int pov)
{
    if (bindingCapture)
        controlMapping->onInputWhileMapping(pov, event.state.mPOV[pov].direction, event.device->getID());
    return true;
}

void MenuState::onNewGame()
{
    framework.setStartKind(0);
    hideMouseCursor();
    parent->pushState(findState("GameState"));
}

void MenuState::onLoad()
{
    saveAndLoad->openLoad(0);
    overlayShown = true;
    playCue(&InterfaceSoundCues::playTacticalMenuEnter);
    openScreen = LoadScreen;
}

void MenuState::onOptions()
{
    options->open(0);
    overlayShown = false;
    playCue(&InterfaceSoundCues::playTacticalMenuEnter);
    openScreen = OptionsScreen;
}

void MenuState::onControlMapping()
{
    framework.setGuiSheet(framework.controlMappingLayout);
    controlMapping->setReturnTarget(0);
    overlayShown = false;
    playCue(&InterfaceSoundCues::playTacticalMenuEnter);
    openScreen = ControlMappingScreen;
}

void MenuState::onCredits()
{
    framework.setGuiSheet(framework.creditsLayout);
    overlayShown = false;
    playCue(&InterfaceSoundCues::playTacticalMenuEnter);
    openScreen = CreditsScreen;
}

void MenuState::onGuide()
{
    // The cast relies on "GuideState" being registered with an object of that type. Return sheet,
    // scene and page are set before the push, so the guide has them by the time it is entered.
    auto* guide = static_cast<GuideState*>(findState("GuideState"));
    guide->setReturnSheet(guiContext().getRootWindow());
    guide->setCallerContext(sceneManager);
    guide->setPage(static_cast<int>(GuidePageNumber::General));
    parent->pushState(guide);
}

// Unlike `onNewGame`, this does not set the start kind, so whatever value the framework holds
// stays in force.
void MenuState::pushGameState()
{
    parent->pushState(findState("GameState"));
}

// Leaves `openScreen` as it is and marks the question with `overlayShown`, so the next `back`
// closes it instead of asking again.
void MenuState::openExitDialog()
{
    hideMainButtons();
    setWindowText("MainMenu/ExitGame/txtExitYesNo", "Exit Game?");
    showWindow(exitDialog);
    playCue(&InterfaceSoundCues::playTacticalMenuEnter);
    overlayShown = true;
    framework.logLine("Exit question shown");
}

void MenuState::hideExitDialog()
{
    hideWindow(exitDialog);
    overlayShown = false;
}

// Steps back one level at a time. A running capture ends first and leaves the mapping screen open.
// On the main screen the first Escape opens the exit question; the second finds `overlayShown` set
// and goes on to `showMainMenu`, which hides it. The load screen may handle the step itself: when
// its `back` returns true, the menu stays where it is.
void MenuState::back()
{
    if (bindingCapture) {
        endBindingCapture();
        playCue(&InterfaceSoundCues::playTacticalReturn);
        return;
    }
    switch (openScreen) {
    case MainScreen:
        if (!overlayShown) {
            openExitDialog();
            return;
        }
        break;
    case LoadScreen:
        if (saveAndLoad && saveAndLoad->shown && saveAndLoad->back())
            return;
        break;
    case OptionsScreen:
        if (options->isOpen())
            options->clearOpen();
        break;
    case ControlMappingScreen:
        // Already shows the main menu and plays the cue, so the return keeps both from happening
        // twice.
        closeControlMapping();
        return;
    default:
        break;
    }
    showMainMenu();
    playCue(&InterfaceSoundCues::playTacticalReturn);
}

// Brings back the main buttons that the exit question hid, and resets `openScreen` and
// `overlayShown` together so that `back` starts from a matching pair.
void MenuState::showMainMenu()
{
    framework.setGuiSheet(framework.mainMenuLayout);
    hideExitDialog();
    showMainButtons();
    openScreen = MainScreen;
    overlayShown = false;
}

void MenuState::showMainButtons()
{
    for (const std::string& path : mainButtonPaths())
        showWindow(path);
}

void MenuState::hideMainButtons()
{
    for (const std::string& path : mainButtonPaths())
        hideWindow(path);
}

void MenuState::applyOptions()
{
    applyBareBones();
    applyScreenEffects();
    applySound();
    refreshMouseSpeed();
}

void MenuState::applyBareBones()
{
    framework.bareBones = options->bBareBones;
}

void MenuState::applyScreenEffects()
{
    screenEffects->enableGlowGeneral();
    screenEffects->setLookStyle(options->shipModeVisualType);
    setGamma(options->gammaCorrection);
}

// Plays through the cues the framework keeps now, which need not be the ones this menu made.
void MenuState::playCue(void (InterfaceSoundCues::*cue)())
{
    if (InterfaceSoundCues* cues = framework.getInterfaceSoundCues())
        (cues->*cue)();
}

void MenuState::disableScreenEffects()
{
    screenEffects->disableGlowGeneral();
    screenEffects->disableToonEdge();
}

void MenuState::setGamma(float value)
{
    screenEffects->setGamma(value);
}

void MenuState::refreshMouseSpeed()
{
    mouseSpeed = options->mouseSpeedMultiplier;
}

void MenuState::applyFov()
{
    camera->setAspectRatio(framework.getAspectRatio());
    camera->setFOVy(Ogre::Degree(framework.getHalfFovOverAspect()));
}

void MenuState::applySound()
{
    sound.setEnabled(options->bMasterSoundOn);
    sound.setMasterVolume(options->masterVolume);
    sound.setSoundTypeEnabled(effectSounds, options->bSoundFXOn);
    sound.setSoundTypeVolume(effectSounds, options->soundFXVolume);
    music->setEnabled(options->bMusicOn);
    music->setVolume(options->musicVolume);
    // The UI volume goes to the cues and to the interface category alike, while the on/off switch
    // goes to the cues only.
    interfaceCues->setEnabled(options->bUISoundOn);
    interfaceCues->setVolume(options->uiVolume);
    sound.setSoundTypeVolume(interfaceSounds, options->uiVolume);
    sound.setSoundTypeEnabled(voiceSounds, options->bVoiceOn);
    sound.setSoundTypeVolume(voiceSounds, options->voiceVolume);
}

void MenuState::closeOptions()
{
    options->clearOpen();
    back();
}

// From here on `update` polls the control mapping, stick and hat moves are fed to it, and Escape
// ends only the capture; all of this hangs on `bindingCapture`.
void MenuState::beginBindingCapture()
{
    hideMouseCursor();
    setWindowText("ControlMapping/txtGeneralInfo", "");
    bindingCapture = true;
}

// After a stored input as after Escape: no command set waits any longer.
void MenuState::endBindingCapture()
{
    showDefaultMouseCursor();
    bindingCapture = false;
    controlMapping->cancelCapture();
    framework.setGuiSheet(framework.controlMappingLayout);
}

// `endBindingCapture` cancels a waiting command before anything is saved. It also sets the mapping
// sheet, so `showMainMenu` has to come after it.
void MenuState::closeControlMapping()
{
    endBindingCapture();
    controlMapping->saveAll();
    showMainMenu();
    playCue(&InterfaceSoundCues::playTacticalReturn);
}
