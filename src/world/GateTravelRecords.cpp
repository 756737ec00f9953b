#include "world/GateTravelRecords.h"

#include "data/Faction.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "objects/Gate.h"
#include "ships/Ship.h"

#include <algorithm>

GateTravelRecords::~GateTravelRecords()
{
    discardAll();
}

GateTravelRecord GateTravelRecords::describe(Ship* ship)
{
    GateTravelRecord record;
    record.ship = ship;
    PhysicalObject* carrier = ship->getAttachedTo();
    if (carrier && carrier->getObjectType() == ObjectType::Gate)
        record.gate = static_cast<Gate*>(carrier);
    record.name = ship->getName();
    record.displayName = ship->getDisplayName();
    record.pilotName = ship->getPilotSurname();
    // The identifiers let the arrival gate make the ship again once only its data is kept.
    if (ship->getDefinition())
        record.definitionId = ship->getDefinition()->objectID;
    if (ship->getFaction())
        record.factionId = ship->getFaction()->getFactionID();
    record.health = ship->getHealth();
    record.countsAgainstUnitCap = ship->countsAgainstUnitCap();
    return record;
}

void GateTravelRecords::dropShipOfLast()
{
    if (records.empty())
        return;
    delete records.back().ship;
    records.back().ship = nullptr;
}

void GateTravelRecords::removeNamed(const std::string& name, const std::function<void(Ship*)>& beforeDelete)
{
    for (auto record = records.begin(); record != records.end();) {
        if (record->name != name) {
            ++record;
            continue;
        }
        if (record->ship) {
            beforeDelete(record->ship);
            delete record->ship;
        }
        record = records.erase(record);
    }
}

void GateTravelRecords::forget(PhysicalObject* object)
{
    // Travellers keep their gate for the arrival on the other side; a gate that goes is dropped from them.
    for (GateTravelRecord& record : records) {
        if (record.gate == object)
            record.gate = nullptr;
        if (record.ship)
            record.ship->onObjectRemoved(object);
    }
}

void GateTravelRecords::discardAll()
{
    while (!records.empty()) {
        delete records.front().ship;
        records.erase(records.begin());
    }
}

void GateTravelRecords::keepOnlyGate(const Gate* gate)
{
    // A record of another gate may still hold a ship that flew out on its own: it goes with its record.
    auto other = [gate](const GateTravelRecord& record) { return record.gate != gate; };
    for (GateTravelRecord& record : records)
        if (other(record))
            delete record.ship;
    records.erase(std::remove_if(records.begin(), records.end(), other), records.end());
}
