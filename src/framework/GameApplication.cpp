/*
 * Runs the start-up steps in order and turns any standard exception into a reported error and exit
 * code 1.
 */
#include "framework/GameApplication.h"

#include <OgreLogManager.h>

#include <exception>

#include "framework/AppStateManager.h"
#include "framework/ProgramStartUp.h"
#include "platform/System.h"

GameApplication::~GameApplication()
{
    delete appStateManager;
    // This runs even when the framework never started, so stopFramework must tolerate that.
    startUp.stopFramework();
}

int GameApplication::run()
{
    try {
        start();
    } catch (const std::exception& e) {
        platform::reportError(e.what());
        return 1;
    }
    return 0;
}

void GameApplication::start()
{
    if (!startUp.startFramework())
        return;
    Ogre::LogManager::getSingleton().logMessage("App initialized!");

    // Stored in the member before anything is registered, so the destructor releases it if a later
    // step throws.
    appStateManager = new AppStateManager(*startUp.loopServices());
    const std::string firstState = startUp.registerStates(*appStateManager);
    appStateManager->run(appStateManager->findState(firstState));
}
