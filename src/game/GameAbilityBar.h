#pragma once
// GameAbilityBar: the running game's one ability bar with its windows on the flight HUD and the tactical
// view. Made by the game state while a sector world exists and deleted before that world; the game state
// steps it, binds it to the flown ship, and hands it the ability commands and the world's removals.
// Answers the bar's questions from the game state: the tactical view draws its own bar, and a ship's
// abilities are those the strategic map fitted to it (none without a map; missions may still grant them).

#include <vector>

#include "flight/AbilityBarWindows.h"
#include "ships/AbilityBarOwner.h"
#include "ships/ShipActiveUpgradeHandler.h"

class GameState;
class InterfaceSoundCues;
class WorldFactory;

class GameAbilityBar : public AbilityBarOwner
{
public:
    GameAbilityBar(GameState& game, WorldFactory& world, InterfaceSoundCues* cues);
    GameAbilityBar(const GameAbilityBar&) = delete;
    GameAbilityBar& operator=(const GameAbilityBar&) = delete;

    ShipActiveUpgradeHandler& bar() { return handler; }

    bool isTacticalMode() const override;
    std::vector<ShipUpgrade_LibraryObject*> getActiveUpgrades(Ship* ship) override;

private:
    GameState& game;
    // The windows outlive the bar: its abilities clear their buttons as the bar deletes them.
    AbilityBarWindows windows;
    ShipActiveUpgradeHandler handler;
};
