/*
 * Supplies the drop of a position delivery by passing it on to the ship's docks.
 */
#include "ai/DeliverOreRockToPositionNode.h"

#include "ships/Ship.h"
#include "ships/ShipDocks.h"

void DeliverOreRockToPositionNode::releaseCarried()
{
    ship->getDocks().releaseOreRocks(true);
}
