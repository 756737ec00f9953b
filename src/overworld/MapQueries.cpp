/*
 * Answers read-only questions about the map: which objects are near a point, which bases, fields
 * or ships suit a faction's errand, and which map object belongs to an object in space. Most
 * answers are built in the same way: filter one of the shared lists into a temporary vector, then
 * take the nearest entry, a few of the nearest, or a random one. The shared lists are held by
 * const reference, so each call sees their present content and works on copies when entries have
 * to be dropped. Searches that find nothing give null or an empty vector, which callers have to
 * expect. Results are raw pointers that stay valid only as long as the objects do.
 */
#include "overworld/MapQueries.h"

#include "overworld/MapObjectLists.h"
#include "overworld/MapUnits.h"
#include "overworld/encounters/MapSpaceConversion.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/GateOverworldObject.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/MissionSpaceOverworldObject.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"

#include <algorithm>

namespace {

// Lets lists of different kinds be joined in one vector of a common base type; each pointer is
// converted on insertion and the source list is left alone.
template <class Out, class In>
void append(std::vector<Out*>& out, const std::vector<In*>& list)
{
    out.insert(out.end(), list.begin(), list.end());
}

// Keeps the list order and returns a new vector, so callers may erase from the result without
// touching the map's own lists.
template <class T, class Keep>
std::vector<T*> filter(const std::vector<T*>& list, Keep keep)
{
    std::vector<T*> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keep);
    return kept;
}

template <class T>
T* randomOf(const std::vector<T*>& list)
{
    // An empty list has no valid index to draw, so it must be caught before the random call. The
    // pick functions below get their null result from here.
    if (list.empty())
        return nullptr;
    return list[static_cast<std::size_t>(randomIntBelow(static_cast<int>(list.size())))];
}

// Takes the list by const reference, so it can be fed directly with the temporary that filter
// returns.
template <class T>
T* nearestOf(const std::vector<T*>& list, const Ogre::Vector3& point)
{
    return MapQueries::findNearestInList(list, point);
}

// The fixed places (suns, gates, asteroid fields, debris fields, bases, platforms), in list order.
std::vector<MapOverworldObject*> places(const MapObjectLists& lists)
{
    std::vector<MapOverworldObject*> objects;
    // The walk alone decides which lists count as places and in which order. A kind added there
    // reaches the landmarks, the non-ship objects and the undiscovered objects at once.
    lists.walkPlaces([&objects](MapOverworldObject* object) { objects.push_back(object); });
    return objects;
}

// The objects that neither fly nor mark a mission: every list but ships and mission spaces, in list order.
std::vector<MapOverworldObject*> staticObjects(const MapObjectLists& lists)
{
    // Mission spaces are left out on purpose of the callers: getNonShipObjects adds them itself,
    // while collectUndiscoveredObjects does without them.
    std::vector<MapOverworldObject*> objects = places(lists);
    append(objects, lists.asteroids);
    append(objects, lists.debris);
    append(objects, lists.cargoPods);
    append(objects, lists.miscObjects);
    return objects;
}

// Names the excluded types, so a faction type added later counts as a patrol base until it is
// listed here. Both pickRandomPatrolBase and pickPatrolDestination depend on it.
bool isPatrolBaseType(FactionType type)
{
    switch (type) {
    case FactionType::Military:
    case FactionType::Games:
    case FactionType::BountyHunter:
    case FactionType::Pirate:
        return false;
    default:
        return true;
    }
}

// Hostility is asked in both directions because it need not be mutual: if A tolerates B but B is
// hostile to A, the answer is false. A missing faction also gives false, so a ship without a
// faction has no friendly bases.
bool mutuallyPeaceful(const Faction* a, const Faction* b)
{
    if (!a || !b)
        return false;
    return !a->isHostileTo(*b) && !b->isHostileTo(*a);
}

} // namespace

MapQueries::MapQueries(const MapObjectLists& lists) : lists(lists) {}

