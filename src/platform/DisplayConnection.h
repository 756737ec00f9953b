#pragma once
// A connection to the graphical display the program draws on, held for as long as the engine runs. The engine's
// window code dereferences a display it failed to open, so the start opens one first and ends with a clear message
// when it cannot. The connection is kept, not just tried: a bare X server resets when its last client leaves, and a
// reset between this check and the engine's own connection would refuse the engine.

struct _XDisplay;

namespace platform {

class DisplayConnection
{
public:
    // Opens the display named by DISPLAY; throws std::runtime_error with one line naming what DISPLAY holds
    // when it cannot be opened.
    DisplayConnection();
    ~DisplayConnection();

    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

private:
    _XDisplay* display;
};

} // namespace platform
