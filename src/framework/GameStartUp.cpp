/*
 * Creates the framework, then builds the states on references to it. The framework must therefore
 * be started before registerStates and must outlast the states' last use of it.
 */
#include "framework/GameStartUp.h"

#include "editor/InstantState.h"
#include "framework/OgreFramework.h"
#include "framework/ProgramModeFactory.h"
#include "frontend/GuideState.h"
#include "game/GameState.h"
#include "game/MenuState.h"
#include "platform/SoundManager.h"

// Constructor and destructor are defined here, where OgreFramework is a complete type, as the
// unique_ptr member requires.
GameStartUp::GameStartUp() = default;

GameStartUp::~GameStartUp() = default;

bool GameStartUp::startFramework()
{
    framework = std::make_unique<OgreFramework>();
    if (framework->startUp("Kestrava", nullptr, nullptr, nullptr))
        return true;
    // A failed start releases the framework at once; a later stopFramework then resets an empty
    // pointer.
    framework.reset();
    return false;
}

std::string GameStartUp::registerStates(AppStateListener& manager)
{
    MenuState::create(&manager, "MenuState", *framework, platform::SoundManager::getSingleton());
    GameState::create(&manager, "GameState", *framework, platform::SoundManager::getSingleton(),
                      std::make_unique<ProgramModeFactory>(*framework, platform::SoundManager::getSingleton()));
    InstantState::create(&manager, "InstantState", *framework, platform::SoundManager::getSingleton());
    GuideState::create(&manager, "GuideState", *framework);
    // Must match a name registered above, since the application looks the first state up by it.
    return "MenuState";
}

void GameStartUp::stopFramework()
{
    framework.reset();
}
