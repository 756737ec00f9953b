#include "ai/CapitalShipCollisionWeaponPatternNode.h"

#include "ai/GoToObjectNode.h"
#include "ai/ShipMotion.h"
#include "ai/ThrustAndTurnToPositionNode.h"
#include "ai/TurnToPositionNode.h"
#include "ships/Ship.h"

#include <algorithm>

namespace {
constexpr float capitalRamFarFactor = 10;
} // namespace

CapitalShipCollisionWeaponPatternNode::CapitalShipCollisionWeaponPatternNode(WorldFactory* world, Ship* ship,
                                                                             PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      rushNode(std::make_unique<ThrustAndTurnToPositionNode>(world, ship, Ogre::Vector3::ZERO)),
      reachNode(std::make_unique<GoToObjectNode>(world, ship, target)),
      turnNode(std::make_unique<TurnToPositionNode>(world, ship, Ogre::Vector3::ZERO)),
      farDistance(capitalRamFarFactor * ship->getMinWeaponRange())
{
    const Ogre::Vector3 size = ship->getSize();
    reachNode->setArrivalDistance(std::min({size.x, size.y, size.z}));
}

CapitalShipCollisionWeaponPatternNode::~CapitalShipCollisionWeaponPatternNode() = default;

void CapitalShipCollisionWeaponPatternNode::onCollision(PhysicalObject* object)
{
    lastCollider = object;
    if (object != target)
        AINode::onCollision(object);
}

bool CapitalShipCollisionWeaponPatternNode::forgetObject(PhysicalObject* object)
{
    rushNode->forgetObject(object);
    reachNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

bool CapitalShipCollisionWeaponPatternNode::update(float seconds)
{
    dt = seconds;
    const float distance = targetDistance();
    if (distance > farDistance) {
        reachNode->update(seconds);
        return false;
    }
    ship->setPrimaryTrigger(distance < farDistance);
    if (lastCollider == target) {
        motion().setReverseSpeed(0);
        turnNode->setTargetPosition(target->getPosition());
        turnNode->update(seconds);
        ship->setPrimaryTrigger(true);
    } else {
        rushNode->setTargetPosition(target->getPosition());
        rushNode->update(seconds);
    }
    lastCollider = nullptr;
    return false;
}
