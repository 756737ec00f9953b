/*
 * Chooses targets by walking a list of integer codes in order of priority, where 16, 17 and 18
 * stand for stations, bases and gates and other values are mostly read as ship size classes. The
 * hostile searches build a small pool of the nearest candidates for a code and draw from it at
 * random until one lies in range, moving to the next code when the pool runs dry. The attacker and
 * faction searches take the nearest candidate instead, with no range test. Candidate lists are
 * local copies, so erasing from them leaves the world's lists alone.
 */
#include "world/TargetChoice.h"

#include "data/Faction.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "world/WorldQueries.h"

#include <algorithm>

namespace {

// These codes share one number space with the ship size classes, so a size class must not use 16,
// 17 or 18.
constexpr int choiceStationCode = 16;
constexpr int choiceBaseCode = 17;
constexpr int choiceGateCode = 18;
constexpr size_t choicePoolSize = 4;
constexpr size_t fallbackStationPicks = 2;
constexpr size_t fallbackShipPicks = 4;

using ChoiceList = std::vector<PhysicalObject*>;

// Moves up to `count` of the candidates nearest to the position, nearest first, into the pool.
void takeNearestIntoPool(ChoiceList& pool, ChoiceList& candidates, const Ogre::Vector3& position, size_t count)
{
    // The pick has to leave the candidates on each round, or the same object would fill every
    // place in the pool. Fewer candidates than asked for give a shorter pool.
    for (size_t i = 0; i < count && !candidates.empty(); ++i)
        pool.push_back(WorldQueries::getNearestInList(candidates, position, true));
}

// Draws from the pool at random, each draw erased, until one lies within range of the position.
PhysicalObject* drawFromPoolWithinRange(ChoiceList& pool, const Ogre::Vector3& position, float range)
{
    // Each round erases one entry, so the loop ends after at most as many rounds as the pool has
    // members. Every member in range is equally likely to be returned: with a range of 500 and
    // distances of 100, 300, 450 and 900, the first three have one chance in three each.
    while (!pool.empty()) {
        const auto index = static_cast<size_t>(randomIntBelow(static_cast<int>(pool.size())));
        PhysicalObject* pick = pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        // The limit itself is out of range, as the comparison is strict.
        if (pick->getPosition().distance(position) < range)
            return pick;
    }
    return nullptr;
}

void eraseAskerAndRansomPairs(ChoiceList& candidates, const PhysicalObject* asker)
{
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [asker](const PhysicalObject* candidate) {
                                        return candidate == asker || TargetChoice::isRansomPair(asker, candidate);
                                    }),
                     candidates.end());
}

} // namespace

// The test works in both directions: one side's faction having the other object on its paid list
// is enough. Either object may be without a faction, but neither pointer may be null.
bool TargetChoice::isRansomPair(const PhysicalObject* asker, const PhysicalObject* candidate)
{
    const Faction* own = asker->getFaction();
    const Faction* theirs = candidate->getFaction();
    return (own && own->hasPaidRansomObject(candidate)) || (theirs && theirs->hasPaidRansomObject(asker));
}

std::vector<PhysicalObject*> TargetChoice::hostilePool(PhysicalObject* asker, const Ogre::Vector3& position,
                                                       int code) const
{
    ChoiceList candidates;
    switch (code) {
    case choiceStationCode:
        candidates = queries.getHostileStations(asker->getFaction());
        break;
    case choiceBaseCode:
        candidates = queries.getHostileBases(asker->getFaction());
        break;
    case choiceGateCode:
        candidates = queries.getGatesOf(asker->getFaction(), true);
        break;
    default:
        // Ships return early because their search already leaves out the asker and ransom pairs.
        return nearestHostileShips(asker, position, code);
    }
    // This must come before the nearest are taken, otherwise excluded objects would use up some of
    // the four places.
    eraseAskerAndRansomPairs(candidates, asker);
    ChoiceList pool;
    takeNearestIntoPool(pool, candidates, position, choicePoolSize);
    return pool;
}

PhysicalObject* TargetChoice::getBestTarget(PhysicalObject* asker, const TargetPriorityList& priorities,
                                            float range) const
{
    return asker ? bestTargetAround(asker, asker->getPosition(), priorities, range) : nullptr;
}

PhysicalObject* TargetChoice::findTargetNearFriend(const PhysicalObject* friendObject, PhysicalObject* asker,
                                                   const TargetPriorityList& priorities, float range) const
{
    if (!asker || !friendObject)
        return nullptr;
    // The friend gives only the centre of the search; hostility and exclusions are still judged
    // for the asker.
    return bestTargetAround(asker, friendObject->getPosition(), priorities, range);
}

PhysicalObject* TargetChoice::bestTargetAround(PhysicalObject* asker, const Ogre::Vector3& position,
                                               const TargetPriorityList& priorities, float range) const
{
    for (int code : priorities) {
        // Only the four nearest of a code are considered. If all of them are out of range,
        // anything farther would be too, so going on to the next code misses nothing.
        ChoiceList pool = hostilePool(asker, position, code);
        if (PhysicalObject* pick = drawFromPoolWithinRange(pool, position, range))
            return pick;
    }
    return nullptr;
}

