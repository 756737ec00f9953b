/*
 * Answers questions about bases, shipyards and hangars by walking the world's lists of asteroid
 * bases, out-of-sector bases and stations. The helpers below turn a general object into its
 * shipyard or hangar by checking its type before casting. Lists are built anew for each call, but
 * the pointers in them refer to the world's own objects. The nearest-shipyard lookup works in two
 * steps: it collects owners, picks the closest, then asks that owner for its shipyard.
 */
#include "world/ProductionLookups.h"

#include "data/StationType.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/HangarStation.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "stations/ShipyardStation.h"
#include "world/WorldFactory.h"

namespace {

// The station type is checked first because the static cast has no check of its own. The station
// itself must not be null.
Shipyard* shipyardOf(const Station* station)
{
    if (station->getStationType() != StationType::ShipyardStation)
        return nullptr;
    return static_cast<const ShipyardStation*>(station)->getShipyard();
}

// A ship falls through to null, and this is what a rally ship from getShipyardOwnersOf meets in
// getNearestShipyardOf.
Shipyard* shipyardOfOwner(const PhysicalObject* owner)
{
    if (owner->getObjectType() == ObjectType::Station)
        return shipyardOf(static_cast<const Station*>(owner));
    if (owner->getObjectType() == ObjectType::AsteroidBase)
        return static_cast<const AsteroidBase*>(owner)->getShipyard();
    return nullptr;
}

// Three kinds of owner can have a hangar: a station of the hangar type, an asteroid base and a
// ship. The result may still be null when the owner's own getter gives null.
Hangar* hangarOf(const PhysicalObject* owner)
{
    switch (owner->getObjectType()) {
    case ObjectType::Station: {
        const auto* station = static_cast<const Station*>(owner);
        if (station->getStationType() != StationType::HangarStation)
            return nullptr;
        return static_cast<const HangarStation*>(station)->getHangar();
    }
    case ObjectType::AsteroidBase:
        return static_cast<const AsteroidBase*>(owner)->getHangar();
    case ObjectType::Ship:
        return static_cast<const Ship*>(owner)->getHangar();
    default:
        return nullptr;
    }
}

} // namespace

bool ProductionLookups::outOfSectorBasesServe() const
{
    // Both conditions are needed: with bases but no player gate, or a gate but no bases, the
    // answer is no.
    return !world.getOutOfSectorBases().empty() && world.getPlayerGate();
}

Base* ProductionLookups::findBaseByName(const std::string& name) const
{
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getName() == name)
            return &base->getBase();
    return nullptr;
}

OutOfSectorBase* ProductionLookups::findOutOfSectorBaseByName(const std::string& name) const
{
    for (OutOfSectorBase* base : world.getOutOfSectorBases())
        if (base->getName() == name)
            return base;
    return nullptr;
}

// Asteroid bases come before out-of-sector ones, so a caller that takes the first entry gets a
// base in the sector when the faction has one.
std::vector<Base*> ProductionLookups::getBasesOfFaction(const Faction* faction, bool includeOutOfSector) const
{
    std::vector<Base*> out;
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getFaction() == faction)
            out.push_back(&base->getBase());
    if (!includeOutOfSector || !outOfSectorBasesServe())
        return out;
    for (OutOfSectorBase* base : world.getOutOfSectorBases())
        if (base->getFaction() == faction)
            out.push_back(&base->getBase());
    return out;
}

std::vector<Shipyard*> ProductionLookups::getShipyardsOfFaction(const Faction* faction) const
{
    std::vector<Shipyard*> out;
    // Drops null shipyards in one place, so the three walks below can pass on whatever an owner
    // returns.
    const auto add = [&out](Shipyard* shipyard) {
        if (shipyard)
            out.push_back(shipyard);
    };
    for (const AsteroidBase* base : world.getAsteroidBases())
        if (base->getFaction() == faction)
            add(base->getShipyard());
    if (outOfSectorBasesServe())
        for (const OutOfSectorBase* base : world.getOutOfSectorBases())
            if (base->getFaction() == faction)
                add(base->getShipyard());
    for (const Station* station : world.getStations())
        if (station->getFaction() == faction)
            add(shipyardOf(station));
    return out;
}

std::vector<PhysicalObject*> ProductionLookups::getShipyardOwnersOf(const Faction* faction) const
{
    std::vector<PhysicalObject*> out;
    for (AsteroidBase* base : world.getAsteroidBases())
        if (base->getFaction() == faction && base->getShipyard())
            out.push_back(base);
    // An out-of-sector base has no place in the sector to measure from, so its shipyard's rally
    // ship stands for it. The player gate is not asked about here; having a rally ship is the
    // condition.
    for (const OutOfSectorBase* base : world.getOutOfSectorBases())
        if (base->getFaction() == faction && base->getShipyard() && base->getShipyard()->getRallyShip())
            out.push_back(base->getShipyard()->getRallyShip());
    for (Station* station : world.getStations())
        if (station->getFaction() == faction && shipyardOf(station))
            out.push_back(station);
    return out;
}

std::vector<const Ship_LibraryObject*> ProductionLookups::getBuildableShipsOfBase(const Base* base) const
{
    std::vector<const Ship_LibraryObject*> out;
    for (const Station* station : world.getStations()) {
        // Stations of other bases and those without a shipyard both become null and are skipped. A
        // ship that two shipyards of the base can build appears twice in the result.
        const Shipyard* shipyard = station->getBase() == base ? shipyardOf(station) : nullptr;
        if (shipyard)
            out.insert(out.end(), shipyard->getBuildableShips().begin(), shipyard->getBuildableShips().end());
    }
    return out;
}

Shipyard* ProductionLookups::getNearestShipyardOf(const Faction* faction, const Ogre::Vector3& position) const
{
    // The null last argument means no owner is excepted. The closest owner decides alone: if it is
    // a rally ship the answer is null, even when an asteroid base with a shipyard lies a little
    // farther away.
    const PhysicalObject* owner = WorldQueries::getNearestInListExcept(getShipyardOwnersOf(faction), position, nullptr);
    return owner ? shipyardOfOwner(owner) : nullptr;
}

Base* ProductionLookups::getNearestFriendlyBaseRecord(const Faction* faction, const Ogre::Vector3& position) const
{
    PhysicalObject* base = world.getQueries().getNearestFriendlyBase(faction, position);
    // The cast relies on the query returning asteroid bases as plain objects; a change to what
    // getNearestFriendlyBase may return must be matched here.
    return base ? &static_cast<AsteroidBase*>(base)->getBase() : nullptr;
}

Shipyard* ProductionLookups::getFirstOutOfSectorShipyard() const
{
    const auto& bases = world.getOutOfSectorBases();
    // Takes the first base in list order whatever its faction, without asking for a player gate;
    // that base may itself have no shipyard.
    return bases.empty() ? nullptr : bases.front()->getShipyard();
}

Station* ProductionLookups::findBaseStationOfDefinition(std::uint32_t definitionHash, const Base* base) const
{
    // Removed stations can still be in the list, so they are skipped before base and definition
    // are compared.
    for (Station* station : world.getStations())
        if (!station->isRemoved() && station->getBase() == base && station->getObjectIdHash() == definitionHash)
            return station;
    return nullptr;
}

Hangar* ProductionLookups::getHangarByName(const std::string& name) const
{
    // "NONE" is a reserved word for no hangar and is answered before any object is looked up by
    // name.
    if (name == "NONE")
        return nullptr;
    const PhysicalObject* owner = world.getQueries().findObjectByName(name);
    return owner ? hangarOf(owner) : nullptr;
}
