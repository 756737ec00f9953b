/*
 * Rams the target over and over, choosing its action from the distance measured at the start of
 * the update. Beyond the far distance the ship heads straight in and the stages are reset. Inside
 * it the stages go from planning a run-up point to flying there to ramming, and ramming lasts
 * until the far distance is exceeded again. Both distances depend on the target's size, so they
 * are measured at construction and again on a change of target.
 */
#include "ai/SmallShipCollisionWeaponPatternNode.h"

#include "ai/CollideWithObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/ShipMotion.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

#include <algorithm>

namespace {
constexpr float ramRunUpExtents = 2.5f;
constexpr float ramCloseFactor = 1.25f;
constexpr float ramCloseMinimum = 15;
constexpr float ramFarFactor = 10;

float smallestEdgeOf(const PhysicalObject* object)
{
    const Ogre::Vector3 size = object->getSize();
    return std::min({size.x, size.y, size.z});
}

} // namespace

SmallShipCollisionWeaponPatternNode::SmallShipCollisionWeaponPatternNode(WorldFactory* world, Ship* ship,
                                                                         PhysicalObject* target)
    : CollisionWeaponPatternNode(world, ship, target),
      collideNode(std::make_unique<CollideWithObjectNode>(world, ship, target)),
      runUpNode(std::make_unique<GoToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{
    runUpNode->setArrivalDistance(ramRunUpExtents * ship->getMaxExtent());
    // The two distances have no initial values of their own, so this must run before the first
    // update.
    measureRam(target);
}

SmallShipCollisionWeaponPatternNode::~SmallShipCollisionWeaponPatternNode() = default;

void SmallShipCollisionWeaponPatternNode::measureRam(const PhysicalObject* target)
{
    // With a minimum weapon range of 8 the factor gives 10, the floor raises it to 15, and a
    // smallest edge of 20 makes 35; the far distance is then 350.
    closeDistance =
        std::max(ramCloseFactor * ship->weapons().getMinWeaponRange(), ramCloseMinimum) + smallestEdgeOf(target);
    farDistance = ramFarFactor * closeDistance;
}

void SmallShipCollisionWeaponPatternNode::retarget(PhysicalObject* newTarget)
{
    CollisionWeaponPatternNode::retarget(newTarget);
    collideNode->retarget(newTarget);
    measureRam(newTarget);
}

bool SmallShipCollisionWeaponPatternNode::forgetObject(PhysicalObject* object)
{
    collideNode->forgetObject(object);
    runUpNode->forgetObject(object);
    return CollisionWeaponPatternNode::forgetObject(object);
}

bool SmallShipCollisionWeaponPatternNode::update(float seconds)
{
    dt = seconds;
    const float distance = targetDistance();
    if (distance > farDistance) {
        // Resetting here means that a ship coming back inside the far distance picks a fresh
        // run-up point.
        setStageTo(Step::PlanRunUp);
        collideNode->update(seconds);
        if (collideNode->isTurned())
            motion().engageAfterburner();
        return false;
    }
    switch (stageAs<Step>()) {
    case Step::PlanRunUp:
        runUpPosition = runUpOffset();
        setStageTo(Step::RunUp);
        return false;
    case Step::RunUp:
        // The point is converted again on each update, replacing the zero position given at
        // construction.
        runUpNode->setTargetPosition(toWorld(runUpPosition));
        if (runUpNode->update(seconds))
            setStageTo(Step::Ram);
        if (runUpNode->isTurned())
            motion().engageAfterburner();
        return false;
    default:
        // The trigger is pulled only within the close distance, while the ram itself goes on at
        // any distance up to the far one.
        if (distance < closeDistance)
            ship->weapons().setPrimaryTrigger(true);
        ramStep(seconds);
        return false;
    }
}
