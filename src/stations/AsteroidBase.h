#pragma once
// A faction's home base in an asteroid: a large static object with its own economy (Base), a shipyard and
// ship launcher at its docking arms, and a craft bay when its definition names one. The world makes it,
// updates it every frame, reports every removed object to it and deletes it.
// - A manned base starts with 100 to 499 crew (within its housing) and stocks in proportion to its rates;
//   an AI-owned base has its work shares rebalanced every 20 s.
// - Once a second it looks for hostile ships within 1000; one found puts the base under threat for that
//   frame, hurries its AI ship timer and asks the bay to launch.
// - Ships it builds for its own faction are sorted into groups by its force plan: marines, transports, the
//   attack group and the defence group.
// - Hostile crew delivered to it become invader groups that fight its crew once a second; when its crew is
//   gone the strongest group takes it over, and a crewless base with no invaders is abandoned: it then
//   belongs to the player's faction, unmanned, until someone takes it over.
// Promises: crew and invader counts never go below zero; every removed object leaves every list.

#include "objects/PhysicalObject.h"
#include "stations/Base.h"
#include "stations/ForcePlan.h"

#include <memory>
#include <vector>

class AsteroidBase_LibraryObject;
class DockedShipLauncher;
class DockingCollisionObject;
class Hangar;
class Ship;
class Ship_LibraryObject;
class ShipLauncher;
class Shipyard;
class Station;
class Station_LibraryObject;
class ShipyardStation;

class AsteroidBase : public PhysicalObject
{
public:
    struct InvaderGroup
    {
        int count;
        std::uint32_t faction;
    };

    static constexpr float threatPeriod = 1.0f;
    static constexpr float threatRange = 1000.0f;
    static constexpr float invasionPeriod = 1.0f;
    static constexpr float invasionGrowthPause = 180.0f;
    static constexpr float sharePeriod = 20.0f;
    static constexpr float deliveryPeriod = 30.0f;
    // A base sends no transport while its faction has this many ships in the sector.
    static constexpr int deliveryShipLimit = 5;
    static constexpr float initialAttackPeriod = 200.0f;

    AsteroidBase(WorldFactory* world, const std::string& name, const std::string& displayName,
                 AsteroidBase_LibraryObject* definition, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, bool occupied, std::uint32_t factionId);
    ~AsteroidBase() override;

