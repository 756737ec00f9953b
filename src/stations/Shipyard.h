#pragma once
// The ship production of a shipyard station, an asteroid base or an out-of-sector base. Its owner makes it,
// calls update once a frame and deletes it.
// - Keeps the ship definitions it may build, a build queue (duplicates allowed), a repeat queue that refills
//   the build queue in rotation, and the jobs under manufacture, each on its own timer.
// - A job is paid from the owner's base when it starts and refunded in full when cancelled; a definition the
//   base cannot pay stays queued and blocks its line.
// - A station home runs one job at a time; a gate or asteroid-base home runs a fighter line and a non-fighter
//   line side by side. On the player's side a job holds a place under the world's ship count of its class.
// - update answers the definition of the ship finished in that frame (at most one), which the owner hands on.
// - The state is saved as one "shipyard" element; loading keeps every line within its one job.
// Promises: no line ever holds more than one job, and every start is paid exactly once and every cancel
// refunded exactly once, whatever order the operations and loads come in.

#include "framework/XmlRead.h"

#include <ostream>
#include <string>
#include <vector>

class Base;
class Faction;
class PhysicalObject;
class Ship_LibraryObject;
class WorldFactory;

class Shipyard
{
public:
    static constexpr int fighterClass = 2;

    struct BuildJob
    {
        const Ship_LibraryObject* definition;
        bool countedAgainstCap;
        float manufacturingTimer;
    };

    // Ship IDs the library does not know are skipped. The owner is null for an out-of-sector base.
    Shipyard(PhysicalObject* owner, Base* base, WorldFactory* world, const Faction* faction, int maxShipClass,
             const std::vector<std::uint32_t>& shipIds, const std::string& name);
    // Cancels the running jobs with their refunds.
    ~Shipyard();
    Shipyard(const Shipyard&) = delete;
    Shipyard& operator=(const Shipyard&) = delete;

    const Ship_LibraryObject* update(float dt);
    PhysicalObject* getHomeObject() const { return owner; }

    bool addToQueue(const Ship_LibraryObject* definition, bool refuseDuplicates);
    bool addToRepeatQueue(const Ship_LibraryObject* definition);
    void addBuildableShip(const Ship_LibraryObject* definition, bool checkShipClass, bool fromTrigger);
    // The last repeat entry, else the last queued entry, else the newest job.
    void removeLast();
    void clearQueue();
    void clearQueues();
    void cancelLastJob();

    bool canBuild(const Ship_LibraryObject* definition) const;
    bool canAfford(const Ship_LibraryObject* definition) const;
    bool isBuilding() const { return !jobs.empty(); }
    bool isIdle() const { return jobs.empty() && queue.empty(); }
    bool isBuildingClass(int shipClass) const { return countJobsOfClass(shipClass) > 0; }
    bool isBuildingNonFighter() const;
    int countJobsOfClass(int shipClass) const;
    int countQueuedOfClass(int shipClass) const;
    int countQueuedNotOfClass(int shipClass) const;
    const Ship_LibraryObject* pickRandomBuildableOfClass(int shipClass) const;
    // Adds the queued definitions' energy, ore and crew costs to the three counters.
    void sumQueueCosts(int& energy, int& ore, int& crew) const;

    const std::string& getName() const { return name; }
    int getBuiltCount() const { return builtCount; }
    const std::vector<const Ship_LibraryObject*>& getQueue() const { return queue; }
    const std::vector<const Ship_LibraryObject*>& getRepeatQueue() const { return repeatQueue; }
    const std::vector<const Ship_LibraryObject*>& getBuildableShips() const { return buildableShips; }
    const std::vector<BuildJob>& getJobs() const { return jobs; }
    // "<name> - <timer rounded up to hundredths>" per job.
    std::vector<std::string> getJobLines() const;
    // "Building: <name> <timer>" per job, then one line per queued name.
    std::vector<std::string> getProductionLines() const;

    void save(std::ostream& stream) const;
    void load(XmlNode* ownerElement);

private:
    bool isTwoLineHome() const;
    bool isPlayerSide() const;
    bool tryPay(const Ship_LibraryObject* definition);
    void updateSingleLine();
    void updateTwoLines();
    template <class Accepts>
    const Ship_LibraryObject* pickFirst(Accepts accepts);
    void feedRepeat();
    void feedRepeatTwoLines();
    bool hasLineFor(const Ship_LibraryObject* definition) const;
    void startJob(const Ship_LibraryObject* definition);
    const Ship_LibraryObject* finishJob(size_t index);
    const Ship_LibraryObject* findDefinition(const std::string& id) const;
    void loadJob(const XmlNode* shipId, const XmlNode* timer);

    PhysicalObject* owner;
    Base* base;
    WorldFactory* world;
    const Faction* faction;
    int maxShipClass;
    std::string name;
    float lastFrameTime = 0;
    int builtCount = 0;
    std::vector<const Ship_LibraryObject*> buildableShips;
    std::vector<const Ship_LibraryObject*> triggerShips;
    std::vector<const Ship_LibraryObject*> queue;
    std::vector<const Ship_LibraryObject*> repeatQueue;
    std::vector<BuildJob> jobs;
};