// Ships, asteroids, debris and cargo pods are not landmarks. Mission spaces are, so a point inside
// one counts as being inside a landmark.
std::vector<MapOverworldObject*> MapQueries::getLandmarks() const
{
    std::vector<MapOverworldObject*> landmarks = places(lists);
    append(landmarks, lists.miscObjects);
    append(landmarks, lists.missionSpaces);
    return landmarks;
}

std::vector<MapOverworldObject*> MapQueries::getDiscoveredLandmarks() const
{
    return filter(getLandmarks(), [](const MapOverworldObject* object) { return object->isDiscovered(); });
}

MapOverworldObject* MapQueries::findNearestLandmark(const Ogre::Vector3& point) const
{
    return nearestOf(getLandmarks(), point);
}

// The reference matters only on a map without landmarks. Otherwise the offset is measured from the
// landmark nearest to the point, and that landmark's radius shapes the lens conversion.
Ogre::Vector3 MapQueries::mapPointToSpace(const MapOverworldObject& reference, const Ogre::Vector3& point) const
{
    if (const MapOverworldObject* landmark = findNearestLandmark(point))
        return MapSpaceConversion::lensOffset(point - landmark->getPosition(), landmark->getRadius());
    Ogre::Vector3 offset = point - reference.getPosition();
    // The height is dropped in this fallback only, which keeps the offset in the horizontal plane;
    // the landmark branch above passes the full difference on.
    offset.y = 0.0f;
    return MapSpaceConversion::linearOffset(offset);
}

MapOverworldObject* MapQueries::findNearestLandmarkTo(const MapOverworldObject& object) const
{
    // A landmark passed in is itself a candidate, at distance zero.
    return findNearestLandmark(object.getPosition());
}

std::vector<MapOverworldObject*> MapQueries::getNonShipObjects() const
{
    std::vector<MapOverworldObject*> objects = staticObjects(lists);
    append(objects, lists.missionSpaces);
    return objects;
}

MapOverworldObject* MapQueries::findNearestNonShipObjectTo(const MapOverworldObject& object) const
{
    return nearestOf(getNonShipObjects(), object.getPosition());
}

// Finds the nearest landmark that contains the point, not simply the nearest one. With a landmark
// of radius 5 at distance 8 and another of radius 30 at distance 20, the first is passed over and
// the second returned, because 30 > 20. Null means that the point lies in open space.
MapOverworldObject* MapQueries::findNearestObject(const Ogre::Vector3& point) const
{
    std::vector<MapOverworldObject*> candidates = getLandmarks();
    // Passing true takes the nearest candidate out of the local vector. That is what moves the
    // search on to the next one and ends the loop once the vector is empty.
    while (MapOverworldObject* nearest = findNearestInList(candidates, point, true)) {
        // The comparison is strict, so a point exactly on the rim is outside. isInsideAnyLandmark
        // uses the same test, and the two must stay in step.
        if (nearest->getRadius() > nearest->getPosition().distance(point))
            return nearest;
    }
    return nullptr;
}

// Gives the same answer as testing findNearestObject for null, but stops at the first hit and
// builds no vector. The lists are named one by one here and must match those of getLandmarks, so a
// new landmark kind has to be added in both places.
bool MapQueries::isInsideAnyLandmark(const Ogre::Vector3& point) const
{
    const auto holds = [&point](const auto& list) {
        return std::any_of(list.begin(), list.end(), [&point](const MapOverworldObject* object) {
            return object->getRadius() > object->getPosition().distance(point);
        });
    };
    return holds(lists.suns) || holds(lists.gates) || holds(lists.asteroidFields) || holds(lists.debrisFields) ||
           holds(lists.bases) || holds(lists.platforms) || holds(lists.miscObjects) || holds(lists.missionSpaces);
}

