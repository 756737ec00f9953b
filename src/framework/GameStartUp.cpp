#include "framework/GameStartUp.h"

#include "editor/InstantState.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramModeFactory.h"
#include "frontend/GuideState.h"
#include "game/GameState.h"
#include "game/MenuState.h"
#include "platform/SoundManager.h"

bool GameStartUp::startFramework()
{
    OgreFramework* framework = new OgreFramework();
    if (framework->startUp("Kestrava", nullptr, nullptr, nullptr))
        return true;
    delete framework;
    return false;
}

std::string GameStartUp::registerStates(AppStateListener& manager)
{
    MenuState::create(&manager, "MenuState", OgreFramework::getSingleton(), platform::SoundManager::getSingleton());
    GameState::create(&manager, "GameState", std::make_unique<ProgramModeFactory>());
    InstantState::create(&manager, "InstantState", OgreFramework::getSingleton(),
                         platform::SoundManager::getSingleton());
    GuideState::create(&manager, "GuideState", OgreFramework::getSingleton());
    return "MenuState";
}

void GameStartUp::stopFramework()
{
    delete OgreFramework::getSingletonPtr();
}
