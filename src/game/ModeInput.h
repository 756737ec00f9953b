#pragma once
// The input of the active mode: the game state's input router hands each key and mouse event, after the
// GUI, the in-game menu and the common commands have seen it, to the mode the game is in (the strategic
// map, the docked mode or the tactical controller). Keys and buttons are the input library's codes.
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

// One mouse movement: where the cursor is, in units of the mouse area (0 to 1 across and down), and the
// movement of the device (the wheel's in relativeZ).
struct PointerMotion
{
    float x = 0.0f;
    float y = 0.0f;
    float relativeX = 0.0f;
    float relativeY = 0.0f;
    float relativeZ = 0.0f;
};

class ModeInput
{
public:
    virtual ~ModeInput() = default;

    virtual void keyPressed(OIS::KeyCode key) = 0;
    virtual void keyReleased(OIS::KeyCode key) = 0;
    virtual void mouseMoved(const PointerMotion& motion) = 0;
    virtual void mousePressed(OIS::MouseButtonID button) = 0;
    virtual void mouseReleased(OIS::MouseButtonID button) = 0;
};
