/*
 * Passes the main loop's requests straight on to the framework's window, timer, input devices and
 * engine root; it keeps no state of its own, so OgreFramework::startUp must have returned true
 * before calls here follow those pointers.
 */
#include "LoopServices.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTimer.h>
#include <OgreWindowEventUtilities.h>

#include "OgreFramework.h"
#include "platform/System.h"

namespace vantor {

bool LoopServices::isWindowClosed()
{
    return framework.renderWindow->isClosed();
}

bool LoopServices::isWindowActive()
{
    return framework.renderWindow->isActive();
}

void LoopServices::pumpMessages()
{
    OgreBites::WindowEventUtilities::messagePump();
}

std::uint64_t LoopServices::milliseconds()
{
    return framework.timer->getMilliseconds();
}

void LoopServices::captureInput()
{
    framework.captureInput();
}

void LoopServices::renderOneFrame()
{
    framework.root->renderOneFrame();
}

void LoopServices::sleepMilliseconds(unsigned milliseconds)
{
    platform::sleepMilliseconds(milliseconds);
}

void LoopServices::bindInput(AppState* state)
{
    framework.setInputListener(state);
    // Frame statistics start afresh, leaving out frames drawn before this state took the input.
    framework.renderWindow->resetStatistics();
}

void LoopServices::logLine(const std::string& line)
{
    framework.logLine(line);
}

} // namespace vantor
