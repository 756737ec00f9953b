/*
 * Picks flight or docking for an order on a base: an own base is flown to only from beyond its
 * extent plus 300, so with an extent of 200 the ship docks from 500 inward.
 */
#include "ai/CaptureShipAIManager.h"

#include "ships/Ship.h"

AINode* CaptureShipAIManager::orderOnAsteroidBase(PhysicalObject* base, bool flag)
{
    const bool ownBase = base->getFaction() == ship->getFaction();
    const bool near = base->getPosition().distance(ship->getPosition()) <= base->getMaxExtent() + nearBaseMargin;
    if (ownBase && !near)
        return orderGoToObject(base, flag, 0, false);
    return orderDock(base, false);
}
