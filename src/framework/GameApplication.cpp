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

    appStateManager = new AppStateManager(*startUp.loopServices());
    const std::string firstState = startUp.registerStates(*appStateManager);
    appStateManager->run(appStateManager->findState(firstState));
}
