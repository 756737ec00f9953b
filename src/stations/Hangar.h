#pragma once
// The craft bay of a carrier, a hangar station or an asteroid base. It builds fighters and ore drones on a
// timer up to its definition's caps, each paid from the owner's base (a ship's hangar builds for free),
// takes launch requests and trigger-queued launches, keeps the lists of craft that are out, counts returning
// craft back in, and saves its state as one "hangar" element.
// - One launch at a time goes through a free launch tube: a model of the craft slides along the tube's deck
//   at its cruise speed times the launch multiplier, and past the deck's end the real craft is made there,
//   pushed out of the tube and given its first order (a carrier's craft go for its target and fly with its
//   posture when that is a fighting one). With no free tube it tries again a second later. No launch starts
//   while the owner is untargetable or says it cannot launch (a carrier that is disabled, rides another
//   carrier or travels on its gravity drive).
// - A returning craft is given a free tube with a docking volume at the tube's dock (getDockApproach); the
//   tube is freed on the next update after the craft docked or gave up. A tube whose craft no longer docks
//   counts as free for a launch or another craft.
// Promises: docked counts stay within 0..their cap, whatever is loaded or docked; a removed craft leaves the
// launched lists before it is deleted (onObjectRemoved).

#include "framework/XmlRead.h"

#include "stations/HangarLaunchTube.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <ostream>
#include <string>
#include <vector>

class Hangar_LibraryObject;
class PhysicalObject;
class Ship;
class Ship_LibraryObject;
class WorldFactory;
namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

class Hangar
{
public:
    // What the hangar is doing: launching a fighter, a trigger-queued craft or an ore drone, or building.
    enum Mode { LaunchFighter = 0, LaunchQueued = 1, LaunchOreDrone = 2, Idle = 3 };

    static constexpr float retryDelay = 1.0f;
    static constexpr float autoLaunchPeriod = 1.5f;
    static constexpr float oreScanPeriod = 2.0f;
    static constexpr float oreScanRange = 1000.0f;

    // A new hangar starts with every fighter and ore drone of its definition docked.
    Hangar(WorldFactory* world, const std::string& name, PhysicalObject* owner, Hangar_LibraryObject* definition);
    ~Hangar();
    Hangar(const Hangar&) = delete;
    Hangar& operator=(const Hangar&) = delete;

    // Frees the tubes left on the last update, then runs the launch or, when idle, decides on a launch and
    // builds craft while fewer than the cap are docked; drops a single launch request left unserved.
    void update(float dt);
    Mode getMode() const { return mode; }
    bool isLaunching() const { return launching; }
    const std::vector<HangarLaunchTube>& getTubes() const { return tubes; }
    // The node that carries the launch model, under the owner's node (null without a scene).
    Ogre::SceneNode* getLaunchNode() const { return launchNode; }

    // Gives a returning craft the first free tube: its dock position and the way in, in the owner's space.
    // False while launching or when no tube is free.
    bool getDockApproach(Ship* craft, Ogre::Vector3& position, Ogre::Vector3& direction);
    // The craft's tube is freed on the next update.
    void releaseCraftSlot(const Ship* craft);

    void requestLaunch(bool force);
    void requestLaunchAll(bool force);
    void setAutoLaunch(bool value) { bAutoLaunch = value; }
    bool isAutoLaunch() const { return bAutoLaunch; }
    void setLaunchTarget(PhysicalObject* object) { launchTarget = object; }
    PhysicalObject* getLaunchTarget() const { return launchTarget; }
    bool isLaunchRequested() const { return bLaunch; }
    bool isLaunchAllRequested() const { return bLaunchAll; }

    void queueTriggerLaunch(const std::string& uniqueName) { triggerFighterQueue.push_back(uniqueName); }
    void setTriggerShipIdOverride(const std::string& value) { triggerShipIdOverride = value; }
    void setTriggerFaction(const std::string& value) { triggerFaction = value; }
    void setTriggerTarget(const std::string& value) { triggerTarget = value; }
    const std::vector<std::string>& getTriggerFighterQueue() const { return triggerFighterQueue; }

