#include "framework/GameApplication.h"

#include "editor/InstantState.h"
#include "framework/AppStateManager.h"
#include "framework/OgreFramework.h"
#include "frontend/GuideState.h"
#include "frontend/MenuState.h"
#include "game/GameState.h"

GameApplication::~GameApplication()
{
    delete appStateManager;
    delete OgreFramework::getSingletonPtr();
}

void GameApplication::start()
{
    OgreFramework* framework = new OgreFramework();
    if (!framework->startUp("Kestrava", nullptr, nullptr, nullptr)) {
        delete framework;
        return;
    }
    framework->logLine("App initialized!");

    appStateManager = new AppStateManager();
    MenuState::create(appStateManager, "MenuState");
    GameState::create(appStateManager, "GameState");
    InstantState::create(appStateManager, "InstantState");
    GuideState::create(appStateManager, "GuideState");
    appStateManager->run(appStateManager->findState("MenuState"));
}
