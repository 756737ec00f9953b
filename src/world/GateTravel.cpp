/*
 * Moves ships out of a sector into travel records, and from those records into a gate on the other
 * side. A ship passes tryEnterGate and later onShipLeftThroughGate, which files it with
 * storeTravelRecord and may call startGateTravel. During the load, storeTravellersForGateTravel
 * files the remaining commandable ships, and placeArrivals empties the records into the arrival
 * gate. The steps share the record list and the travel gate, which startGateTravel sets and the
 * later sorting reads.
 */
#include "world/GateTravel.h"

#include "ai/FormationList.h"
#include "data/Faction.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "world/GameStateLink.h"
#include "world/MissionEventLink.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {

// A base without a shipyard passes null here and is skipped.
void dropTravelShipyardQueue(Shipyard* shipyard)
{
    if (!shipyard)
        return;
    shipyard->clearRally();
    shipyard->removeLast();
    shipyard->clearQueue();
}

} // namespace

bool GateTravel::tryEnterGate(Ship* ship, Gate* gate, bool force)
{
    // The result reads opposite to the method's name: true means the ship was refused, false that
    // it was taken. An attached ship is refused before prepareGateEntry is called.
    if (ship->isAttached() || ship->prepareGateEntry(gate, force))
        return true;
    world.clearReferencesTo(ship);
    world.getFormations()->onObjectRemoved(ship);
    gate->startEnterEffect();
    GameStateLink* gameState = world.getGameState();
    if (gameState && ship->isPlayerControlled())
        gameState->onPlayerShipEnteredGate(ship);
    if (MissionEventLink* missions = world.getMissionEvents())
        missions->notifyMissions({ObjectiveType::ShipClassGateTravel, gate, ship});
    world.startDeparture(ship);
    return false;
}

void GateTravel::onShipLeftThroughGate(Ship* ship)
{
    // The gate is read from the attachment before storeTravelRecord resets the ship. The cast is
    // made only after the object type has confirmed a gate.
    PhysicalObject* carrier = ship->getAttachedTo();
    Gate* gate = carrier && carrier->getObjectType() == ObjectType::Gate ? static_cast<Gate*>(carrier) : nullptr;
    if (gate)
        gate->startPopInEffect();
    if (ship->isPlayerShip())
        world.getFormations()->deleteAll();
    // Remembered and written back after the record is stored, so the flag holds whatever the
    // removal and reset did to it.
    const bool controlled = ship->isPlayerControlled();
    storeTravelRecord(ship);
    ship->setPlayerControlled(controlled);
    if (!ship->getFaction() || ship->getFaction() != world.getPlayerFaction())
        return;
    // The player's side travels once its own ship or its last commandable ship is through; until then the
    // ships that went ahead wait as data, so that nothing of them acts in a sector they have left.
    if (gate && (ship->isPlayerShip() || world.getQueries().getCommandableShips(nullptr).empty())) {
        // Returning here skips dropShipOfLast, so the ship that starts the travel stays a real
        // object in its record.
        startGateTravel(gate);
        return;
    }
    // Works on the newest record, so it must follow storeTravelRecord with no other record added
    // in between.
    records.dropShipOfLast();
}

void GateTravel::storeTravelRecord(Ship* ship)
{
    GameStateLink* gameState = world.getGameState();
    // The selection groups are asked for before the ship is removed from the world, since the
    // tactical mode drops removed objects.
    std::vector<int> groups = gameState ? gameState->getSelectionGroups(ship) : std::vector<int>();
    GateTravelRecord record = GateTravelRecords::describe(ship);
    // Record, ship and fleet count change together: with five counted fighters, one leaving
    // through such a gate leaves four. Testing the record's flag first keeps a ship that no longer
    // counts from being subtracted again.
    if (record.gate && record.gate->removesFromUnitCap() && record.countsAgainstUnitCap) {
        record.countsAgainstUnitCap = false;
        ship->setCountsAgainstUnitCap(false);
        world.getFleet().decrementShipCountOfClass(ship->getShipClass());
    }
    ship->setOreDocksOpen(false);
    ship->setPodDocksOpen(false);
    record.selectionGroups = std::move(groups);
    ship->resetForTransfer();
    world.onObjectRemoved(ship, false, false);
    // The ship is out of the sector: its body must not meet anything any more.
    ship->detachNode();
    records.add(std::move(record));
}

