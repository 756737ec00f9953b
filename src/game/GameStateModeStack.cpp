// GameState: the mode stack of the in-game menu and the comms dialog, and the modes' return after it.
#include "flight/ShipController.h"
#include "game/CutscenePlayback.h"
#include "game/DockedMode.h"
#include "game/GameAbilityBar.h"
#include "game/GameShell.h"
#include "game/GameState.h"
#include "game/MusicManager.h"
#include "game/StrategicMap.h"
#include "game/TacticalMode.h"
#include "view/ShipCam.h"

void GameState::openInGameMenu()
{
    pauseWorld();
    shell.pauseAllSounds();
    if (mode == GameMode::Overworld && overworld)
        overworld->pushSheet();
    if (mode == GameMode::Ship && shipController)
        shipController->hideHud();
    if (mode == GameMode::Tactical && tactical)
        tactical->leave();
    modeStack.clear();
    modeStack.append(mode);
    mode = GameMode::InGameMenu;
    shell.showDefaultMouseCursor();
    if (MusicManager* music = shell.music())
        music->pause();
    showInGameMenu();
}

void GameState::restoreMode()
{
    mode = modeStack.restore(mode, shipController && world, docked != nullptr, overworld != nullptr);
}

void GameState::resumeMode()
{
    switch (mode) {
    case GameMode::Overworld:
        if (overworld)
            overworld->resume();
        break;
    case GameMode::Docked:
        if (docked)
            docked->enter();
        break;
    case GameMode::Ship:
        if (gameLost)
            showDefeatScreen();
        else
            resumeShipMode();
        break;
    case GameMode::Tactical:
        if (tactical)
            tactical->enterFromOverworld();
        break;
    case GameMode::Cutscene:
        if (cutscenePlayer)
            cutscenePlayer->unpause();
        break;
    default:
        break;
    }
}

// The flight view comes back with the dust following its camera again and the ability bar redrawn, since
// the menu and the screens opened over ship mode hid or took them.
void GameState::resumeShipMode()
{
    if (!shipController)
        return;
    shipController->resumeFlightView();
    followWithDust(shipController->getCamera());
    refreshAbilities();
}

void GameState::returnToPreviousMode()
{
    shell.resumeAllSounds();
    restoreMode();
    resumeMode();
}

void GameState::leaveMenuState()
{
    textEntryActive = false;
    worldPaused = false;
    returnToPreviousMode();
}

void GameState::closeMenu()
{
    leaveMenuState();
    if (MusicManager* music = shell.music())
        music->resume();
}

void GameState::onFadeInFinished()
{
    modeStack.clear();
    if (mode == GameMode::Ship && shipController)
        shipController->resumeFlightView();
    if (mode == GameMode::Tactical && tactical)
        tactical->clearGuiHoverOrCancel();
    // A cutscene shot's own fade-in hid the GUI sheet under it: the cutscene's panels show again, or its heading
    // and body would be typed out of sight for the rest of the cutscene.
    if (mode == GameMode::Cutscene)
        shell.setGuiSheet(GuiSheet::Cutscene);
}

void GameState::onEnterFadeFinished()
{
    enterShipMode(false, false);
    // A controller made for a new sector has not flown yet: the end of its fade puts it in ship mode.
    if (mode == GameMode::Ship && shipController && !shipController->isInShipMode())
        shipController->enterShipMode(false, nullptr, false);
    modeStack.clear();
}

void GameState::back()
{
    input->toggleInGameMenu();
}
