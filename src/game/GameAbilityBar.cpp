#include "game/GameAbilityBar.h"

#include "game/GameState.h"
#include "ships/Ship.h"

GameAbilityBar::GameAbilityBar(GameState& game, WorldFactory& world, InterfaceSoundCues* cues)
    : game(game), windows(cues), handler(*this, world, windows)
{
    windows.connect(handler);
}

bool GameAbilityBar::isTacticalMode() const
{
    return game.getGameMode() == GameMode::Tactical;
}

// The map fits a ship's abilities when space is entered; a game without a strategic map fits none.
std::vector<ShipUpgrade_LibraryObject*> GameAbilityBar::getActiveUpgrades(Ship* ship)
{
    if (!ship || !game.getOverworld())
        return {};
    return ship->getInstalledUpgrades();
}
