/*
 * Flies a big ship into its target in two phases chosen anew each frame by distance. Beyond
 * farDistance an inner go-to node makes the approach; inside it the ramStep of the base class
 * takes over with the primary trigger held. Both phases need the same target, so retarget and
 * forgetObject pass their object to the inner node as well as to the base.
 */
#include "ai/CapitalShipCollisionWeaponPatternNode.h"

#include "ai/GoToObjectNode.h"
#include "ai/ShipMotion.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

#include <algorithm>

namespace {
constexpr float capitalRamFarFactor = 10;
// Farther than this from its target a capital rammer burns its afterburner while facing it.
constexpr float afterburnerDistance = 250;
} // namespace

CapitalShipCollisionWeaponPatternNode::CapitalShipCollisionWeaponPatternNode(WorldFactory* world, Ship* ship,
                                                                             PhysicalObject* target)
    : CollisionWeaponPatternNode(world, ship, target), reachNode(std::make_unique<GoToObjectNode>(world, ship, target)),
      farDistance(capitalRamFarFactor * ship->weapons().getMinWeaponRange())
{
    const Ogre::Vector3 size = ship->getSize();
    // The smallest of the three dimensions: a ship of 40 x 60 x 300 gets an arrival distance of
    // 40.
    reachNode->setArrivalDistance(std::min({size.x, size.y, size.z}));
}

CapitalShipCollisionWeaponPatternNode::~CapitalShipCollisionWeaponPatternNode() = default;

void CapitalShipCollisionWeaponPatternNode::retarget(PhysicalObject* newTarget)
{
    CollisionWeaponPatternNode::retarget(newTarget);
    reachNode->retarget(newTarget);
}

bool CapitalShipCollisionWeaponPatternNode::forgetObject(PhysicalObject* object)
{
    reachNode->forgetObject(object);
    return CollisionWeaponPatternNode::forgetObject(object);
}

bool CapitalShipCollisionWeaponPatternNode::update(float seconds)
{
    dt = seconds;
    const float distance = targetDistance();
    if (distance > farDistance) {
        reachNode->update(seconds);
        // The 250 limit matters only for a minimum weapon range below 25. With 20, farDistance is
        // 200, and between 200 and 250 the ship approaches without afterburner.
        if (ship->getAfterburner() && reachNode->isTurned() && reachNode->getCurrentDistance() > afterburnerDistance)
            motion().engageAfterburner();
        return false;
    }
    ship->weapons().setPrimaryTrigger(distance < farDistance);
    ramStep(seconds);
    return false;
}
