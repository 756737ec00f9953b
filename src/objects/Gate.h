#pragma once
// A jump gate of the sector (object kind 3). The world creates it from "gate_Object", updates it once a frame
// and removes it when it is finished.
// - Outbound (open for departure): its volume offers touching ships to the world's ship-enters-gate handler;
//   it closes 180 s after opening or after the last ship entered, but not while a ship is still attached.
// - Inbound: reinforcements come out, first the ships queued by the sector file, then the spawn entries of
//   the spawner or a mission, then waves composed from a pool (GateWaves); each pops in and flies out
//   (GatePassage). An inactive gate counts down to its next inbound run while it is active.
// - Arrival: the ships of a gate travel come out one by one.
// - Opening sends game event 19, closing event 20, through the world to the game state.
// - A reinforcement gate of the player's side sends the ships it releases to the rally point of the first
//   out-of-sector base, and frees their rally slots there when they let go of the rally.
// - A gate whose linked gate leaves the world forgets the link and closes: it sends nobody anywhere.

#include "data/ObjectiveType.h"
#include "framework/XmlRead.h"
#include "objects/GateEffects.h"
#include "objects/GatePassage.h"
#include "objects/GateWaves.h"
#include "objects/PhysicalObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Gate_LibraryObject;
class GateCollisionObject;
class Ship;
class Ship_LibraryObject;
class Shipyard;

enum class GateState : int {
    Inactive = 0,
    Inbound = 1,
    Outbound = 2,
    Arrival = 3,
};

// A ship sent through the gate by the spawner or a mission.
struct GateSpawnEntry
{
    Ship_LibraryObject* definition = nullptr;
    std::string name;
    std::string targetName;
    bool directCommand = false;
    std::string factionName;
    bool countsAgainstUnitCap = false;
    bool searchAndDestroy = false;
};

// A player-side ship queued by the sector file; one with orders is sent at its target carrying cargo.
struct GateQueuedShip
{
    Ship_LibraryObject* definition = nullptr;
    bool withOrders = false;
    std::string baseName;
    std::string targetName;
    int cargoType = 0;
};

// A ship of a gate travel waiting to come out; a carried-over ship is owned by the record until then.
struct GateArrivalRecord
{
    Ship* ship = nullptr;
    std::string name;
    std::string displayName;
    std::string pilotSurname;
    std::string definitionId;
    std::string factionId;
    float health = 0;
    bool countsAgainstUnitCap = false;
    std::vector<int> selectionGroups;
};

class Gate : public PhysicalObject
{
public:
    static constexpr float openSeconds = 180;
    static constexpr float minStateSeconds = 15;
    static constexpr float shortenedSeconds = 3;
    static constexpr float arrivalEndSeconds = 10;
    static constexpr float messageSeconds = 5;

    Gate(WorldFactory* world, const std::string& name, const std::string& displayName, std::uint32_t factionId,
         const Ogre::Vector3& position, const Ogre::Quaternion& orientation, Gate_LibraryObject* definition);
    ~Gate() override;

    bool update(float seconds) override;
    // The gate's own keys of its sector element.
    void finishLoading(const XmlNode* element);
    void onObjectRemoved(PhysicalObject* object) override;
    void onDestroyed() override;
    // A reinforcement gate of the player's side frees the rally slot the ship holds at the first out-of-sector base.
    void releaseRallyPoint(PhysicalObject* ship) override;

    GateState getState() const { return state; }
    const std::string& getLinkedMapName() const { return linkedMapName; }
    const std::string& getLinkedGateName() const { return linkedGateName; }
    void setLinkedMapName(const std::string& name);
    void setLinkedGateName(const std::string& name) { linkedGateName = name; }
    bool isActivatable() const { return activatable; }
    // Scripted play may forbid (or allow again) the gate's activation, whatever its link.
    void setActivatable(bool value) { activatable = value; }
    bool isGateActive() const { return gateActive; }
    float getActivityTimer() const { return activityTimer; }
    float getInboundCountdown() const { return inboundCountdown; }
    GateCollisionObject* getCollisionVolume() const { return collisionVolume.get(); }
    const Ogre::Vector3& getPopPoint() const { return popPoint; }
    GatePassage& getPassage() { return passage; }
    GateWaves& getWaves() { return waves; }
    const std::vector<GateSpawnEntry>& getSpawnEntries() const { return spawnEntries; }
    const std::vector<GateQueuedShip>& getSpawnQueue() const { return spawnQueue; }
    const std::vector<GateArrivalRecord>& getArrivalRecords() const { return arrivalRecords; }
    // The carried-over ships still waiting to come out.
    std::vector<Ship*> getQueuedShips() const;

