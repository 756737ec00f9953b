/*
 * Makes both process-wide settings before the application object exists, then returns its run
 * result.
 */
#include "framework/ProgramEntry.h"

#include "framework/GameApplication.h"
#include "platform/System.h"

int runProgram(ProgramStartUp& startUp)
{
    platform::configureHeap();
    platform::ignoreBrokenPipes();
    GameApplication application(startUp);
    return application.run();
}
