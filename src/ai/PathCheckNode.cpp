#include "ai/PathCheckNode.h"

#include "ai/Formation.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <algorithm>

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
// A hit lies on its object's surface, which is taken to reach no farther from the object's centre than twice the
// object's max extent (a mesh off its centre, a scaled node).
constexpr double surfaceReachFactor = 2;

} // namespace

float PathCheckNode::lookAhead() const
{
    // A ship is an obstacle only while its centre is nearer than 3.5 own extents; any other object only while its
    // centre is within its reach. Whatever the line meets farther on cannot be an obstacle, so the ray stops there
    // instead of crossing the whole field to the goal.
    const double own = ship->getMaxExtent();
    const double largest = world->getLargestObjectExtent();
    const double shipReach = shipObstacleExtentFactor * own * (1 + surfaceReachFactor);
    const double objectReach = (largest + own) * obstacleReachFactor + largest * surfaceReachFactor;
    return static_cast<float>(std::max(shipReach, objectReach));
}

bool PathCheckNode::checkPath(float seconds, const Ogre::Vector3& goal)
{
    dt = seconds;
    blocked = false;
    SpacePhysics* physics = world ? world->getPhysics() : nullptr;
    if (!physics)
        return false;
    const Ogre::Vector3 from = ship->getPosition();
    const Ogre::Vector3 line = goal - from;
    const float length = line.length();
    const float reach = lookAhead();
    const Ogre::Vector3 end = length > reach ? from + line * (reach / length) : goal;
    Ogre::Vector3 hitPoint, hitNormal;
    PhysicalObject* hit = physics->rayTestAllFiltered(from, end, hitPoint, hitNormal, ship);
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
