/*
 * Chooses a turn node from the ship's class first and its size class second; the first test that
 * matches wins.
 */
#include "ai/TurnNodeFactory.h"

#include "ai/CapitalTurnToPositionNode.h"
#include "ai/FrigateTurnToPositionNode.h"
#include "data/ShipClass.h"
#include "ships/Ship.h"

std::unique_ptr<TurnToPositionNode> createTurnNodeForShip(Ship* ship, WorldFactory* world, const Ogre::Vector3& point)
{
    const ShipClass shipClass = shipClassOf(ship->getShipClass());
    const ShipClass sizeClass = shipClassOf(ship->getSizeClass());
    if (shipClass == ShipClass::Capture || shipClass == ShipClass::Transport)
        return std::make_unique<CapitalTurnToPositionNode>(world, ship, point);
    // A range test on the order of the ShipClass values: a class inserted between OreDrone and
    // Corvette would turn plainly too.
    if (sizeClass >= ShipClass::OreDrone && sizeClass <= ShipClass::Corvette)
        return std::make_unique<TurnToPositionNode>(world, ship, point);
    if (sizeClass == ShipClass::Frigate)
        return std::make_unique<FrigateTurnToPositionNode>(world, ship, point);
    return std::make_unique<CapitalTurnToPositionNode>(world, ship, point);
}
