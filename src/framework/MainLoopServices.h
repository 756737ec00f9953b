#pragma once
// What the main loop needs of the window, the clock, the input devices and the renderer.
// AppStateManager runs its loop through this interface, so the loop's logic runs without a
// window; FrameworkLoopServices is the real implementation over OgreFramework.
#include <cstdint>
#include <string>

class AppState;

class MainLoopServices
{
public:
    virtual ~MainLoopServices() = default;
    virtual bool isWindowClosed() = 0;
    virtual bool isWindowActive() = 0;
    virtual void pumpMessages() = 0;
    // Wall-clock milliseconds of a monotonic timer.
    virtual std::uint64_t milliseconds() = 0;
    // Delivers buffered input to the bound listener.
    virtual void captureInput() = 0;
    virtual void renderOneFrame() = 0;
    virtual void sleepMilliseconds(unsigned milliseconds) = 0;
    // Routes keyboard, mouse and joysticks to the state and resets the frame statistics.
    virtual void bindInput(AppState* state) = 0;
    virtual void logLine(const std::string& line) = 0;
};
