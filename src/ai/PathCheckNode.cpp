#include "ai/PathCheckNode.h"

#include "ai/Formation.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

namespace {

float detourClearanceFactor(ObjectType kind)
{
    switch (kind) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
    case ObjectType::SunKeep:
        return 0.5f;
    case ObjectType::Station:
    case ObjectType::Asteroid:
        return 0.35f;
    default:
        return 0.25f;
    }
}

// Ships that are more than 1.1 times smaller than an object never count it as an obstacle.
constexpr double obstacleVolumeFactor = 1.1;
constexpr double obstacleReachFactor = 3;
constexpr double shipObstacleExtentFactor = 3.5;

} // namespace

bool PathCheckNode::checkPath(float seconds, const Ogre::Vector3& goal)
{
    dt = seconds;
    blocked = false;
    SpacePhysics* physics = world ? world->getPhysics() : nullptr;
    if (!physics)
        return false;
    Ogre::Vector3 hitPoint, hitNormal;
    PhysicalObject* hit = physics->rayTestAllFiltered(ship->getPosition(), goal, hitPoint, hitNormal, ship);
    if (!hit || !isObstacle(hit))
        return false;
    const float clearance = hit->getMaxExtent() * detourClearanceFactor(hit->getObjectType());
    const Ogre::Vector3 normal = hitNormal.normalisedCopy();
    detourPoint = hitPoint + normal * clearance + normal.crossProduct(Ogre::Vector3::UNIT_Y) * clearance;
    blocked = true;
    return true;
}

bool PathCheckNode::isObstacle(PhysicalObject* object) const
{
    if (!object || object == ignoredObject || object == ship)
        return false;
    // Compared in double: squared distances of far objects overflow any 32-bit integer.
    const double reach = (static_cast<double>(object->getMaxExtent()) + ship->getMaxExtent()) * obstacleReachFactor;
    const double distance = object->getPosition().distance(ship->getPosition());
    if (reach < distance)
        return false;
    const double ownVolume = ship->getVolume();
    switch (object->getObjectType()) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Station:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
    case ObjectType::SunKeep:
        return true;
    case ObjectType::Other:
    case ObjectType::CargoPod:
    case ObjectType::Asteroid:
    case ObjectType::Debris:
        return ownVolume < obstacleVolumeFactor * object->getVolume();
    case ObjectType::Ship:
        return isShipObstacle(static_cast<const Ship*>(object), distance);
    default:
        return false;
    }
}

bool PathCheckNode::isShipObstacle(const Ship* other, double centreDistance) const
{
    // Between a formation's lead and its member only the lead is in the member's way.
    const bool otherLeadsMe = other->formations().getFormation() && other->formations().getFormation()->contains(ship);
    const bool iLeadOther = ship->formations().getFormation() && ship->formations().getFormation()->contains(other);
    if (otherLeadsMe || iLeadOther)
        return otherLeadsMe;
    return ship->getVolume() < obstacleVolumeFactor * other->getVolume() &&
           other->getMaxExtent() + centreDistance < shipObstacleExtentFactor * ship->getMaxExtent();
}

bool PathCheckNode::forgetObject(PhysicalObject* object)
{
    if (ignoredObject == object)
        ignoredObject = nullptr;
    return AINode::forgetObject(object);
}