    bool update(float seconds) override;
    void onObjectRemoved(PhysicalObject* object) override;
    // The bay's payment for a finished craft, from the base's stocks when it can pay.
    void addResource(int ore, int energy) override { base.spend(energy, 0, ore, 0); }
    // A base takes no damage; it only remembers the faction that last attacked it.
    void takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType weaponType) override;
    // Crew killed aboard: the base's crew and one invader group, chosen at random, each lose that many.
    void takeCrewDamage(int count) override;

    // Docking. The base's own craft always dock (through its bay); other ships up to the size group of
    // corvettes queue for the docking arms in the order they asked, each waiting while a ship ahead of it is
    // within five of its own largest extents. A ship handed over inside brings its crew: the base's own as
    // crew, any other faction's as invaders.
    bool canDock(PhysicalObject* object) const override;
    bool getDockApproach(PhysicalObject* object, Ogre::Vector3& position, Ogre::Vector3& direction) const override;
    void onDocked(PhysicalObject* object) override;
    bool hasDockedObjects() const override { return !dockingShips.empty(); }
    void undock(PhysicalObject* object) override;
    Ogre::Vector3 getDockEntryPoint(PhysicalObject* object) const override;
    Ogre::Vector3 getLaunchPoint(const Ogre::Vector3& size) const override;
    Ogre::Quaternion getDockOrientation() const override { return getOrientation(); }
    Ogre::Quaternion getLaunchOrientation() const override { return getOrientation(); }
    Ogre::Vector3 getLaunchPosition(PhysicalObject* object) const override;
    void releaseRallyPoint(PhysicalObject* object) override;
    const std::vector<Ship*>& getDockingShips() const { return dockingShips; }

    // Mission triggers: the docking zone of the definition's dock is made when missing, or destroyed; the
    // green docking arrows at the docking arms come or go.
    void createDockObject();
    void destroyDockObject();
    void toggleDockingArrows();
    // Shows the arrows that lead into the dock (made once; nothing when they show already).
    void createDockingArrows();
    bool hasDockingArrows() const { return arrowsNode != nullptr; }
    DockingCollisionObject* getDockingVolume() const { return dockingVolume.get(); }
    // True when the base is not hostile to the object and the overworld lets it dock here.
    bool allowsDockingOf(PhysicalObject* object) const;
    // The overworld's space-object event handling takes the base (the docked mode uses it).
    void notifyOverworld();
    // A base has no death sequence: it explodes and leaves the world quietly at once.
    void kill() override;

    // The base's status line.
    const std::string& getStatusText() const { return statusText; }
    Base& getBase() { return base; }
    const Base& getBase() const { return base; }
    Shipyard* getShipyard() const { return shipyard.get(); }
    ShipLauncher* getShipLauncher() const { return launcher.get(); }
    Hangar* getHangar() const { return hangar.get(); }
    DockedShipLauncher* getDockedShipLauncher() const { return releaser.get(); }
    // A ship that leaves the base is pushed out through the docking arms, one at a time.
    void queueRelease(Ship* ship);
    bool isUnderThreat() const { return underThreat; }
    bool isAIEconomy() const { return aiEconomy; }

    // Force plan and timers, as sector files and saves set them.
    const ForcePlan& getForcePlan() const { return forcePlan; }
    // Mission triggers: the attack group's counts rise to their maxima; offensive ships are allowed or not (on at
    // start, and again when an AI faction takes the base over); the ship attack period (200 s at start and after
    // a change of owner) is set; an attack is forced. No behaviour of the base reads the last three.
    void refillAttackShips()
    {
        forcePlan.fighters = forcePlan.maxFighters;
        forcePlan.capitalShips = forcePlan.maxCapitalShips;
    }
    void setOffensiveShips(bool value) { bOffensive = value; }
    bool hasOffensiveShips() const { return bOffensive; }
    void setShipAttackTimer(float seconds) { attackPeriod = seconds; }
    float getShipAttackTimer() const { return attackPeriod; }
    void forceShipAttack() { bForceAttack = true; }
    bool isShipAttackForced() const { return bForceAttack; }
    void loadForcePlan(const XmlNode* element);
    // The base's own keys: maxDefenseStations, the two AI timers, startingCrew (kept within the housing) and
    // the three stocks (kept within the stock cap); a missing key keeps its value.
    void loadBaseKeys(const XmlNode* element);
    // Ships and stations of the base by unique name; names that no object carries are dropped.
    void loadBuiltRecord(XmlNode* element);
    float getAIShipTimer() const { return aiShipTimer; }
    float getAIStationTimer() const { return aiStationTimer; }
    int getMaxDefenseStations() const { return maxDefenseStations; }

    // Production.
    // The shipyard's launcher while the base is manned and active (mission launches come out of it), else null.
    ShipLauncher* getActiveLauncher() const;
    // No visitor is on its way to the docking arms and nothing is being launched or pushed out.
    bool isIdle() const;
    // The yard drops its rally, its last entry and its queue.
    void stopProduction();
    // Buildable ship and station definitions of the base's own faction, each taken once.
    void registerFactionShip(const Ship_LibraryObject* ship);
    void registerFriendly(const Station_LibraryObject* station);
    const std::vector<const Station_LibraryObject*>& getFriendlyStationDefinitions() const
    {
        return friendlyStationDefinitions;
    }
    void assignBuiltShip(Ship* ship);
    // While the base has fewer transports than its plan allows, one is queued at its shipyard.
    void ensureTransport();
    // A shipyard station's yard and launcher, taken when the base's own yard is busy. Forgotten when the station
    // is removed or the base changes hands.
    void setAltProductionSite(ShipyardStation* station);
    Shipyard* getAltShipyard() const { return altShipyard; }
    // A transport the shipyard can build, else one of the faction's from the library; null when neither exists.
    const Ship_LibraryObject* chooseTransport() const;
    // Null for an unknown station ID or when the base cannot pay; otherwise the station, paid and under
    // construction, named after its definition, the base's place in the world and its count of stations.
    Station* buildStation(std::uint32_t stationIdHash, const Ogre::Vector3& position,
                          const Ogre::Quaternion& orientation);
    int getUnitCap(int shipClass) const { return unitCapOf(definition, shipClass); }
    // A base definition's allowance of a ship class; 0 for classes it does not count and without a definition.
    static int unitCapOf(const AsteroidBase_LibraryObject* definition, int shipClass);
    const AsteroidBase_LibraryObject* getAsteroidBaseDefinition() const { return definition; }
    const std::vector<Ship*>& getCombatShips() const { return combatShips; }
    const std::vector<Ship*>& getDefenseShips() const { return defenseShips; }
    const std::vector<Ship*>& getMarineShips() const { return marineShips; }
    const std::vector<Station*>& getBuiltStations() const { return builtStations; }

    // A base that comes to the player's side stops running its own economy and is switched on.
    void setFaction(Faction* faction) override;

    // Invasion and owners.
    void addInvaders(int count, std::uint32_t factionIdHash);
    int getInvaderCount() const;
    bool hasInvaders() const { return !invaders.empty(); }
    // The tactical info's invader line: "Invaders: " + the invader count + "\n"; empty without invaders.
    std::string getInvaderLine() const;
    void takeOver(std::uint32_t factionIdHash);
    void changeOwner(std::uint32_t factionIdHash);
    void abandon();