bool MapQueries::isWithinReach(const Ogre::Vector3& point, float factor) const
{
    const MapOverworldObject* landmark = findNearestObject(point);
    // The landmark found already contains the point, so the factor serves to narrow the circle.
    // With radius 40, distance 25 and factor 0.5 the limit is 20 and the answer is false, although
    // the point is inside the landmark.
    return landmark && point.distance(landmark->getPosition()) < landmark->getRadius() * factor;
}

// Measures against the target alone, which may be any kind of map object. On a map without
// landmarks the answer is false whatever the distance.
bool MapQueries::isInsideRadiusOfTarget(const MapOverworldObject& object, const MapOverworldObject& target) const
{
    if (getLandmarks().empty())
        return false;
    return object.getPosition().distance(target.getPosition()) < target.getRadius();
}

std::vector<BaseOverworldObject*> MapQueries::getBasesOfFactionType(FactionType type) const
{
    return filter(lists.bases, [type](const BaseOverworldObject* base) { return base->getFactionType() == type; });
}

// Compares faction pointers, so a null faction selects the bases that belong to nobody.
std::vector<BaseOverworldObject*> MapQueries::getBasesOfFaction(const Faction* faction) const
{
    return filter(lists.bases, [faction](const BaseOverworldObject* base) { return base->getFaction() == faction; });
}

std::vector<BaseOverworldObject*> MapQueries::getOtherBasesOfFaction(const BaseOverworldObject& base) const
{
    // The base is excluded by address, so a faction with a single base gives an empty result, and
    // the sister base and random picks built on it give null.
    return filter(getBasesOfFaction(base.getFaction()),
                  [&base](const BaseOverworldObject* other) { return other != &base; });
}

std::vector<BaseOverworldObject*> MapQueries::getFriendlyBases(const Faction* faction) const
{
    return filter(lists.bases,
                  [faction](const BaseOverworldObject* base) { return mutuallyPeaceful(faction, base->getFaction()); });
}

BaseOverworldObject* MapQueries::findNearestFriendlyBase(const MapOverworldObject& ship) const
{
    // Friendly includes other factions' bases as long as neither side is hostile.
    // findNearestOwnBase is the narrower search, limited to the ship's own faction.
    return nearestOf(getFriendlyBases(ship.getFaction()), ship.getPosition());
}

BaseOverworldObject* MapQueries::findNearestOwnBase(const MapOverworldObject& ship) const
{
    return nearestOf(getBasesOfFaction(ship.getFaction()), ship.getPosition());
}

BaseOverworldObject* MapQueries::findNearestSisterBase(const BaseOverworldObject& base) const
{
    return nearestOf(getOtherBasesOfFaction(base), base.getPosition());
}

BaseOverworldObject* MapQueries::findNearestBaseOfFactionType(const Ogre::Vector3& point, FactionType type) const
{
    return nearestOf(getBasesOfFactionType(type), point);
}

BaseOverworldObject* MapQueries::findNearestMilitaryBase(const Ogre::Vector3& point) const
{
    return findNearestBaseOfFactionType(point, FactionType::Military);
}

BaseOverworldObject* MapQueries::findNearestPirateBase(const Ogre::Vector3& point) const
{
    return findNearestBaseOfFactionType(point, FactionType::Pirate);
}

BaseOverworldObject* MapQueries::getRandomBaseOfFactionType(FactionType type) const
{
    return randomOf(getBasesOfFactionType(type));
}

BaseOverworldObject* MapQueries::pickOtherBaseOfFaction(const BaseOverworldObject& base) const
{
    return randomOf(getOtherBasesOfFaction(base));
}

BaseOverworldObject* MapQueries::pickRandomPatrolBase() const
{
    return randomOf(
        filter(lists.bases, [](const BaseOverworldObject* base) { return isPatrolBaseType(base->getFactionType()); }));
}

