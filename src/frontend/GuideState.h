#pragma once
// The guide state, pushed over the menu or the game. This version loads the guide's layout once at
// construction (its root becomes a kept layout root of the window-path resolver), shows it as the
// GUI sheet with the mouse cursor while entered, logs its transitions and closes on Escape (popped
// from `update`).
#include "framework/AppState.h"

namespace CEGUI {
class Window;
}

class GuideState : public AppState
{
public:
    static void create(AppStateListener* listener, std::string name)
    {
        createAndRegister<GuideState>(listener, std::move(name));
    }

    GuideState();

    void enter() override;
    void exit() override;
    void update(double elapsedMilliseconds) override;
    // Leaves the guide at the end of the frame.
    void close() { closeRequested = true; }

    bool keyPressed(const OIS::KeyEvent& event) override;
    bool mouseMoved(const OIS::MouseEvent& event) override;
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;

private:
    CEGUI::Window* guideRoot = nullptr;
    bool closeRequested = false;
};
