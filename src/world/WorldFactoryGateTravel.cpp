// The gate-travel cycle: ships entering a gate, leaving through it into travel records, the player's travel
// starting, the travellers kept for the gate-travel load and handed to the arrival gate on the other side.

#include "world/WorldFactory.h"

#include "ai/FormationList.h"
#include "framework/Faction.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "world/GameStateLink.h"
#include "world/physics/SpacePhysics.h"

#include <algorithm>

namespace {

void dropShipyardQueue(Shipyard* shipyard)
{
    if (!shipyard)
        return;
    shipyard->clearRally();
    shipyard->removeLast();
    shipyard->clearQueue();
}

} // namespace

bool WorldFactory::tryEnterGate(Ship* ship, Gate* gate, bool force)
{
    if (ship->isAttached() || ship->prepareGateEntry(gate, force))
        return true;
    clearReferencesTo(ship);
    formations->onObjectRemoved(ship);
    gate->startEnterEffect();
    if (gameState) {
        if (ship->isPlayerControlled())
            gameState->onPlayerShipEnteredGate(ship);
        gameState->notifyMissionsDockEvent(gate, ship);
    }
    startDeparture(ship);
    return false;
}

void WorldFactory::startDeparture(Ship* ship)
{
    auto entry = std::find(ships.begin(), ships.end(), ship);
    if (entry == ships.end())
        return;
    ships.erase(entry);
    ++shipListVersion;
    departingShips.push_back(ship);
    // The departure moves the scene node; the body must follow it instead of pulling it back each step.
    physics->setSyncSuspended(ship, false);
}

void WorldFactory::onShipLeftThroughGate(Ship* ship)
{
    PhysicalObject* carrier = ship->getAttachedTo();
    Gate* gate = carrier && carrier->getObjectType() == ObjectType::Gate ? static_cast<Gate*>(carrier) : nullptr;
    if (gate)
        gate->startPopInEffect();
    if (ship->isPlayerShip())
        formations->deleteAll();
    const bool controlled = ship->isPlayerControlled();
    storeTravelRecord(ship);
    ship->setPlayerControlled(controlled);
    if (!ship->getFaction() || ship->getFaction() != getPlayerFaction())
        return;
    // The player's side travels once its own ship or its last commandable ship is through; until then the
    // ships that went ahead wait as data, so that nothing of them acts in a sector they have left.
    if (gate && (ship->isPlayerShip() || queries.getCommandableShips(nullptr).empty())) {
        startGateTravel(gate);
        return;
    }
    gateTravelRecords.dropShipOfLast();
}

void WorldFactory::storeTravelRecord(Ship* ship)
{
    std::vector<int> groups = gameState ? gameState->getSelectionGroups(ship) : std::vector<int>();
    GateTravelRecord record = GateTravelRecords::describe(ship);
    if (record.gate && record.gate->removesFromUnitCap() && record.countsAgainstUnitCap) {
        record.countsAgainstUnitCap = false;
        ship->setCountsAgainstUnitCap(false);
        decrementShipCountOfClass(ship->getShipClass());
    }
    ship->setOreDocksOpen(false);
    ship->setPodDocksOpen(false);
    record.selectionGroups = std::move(groups);
    ship->resetForTransfer();
    onObjectRemoved(ship, false, false);
    // The ship is out of the sector: its body must not meet anything any more.
    ship->detachNode();
    gateTravelRecords.add(std::move(record));
}

void WorldFactory::startGateTravel(Gate* gate)
{
    travelGate = gate;
    gateTravelRecords.keepOnlyGate(gate);
    for (AsteroidBase* base : asteroidBases)
        dropShipyardQueue(base->getShipyard());
    for (OutOfSectorBase* base : outOfSectorBases)
        dropShipyardQueue(base->getShipyard());
    if (gameState)
        gameState->requestGateTravel(gate->getLinkedMapName(), gate->getLinkedGateName());
}

void WorldFactory::storeTravellersForGateTravel()
{
    for (Gate* gate : gates)
        gate->forceExitAllShips();
    std::vector<PhysicalObject*> travellers = queries.getCommandableShips(nullptr);
    travellers.erase(std::remove_if(travellers.begin(), travellers.end(),
                                    [](PhysicalObject* object) {
                                        auto* ship = static_cast<Ship*>(object);
                                        return ship->getParentShip() || ship->isTemporaryTransport();
                                    }),
                     travellers.end());
    for (PhysicalObject* traveller : travellers)
        ships.erase(std::find(ships.begin(), ships.end(), traveller));
    ++shipListVersion;
    if (travelGate)
        travellers = WorldQueries::sortByDistance(travellers, travelGate->getPosition());
    for (PhysicalObject* traveller : travellers) {
        storeTravelRecord(static_cast<Ship*>(traveller));
        gateTravelRecords.dropShipOfLast();
    }
}

void WorldFactory::destroyTravellersNamed(const std::string& name)
{
    gateTravelRecords.removeNamed(name, [this](Ship* ship) { clearReferencesTo(ship); });
    for (Gate* gate : gates)
        gate->removeArrivalRecords(name);
}

void WorldFactory::placeArrivals(const std::string& gateName)
{
    Gate* gate = gateName.empty() ? nullptr : queries.findLiveGateByName(gateName);
    if (!gate && !gates.empty())
        gate = gates.front();
    if (!gate)
        return;
    auto& records = gateTravelRecords.all();
    while (!records.empty()) {
        GateTravelRecord record = std::move(records.front());
        records.erase(records.begin());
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
    gate->activateArrival();
    gate->updateTravelOut();
}
