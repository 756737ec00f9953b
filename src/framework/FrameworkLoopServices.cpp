#include "framework/FrameworkLoopServices.h"

#include <OgreRenderWindow.h>
#include <OgreTimer.h>
#include <OgreWindowEventUtilities.h>

#include "framework/OgreFramework.h"
#include "platform/System.h"

namespace {
OgreFramework& framework()
{
    return OgreFramework::getSingleton();
}
} // namespace

bool FrameworkLoopServices::isWindowClosed()
{
    return framework().renderWindow->isClosed();
}
bool FrameworkLoopServices::isWindowActive()
{
    return framework().renderWindow->isActive();
}
void FrameworkLoopServices::pumpMessages()
{
    OgreBites::WindowEventUtilities::messagePump();
}

// Wall-clock time: the loop's elapsed time drives the game, and a CPU clock would count the
// renderer's worker threads and miss time spent waiting for vertical sync.
std::uint64_t FrameworkLoopServices::milliseconds()
{
    return framework().timer->getMilliseconds();
}

void FrameworkLoopServices::captureInput()
{
    framework().captureInput();
}
void FrameworkLoopServices::renderOneFrame()
{
    framework().renderOneFrame();
}
void FrameworkLoopServices::sleepMilliseconds(unsigned milliseconds)
{
    platform::sleepMilliseconds(milliseconds);
}

void FrameworkLoopServices::bindInput(AppState* state)
{
    framework().setInputListener(state);
    framework().renderWindow->resetStatistics();
}

void FrameworkLoopServices::logLine(const std::string& line)
{
    framework().logLine(line);
}
