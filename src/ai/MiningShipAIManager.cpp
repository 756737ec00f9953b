/*
 * Picks between two inherited orders by the asteroid's type; the cast is unchecked, so the object
 * must be an Asteroid.
 */
#include "ai/MiningShipAIManager.h"

#include "objects/Asteroid.h"

namespace {
constexpr int looseOreRockType = 1;
} // namespace

AINode* MiningShipAIManager::orderOnAsteroid(PhysicalObject* asteroid, bool flag)
{
    if (static_cast<Asteroid*>(asteroid)->getAsteroidType() == looseOreRockType)
        return orderCollideWith(asteroid, false);
    return orderMine(asteroid, flag);
}
