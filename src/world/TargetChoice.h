#pragma once
// Target choice by priority lists: ships, turrets and missiles hand the world the target classes they prefer,
// in order, and get one object back. Codes 0 to 15 are ship size classes, 16 built stations, 17 asteroid bases,
// 18 gates. Attack and friendly picks spread the fire: among the few nearest candidates of the first class
// that has any, one is drawn at random from the game's random source; the attacker pick takes the nearest.
// Removed objects are never candidates. Owned by the world, which forwards to it.

#include "data/WeaponMounts.h"
#include "world/NearestShips.h"

#include <OgreVector.h>

#include <vector>

class Faction;
class PhysicalObject;
class WorldFactory;
class WorldQueries;

class TargetChoice
{
public:
    TargetChoice(const WorldFactory& world, const WorldQueries& queries) : queries(queries), nearestShips(world) {}

    // The first code with a hostile candidate within range (strictly) among its four nearest gives one of
    // those at random; the asker and objects in a paid-ransom pair with it are never chosen. Null otherwise.
    PhysicalObject* getBestTarget(PhysicalObject* asker, const TargetPriorityList& priorities, float range) const;
    // The same choice for the asker (hostility, ransom pairs, never itself) among the candidates nearest to a
    // friendly object and within range of it.
    PhysicalObject* findTargetNearFriend(const PhysicalObject* friendObject, PhysicalObject* asker,
                                         const TargetPriorityList& priorities, float range) const;
    // For a missile whose list found nothing: the two nearest hostile built stations and the four nearest
    // hostile ships (minus ransom pairs) form the pool; a random pick within range, or null.
    PhysicalObject* getFallbackTarget(PhysicalObject* asker, float range) const;
    // The nearest hostile of the first code whose candidates target the asker (16 stations, any other code
    // ships of that size class), nearest to the position object. A code without such candidates takes the
    // asker's hostile list instead, whatever its classes, so a non-empty hostile list always answers.
    PhysicalObject* getAttackerByPriority(PhysicalObject* asker, const PhysicalObject* positionObject,
                                          const TargetPriorityList& priorities) const;
    // A random one of the four nearest friendly candidates of the first code that has any: 16 every built
    // station of any faction, 17 the faction's asteroid bases, 18 its gates, any other code its live ships.
    PhysicalObject* getFriendlyByPriority(const PhysicalObject* positionObject, const Faction* faction,
                                          const TargetPriorityList& priorities) const;

    // For an attack on a whole faction: the nearest of its objects of the first code that has any (16 its built
    // stations, 17 its asteroid bases, 18 its gates, any other code its live ships of that size class), at
    // any distance; the asker itself never. Null when the faction has none of the listed classes.
    PhysicalObject* getBestTargetOfFaction(PhysicalObject* asker, const Faction* faction,
                                           const TargetPriorityList& priorities) const;

    // Either side holds the other in its faction's paid-ransom list.
    static bool isRansomPair(const PhysicalObject* asker, const PhysicalObject* candidate);

private:
    // The pool of one code: up to four of its hostile candidates nearest the asker, nearest first, minus the
    // asker and ransom pairs.
    PhysicalObject* bestTargetAround(PhysicalObject* asker, const Ogre::Vector3& position,
                                     const TargetPriorityList& priorities, float range) const;
    std::vector<PhysicalObject*> hostilePool(PhysicalObject* asker, const Ogre::Vector3& position, int code) const;
    std::vector<PhysicalObject*> nearestHostileShips(PhysicalObject* asker, const Ogre::Vector3& position,
                                                     int sizeClass) const;
    std::vector<PhysicalObject*> candidatesOf(const Faction* faction, int code) const;

    const WorldQueries& queries;
    // A cache of positions, refreshed by the searches themselves.
    mutable NearestShips nearestShips;
};
