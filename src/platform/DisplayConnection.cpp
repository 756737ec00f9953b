/*
 * Ties the X connection to the object's lifetime, opened in the constructor and closed in the
 * destructor.
 */
#include "platform/DisplayConnection.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

std::string noDisplayMessage()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return "Cannot open a display: DISPLAY is not set";
    return std::string("Cannot open the display \"") + name + "\"";
}

} // namespace

DisplayConnection::DisplayConnection() : display(XOpenDisplay(nullptr))
{
    if (!display)
        throw std::runtime_error(noDisplayMessage());
}

DisplayConnection::~DisplayConnection()
{
    // A constructor that throws leaves no object to destroy, so display is not null here.
    XCloseDisplay(display);
}

} // namespace platform
