#include "game/GameState.h"

#include "framework/GuiHelpers.h"
#include "framework/OgreFramework.h"
#include "framework/Random.h"
#include "framework/TextHelpers.h"
#include "frontend/ControlMapping.h"
#include "frontend/Options.h"
#include "game/InterfaceSoundCues.h"
#include "view/ScreenEffectManager.h"

namespace {

OgreFramework& framework()
{
    return OgreFramework::getSingleton();
}

const int modeInGameMenu = 0;
const int modeControlMapping = 10;
const int modeWaitingForBinding = 11;

} // namespace

void GameState::enter()
{
    framework().logLine("Entering GameState...");
    seedRandom(static_cast<unsigned>(getTimeSeed()));
    framework().getOptions()->gameState = this;
    framework().getControlMapping()->setGameState(this);
    gameMode = modeInGameMenu;
    leaveRequested = false;
    applyOptions();
}

void GameState::exit()
{
    framework().logLine("Leaving GameState...");
    framework().getOptions()->gameState = nullptr;
    framework().getControlMapping()->setGameState(nullptr);
}

void GameState::update(double)
{
    if (leaveRequested)
        parent->popState();
}

bool GameState::keyPressed(const OIS::KeyEvent& event)
{
    if (event.key == OIS::KC_ESCAPE)
        leaveRequested = true;
    return true;
}

void GameState::applyOptions()
{
    refreshMouseSpeed();
    framework().setJoystickDeadZone(framework().getOptions()->joystickDeadZone);
}

void GameState::refreshMouseSpeed()
{
    mouseSpeedMultiplier = framework().getOptions()->mouseSpeedMultiplier;
}

void GameState::setGamma(float value)
{
    if (ScreenEffectManager* effects = framework().getScreenEffectManager())
        effects->setGamma(value);
}

void GameState::closeOptions()
{
    Options* options = framework().getOptions();
    if (options->isOpen())
        options->clearOpen();
}

void GameState::beginBindingCapture()
{
    hideMouseCursor();
    gameMode = modeWaitingForBinding;
}

void GameState::endBindingCapture()
{
    framework().setGuiSheet(framework().controlMappingLayout);
    showDefaultMouseCursor();
    gameMode = modeControlMapping;
}

void GameState::closeControlMapping()
{
    endBindingCapture();
    framework().getControlMapping()->saveAll();
    if (InterfaceSoundCues* cues = framework().getInterfaceSoundCues())
        cues->playTacticalReturn();
    framework().setGuiSheet(framework().inGameMenuLayout);
    showDefaultMouseCursor();
    gameMode = modeInGameMenu;
}
