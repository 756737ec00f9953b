#pragma once
// The gate-travel cycle of the sector: ships entering a gate, leaving through it into travel records, the
// player's travel starting, the travellers kept for the gate-travel load and handed to the arrival gate on the
// other side. Owns the travel records and the gate of the travel in progress; both outlive clearAll. Owned by
// the world, which forwards to it; the world keeps the ship lists and moves ships between them.

#include "world/GateTravelRecords.h"

#include <string>

class Gate;
class PhysicalObject;
class Ship;
class WorldFactory;

class GateTravel
{
public:
    explicit GateTravel(WorldFactory& world) : world(world) {}

    // A ship touching an open gate: true when refused (attached already, or Ship::prepareGateEntry refuses); a
    // taken ship is forgotten by every holder and its formations, the flown ship's camera takes its exit view,
    // the missions hear of the dock, and the ship leaves for the departing list.
    bool tryEnterGate(Ship* ship, Gate* gate, bool force);
    // A ship that finished flying out of its gate leaves the sector in a travel record. Another side's ship stays
    // an object there; the player's own ship, or the last commandable ship of its side, starts the travel; any
    // other ship of the player's side is kept as data only.
    void onShipLeftThroughGate(Ship* ship);
    // Appends the ship's record (the ship held in it): a gate that removes from the unit cap stops it counting,
    // the ship comes to rest, every holder is told it is gone and its body leaves the physics.
    void storeTravelRecord(Ship* ship);
    // The player's gate travel starts through the gate: the records of other gates go (with the ships they
    // hold), the shipyards of the asteroid bases and then of the out-of-sector bases drop their rally, last
    // entry and queue, and the game state is asked to travel to the gate's linked map and gate.
    void startGateTravel(Gate* gate);
    // The gate-travel load's first step: every gate lets its queued ships out, and every commandable ship of the
    // player's side (not carried, not a temporary transport) becomes a record of data only, nearest the travel
    // gate first.
    void storeTravellersForGateTravel();
    // Every travel record and every gate arrival of that name goes, with its ship.
    void destroyTravellersNamed(const std::string& name);
    // Hands the travel records to the live gate of that name, else the first gate; without any gate the records
    // stay. Ships that crossed wait in the gate's queue; a record without its ship has the gate make it from the
    // record. The gate then starts the arrival and lets its first ship out when it may.
    void placeArrivals(const std::string& gateName);

    // A removed object: a travel gate or a record's gate that it was is dropped; held ships forget it.
    void forget(PhysicalObject* object);
    // Deletes the ships the records still hold and empties the records (the world's teardown).
    void discardRecords() { records.discardAll(); }

    Gate* getTravelGate() const { return travelGate; }
    GateTravelRecords& getRecords() { return records; }
    const GateTravelRecords& getRecords() const { return records; }

private:
    WorldFactory& world;
    Gate* travelGate = nullptr;
    GateTravelRecords records;
};
