/*
 * Supplies the drop for the shared position delivery, which calls it once the ship has arrived and
 * is still.
 */
#include "ai/DeliverCargoToPositionNode.h"

#include "ships/Ship.h"
#include "ships/ShipDocks.h"

void DeliverCargoToPositionNode::releaseCarried()
{
    ship->getDocks().releasePods(true);
}
