#include "world/GateTravelRecords.h"

#include "objects/Gate.h"
#include "ships/Ship.h"

GateTravelRecords::~GateTravelRecords()
{
    discardAll();
}

void GateTravelRecords::recordDeparture(Ship* ship)
{
    GateTravelRecord record;
    record.ship = ship;
    record.gate = static_cast<Gate*>(ship->getAttachedTo());
    record.name = ship->getName();
    record.displayName = ship->getDisplayName();
    record.pilotName = ship->getPilotSurname();
    record.health = ship->getHealth();
    record.countsAgainstUnitCap = ship->countsAgainstUnitCap();
    // The ship is out of the sector: its body must not meet anything any more.
    ship->detachNode();
    records.push_back(record);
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
