#pragma once
// The main loop's services over the framework object: its render window, timer, input devices
// and renderer. Kept by the game's start-up for its app-state manager; the framework must outlive it.
#include "framework/MainLoopServices.h"

class FrameworkLoopServices : public MainLoopServices
{
public:
    bool isWindowClosed() override;
    bool isWindowActive() override;
    void pumpMessages() override;
    std::uint64_t milliseconds() override;
    void captureInput() override;
    void renderOneFrame() override;
    void sleepMilliseconds(unsigned milliseconds) override;
    void bindInput(AppState* state) override;
    void logLine(const std::string& line) override;
};
