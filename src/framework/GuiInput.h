#pragma once
// Hands OIS input to the GUI: mouse position and buttons, keys with their text, and the GUI's
// time pulse. Used by the app states that show GUI sheets.
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>

#include <initializer_list>

namespace CEGUI {
class Window;
}

// Moves the GUI cursor to the mouse's absolute position; the wheel scrolls.
void injectGuiMouseMove(const OIS::MouseEvent& event);
void injectGuiMouseButton(OIS::MouseButtonID button, bool pressed);
// A button of the mouse at the place the event gives: OIS reports a frame's buttons as it reads them and that
// frame's motion only after the last of them, so a click that came with a move would reach the GUI where the
// pointer was before. For states whose GUI cursor stays on the pointer.
void injectGuiMouseButtonAt(const OIS::MouseEvent& event, OIS::MouseButtonID button, bool pressed);
void injectGuiKey(const OIS::KeyEvent& event, bool pressed);
void injectGuiTimePulse(float seconds);
// Whether a window takes the mouse's clicks from the scene behind it: layout and scroll containers do, plain
// windows and the mode's own sheets (named) do not, and any other window says so in its "GuiClick" user
// string. No window takes none.
bool windowTakesClicks(const CEGUI::Window* window, std::initializer_list<const char*> ownSheets);