void GateTravel::startGateTravel(Gate* gate)
{
    travelGate = gate;
    records.keepOnlyGate(gate);
    for (AsteroidBase* base : world.getAsteroidBases())
        dropTravelShipyardQueue(base->getShipyard());
    for (OutOfSectorBase* base : world.getOutOfSectorBases())
        dropTravelShipyardQueue(base->getShipyard());
    if (GameStateLink* gameState = world.getGameState())
        gameState->requestGateTravel(gate->getLinkedMapName(), gate->getLinkedGateName());
}

void GateTravel::storeTravellersForGateTravel()
{
    // Done before the list below is taken, so that ships just let out can be among the travellers.
    for (Gate* gate : world.getGates())
        gate->forceExitAllShips();
    std::vector<PhysicalObject*> travellers = world.getQueries().getCommandableShips(nullptr);
    travellers.erase(std::remove_if(travellers.begin(), travellers.end(),
                                    [](PhysicalObject* object) {
                                        auto* ship = static_cast<Ship*>(object);
                                        return ship->getParentShip() || ship->isTemporaryTransport();
                                    }),
                     travellers.end());
    // All travellers leave the ship list in a pass of their own, before the first record is
    // stored.
    for (PhysicalObject* traveller : travellers)
        world.takeOutOfShipList(static_cast<Ship*>(traveller));
    // Record order becomes arrival order, because placeArrivals takes from the front: ships at
    // 300, 100 and 200 from the gate are stored as 100, 200, 300. Without a travel gate the
    // query's order stays.
    if (travelGate)
        travellers = WorldQueries::sortByDistanceFrom(travellers, travelGate->getPosition());
    for (PhysicalObject* traveller : travellers) {
        storeTravelRecord(static_cast<Ship*>(traveller));
        records.dropShipOfLast();
    }
}

void GateTravel::destroyTravellersNamed(const std::string& name)
{
    records.removeNamed(name, [this](Ship* ship) { world.clearReferencesTo(ship); });
    // Arrivals already handed to a gate are no longer in the records, so the gates are searched as
    // well.
    for (Gate* gate : world.getGates())
        gate->removeArrivalRecords(name);
}

void GateTravel::placeArrivals(const std::string& gateName)
{
    Gate* gate = gateName.empty() ? nullptr : world.getQueries().findLiveGateByName(gateName);
    if (!gate && !world.getGates().empty())
        gate = world.getGates().front();
    if (!gate)
        return;
    auto& list = records.all();
    while (!list.empty()) {
        // The record leaves the list before the gate receives its ship, so the two do not hold the
        // same ship at once.
        GateTravelRecord record = std::move(list.front());
        list.erase(list.begin());
        if (record.ship) {
            // Closed when it left; a ship that never took anything in again could neither mine nor haul.
            record.ship->setOreDocksOpen(true);
            record.ship->setPodDocksOpen(true);
            gate->queueExistingShips(record.ship, record.selectionGroups);
        } else
            gate->queueShipsFrom({nullptr, record.name, record.displayName, record.pilotName, record.definitionId,
                                  record.factionId, record.health, record.countsAgainstUnitCap,
                                  record.selectionGroups});
    }
    // Started only after the whole queue is filled.
    gate->activateArrival();
    gate->updateTravelOut();
}

void GateTravel::forget(PhysicalObject* object)
{
    records.forget(object);
    // The travel gate is a plain pointer, so it must be cleared when its gate is removed; the
    // sorting above then leaves the order alone.
    if (travelGate == object)
        travelGate = nullptr;
}
