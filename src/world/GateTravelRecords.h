#pragma once
// Ships that went through a gate with the player. A record owns its ship while it holds one (a ship that left
// the sector, kept to be put back on the other side); a record without a ship only describes a ship to be
// made again. Records outlive clearAll; discarding them deletes the ships they still hold.

#include <functional>
#include <string>
#include <vector>

class Gate;
class PhysicalObject;
class Ship;

// A ship that went through a gate with the player (owned while listed), or the data to make it again.
struct GateTravelRecord
{
    Ship* ship = nullptr;
    Gate* gate = nullptr;
    std::string name;
    std::string displayName;
    std::string pilotName;
    std::string definitionId;
    std::string factionId;
    float health = 1;
    std::vector<int> selectionGroups;
    bool countsAgainstUnitCap = false;
};

class GateTravelRecords
{
public:
    GateTravelRecords() = default;
    ~GateTravelRecords();
    GateTravelRecords(const GateTravelRecords&) = delete;
    GateTravelRecords& operator=(const GateTravelRecords&) = delete;

    // A record of the ship as it is now (its gate is the gate it is attached to, if any), without selection
    // groups; the record holds the ship.
    static GateTravelRecord describe(Ship* ship);
    void add(GateTravelRecord record) { records.push_back(std::move(record)); }
    // The ship of the last record is deleted; the record keeps its data.
    void dropShipOfLast();
    // Every record of that name goes; a ship it still holds is first shown to beforeDelete, then deleted.
    void removeNamed(const std::string& name, const std::function<void(Ship*)>& beforeDelete);
    // A removed gate is dropped from the records; the held ships forget the object.
    void forget(PhysicalObject* object);
    // Deletes every held ship, front first, and empties the list.
    void discardAll();
    // Drops the records of every other gate, deleting the ships they still hold.
    void keepOnlyGate(const Gate* gate);

    const std::vector<GateTravelRecord>& all() const { return records; }
    std::vector<GateTravelRecord>& all() { return records; }

private:
    std::vector<GateTravelRecord> records;
};
