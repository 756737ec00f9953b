#pragma once
// The app state that hosts the scenario editor: while it is entered it owns the editor's scene manager, the
// editor and the editor's file panels, routes keyboard and mouse input to the GUI and then to the editor,
// and drives the editor every frame. It pops itself when the player leaves the editor, and when a battle
// is started: the first update after the start request stops the music and marks the state for leaving,
// the next one pops it, so the game state below resumes with the framework's battle request raised. With
// the arena and skirmish start kinds the battle is tried on every update, without waiting for input.

#include "editor/EditorStateLink.h"
#include "framework/AppState.h"
#include "view/FrameworkCameraEnvironment.h"

#include <memory>

class EditorFilePanels;
class InstantEditor;
class InterfaceCuePlayer;
class MappedCommandCommon;
class RttImageHandler;
class MusicManager;
class OgreFramework;
namespace platform {
class SoundManager;
}
namespace Ogre {
class SceneManager;
}

class InstantState : public AppState, private EditorStateLink
{
public:
    // The state reaches the engine, the GUI and the sounds through the framework and the sound manager it is
    // given; both outlive it.
    static void create(AppStateListener* listener, std::string name, OgreFramework& framework,
                       platform::SoundManager& sound);

    InstantState(OgreFramework& framework, platform::SoundManager& sound);
    ~InstantState() override;

    void enter() override;
    void exit() override;
    bool pause() override;
    void resume() override;
    void update(double elapsedMilliseconds) override;

    bool keyPressed(const OIS::KeyEvent& event) override;
    bool keyReleased(const OIS::KeyEvent& event) override;
    bool mouseMoved(const OIS::MouseEvent& event) override;
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;

private:
    StartKind startKind() const override;
    void requestStart() override { startRequested = true; }
    void requestBattle(const std::string& scenarioName) override;
    void requestLeave() override { leaveRequested = true; }
    void openGuide(int page) override;

    void createSceneManager();
    void takeMusic();
    void applyOptions();
    // The save-name box takes the key; Return saves. Keys that would put a path or an extension into the
    // name reach the GUI without their character.
    void typeIntoNameBox(const OIS::KeyEvent& event);
    void cycleTextureFiltering();
    void passModifiers();
    // The info panel's model preview, drawn through the GUI's renderer; none without one.
    std::unique_ptr<RttImageHandler> createPreview();
    // The key map the editor reads its keys from; none before the control mapping exists.
    const MappedCommandCommon* tacticalCommands() const;
    // The framework's cues, or silence before any state has made them.
    InterfaceCuePlayer& interfaceCues() const;

    OgreFramework& framework;
    platform::SoundManager& sound;
    FrameworkCameraEnvironment cameraEnvironment{framework, sound};
    Ogre::SceneManager* sceneManager = nullptr;
    MusicManager* music = nullptr;
    std::unique_ptr<InstantEditor> editor;
    std::unique_ptr<EditorFilePanels> panels;
    float frameSeconds = 0;
    int filteringLevel = 1;
    bool startRequested = false;
    bool leaveRequested = false;
};
