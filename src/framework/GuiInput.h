#pragma once
// Hands OIS input to the GUI: mouse position and buttons, keys with their text, and the GUI's
// time pulse. Used by the app states that show GUI sheets.
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

// Moves the GUI cursor to the mouse's absolute position; the wheel scrolls.
void injectGuiMouseMove(const OIS::MouseEvent& event);
void injectGuiMouseButton(OIS::MouseButtonID button, bool pressed);
void injectGuiKey(const OIS::KeyEvent& event, bool pressed);
void injectGuiTimePulse(float seconds);
