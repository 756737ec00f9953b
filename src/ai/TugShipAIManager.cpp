/*
 * Sends a tug's asteroid order to pick-up or plain flight; the caller's flag reaches only the
 * pick-up.
 */
#include "ai/TugShipAIManager.h"

#include "ships/Ship.h"
#include "ships/ShipDocks.h"

AINode* TugShipAIManager::orderOnAsteroid(PhysicalObject* asteroid, bool flag)
{
    if (ship->getDocks().canTow(asteroid))
        return orderPickUp(asteroid, flag);
    return orderGoToObject(asteroid, false, 0, false);
}
