#include "framework/ProgramEntry.h"

#include <exception>

#include "framework/GameApplication.h"
#include "platform/System.h"

int runProgram(ProgramStartUp& startUp)
{
    platform::configureHeap();
    try {
        GameApplication application(startUp);
        application.start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}