    const std::string& getName() const { return name; }
    bool isBuilding() const { return building; }
    // 0 when a fighter has just been started, 1 when it is done (also for a build time of 0).
    float getBuildProgress() const;
    int getDockedCount() const { return fighterDockedCount; }
    int getOreDroneDockedCount() const { return oreDroneDockedCount; }
    int getLaunchedCount() const { return static_cast<int>(launchedFighters.size()); }
    const std::vector<Ship*>& getLaunchedFighters() const { return launchedFighters; }
    const std::vector<Ship*>& getLaunchedOreDrones() const { return launchedOreDrones; }
    // The object as one of the craft this bay launched that are still out, or null.
    Ship* findLaunchedCraft(const PhysicalObject* object) const;
    int getMaxFighters() const;
    // Shares of maxFighters; 0 for a hangar that holds no fighters.
    float getDockedRatio() const;
    float getLaunchedRatio() const;
    bool isPrimary() const;
    float getFighterBuildTimer() const { return fighterBuildTimer; }
    float getOreDroneBuildTimer() const { return oreDroneBuildTimer; }

    // A craft of the fighter or ore drone definition is counted back in (never past the cap); its tube is
    // freed and the craft is marked for removal from the world either way.
    void dockCraft(Ship* craft);
    void onObjectRemoved(PhysicalObject* object);
    // Forgets every launched craft (the owner is leaving the world).
    void releaseLaunchedCraft();

    // Writes the "hangar" element at depth 1; only what differs from a fresh hangar's state is written.
    void save(std::ostream& stream) const;
    // Reads the "hangar" child of the owner's element and removes it; without one nothing changes.
    void load(XmlNode* ownerElement);

private:
    // Each tube that names a particle template gets its launch effect on a node of the owner, turned with the tube;
    // it runs while a craft slides down that tube and fades out once the craft is out.
    void createTubeEffects(Ogre::SceneNode* ownerNode);
    void destroyTubeEffects();
    bool ownerCanLaunch() const;
    void freePendingTubes();
    void idleStep();
    bool decideLaunch();
    bool scanForHostiles();
    void checkOreDrones();
    void buildCraft();
    void startLaunch();
    // A tube is free when marked ready, or when the craft it was given has stopped docking (its place is given up).
    bool reclaimIfFree(HangarLaunchTube& tube);
    HangarLaunchTube* findReadyTube();
    const Ship_LibraryObject* launchDefinition() const;
    void makeLaunchModels(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void removeLaunchModels();
    void launchStep();
    void finishLaunch();
    void giveFirstOrder(Ship* craft);
    void payForCraft();
    // Counts a build timer down; when it runs out it restarts, the craft is paid and true is answered.
    bool countDown(float& timer, float dt);
    std::vector<Ship*> readLaunchedList(XmlNode* hangar, const char* listName, const char* entryName) const;
    void readTriggerQueue(XmlNode* hangar);

    WorldFactory* world;
    std::string name;
    PhysicalObject* owner;
    Hangar_LibraryObject* definition;
    Ship_LibraryObject* fighterDefinition = nullptr;
    Ship_LibraryObject* oreDroneDefinition = nullptr;
    bool building = false;
    float fighterBuildTimer = 0;
    float oreDroneBuildTimer = 0;
    int fighterDockedCount = 0;
    int oreDroneDockedCount = 0;
    std::vector<Ship*> launchedFighters;
    std::vector<Ship*> launchedOreDrones;
    bool bAutoLaunch = true;
    bool bLaunch = false;
    bool bLaunchAll = false;
    std::vector<std::string> triggerFighterQueue;
    std::string triggerFaction;
    std::string triggerTarget;
    std::string triggerShipIdOverride;
    PhysicalObject* launchTarget = nullptr;
    std::vector<HangarLaunchTube> tubes;
    size_t currentTube = 0;
    Mode mode = Idle;
    bool launching = false;
    const Ship_LibraryObject* craftDefinition = nullptr;
    float launchRetryTimer = 0;
    float autoLaunchTimer = 0;
    float autoLaunchRange = 0;
    float oreDroneScanTimer = 0;
    float frameTime = 0;
    float launchSpeedMultiplier = 1.5f;
    Ogre::SceneNode* launchNode = nullptr;
    Ogre::Entity* craftModel = nullptr;
    Ogre::SceneNode* tacticalNode = nullptr;
    Ogre::Entity* tacticalModel = nullptr;
    Ship* lastLaunched = nullptr;
};
