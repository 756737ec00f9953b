#pragma once
// What the unified in-game panel reads from and asks of the game state: the mode, the player's purse and
// wanted state, the way back to the map, time dilation, the interface cues and the player's ship.
#include <string>

#include "frontend/InterfaceCue.h"
#include "game/GameMode.h"

class Ship;

class PanelHost
{
public:
    virtual GameMode getGameMode() const = 0;
    // 0 without a map.
    virtual int getPlayerCredits() const = 0;
    // Not wanted and an empty text without a map.
    virtual bool isPlayerWanted() const = 0;
    virtual std::string getWantedText() const = 0;
    // "OVERWORLD - " and whether space can be left now (checked quietly).
    virtual std::string getOverworldStatusText() = 0;
    virtual bool isTimeDilationActive() const = 0;
    virtual void startTimeDilation(float length, bool lock) = 0;
    virtual void changeTimeDilation(float length, bool force) = 0;
    virtual void playCue(InterfaceCue cue) = 0;
    // The world's player ship; none without a world or a ship.
    virtual Ship* getWorldPlayerShip() const = 0;

protected:
    ~PanelHost() = default;
};
