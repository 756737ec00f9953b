/*
 * Answers, from the map's current lists and without keeping any result, which place an encounter
 * belongs to and what joins it. The place is handed to the joining queries by the caller, and a
 * null place switches them to the rules for open space. Each of those queries makes one pass for
 * the player's surroundings and, given a place, a second for the place's own, which
 * appendNearPlace merges into the first. Ships pass stricter tests than loose objects.
 */
#include "overworld/encounters/EncounterSelection.h"

#include "overworld/MapObjectLists.h"
#include "overworld/MapQueries.h"
#include "overworld/MapUnits.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/CargoPodOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include <algorithm>

namespace {

bool isWithin(const MapOverworldObject& object, const MapOverworldObject& centre, float range)
{
    return object.getPosition().distance(centre.getPosition()) < range;
}

// The members of the near-place set go after the near-player set, once each; a member of both is marked as
// near the place.
void appendNearPlace(std::vector<EncounterCandidate>& joining, MapOverworldObject* object)
{
    // Found by pointer, so an object already listed keeps its position and only gains the mark.
    // With A and B from the first pass and B and C near the place, the result is A, B marked, C
    // marked.
    for (EncounterCandidate& candidate : joining) {
        if (candidate.object != object)
            continue;
        candidate.nearPlace = true;
        return;
    }
    joining.push_back({object, true});
}

} // namespace

MapOverworldObject* EncounterSelection::findPlace() const
{
    if (!lists.playerShip)
        return nullptr;
    return queries.findNearestLandmarkTo(*lists.playerShip);
}

bool EncounterSelection::isWithinReach(const MapOverworldObject& place) const
{
    if (!lists.playerShip)
        return false;
    return lists.playerShip->getPosition().distance(place.getPosition()) <= place.getRadius() + MapUnits::nearRange;
}

std::vector<EncounterCandidate> EncounterSelection::shipsJoining(const MapOverworldObject* place) const
{
    std::vector<EncounterCandidate> joining;
    // isNearPlayerGroup dereferences the player's ship unchecked, so this test has to come before
    // the loop.
    if (!lists.playerShip)
        return joining;
    for (ShipOverworldObject* ship : lists.ships) {
        if (ship == lists.playerShip || ship->isDocked() || !isNearPlayerGroup(*ship, place))
            continue;
        if (!place && liesInsideNearestObject(*ship))
            continue;
        joining.push_back({ship, false});
    }
    if (!place)
        return joining;
    // For a place of radius 40 and a near range of 25, the first pass took ships below 40 from it,
    // and this one looks below 65. A ship at 30 whose nearest non-ship object is another one stays
    // listed but unmarked.
    for (ShipOverworldObject* ship : lists.ships) {
        if (ship != lists.playerShip && !ship->isDocked() && engagesPlace(*ship, *place))
            appendNearPlace(joining, ship);
    }
    return joining;
}

std::vector<EncounterCandidate> EncounterSelection::asteroidsJoining(const MapOverworldObject* place) const
{
    return looseJoining(lists.asteroids, place);
}

std::vector<EncounterCandidate> EncounterSelection::debrisJoining(const MapOverworldObject* place) const
{
    return looseJoining(lists.debris, place);
}

std::vector<EncounterCandidate> EncounterSelection::cargoPodsJoining(const MapOverworldObject* place) const
{
    return looseJoining(lists.cargoPods, place);
}

// Converting T* to the base pointer needs the complete object types, hence the object headers
// included above.
template <class T>
std::vector<EncounterCandidate> EncounterSelection::looseJoining(const std::vector<T*>& list,
                                                                 const MapOverworldObject* place) const
{
    std::vector<EncounterCandidate> joining;
    if (!lists.playerShip)
        return joining;
    for (T* object : list) {
        if (isWithin(*object, *lists.playerShip, MapUnits::nearRange))
            joining.push_back({object, false});
    }
    if (!place)
        return joining;
    for (T* object : list) {
        // Unlike engagesPlace, distance alone decides here, even if another object lies nearer.
        if (isWithin(*object, *place, place->getRadius() + MapUnits::nearRange))
            appendNearPlace(joining, object);
    }
    return joining;
}

bool EncounterSelection::isNearPlayerGroup(const MapOverworldObject& ship, const MapOverworldObject* place) const
{
    const PlayerOverworldObject& player = *lists.playerShip;
    // Exactly one centre applies: the place, else the docking base, else the player itself. A
    // radius of 10 still gives the full near range, while a radius of 40 widens it to 40.
    if (place)
        return isWithin(ship, *place, std::max(MapUnits::nearRange, place->getRadius()));
    if (const BaseOverworldObject* base = player.getDockedBase())
        return isWithin(ship, *base, std::max(MapUnits::nearRange, base->getRadius()));
    return isWithin(ship, player, MapUnits::nearRange);
}

bool EncounterSelection::engagesPlace(const MapOverworldObject& ship, const MapOverworldObject& place) const
{
    // The distance test comes first, so the nearest-object query runs only for ships already in
    // range.
    return isWithin(ship, place, place.getRadius() + MapUnits::nearRange) &&
           queries.findNearestNonShipObjectTo(ship) == &place;
}

bool EncounterSelection::liesInsideNearestObject(const MapOverworldObject& ship) const
{
    const MapOverworldObject* nearest = queries.findNearestNonShipObjectTo(ship);
    // With no non-ship object on the map the ship counts as outside, and so does one exactly on
    // the edge.
    return nearest && nearest->getRadius() > nearest->getPosition().distance(ship.getPosition());
}