private:
    // The base's economy, told of each upkeep payment so that the base switches its stations off and on.
    class Economy : public Base
    {
    public:
        Economy(AsteroidBase& owner, const std::string& name, const std::string& displayName)
            : Base(name, displayName), owner(owner)
        {}
        void onUpkeepPaid(bool paid) override { owner.switchStationForUpkeep(paid); }

    private:
        AsteroidBase& owner;
    };

    // A paid upkeep switches one of the base's switched-off stations back on, an unpaid one switches one more off:
    // one chosen at random among the world's stations of this base that are not being removed.
    void switchStationForUpkeep(bool paid);
    void setUpEconomy();
    // The docking zone of the definition's dock, and one flagged zone per large dock.
    void createDockingVolumes();
    void invasionStep(float seconds);
    void invasionRound();
    void checkThreat(float seconds);
    void rebalanceShares(float seconds);
    void produce(float seconds);
    // Every 30 s the first delivery request is served by a transport launched with a load for its requester.
    void dispatchDeliveries(float seconds);
    // Where a ship of the definition is built: the base's own yard when it can build it and is idle, else the
    // second site when it can build it and is idle, else the own yard when it can build it (the order waits in its
    // queue), else none.
    Shipyard* productionSite(const Ship_LibraryObject* definition) const;
    void clearAltProductionSite();
    void removeDockingArrows();
    // On the player's side the world offers the ships of the completed research and of the applied rewards.
    void offerPlayerSideShips();
    // The research manager that serves the base's faction, or none.
    void refreshResearchLink();
    void releaseStations();
    // The yard may build the ships of the definition's build list again, and nothing else.
    void restockShipyard();
    // A bay craft of this base that is still out, or null.
    Ship* ownCraft(const PhysicalObject* object) const;
    void takeBackCraft(Ship& craft);
    // The docking arms' point moved out by 1.25 lengths.
    Ogre::Vector3 entryPointFor(float length) const;
    void eraseFromGroups(const PhysicalObject* object);

    AsteroidBase_LibraryObject* definition;
    Economy base;
    bool occupied;
    ForcePlan forcePlan;
    std::unique_ptr<Shipyard> shipyard;
    std::unique_ptr<ShipLauncher> launcher;
    std::unique_ptr<Hangar> hangar;
    std::unique_ptr<DockedShipLauncher> releaser;
    std::unique_ptr<DockingCollisionObject> dockingVolume;
    std::vector<std::unique_ptr<DockingCollisionObject>> largeDockVolumes;
    // Visitors cleared to approach the docking arms, in the order they asked (mutable: asking queues them).
    mutable std::vector<Ship*> dockingShips;
    float threatTimer = threatPeriod;
    bool underThreat = false;
    bool aiEconomy = false;
    bool bOffensive = true;
    float attackPeriod = initialAttackPeriod;
    bool bForceAttack = false;
    float aiShipTimer = 20.0f;
    float aiStationTimer = 120.0f;
    int maxDefenseStations = 0;
    std::vector<Ship*> combatShips;
    std::vector<Ship*> defenseShips;
    std::vector<Ship*> marineShips;
    std::vector<Ship*> transportShips;
    std::vector<Station*> builtStations;
    std::vector<const Station_LibraryObject*> friendlyStationDefinitions;
    int stationsBuilt = 0;
    std::vector<InvaderGroup> invaders;
    float invasionTimer = 0;
    float shareTimer = 1.0f;
    std::string statusText = "Idle...";
    ShipyardStation* altSite = nullptr;
    Shipyard* altShipyard = nullptr;
    ShipLauncher* altLauncher = nullptr;
    Ogre::SceneNode* arrowsNode = nullptr;
    Ogre::Entity* arrowsEntity = nullptr;
};