    // Player and mission commands.
    bool activate(bool playSound);
    bool deactivate();
    bool toggle();
    bool canBeActivated() const;
    void shortenActivation();
    void turnOff();
    void setState(GateState value, bool playSound);
    void scheduleInbound(float seconds);
    void queueSpawn(Ship_LibraryObject* definition);
    void queueSpawnRecord(Ship_LibraryObject* definition, const std::string& baseName, const std::string& targetName,
                          int cargoType);
    void setSpawnEntries(const std::vector<Ship_LibraryObject*>& definitions, const std::string& factionName,
                         PhysicalObject* target, bool searchAndDestroy);
    void addSpawn(const std::vector<std::string>& shipIds, const std::vector<std::string>& names,
                  const std::vector<std::string>& targetNames, bool directCommand, const std::string& factionName,
                  bool countsAgainstUnitCap);
    void setWavePool(const std::vector<std::string>& shipIds);
    void setSpawnListCounts(const GateWaveRules& rules) { waves.setRules(rules); }
    void clearSpawnList() { waves.clear(); }
    void setReinforcement(bool value) { reinforcement = value; }
    bool isPlayerReinforcementGate() const;
    // The shipyard that rallies the ships this gate releases: the first out-of-sector base's, and only for a
    // reinforcement gate of the player's side; null otherwise (and when that base has no shipyard).
    Shipyard* getReinforcementYard() const;

    // Gate travel.
    void startEnterEffect();
    void queueExistingShips(Ship* ship, const std::vector<int>& selectionGroups);
    void queueShipsFrom(const GateArrivalRecord& record);
    void activateArrival();
    void forceExitAllShips();
    void removeArrivalRecords(const std::string& name);
    // The flash at the pop point, made on first use: every pop-in starts it, and so does the world when a ship
    // finally leaves the sector through the gate.
    void startPopInEffect() { gateEffects.startPopIn(); }
    // Moves the travellers on and lets the next queued arrival out when its turn has come.
    void updateTravelOut();
    // "bRemoveFromUnitCap": ships that leave through it stop counting against the player's unit cap.
    bool removesFromUnitCap() const { return removeFromUnitCap; }
    void playExitSound() { gateEffects.playExitSound(); }
    const GateEffects& getEffects() const { return gateEffects; }

private:
    // The missions hear that the gate opened (with its new state) or closed (with the state it left).
    void reportStatus(ObjectiveType kind, GateState status);
    // The next ship to come through inbound, with what it is given on its way out.
    struct InboundShip
    {
        Ship_LibraryObject* definition = nullptr;
        std::string name;
        std::uint32_t faction = 0;
        std::string targetName;
        bool directCommand = false;
        bool countsAgainstCap = false;
        bool countClass = false;
        bool searchAndDestroy = false;
        std::string cargoBase;
        int cargoType = 0;
    };

    // Taken off the first source that holds one: the spawn queue, the spawn entries, the wave.
    InboundShip takeNextInbound();
    void activateForInbound();
    void updateInbound();
    void updateOutbound();
    void finishInbound();
    void popNextInbound();
    Ship* createArrivalShip(const GateArrivalRecord& record);
    void choosePlayerShip();
    void placeArrivalsNearGate();
    // Beside the gate on a random side, clear of the player's ships, holding there; the tactical mode gets the
    // ship back into its selection groups.
    void placeShipNearGate(Ship* ship, const Ogre::Vector3& point, const std::vector<int>& selectionGroups);
    std::string generatedShipName(const Ship_LibraryObject& definition) const;
    Gate_LibraryObject* gateDefinition() const;

    GateState state = GateState::Inactive;
    bool gateActive = true;
    float spawnTimer;
    float inboundCountdown;
    float outOfSectorSpawnTime;
    int spawnCounter = 0;
    GateWaves waves;
    std::vector<Ship_LibraryObject*> waveList;
    std::vector<GateSpawnEntry> spawnEntries;
    std::vector<GateQueuedShip> spawnQueue;
    std::vector<GateArrivalRecord> arrivalRecords;
    std::vector<Ship*> arrivedShips;
    Ogre::Vector3 popPoint;
    GatePassage passage;
    bool activatable = false;
    std::unique_ptr<GateCollisionObject> collisionVolume;
    float activityTimer = 0;
    std::string linkedMapName;
    std::string linkedGateName;
    bool removeFromUnitCap = false;
    bool reinforcement = false;
    // Last: made once the node exists, gone before it.
    GateEffects gateEffects{*this};
};
