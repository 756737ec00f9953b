#pragma once
// The sector world's lookups of ship production and bases: base records by name, shipyards and their owners
// by faction, what a base can build, the stations of a base, and hangars by their owner's name. Read-only,
// answers in the order of the world's kind lists; owned by the world, which forwards to it.
// - Out-of-sector bases count only while the player has a gate for their ships to come through.
// - Owners without a shipyard (or hangar) are skipped, never an error.

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class Base;
class Faction;
class Hangar;
class OutOfSectorBase;
class PhysicalObject;
class Ship_LibraryObject;
class Shipyard;
class Station;
class WorldFactory;

class ProductionLookups
{
public:
    explicit ProductionLookups(const WorldFactory& world) : world(world) {}

    // The economy of the asteroid base of that unique name, or null.
    Base* findBaseByName(const std::string& name) const;
    OutOfSectorBase* findOutOfSectorBaseByName(const std::string& name) const;
    // The faction's asteroid bases; then, with includeOutOfSector and a gate of the player's, its out-of-sector
    // bases (removed included).
    std::vector<Base*> getBasesOfFaction(const Faction* faction, bool includeOutOfSector) const;
    // The faction's asteroid bases', out-of-sector bases' (with a player gate) and stations' shipyards.
    std::vector<Shipyard*> getShipyardsOfFaction(const Faction* faction) const;
    // The faction's asteroid bases and stations with a shipyard, and the rally ship of each of its out-of-sector
    // bases' shipyards that has one.
    std::vector<PhysicalObject*> getShipyardOwnersOf(const Faction* faction) const;
    // What the shipyard stations of the base can build, station after station.
    std::vector<const Ship_LibraryObject*> getBuildableShipsOfBase(const Base* base) const;
    // The shipyard of the nearest owner; null when that owner is an out-of-sector base's rally ship.
    Shipyard* getNearestShipyardOf(const Faction* faction, const Ogre::Vector3& position) const;
    // The economy of the faction's nearest asteroid base, or null.
    Base* getNearestFriendlyBaseRecord(const Faction* faction, const Ogre::Vector3& position) const;
    Shipyard* getFirstOutOfSectorShipyard() const;
    // The first live station of the base with that definition, or null.
    Station* findBaseStationOfDefinition(std::uint32_t definitionHash, const Base* base) const;
    // The hangar of the named hangar station, asteroid base or ship; null for "NONE", an unknown name, any other
    // kind or station type, or an owner without one.
    Hangar* getHangarByName(const std::string& name) const;

private:
    // Out-of-sector bases serve only while the player has a gate.
    bool outOfSectorBasesServe() const;

    const WorldFactory& world;
};
