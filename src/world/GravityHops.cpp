#include "world/GravityHops.h"

#include "objects/Asteroid.h"
#include "objects/Gate.h"
#include "objects/Planet.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

#include <algorithm>

namespace {

constexpr float directFlightDistance = 5000;

template <class Object>
void collectHops(std::vector<PhysicalObject*>& out, const std::vector<Object*>& list)
{
    for (Object* object : list)
        if (!object->isRemoved() && object->isGravityHop())
            out.push_back(object);
}

bool contains(const std::vector<PhysicalObject*>& list, const PhysicalObject* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

} // namespace

float GravityHops::arrivalDistance(const PhysicalObject* object)
{
    return object->getMaxExtent() * 0.65f + 5000;
}

std::vector<PhysicalObject*> GravityHops::getGravityHopObjects() const
{
    std::vector<PhysicalObject*> hops;
    collectHops(hops, world.getPlanets());
    collectHops(hops, world.getAsteroidBases());
    collectHops(hops, world.getGates());
    collectHops(hops, world.getAsteroids());
    collectHops(hops, world.getStations());
    return hops;
}

std::vector<PhysicalObject*> GravityHops::planGravityHopChain(const Ogre::Vector3& start,
                                                              const Ogre::Vector3& destination) const
{
    std::vector<PhysicalObject*> hops = getGravityHopObjects();
    std::vector<PhysicalObject*> chain;
    const PhysicalObject* first = WorldQueries::getNearestInList(hops, start, false);
    if (!first)
        return chain;
    const Ogre::Vector3 from = first->getPosition();
    const float total = from.distance(destination) + 10;
    float best = total;
    const PhysicalObject* last = nullptr;
    while (!hops.empty()) {
        PhysicalObject* current = WorldQueries::getNearestInList(hops, last ? last->getPosition() : from, true);
        const float fromStart = from.distance(current->getPosition());
        const float toDestination = destination.distance(current->getPosition());
        if (!(total > fromStart && total > toDestination && best > toDestination))
            continue;
        best = toDestination;
        // The destination lies within this stone's reach: the chain is complete.
        if (toDestination <= arrivalDistance(current))
            return chain;
        chain.push_back(current);
        last = current;
    }
    return chain;
}

std::vector<PhysicalObject*> GravityHops::getGravityHopRoute(const PhysicalObject* ship,
                                                             const Ogre::Vector3& destination) const
{
    if (ship->getPosition().distance(destination) < directFlightDistance)
        return {};
    // Planned from the destination's end, the chain keeps the stone that reaches the destination and stops
    // before one the ship already reaches; flown backwards, the stone nearest the ship comes first.
    std::vector<PhysicalObject*> route = planGravityHopChain(destination, ship->getPosition());
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<PhysicalObject*> GravityHops::getGravityHopTargets(const PhysicalObject* ship) const
{
    const Ogre::Vector3 position = ship->getPosition();
    auto outOfReach = [&position](const PhysicalObject* hop) {
        return position.distance(hop->getPosition()) > arrivalDistance(hop);
    };
    std::vector<PhysicalObject*> hops = getGravityHopObjects();
    // The nearest objects within reach are dropped; the first one out of reach goes back at the end.
    while (!hops.empty()) {
        PhysicalObject* nearest = WorldQueries::getNearestInList(hops, position, true);
        if (outOfReach(nearest)) {
            hops.push_back(nearest);
            break;
        }
    }
    std::vector<PhysicalObject*> targets;
    auto add = [&targets, &outOfReach](PhysicalObject* hop) {
        if (outOfReach(hop) && !contains(targets, hop))
            targets.push_back(hop);
    };
    // Every stone of the way to each object is a target, the object itself included: the stone whose reach
    // covers the destination ends a route without being listed in it.
    for (PhysicalObject* hop : hops) {
        for (PhysicalObject* stone : getGravityHopRoute(ship, hop->getPosition()))
            add(stone);
        add(hop);
    }
    return targets;
}