std::vector<PhysicalObject*> TargetChoice::nearestHostileShips(PhysicalObject* asker, const Ogre::Vector3& position,
                                                               int sizeClass) const
{
    const Faction* faction = asker->getFaction();
    // The first test discards whole groups by faction and size, the second decides on each ship.
    // The group test must let through any group that could hold a hostile, since its ships are not
    // looked at otherwise. Filtering inside the search, not on its result, keeps rejected ships
    // from taking one of the four places.
    const std::vector<Ship*> ships = nearestShips.find(
        position, choicePoolSize,
        [faction, sizeClass](const Faction* group, int groupSize) {
            return groupSize == sizeClass && WorldQueries::mayHoldHostilesTo(group, faction);
        },
        [asker, faction, sizeClass](const Ship* ship) {
            return !ship->isRemoved() && ship->getSizeClass() == sizeClass &&
                   WorldQueries::isHostileToFaction(ship, faction) && ship != asker && !isRansomPair(asker, ship);
        });
    return ChoiceList(ships.begin(), ships.end());
}

PhysicalObject* TargetChoice::getFallbackTarget(PhysicalObject* asker, float range) const
{
    if (!asker)
        return nullptr;
    const Ogre::Vector3 position = asker->getPosition();
    ChoiceList stations = queries.getHostileStations(asker->getFaction());
    ChoiceList ships = queries.getHostileShips(asker->getFaction());
    eraseAskerAndRansomPairs(ships, asker);
    ChoiceList pool;
    // Stations and ships share one pool of up to six. Draws ignore kind and distance, so with a
    // full pool the first draw is a station two times in six.
    takeNearestIntoPool(pool, stations, position, fallbackStationPicks);
    takeNearestIntoPool(pool, ships, position, fallbackShipPicks);
    return drawFromPoolWithinRange(pool, position, range);
}

PhysicalObject* TargetChoice::getAttackerByPriority(PhysicalObject* asker, const PhysicalObject* positionObject,
                                                    const TargetPriorityList& priorities) const
{
    if (!asker || !positionObject)
        return nullptr;
    for (int code : priorities) {
        // Only 16 is special here; any other code is passed on as a ship size class.
        ChoiceList candidates = code == choiceStationCode ? queries.getHostileStations(asker->getFaction())
                                                          : queries.getHostileShipsOfSize(asker->getFaction(), code);
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [asker](const PhysicalObject* c) { return c->getTarget() != asker; }),
                         candidates.end());
        // Whoever the asker holds hostile answers when no ship of the class is after it.
        if (candidates.empty())
            candidates = asker->getHostileList();
        if (PhysicalObject* nearest = WorldQueries::getNearestInList(candidates, positionObject->getPosition(), true))
            return nearest;
    }
    return nullptr;
}

PhysicalObject* TargetChoice::getFriendlyByPriority(const PhysicalObject* positionObject, const Faction* faction,
                                                    const TargetPriorityList& priorities) const
{
    if (!positionObject)
        return nullptr;
    for (int code : priorities) {
        ChoiceList candidates;
        if (code == choiceStationCode)
            candidates = queries.getCompleteStations(faction, false);
        else if (code == choiceBaseCode)
            candidates = queries.getAsteroidBasesOf(faction, false);
        else if (code == choiceGateCode)
            candidates = queries.getGatesOf(faction, false);
        else
            candidates = queries.getLiveShipsOfFaction(faction);
        ChoiceList pool;
        takeNearestIntoPool(pool, candidates, positionObject->getPosition(), choicePoolSize);
        // The pick is random among up to four nearest, with no range limit, so the first code with
        // any candidate decides.
        if (!pool.empty())
            return pool[static_cast<size_t>(randomIntBelow(static_cast<int>(pool.size())))];
    }
    return nullptr;
}

std::vector<PhysicalObject*> TargetChoice::candidatesOf(const Faction* faction, int code) const
{
    switch (code) {
    case choiceStationCode:
        return queries.getCompleteStationsOf(faction);
    case choiceBaseCode:
        return queries.getAsteroidBasesOf(faction, false);
    case choiceGateCode:
        return queries.getGatesOf(faction, false);
    default:
        return queries.getLiveShipsOfFactionOfSize(faction, code);
    }
}

PhysicalObject* TargetChoice::getBestTargetOfFaction(PhysicalObject* asker, const Faction* faction,
                                                     const TargetPriorityList& priorities) const
{
    if (!asker || !faction)
        return nullptr;
    for (int code : priorities) {
        ChoiceList candidates = candidatesOf(faction, code);
        // The asker may belong to the faction itself, and at distance zero it would otherwise be
        // its own nearest target. Hostility is not tested here, so the caller's choice of faction
        // settles whom this can return.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), asker), candidates.end());
        if (PhysicalObject* nearest = WorldQueries::getNearestInList(candidates, asker->getPosition(), false))
            return nearest;
    }
    return nullptr;
}
