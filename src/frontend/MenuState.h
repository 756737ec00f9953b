#pragma once
// The main menu state, first at the bottom of the app-state stack for the whole run. This version
// builds the menu scene behind the loading screen, shows the main-menu sheet with the mouse
// cursor, creates the shared screen effects, music and interface cues on its first entry, and logs
// its transitions. Escape ends the program (popped from `update`, so the stack is never emptied
// from an input callback); other keys reach the framework's own keys (screenshot, frame statistics).
#include "framework/AppState.h"

namespace Ogre {
class Camera;
class SceneManager;
}

class MenuState : public AppState {
public:
    static void create(AppStateListener* listener, std::string name) { createAndRegister<MenuState>(listener, std::move(name)); }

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
    bool buttonPressed(const OIS::JoyStickEvent&, int) override { return true; }
    bool buttonReleased(const OIS::JoyStickEvent&, int) override { return true; }
    bool axisMoved(const OIS::JoyStickEvent&, int) override { return true; }

private:
    void createSharedServices();
    void showMainMenu();

    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::Camera* camera = nullptr;
    bool exitRequested = false;
};
