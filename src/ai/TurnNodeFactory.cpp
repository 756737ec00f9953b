#include "ai/TurnNodeFactory.h"

#include "ai/CapitalTurnToPositionNode.h"
#include "ai/FrigateTurnToPositionNode.h"
#include "ships/Ship.h"

std::unique_ptr<TurnToPositionNode> createTurnNodeForShip(Ship* ship, WorldFactory* world, const Ogre::Vector3& point)
{
    const int shipClass = ship->getShipClass();
    const int sizeClass = ship->getSizeClass();
    if (shipClass == 9 || shipClass == 10)
        return std::make_unique<CapitalTurnToPositionNode>(world, ship, point);
    if (sizeClass >= 0 && sizeClass <= 4)
        return std::make_unique<TurnToPositionNode>(world, ship, point);
    if (sizeClass == 8)
        return std::make_unique<FrigateTurnToPositionNode>(world, ship, point);
    return std::make_unique<CapitalTurnToPositionNode>(world, ship, point);
}
