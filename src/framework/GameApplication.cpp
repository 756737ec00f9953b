#include "framework/GameApplication.h"

#include <OgreLogManager.h>

#include "framework/AppStateManager.h"
#include "framework/ProgramStartUp.h"

GameApplication::~GameApplication()
{
    delete appStateManager;
    startUp.stopFramework();
}

void GameApplication::start()
{
    if (!startUp.startFramework())
        return;
    Ogre::LogManager::getSingleton().logMessage("App initialized!");

    MainLoopServices* services = startUp.loopServices();
    appStateManager = services ? new AppStateManager(*services) : new AppStateManager();
    const std::string firstState = startUp.registerStates(*appStateManager);
    appStateManager->run(appStateManager->findState(firstState));
}
