/*
 * Runs the inherited patrol circle around an object instead of a fixed point. The inherited centre
 * starts at zero, so orbit points are planned around zero, while the object's current place is
 * refreshed separately in every update before the patrol steps. Losing the object ends the order.
 */
#include "ai/PatrolObjectNode.h"

#include "ai/ShipAIManager.h"
#include "data/DataTables.h"
#include "ships/Ship.h"

#include <OgreAxisAlignedBox.h>
#include <OgreEntity.h>

namespace {

constexpr float patrolObjectStartRadius = 500;
constexpr float patrolObjectExtentFactor = 1.25f;

} // namespace

float PatrolObjectNode::standoffRadius(const PhysicalObject* object, const Ship* ship)
{
    // An object without an entity adds nothing to the margin; one with a max extent of 400 adds
    // 500.
    const float extent = object->getEntity() ? patrolObjectExtentFactor * object->getMaxExtent() : 0;
    return patrolMargin(ship->getSizeClass(), object->getObjectType()) + extent;
}

PatrolObjectNode::PatrolObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object)
    : PatrolPositionNode(world, ship, Ogre::Vector3::ZERO, patrolObjectStartRadius, AINodeType::PatrolObject),
      patrolObject(object),
      localCentre(object->getEntity() ? object->getEntity()->getBoundingBox().getCenter() : Ogre::Vector3::ZERO)
{
    // Replaces the placeholder radius given to the base constructor, including the ship's extent
    // that was added there.
    patrolRadius = standoffRadius(object, ship);
}

Ogre::Vector3 PatrolObjectNode::getOrbitCentre() const
{
    return patrolObject ? patrolObject->getPosition() : patrolCentre;
}

void PatrolObjectNode::start()
{
    // Calls the root start rather than the patrol's own, which would go through clearing the
    // ship's target; here the patrolled object becomes the target.
    AINode::start();
    ship->setTargetDirect(patrolObject);
    reset();
}

void PatrolObjectNode::finish()
{
    running = false;
    ship->clearTarget();
}

void PatrolObjectNode::askForLongTrip()
{
    if (patrolObject)
        ship->getAIManager()->tryGravityDriveToObject(patrolObject, true);
}

bool PatrolObjectNode::update(float seconds)
{
    dt = seconds;
    // The bounding box centre is in the object's own frame, so it is turned with the object each
    // time; a mesh built off its origin is still circled around its middle.
    appendPosition = patrolObject->getPosition() + patrolObject->getOrientation() * localCentre;
    stepPatrol();
    return false;
}

std::string PatrolObjectNode::getStatusText() const
{
    return "Patroling around " + (patrolObject ? patrolObject->getDisplayName() : std::string());
}

bool PatrolObjectNode::forgetObject(PhysicalObject* object)
{
    PatrolPositionNode::forgetObject(object);
    if (object != patrolObject)
        return false;
    patrolObject = nullptr;
    return true;
}

void PatrolObjectNode::saveKeys(std::ostream& stream, bool isActive) const
{
    PatrolPositionNode::saveKeys(stream, isActive);
    writeObjectKey(stream, "patrolObject", patrolObject);
}
