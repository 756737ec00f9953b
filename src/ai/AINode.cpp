#include "ai/AINode.h"

#include "ai/ShipAIManager.h"
#include "ships/Ship.h"

bool AINode::update(float seconds)
{
    dt = seconds;
    return false;
}

void AINode::start()
{
    running = true;
    interruptRequested = false;
}

void AINode::finish()
{
    running = false;
}

void AINode::onCollision(PhysicalObject* object)
{
    if (object != lastCollider) {
        // The first contact of a run counts as one.
        lastCollider = object;
        collisionCount = 1;
        return;
    }
    if (++collisionCount < collisionsBeforeReaction)
        return;
    collisionCount = 0;
    lastCollider = nullptr;
    ship->makeWayFor(object);
}

bool AINode::forgetObject(PhysicalObject* object)
{
    if (lastCollider == object) {
        lastCollider = nullptr;
        collisionCount = 0;
    }
    return false;
}

int AINode::getPosture() const
{
    return ship->getAIManager()->getPosture();
}

bool AINode::targetsObject(const PhysicalObject* object) const
{
    const PhysicalObject* target = getTargetObject();
    return target && target == object;
}

void AINode::clearShipTargetUnlessPreserved()
{
    if (!preserveTarget)
        ship->clearTarget();
}

ShipMotion& AINode::motion() const
{
    return ship->getAIManager()->getMotion();
}
