#pragma once
// The main menu, registered as "MenuState": the first state of the main loop, at the bottom of the
// app-state stack for the whole run; popping it ends the program. On entry it registers with the
// settings object and the control mapping, builds its scene and makes sure the services it shares
// with the game exist (screen effects, music, interface cues, the load-game object, kept by the
// framework). Its buttons lead to a new game (pushes "GameState"), the load screen, the settings and
// control-mapping screens, the credits, the guide (pushes "GuideState") and the exit question; every
// sub-screen goes back to the main menu with Escape or its close button (`back`). The settings and
// the control mapping call back into it to apply settings and leave their screens.
// It lives beside the game state, since it makes the game's music, interface cues and screen effects;
// the screens it shows are the menus of frontend/.

#include "framework/AppState.h"
#include "frontend/ControlMappingOwner.h"
#include "frontend/OptionsOwner.h"
#include "frontend/SaveAndLoadOwner.h"

#include <OGRE/OgreFrameListener.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class SceneManager;
} // namespace Ogre
namespace CEGUI {
class EventArgs;
}

namespace platform {
class SoundManager;
}

class ControlMapping;
class IntroBackdrop;
class OgreFramework;
class MusicManager;
class InterfaceSoundCues;
class Options;
class SaveAndLoad;
class ScreenEffectManager;

class MenuState : public AppState, public OptionsOwner, public ControlMappingOwner, public SaveAndLoadOwner
{
public:
    // Registers a menu state that works with the framework and the sound manager given, which outlive it.
    static void create(AppStateListener* listener, std::string name, OgreFramework& framework,
                       platform::SoundManager& sound);

    // Screens shown over the menu (`openScreen`).
    enum Screen { MainScreen = 0, LoadScreen = 1, OptionsScreen = 5, ControlMappingScreen = 6, CreditsScreen = 8 };

    MenuState(OgreFramework& framework, platform::SoundManager& sound);
    ~MenuState() override;

    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void update(double elapsedMilliseconds) override;

    bool keyPressed(const OIS::KeyEvent& event) override;
    bool mouseMoved(const OIS::MouseEvent& event) override;
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool buttonPressed(const OIS::JoyStickEvent& event, int button) override;
    bool axisMoved(const OIS::JoyStickEvent& event, int axis) override;
    bool sliderMoved(const OIS::JoyStickEvent& event, int slider) override;
    bool povMoved(const OIS::JoyStickEvent& event, int pov) override;

    // Menu actions.
    void onNewGame();
    void onLoad();
    void onOptions();
    void onControlMapping();
    void onCredits();
    void onGuide();
    void openExitDialog();
    void hideExitDialog();
    void back() override;
    void showMainMenu();
    void showMainButtons();
    void hideMainButtons();
    void pushGameState();
    // The load screen chose a save: the game state loads it on entry.
    void loadPendingSave() override { pushGameState(); }

    // Settings call-backs.
    void applyOptions() override;
    void refreshMouseSpeed() override;
    void applyFov() override;
    void setGamma(float value) override;
    void closeOptions() override;

    // Control-mapping call-backs.
    void beginBindingCapture() override;
    void endBindingCapture() override;
    void closeControlMapping() override;

    // The seven main buttons, in the order in which they are hidden and shown.
    static const std::vector<std::string>& mainButtonPaths();

private:
    void buildMenuGui();
    void subscribeMenuEvents();
    void moveGuiCursorOntoMouse();
    void applyBareBones();
    void applyScreenEffects();
    void applySound();
    void disableScreenEffects();
    void playCue(void (InterfaceSoundCues::*cue)());
    void loadIntroBackdrop();
    void playMenuMusic();

    OgreFramework& framework;
    platform::SoundManager& sound;
    float deltaSeconds = 0.0f;
    Ogre::FrameEvent frameEvent{};
    Ogre::Camera* camera = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    bool overlayShown = false;
    int openScreen = MainScreen;
    ScreenEffectManager* screenEffects = nullptr;
    InterfaceSoundCues* interfaceCues = nullptr;
    MusicManager* music = nullptr;
    std::unique_ptr<IntroBackdrop> backdrop; // for one entry: its objects live in sceneManager
    ControlMapping* controlMapping = nullptr;
    bool bindingCapture = false;
    Options* options = nullptr;
    float mouseSpeed = 1.0f;
    SaveAndLoad* saveAndLoad = nullptr;
    bool exitRequested = false;
    bool eventsSubscribed = false;
};