// Judges the target only by class and faction type; hostility, range and docking are left to the
// caller.
bool MapQueries::isValidPatrolTarget(const ShipOverworldObject& patrol, const ShipOverworldObject& target)
{
    // Checked before the faction type, so a transport is a valid target even when its faction type
    // would be refused below.
    if (target.getShipClass() == static_cast<int>(ShipClass::Transport))
        return true;
    // For the player the decision depends on the patrol that asks, so it is passed on to the
    // target itself.
    switch (target.getFactionType()) {
    case FactionType::Player:
        return target.isPatrolTargetFor(patrol);
    case FactionType::Games:
        return false;
    default:
        return true;
    }
}

// Skips the nearest friendly base, which may be the one the ship is standing at, and draws from
// the next three. With bases at distances 10, 20, 30, 40 and 50, the one at 10 is dropped and the
// choice falls among 20, 30 and 40.
BaseOverworldObject* MapQueries::pickNearbyFriendlyBase(const MapOverworldObject& ship) const
{
    std::vector<BaseOverworldObject*> bases = getFriendlyBases(ship.getFaction());
    // The first call must run before the empty test, since it removes the nearest base. A single
    // friendly base therefore leaves nothing to choose and gives null.
    if (!findNearestInList(bases, ship.getPosition(), true) || bases.empty())
        return nullptr;
    return randomOf(takeNearest(bases, ship.getPosition(), 3));
}

// Also sets the nearest base aside, but then draws from all the remaining friendly bases, however
// far away they are.
BaseOverworldObject* MapQueries::pickDestinationBase(const MapOverworldObject& ship) const
{
    std::vector<BaseOverworldObject*> bases = getFriendlyBases(ship.getFaction());
    BaseOverworldObject* nearest = findNearestInList(bases, ship.getPosition(), true);
    if (!nearest)
        return nullptr;
    // Unlike pickNearbyFriendlyBase, this falls back to the nearest base when it is the only one,
    // so null means that there is no friendly base at all.
    return bases.empty() ? nearest : randomOf(bases);
}

// Drops friendly bases whose faction reports a paid ransom, which keeps the producer and buyer
// searches away from them.
std::vector<BaseOverworldObject*> MapQueries::getTradingBases(const Faction* faction) const
{
    return filter(getFriendlyBases(faction), [](const BaseOverworldObject* base) {
        return !base->getFaction() || !base->getFaction()->isRansomPaid();
    });
}

BaseOverworldObject* MapQueries::findNearestProducerBase(const ShipOverworldObject& ship) const
{
    return nearestOf(filter(getTradingBases(ship.getFaction()),
                            [](const BaseOverworldObject* base) {
                                // One resource with the producer role is enough; neither price nor
                                // quantity is compared, so distance alone decides between the
                                // bases that remain.
                                return !base->market().getResourcesWithCostType(TradeRole::Producer).empty();
                            }),
                     ship.getPosition());
}

// A base qualifies as soon as it consumes the commodity of one pod in the hold, even if it has no
// use for the others. An empty hold matches no base, because any_of over nothing is false, and the
// result is null.
BaseOverworldObject* MapQueries::findNearestBuyerBase(const ShipOverworldObject& ship) const
{
    const std::vector<CargoPodTerms>& pods = ship.hold().pods();
    return nearestOf(filter(getTradingBases(ship.getFaction()),
                            [&pods](const BaseOverworldObject* base) {
                                return std::any_of(pods.begin(), pods.end(), [base](const CargoPodTerms& pod) {
                                    return base->market().getCostType(pod.commodity) == TradeRole::Consumer;
                                });
                            }),
                     ship.getPosition());
}

