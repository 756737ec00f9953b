#pragma once
// Gravity-hop planning: the stepping-stone objects (live planets, asteroid bases, gates, asteroids and stations
// marked as gravity hops) that a ship's gravity drive jumps between. A chain runs from the stone nearest the
// start towards the destination and ends before the first stone whose reach (its arrival distance) covers the
// destination; a route is the chain planned from the destination towards the ship, flown backwards (nearest
// stone to the ship first, the stone that reaches the destination last); the targets of a ship are the stones it can
// hop to now, every object of each route included, the objects within the ship's reach left out. Owned by the world.

#include <OgreVector.h>

#include <vector>

class PhysicalObject;
class WorldFactory;

class GravityHops
{
public:
    explicit GravityHops(const WorldFactory& world) : world(world) {}

    std::vector<PhysicalObject*> getGravityHopObjects() const;
    // First stone first.
    std::vector<PhysicalObject*> planGravityHopChain(const Ogre::Vector3& start,
                                                     const Ogre::Vector3& destination) const;
    // The stone nearest the ship first; empty when the destination is within 5000 of the ship.
    std::vector<PhysicalObject*> getGravityHopRoute(const PhysicalObject* ship, const Ogre::Vector3& destination) const;
    std::vector<PhysicalObject*> getGravityHopTargets(const PhysicalObject* ship) const;

    // Largest bounding-box edge x 0.65 + 5000.
    static float arrivalDistance(const PhysicalObject* object);

private:
    const WorldFactory& world;
};
