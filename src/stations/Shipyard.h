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
// - Ships it launches are sent to a rally ship's formation or to rally slots: one slot per ship, lined up
//   beside the home or fanned out around a rally point; a slot is freed when its ship leaves or is removed.
// - The state is saved as one "shipyard" element; loading keeps every line within its one job.
// Promises: no line ever holds more than one job, and every start is paid exactly once and every cancel
// refunded exactly once, whatever order the operations and loads come in.

#include "data/ShipClass.h"
#include "framework/XmlRead.h"
#include "stations/StationConstruction.h"

#include <OgreVector.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Base;
class Faction;
class PhysicalObject;
class Ship;
class Ship_LibraryObject;
class WorldFactory;

class Shipyard
{
public:
    static constexpr int fighterClass = shipClassCode(ShipClass::Fighter);

    struct BuildJob
    {
        const Ship_LibraryObject* definition;
        bool countedAgainstCap;
        float manufacturingTimer;
    };

    struct RallySlot
    {
        Ogre::Vector3 position;
        Ship* ship;
    };

    // Ship IDs the library does not know are skipped. The owner is null for an out-of-sector base.
    Shipyard(PhysicalObject* owner, Base* base, WorldFactory* world, const Faction* faction, int maxShipClass,
             const std::vector<std::uint32_t>& shipIds, const std::string& name);
    // Cancels the running jobs with their refunds.
    ~Shipyard();
    Shipyard(const Shipyard&) = delete;
    Shipyard& operator=(const Shipyard&) = delete;

    const Ship_LibraryObject* update(float dt);
    // The ship under way is shown growing beside the home (shipyard stations turn this on).
    void enableBuildVisual() { buildVisualEnabled = true; }
    const StationConstruction* getBuildVisual() const { return buildVisual.get(); }
    // The owner; without one (an out-of-sector base), the player's gate, which may be missing too.
    PhysicalObject* getHomeObject() const;
    // The economy that pays for the jobs; null once it is gone (nothing is paid or refunded then).
    void setBase(Base* value) { base = value; }
    Base* getBase() const { return base; }

    bool addToQueue(const Ship_LibraryObject* definition, bool refuseDuplicates);
    bool addToRepeatQueue(const Ship_LibraryObject* definition);
    void addBuildableShip(const Ship_LibraryObject* definition, bool checkShipClass, bool fromTrigger);
    void clearBuildableShips() { buildableShips.clear(); }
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

    // Rally. A rally point and a rally ship exclude each other.
    // Setting a point sends every ship holding a slot to a new slot around it.
    void setRallyPoint(const Ogre::Vector3& point);
    void setRallyShip(Ship* ship);
    void clearRally();
    void clearRallyPoint();
    void clearRallyShip();
    void clearRallySlots() { rallySlots.clear(); }
    bool hasRallyPoint() const { return rallyPointSet; }
    bool hasRallyShip() const { return rallyShip != nullptr; }
    Ship* getRallyShip() const { return rallyShip; }
    // The rally point, or 1.25 home widths along the home's x axis (zero without a home).
    Ogre::Vector3 getRallyPoint() const;
    Ogre::Vector3 getRallyTarget() const;
    const std::vector<RallySlot>& getRallySlots() const { return rallySlots; }
    // The first order of a launched ship.
    void sendToRally(Ship* ship);
    Ogre::Vector3 reserveRallyPosition(Ship* ship);
    void releaseRallySlot(const PhysicalObject* object);
    // Frees every slot the object holds and forgets it as the rally ship.
    void onObjectRemoved(PhysicalObject* object);

    void save(std::ostream& stream) const;
    void load(XmlNode* ownerElement);

private:
    static bool isTwoLineHome(const PhysicalObject* home);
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
    void startBuildVisual();
    const Ship_LibraryObject* finishJob(size_t index);
    const Ship_LibraryObject* findDefinition(const std::string& id) const;
    void loadJob(const XmlNode* shipId, const XmlNode* timer);
    RallySlot& addRallySlot(float width);
    void addFannedRallySlot();
    // The home's orientation, or none without a home.
    Ogre::Quaternion homeTurn() const;
    void reassignRallies();
    void saveRally(std::ostream& stream) const;
    void loadRally(XmlNode* rally);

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
    Ship* rallyShip = nullptr;
    bool rallyPointSet = false;
    Ogre::Vector3 rallyPoint = Ogre::Vector3::ZERO;
    std::vector<RallySlot> rallySlots;
    bool buildVisualEnabled = false;
    std::unique_ptr<StationConstruction> buildVisual;
};
