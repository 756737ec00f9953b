#pragma once
// The main loop's services over the tool's framework: its render window, timer, keyboard and mouse
// (no joysticks) and renderer. Made by the tool's start-up; the framework must outlive it.
#include "framework/MainLoopServices.h"

namespace vantor {

class OgreFramework;

class LoopServices : public MainLoopServices
{
public:
    explicit LoopServices(OgreFramework& framework) : framework(framework) {}

    bool isWindowClosed() override;
    bool isWindowActive() override;
    void pumpMessages() override;
    std::uint64_t milliseconds() override;
    void captureInput() override;
    void renderOneFrame() override;
    void sleepMilliseconds(unsigned milliseconds) override;
    void bindInput(AppState* state) override;
    void logLine(const std::string& line) override;

private:
    OgreFramework& framework;
};

} // namespace vantor
