/*
 * Splits the panel's requests between two receivers. Mode queries, cues, mode changes, time
 * dilation and taking control go to the space host, a reference that must outlive this object.
 * Selection, highlighting, focus and management screens go to the tactical controller, a pointer
 * not owned here, which has to be reset through setTactical before that controller goes.
 */
#include "flight/GameShipSwitchHost.h"

#include "game/SpaceHost.h"
#include "game/TacticalMode.h"
#include "ships/Ship.h"

bool GameShipSwitchHost::isTacticalMode() const
{
    // Asked of the host on each call, so a mode change shows at once.
    return space.getGameMode() == GameMode::Tactical;
}

bool GameShipSwitchHost::isShipMode() const
{
    return space.getGameMode() == GameMode::Ship;
}

void GameShipSwitchHost::playCue(InterfaceCue cue)
{
    space.playCue(cue);
}

void GameShipSwitchHost::toggleShipSwitchFromPanel()
{
    space.toggleShipSwitchFromPanel();
}

void GameShipSwitchHost::enterShipMode(bool fadeIn, bool keepTacticalView)
{
    space.enterShipMode(fadeIn, keepTacticalView);
}

void GameShipSwitchHost::enterTactical(bool fadeIn)
{
    space.enterTactical(fadeIn);
}

void GameShipSwitchHost::takeControlOf(Ship& ship)
{
    // Control passes by making the ship the space host's target.
    space.setTarget(&ship, true);
}

bool GameShipSwitchHost::isTimeDilationActive() const
{
    return space.isTimeDilationActive();
}

void GameShipSwitchHost::startTimeDilation(float length, bool lock)
{
    space.startTimeDilation(length, lock);
}

void GameShipSwitchHost::changeTimeDilation(float length, bool force)
{
    space.changeTimeDilation(length, force);
}

Ship* GameShipSwitchHost::getSingleSelectedShip()
{
    // Callers must handle null, which is the answer whenever no tactical controller is set.
    return tactical ? tactical->getSingleSelectedShip() : nullptr;
}

void GameShipSwitchHost::highlightShip(Ship& ship)
{
    if (tactical)
        tactical->highlightShip(ship);
}

void GameShipSwitchHost::showMasterSelection()
{
    if (tactical)
        tactical->showMasterSelection();
}

void GameShipSwitchHost::selectAllShipsOfClass(int shipClass)
{
    if (tactical)
        tactical->selectAllShipsOfClass(shipClass);
}

void GameShipSwitchHost::focusShip(Ship& ship)
{
    if (tactical)
        tactical->focusShipFromPanel(ship);
}

void GameShipSwitchHost::openManagementScreen(ManagementScreen screen)
{
    if (tactical)
        tactical->openManagementScreen(screen);
}
