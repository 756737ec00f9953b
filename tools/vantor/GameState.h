#pragma once
// The tool's one app state (not the game's GameState): sets up the scene "GameSceneMgr" with the
// camera "mainCam" and the grid's line meshes, owns the Editor while entered, turns keys and mouse
// into editor and camera actions, and runs the pause menu ("VantorMenu": Resume, Save, Exit).
// Keys reach the GUI while the menu is open, with the scene still reacting to them; while an edit
// box of the panel has the keyboard, keys are text for it alone (Escape still opens the menu and
// SysRq still takes a screenshot).
// Save writes every recorded mount point to "output.txt" in the program's folder; a failed write
// is shown in the menu and the recorded points stay for a later try. Exit with points not saved
// says so in the menu first and leaves on a second Exit.
#include <CEGUI/Event.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AppState.h"

namespace CEGUI {
class EventArgs;
}
namespace Ogre {
class Camera;
class SceneManager;
} // namespace Ogre

namespace vantor {

class Editor;
class OgreFramework;

class GameState : public AppState
{
public:
    // Binds the pause menu's buttons; the framework must be started.
    GameState(OgreFramework& framework, AppStateListener& manager);
    ~GameState() override;

    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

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

    // Writes the recorded mount points; false when the file could not be written.
    bool saveOutput();
    bool isMenuOpen() const { return menuOpen; }
    Editor* getEditor() const { return editor.get(); }

private:
    void subscribeClick(const std::string& path, bool (GameState::*handler)(const CEGUI::EventArgs&));
    void applyHeldKeys();
    void injectMenuKey(const OIS::KeyEvent& event);
    void cycleTextureFiltering();
    void toggleGuiSheet();

    bool onResume(const CEGUI::EventArgs&);
    bool onSave(const CEGUI::EventArgs&);
    bool onExit(const CEGUI::EventArgs&);

    OgreFramework& framework;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    std::unique_ptr<Editor> editor;
    bool overlayShown = false;
    int textureFiltering = 1;
    int anisotropy = 1;
    int mouseX = 0;
    int mouseY = 0;
    int mouseZ = 0;
    bool menuOpen = false;
    bool exitRequested = false;
    bool exitWarned = false;
    std::vector<CEGUI::Event::Connection> menuConnections;
};

} // namespace vantor