// Combines the bases nearest to the object with some random ones, leaving out the object itself
// when it is a base. The result is shorter than the two counts together when there are too few
// friendly bases, so callers must not rely on its size.
std::vector<BaseOverworldObject*> MapQueries::getFriendlyBasesNear(const MapOverworldObject& object,
                                                                   std::size_t nearest, std::size_t random) const
{
    std::vector<BaseOverworldObject*> bases = filter(
        getFriendlyBases(object.getFaction()), [&object](const BaseOverworldObject* base) { return base != &object; });
    std::vector<BaseOverworldObject*> chosen = takeNearest(bases, object.getPosition(), nearest);
    // Stops early when the candidates run out, which also keeps the index draw from being asked
    // for an empty range.
    for (std::size_t count = 0; count < random && !bases.empty(); ++count) {
        const auto index = static_cast<std::size_t>(randomIntBelow(static_cast<int>(bases.size())));
        chosen.push_back(bases[index]);
        // Erasing the drawn base keeps a later draw from choosing it again.
        bases.erase(bases.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return chosen;
}

std::vector<BaseOverworldObject*> MapQueries::getCourierDestinations(const BaseOverworldObject& base) const
{
    // Two near bases and one random one, so at most three destinations; escorts get three near
    // ones and one random one.
    return getFriendlyBasesNear(base, 2, 1);
}

std::vector<BaseOverworldObject*> MapQueries::getEscortDestinations(const BaseOverworldObject& base) const
{
    return getFriendlyBasesNear(base, 3, 1);
}

std::vector<BaseOverworldObject*> MapQueries::getScoutableBases(const BaseOverworldObject& base) const
{
    // Pirate bases scout military ones, and every other faction type scouts pirate ones. A base
    // whose scout timer is still running is left out, so the list can be empty even while rival
    // bases exist.
    const FactionType rival =
        base.getFactionType() == FactionType::Pirate ? FactionType::Military : FactionType::Pirate;
    return filter(getBasesOfFactionType(rival),
                  [](const BaseOverworldObject* candidate) { return !candidate->timers().isScoutCoolingDown(); });
}

DebrisFieldOverworldObject* MapQueries::findMissionSiteNear(const MapOverworldObject& object) const
{
    // The shared list is const here, so the search cannot take the field out of it, as the calls
    // on local copies can.
    return findNearestInList(lists.debrisFields, object.getPosition());
}

// Considers only fields whose spawn faction is of the pirate type. Fields without a spawn faction
// are skipped before the type is read, since there the pointer is null.
AsteroidFieldOverworldObject* MapQueries::findNearestFieldForFaction(const Ogre::Vector3& point) const
{
    std::vector<AsteroidFieldOverworldObject*> fields;
    for (AsteroidFieldOverworldObject* field : lists.asteroidFields) {
        const Faction* spawnFaction = field->getSpawnFaction();
        if (spawnFaction && spawnFaction->getType() == FactionType::Pirate)
            fields.push_back(field);
    }
    return findNearestInList(fields, point, false);
}

std::vector<AsteroidFieldOverworldObject*> MapQueries::getFieldsToScout(const MapOverworldObject& object,
                                                                        int count) const
{
    std::vector<AsteroidFieldOverworldObject*> fields =
        filter(lists.asteroidFields, [](const AsteroidFieldOverworldObject* field) { return field->needsScouting(); });
    // A negative count is raised to zero before the cast. As an unsigned value, -1 would become a
    // huge number and ask for every field instead of none.
    return takeNearest(fields, object.getPosition(), static_cast<std::size_t>(std::max(count, 0)));
}

std::vector<PlatformOverworldObject*> MapQueries::getPlatformsOfFaction(const Faction* faction) const
{
    return filter(lists.platforms,
                  [faction](const PlatformOverworldObject* platform) { return platform->getFaction() == faction; });
}

std::vector<PlatformOverworldObject*> MapQueries::getNearestOwnPlatforms(const MapOverworldObject& object) const
{
    // The filtered list is a local copy, so taking the nearest three leaves the map's platforms as
    // they are. An object without a faction gets the platforms that have none either.
    std::vector<PlatformOverworldObject*> own = getPlatformsOfFaction(object.getFaction());
    return takeNearest(own, object.getPosition(), 3);
}

// The platform may belong to another faction, provided that neither side is hostile. An object
// without a faction finds none, because mutuallyPeaceful refuses null.
PlatformOverworldObject* MapQueries::findNearestRepairPlatform(const MapOverworldObject& object) const
{
    const Faction* faction = object.getFaction();
    return nearestOf(filter(lists.platforms,
                            [faction](const PlatformOverworldObject* platform) {
                                return platform->getStationType() == StationType::RepairPlatform &&
                                       mutuallyPeaceful(platform->getFaction(), faction);
                            }),
                     object.getPosition());
}

AsteroidFieldOverworldObject* MapQueries::pickClearedFieldNear(const MapOverworldObject& ship) const
{
    std::vector<AsteroidFieldOverworldObject*> cleared =
        filter(lists.asteroidFields, [](const AsteroidFieldOverworldObject* field) { return field->isCleared(); });
    const std::vector<AsteroidFieldOverworldObject*> nearest = takeNearest(cleared, ship.getPosition(), 4);
    // No cleared field means no index to draw, so this returns before the random call.
    if (nearest.empty())
        return nullptr;
    return nearest[static_cast<std::size_t>(randomIntBelow(static_cast<int>(nearest.size())))];
}

AsteroidFieldOverworldObject* MapQueries::pickMiningField(const ShipOverworldObject& ship) const
{
    const bool escorted = ship.hasEscorts();
    std::vector<AsteroidFieldOverworldObject*> fields =
        filter(lists.asteroidFields, [escorted](const AsteroidFieldOverworldObject* field) {
            return !escorted || !field->isActiveSpawner();
        });
    // Choosing among up to four near fields, not always the closest, lets ships from the same area
    // end up at different fields. Null when no field passes the filter.
    return randomOf(takeNearest(fields, ship.getPosition(), 4));
}

// Asks the object whether it is hostile to the ship, not the reverse, so a ship that is hostile
// while the object is not does not appear. Docked ships are left out.
std::vector<ShipOverworldObject*> MapQueries::getHostileShipsTo(const MapOverworldObject& object) const
{
    return filter(lists.ships, [&object](const ShipOverworldObject* ship) {
        return !ship->isDocked() && object.isHostileTo(*ship);
    });
}

std::vector<ShipOverworldObject*> MapQueries::getDetectedHostileShips(const MapOverworldObject& object) const
{
    return filter(getHostileShipsTo(object),
                  [&object](const ShipOverworldObject* ship) { return object.isInDiscoveryRangeOf(*ship); });
}

// Starts from the hostile ships that pass the object's discovery range test and takes the nearest.
// It does not call isValidPatrolTarget, so a caller that needs that rule has to apply it
// separately.
ShipOverworldObject* MapQueries::findPatrolTarget(const ShipOverworldObject& ship) const
{
    std::vector<ShipOverworldObject*> targets = getDetectedHostileShips(ship);
    // A pirate spares ships that smuggle for its own faction, even if they count as hostile.
    if (ship.getFactionType() == FactionType::Pirate) {
        const Faction* own = ship.getFaction();
        targets =
            filter(targets, [own](const ShipOverworldObject* target) { return target->getSmugglerFaction() != own; });
    }
    return nearestOf(targets, ship.getPosition());
}

// Looks for the nearest undocked transport that smuggles for the ship's faction, is not hostile to
// the ship, carries no mission marker and has no escorts yet. The last condition keeps a second
// escort from picking a transport that is already covered.
ShipOverworldObject* MapQueries::findShipToEscort(const ShipOverworldObject& ship) const
{
    const Faction* own = ship.getFaction();
    return nearestOf(filter(lists.ships,
                            [&ship, own](const ShipOverworldObject* candidate) {
                                // The test of own matters: for a ship without a faction, the last
                                // comparison would otherwise match every transport that has no
                                // smuggler faction.
                                return candidate != &ship &&
                                       candidate->getShipClass() == static_cast<int>(ShipClass::Transport) &&
                                       !candidate->isDocked() && !candidate->isHostileTo(ship) &&
                                       !candidate->hasMissionMarker() && !candidate->hasEscorts() && own &&
                                       candidate->getSmugglerFaction() == own;
                            }),
                     ship.getPosition());
}

// Takes up to two bases, two asteroid fields and two debris fields near the point and draws one of
// them. Each kind is limited separately, so many close bases cannot crowd out the fields: two
// bases, one asteroid field and no debris field give three choices. Only fields without a spawn
// faction take part.
MapOverworldObject* MapQueries::pickPatrolDestination(const Ogre::Vector3& point) const
{
    const auto unheld = [](const FieldOverworldObject* field) { return field->getSpawnFaction() == nullptr; };
    std::vector<BaseOverworldObject*> bases =
        filter(lists.bases, [](const BaseOverworldObject* base) { return isPatrolBaseType(base->getFactionType()); });
    std::vector<AsteroidFieldOverworldObject*> asteroidFields = filter(lists.asteroidFields, unheld);
    std::vector<DebrisFieldOverworldObject*> debrisFields = filter(lists.debrisFields, unheld);
    std::vector<MapOverworldObject*> choices;
    append(choices, takeNearest(bases, point, 2));
    append(choices, takeNearest(asteroidFields, point, 2));
    append(choices, takeNearest(debrisFields, point, 2));
    return randomOf(choices);
}

MapOverworldObject* MapQueries::pickFieldNear(const MapOverworldObject& object) const
{
    std::vector<MapOverworldObject*> fields;
    append(fields, lists.asteroidFields);
    append(fields, lists.debrisFields);
    // Both kinds of field compete in one list here, so the four nearest may all be of the same
    // kind, unlike in pickPatrolDestination.
    return randomOf(takeNearest(fields, object.getPosition(), 4));
}

AsteroidFieldOverworldObject* MapQueries::findPatrolObject(const ShipOverworldObject& ship) const
{
    const Faction* faction = ship.getFaction();
    return nearestOf(filter(lists.asteroidFields,
                            [faction](const AsteroidFieldOverworldObject* field) {
                                // Without the test for a null faction, a ship that has none would
                                // match the fields that nobody holds.
                                return faction && field->getSpawnFaction() == faction;
                            }),
                     ship.getPosition());
}

// Asks each field whether it lists the ship; the ship itself is not consulted. Asteroid fields
// come first, so they win if both kinds claim it, and null means that the ship belongs to no
// field.
FieldOverworldObject* MapQueries::findFieldOfShip(const ShipOverworldObject& ship) const
{
    for (AsteroidFieldOverworldObject* field : lists.asteroidFields) {
        if (field->hasFieldShip(&ship))
            return field;
    }
    for (DebrisFieldOverworldObject* field : lists.debrisFields) {
        if (field->hasFieldShip(&ship))
            return field;
    }
    return nullptr;
}

// Hostility is not checked, so an enemy's distress signal is reported as well; the caller decides
// whether to answer it.
std::vector<ShipOverworldObject*> MapQueries::getShipsInDistressNear(const ShipOverworldObject& ship) const
{
    return filter(lists.ships, [&ship](const ShipOverworldObject* other) {
        return other != &ship && other->hasDistressSignal() && ship.isInDiscoveryRangeOf(*other);
    });
}

ShipOverworldObject* MapQueries::findNearestShipOfFaction(const MapOverworldObject& ship, const Faction* faction) const
{
    return nearestOf(
        filter(lists.ships, [faction](const ShipOverworldObject* other) { return other->getFaction() == faction; }),
        ship.getPosition());
}

CargoPodOverworldObject* MapQueries::findNearestCargoPod(const MapOverworldObject& object) const
{
    return nearestOf(lists.cargoPods, object.getPosition());
}

int MapQueries::getCargoPodCount() const
{
    return static_cast<int>(lists.cargoPods.size());
}

// Fixed and loose objects come first, then the ships. Docked ships and the player's own ship are
// left out, since neither is there to be discovered.
std::vector<MapOverworldObject*> MapQueries::collectUndiscoveredObjects() const
{
    std::vector<MapOverworldObject*> objects =
        filter(staticObjects(lists), [](const MapOverworldObject* object) { return !object->isDiscovered(); });
    for (ShipOverworldObject* ship : lists.ships) {
        if (!ship->isDocked() && !ship->isDiscovered() && !ship->isPlayer())
            objects.push_back(ship);
    }
    return objects;
}

std::vector<ShipOverworldObject*> MapQueries::collectDiscoveredShips() const
{
    return filter(lists.ships, [](const ShipOverworldObject* ship) {
        return !ship->isDocked() && ship->isDiscovered() && !ship->isPlayer();
    });
}

// Objects with a parent are left out, so what remains are the discovered pods, asteroids and
// debris that stand on the map by themselves.
std::vector<MapOverworldObject*> MapQueries::collectDiscoveredLooseObjects() const
{
    std::vector<MapOverworldObject*> objects;
    append(objects, lists.cargoPods);
    append(objects, lists.asteroids);
    append(objects, lists.debris);
    return filter(objects,
                  [](const MapOverworldObject* object) { return object->isDiscovered() && !object->hasParent(); });
}

MapOverworldObject* MapQueries::findMapObjectForPhysical(const PhysicalObject* object) const
{
    if (!object)
        return nullptr;
    // The return type is spelled out because each list holds a different class; every match is
    // converted to the common base pointer, so one lambda serves all the lists.
    const auto linked = [object](const auto& list) -> MapOverworldObject* {
        for (auto* candidate : list) {
            if (candidate->getPhysicalObject() == object)
                return candidate;
        }
        return nullptr;
    };
    // The type of the space object picks the single list to search. Stations lead to platforms and
    // asteroid bases to bases; types without a case, and objects that no map object is linked to,
    // give null.
    switch (object->getObjectType()) {
    case ObjectType::Sun:
        return linked(lists.suns);
    case ObjectType::Station:
        return linked(lists.platforms);
    case ObjectType::AsteroidBase:
        return linked(lists.bases);
    case ObjectType::Ship:
        return linked(lists.ships);
    case ObjectType::CargoPod:
        return linked(lists.cargoPods);
    case ObjectType::Asteroid:
        return linked(lists.asteroids);
    case ObjectType::Debris:
        return linked(lists.debris);
    default:
        return nullptr;
    }
}

PhysicalObject* MapQueries::getPhysicalObjectOf(const MapOverworldObject& object) const
{
    switch (object.getKind()) {
    case MapObjectKind::Base:
    case MapObjectKind::Platform:
    case MapObjectKind::Asteroid:
    case MapObjectKind::Debris:
    case MapObjectKind::CargoPod:
    case MapObjectKind::Ship:
        // The lists are asked first, so an object that has already been taken off the map gives
        // null even if it still has a space object.
        return lists.holds(&object) ? object.getPhysicalObject() : nullptr;
    default:
        return nullptr;
    }
}

float MapQueries::getSpaceDistanceToPlayer(const MapOverworldObject& object) const
{
    // Zero also stands for an unknown distance, when there is no player ship or one side has no
    // space object. A caller that tests for closeness must rule that case out itself.
    if (!lists.playerShip || !lists.playerShip->getPhysicalObject() || !object.getPhysicalObject())
        return 0.0f;
    return lists.playerShip->getPhysicalObjectPosition().distance(object.getPhysicalObjectPosition());
}

Ogre::Vector3 MapQueries::getSpaceOffsetBetween(const MapOverworldObject& a, const MapOverworldObject& b) const
{
    // The vector points from b to a, so swapping the arguments flips its sign. With a at x = 5 and
    // b at x = 2, the x part is 3 times the unit scale. Height is scaled like the other axes.
    return (a.getPosition() - b.getPosition()) * MapUnits::unitScale;
}

bool MapQueries::isPlayerShip(const MapOverworldObject* object) const
{
    // The null test is needed on a map without a player ship, where two null pointers would
    // otherwise compare equal and give true.
    return object && object == lists.playerShip;
}
