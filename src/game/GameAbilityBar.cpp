#include "game/GameAbilityBar.h"

#include "game/GameState.h"

GameAbilityBar::GameAbilityBar(GameState& game, WorldFactory& world, InterfaceSoundCues* cues)
    : game(game), windows(cues), handler(*this, world, windows)
{
    windows.connect(handler);
}

bool GameAbilityBar::isTacticalMode() const
{
    return game.getGameMode() == GameMode::Tactical;
}

std::vector<ShipUpgrade_LibraryObject*> GameAbilityBar::getActiveUpgrades(Ship*)
{
    return {};
}
