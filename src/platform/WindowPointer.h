#pragma once
// The desktop pointer over one native (X11) window: where it is in the window's pixels, and moving it
// there. Used when the window's input is opened, so that the pointer stays where the player left it.
// Without a display every call does nothing and the position is unknown.

#include <cstddef>

namespace platform {

class WindowPointer
{
public:
    struct Position
    {
        bool known = false;
        bool insideWindow = false;
        int x = 0;
        int y = 0;
    };

    // windowHandle: the native window, as the engine reports it.
    explicit WindowPointer(std::size_t windowHandle);
    ~WindowPointer();
    WindowPointer(const WindowPointer&) = delete;
    WindowPointer& operator=(const WindowPointer&) = delete;

    // Unknown when the pointer is on another screen.
    Position position() const;
    // Moves the pointer to a point of the window and returns once the display has moved it, so that the
    // window's listeners can read the motion.
    void moveTo(int x, int y);

private:
    void* display = nullptr;
    unsigned long window = 0;
};

} // namespace platform
