#include "ai/TugShipAIManager.h"

AINode* TugShipAIManager::orderOnAsteroid(PhysicalObject* asteroid, bool flag)
{
    return orderPickUp(asteroid, flag);
}
