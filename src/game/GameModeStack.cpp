/*
 * Picks the mode to return to, from the remembered modes first and, when there are none, from the
 * objects that exist.
 */
#include "game/GameModeStack.h"

GameMode GameModeStack::restore(GameMode current, bool inSpace, bool hasDocked, bool hasOverworld)
{
    if (!modes.empty()) {
        const GameMode mode = modes.back();
        modes.pop_back();
        return mode;
    }
    if (inSpace)
        return GameMode::Ship;
    if (hasDocked)
        return GameMode::Docked;
    if (hasOverworld)
        return GameMode::Overworld;
    return current;
}
