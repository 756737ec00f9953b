#include "editor/InstantState.h"

#include "framework/OgreFramework.h"
#include "framework/Random.h"
#include "platform/System.h"

void InstantState::enter()
{
    OgreFramework& framework = OgreFramework::getSingleton();
    framework.logLine("Entering InstantState...");
    framework.hasLastSkirmishScenario = false;
    seedRandom(static_cast<unsigned>(platform::calendarSeconds()));
    leaveRequested = false;
}

void InstantState::exit()
{
    OgreFramework::getSingleton().logLine("Leaving InstantState...");
}

void InstantState::update(double)
{
    if (leaveRequested)
        parent->popState();
}

bool InstantState::keyPressed(const OIS::KeyEvent& event)
{
    if (event.key == OIS::KC_ESCAPE)
        leaveRequested = true;
    return true;
}
