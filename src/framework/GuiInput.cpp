/*
 * Translates OIS mouse and key events and the frame time into calls on the GUI, and decides
 * whether a window keeps a click from the scene. Nothing is remembered here between calls: a
 * button event carries no position, so it acts wherever the last injected position left the GUI
 * cursor.
 */
#include "framework/GuiInput.h"
#include "framework/GuiHelpers.h"

#include <CEGUI/CEGUI.h>

namespace {

// Buttons other than left, right and middle become NoButton, which injectGuiMouseButton drops.
CEGUI::MouseButton toGuiButton(OIS::MouseButtonID button)
{
    switch (button) {
    case OIS::MB_Left:
        return CEGUI::LeftButton;
    case OIS::MB_Right:
        return CEGUI::RightButton;
    case OIS::MB_Middle:
        return CEGUI::MiddleButton;
    default:
        return CEGUI::NoButton;
    }
}

// Divisor for the relative wheel motion: a Z.rel of 240 reaches the GUI as 2.0, one of -120 as
// -1.0.
const float wheelStep = 120.0f;

} // namespace

void injectGuiMouseMove(const OIS::MouseEvent& event)
{
    const OIS::MouseState& state = event.state;
    guiContext().injectMousePosition(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    if (state.Z.rel != 0)
        guiContext().injectMouseWheelChange(static_cast<float>(state.Z.rel) / wheelStep);
}

void injectGuiMouseButton(OIS::MouseButtonID button, bool pressed)
{
    const CEGUI::MouseButton guiButton = toGuiButton(button);
    if (guiButton == CEGUI::NoButton)
        return;
    if (pressed)
        guiContext().injectMouseButtonDown(guiButton);
    else
        guiContext().injectMouseButtonUp(guiButton);
}

void injectGuiMouseButtonAt(const OIS::MouseEvent& event, OIS::MouseButtonID button, bool pressed)
{
    const OIS::MouseState& state = event.state;
    guiContext().injectMousePosition(static_cast<float>(state.X.abs), static_cast<float>(state.Y.abs));
    injectGuiMouseButton(button, pressed);
}

void injectGuiKey(const OIS::KeyEvent& event, bool pressed)
{
    // OIS key codes are the scan codes the GUI uses.
    const auto key = static_cast<CEGUI::Key::Scan>(event.key);
    if (!pressed) {
        guiContext().injectKeyUp(key);
        return;
    }
    guiContext().injectKeyDown(key);
    // Keys that produce no text carry 0 here and send only the key-down.
    if (event.text != 0)
        guiContext().injectChar(event.text);
}

void injectGuiTimePulse(float seconds)
{
    CEGUI::System::getSingleton().injectTimePulse(seconds);
    guiContext().injectTimePulse(seconds);
}

bool windowTakesClicks(const CEGUI::Window* window, std::initializer_list<const char*> ownSheets)
{
    if (!window || window->getType() == "DefaultWindow")
        return false;
    // The names are compared before the container types, so a layout container listed as an own
    // sheet still lets clicks through.
    for (const char* sheet : ownSheets) {
        if (window->getName() == sheet)
            return false;
    }
    if (window->getType() == "VerticalLayoutContainer" || window->getType() == "ScrolledContainer")
        return true;
    // The check for the string comes first because getUserString throws when the name is not
    // defined.
    return window->isUserStringDefined("GuiClick") &&
           CEGUI::PropertyHelper<bool>::fromString(window->getUserString("GuiClick"));
}
