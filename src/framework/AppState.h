#pragma once
// Base of every app state (menu, game, instant action, guide). A state is an input listener for
// keyboard, mouse and joysticks, so the framework hands input straight to the state on top of the
// stack. States are created once through their static `create` (which registers them with the
// manager) and live until the process ends; the manager never deletes them.
#include <OIS/OISJoyStick.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <string>
#include <utility>

#include "framework/AppStateListener.h"

class AppState : public OIS::KeyListener, public OIS::MouseListener, public OIS::JoyStickListener
{
public:
    ~AppState() override = default;

    virtual void enter() = 0;
    virtual void exit() = 0;
    // A state that does not override this refuses to be covered by a pushed state.
    virtual bool pause() { return false; }
    virtual void resume() {}
    // Elapsed time of the previous main-loop pass in whole milliseconds.
    virtual void update(double elapsedMilliseconds) = 0;

    // Input a state does not handle counts as handled, so states override only what they use.
    bool keyPressed(const OIS::KeyEvent&) override { return true; }
    bool keyReleased(const OIS::KeyEvent&) override { return true; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool buttonPressed(const OIS::JoyStickEvent&, int) override { return true; }
    bool buttonReleased(const OIS::JoyStickEvent&, int) override { return true; }
    bool axisMoved(const OIS::JoyStickEvent&, int) override { return true; }

    AppState* findState(const std::string& name);

protected:
    AppStateListener* parent = nullptr;
};
