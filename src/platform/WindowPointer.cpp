// Built outside the unity batches: Xlib's macros (None, Bool, Status, ...) must not reach other sources.
#include "platform/WindowPointer.h"

#include <X11/Xlib.h>

namespace platform {

namespace {

Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

} // namespace

// The null name makes Xlib open the display named by the DISPLAY environment variable. This
// connection belongs to the object alone, and a failed open leaves a null pointer that the other
// methods test for.
WindowPointer::WindowPointer(std::size_t windowHandle)
    : display(XOpenDisplay(nullptr)), window(static_cast<unsigned long>(windowHandle))
{}

WindowPointer::~WindowPointer()
{
    if (display)
        XCloseDisplay(asDisplay(display));
}

WindowPointer::Position WindowPointer::position() const
{
    Position found;
    if (!display || !window)
        return found;
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(asDisplay(display), window, &root, &child, &rootX, &rootY, &found.x, &found.y, &buttons))
        return found;
    XWindowAttributes attributes{};
    XGetWindowAttributes(asDisplay(display), window, &attributes);
    found.known = true;
    // The query reports coordinates relative to the window even when the pointer is outside it, so
    // they can be negative. In a window 800 pixels wide, x = 799 is inside and x = 800 is not.
    found.insideWindow = found.x >= 0 && found.y >= 0 && found.x < attributes.width && found.y < attributes.height;
    return found;
}

void WindowPointer::moveTo(int x, int y)
{
    if (!display || !window)
        return;
    XWarpPointer(asDisplay(display), None, window, 0, 0, 0, 0, x, y);
    // XWarpPointer only queues a request; XSync sends it and waits until the server has handled
    // it.
    XSync(asDisplay(display), False);
}

} // namespace platform
