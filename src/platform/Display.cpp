/*
 * Asks Xlib for the default display, which it takes from DISPLAY, and words the failure; an unset
 * and an empty DISPLAY give the same message.
 */
#include "platform/Display.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace platform {

bool canOpenDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

std::string noDisplayMessage()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return "Cannot open a display: DISPLAY is not set";
    return std::string("Cannot open the display \"") + name + "\"";
}

} // namespace platform
