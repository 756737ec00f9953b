#pragma once
// Every ship on the strategic map (the player's own ship derives from it). A ship moves only through its
// orders: the command slots hold a current and a stored command (ShipCommandSlots), the order operations make
// the commands, and the map step runs them.
//
// Map step (update): nothing but the times while docked; otherwise the markers, an idle order when the ship
// has no order at all, the command step, the route line, the slow self-repair, the distress signal and the
// pending attacks. Command step: commands retired since the last step are freed; a stored command that wants to
// resume replaces the current one; the current command runs and, when it finishes, is dropped (a go-to-base
// order of a player-side ship parks the ship; a deactivate-on-end order of another faction's ship that is not
// hired takes the ship off the map); without a current command the stored one resumes.
//
// Orders: an order aimed at the ship itself is ignored, and a ship does not follow, escort or fly in formation
// with a ship whose orders already target it. A new primary order, or any order to the player's ship, ends the
// current one; a non-primary order suspends a primary one into the stored slot.
// Edge cases: a docked ship's step returns at once and no idle order is chosen until it undocks; the ship's
// commands are freed with it.

#include "data/WeaponMounts.h"
#include "overworld/objects/PhysicalOverworldObject.h"
#include "overworld/objects/ships/ShipCommandSlots.h"
#include "overworld/objects/ships/ShipHold.h"
#include "overworld/objects/ships/ShipRouteLine.h"

#include <memory>
#include <string>
#include <vector>

class AsteroidFieldOverworldObject;
class AsteroidOverworldObject;
class BaseOverworldObject;
class CargoPod;
class CargoPodOverworldObject;
class DataLibrary;
class Faction;
class FieldOverworldObject;
class Mission_LibraryObject;
class PlatformOverworldObject;
class Ship;
class Ship_LibraryObject;
class ShipUpgrade_LibraryObject;
class Turret_LibraryObject;

// Why a ship calls for help ("distressType").
enum class DistressType : int {
    Repair = 0,
    Attack = 1,
    LastResort = 2,
};

class ShipOverworldObject : public PhysicalOverworldObject
{
public:
    // The ships a ship carries (the player's fleet), grouped by ship class in the order the classes came, each
    // group largest (by volume) first, the earlier of equals first. A group stays when its last member leaves.
    // The carrier owns its members: they stand in none of the map's lists, have it as parent and are deleted
    // with it.
    struct FleetGroup
    {
        int shipClass;
        std::vector<ShipOverworldObject*> members;
    };

    ShipOverworldObject(MapObjectParams params, const Ship_LibraryObject& definition);
    ~ShipOverworldObject() override;

    bool update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection) override;
    void updateInSpace(float frameDt, float frameScaledDt) override;
    void deselect() override;
    void colourKindMarker() override;
    bool isMoving() const override;

    virtual void orderOnShip(ShipOverworldObject& target);
    virtual void dockAt(BaseOverworldObject* base);
    virtual void undock();
    virtual bool isEscortTarget(const MapOverworldObject& object) const;
    virtual bool hasEscortMission() const;
    // A map object leaves the map: commands that need it are dropped.
    virtual void forgetMapObject(const MapOverworldObject& object);
    // The ship's in-space counterpart while it is in the player's encounter (ShipOverworldObjectSpace.cpp).
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    Ship* getShip() const;
    // Links the in-space ship (null unlinks); the player's own is marked as the player's.
    Ship* setShip(Ship* ship);
    // Health of the ship and of its fleet members that are in space, to their in-space ships.
    void pushFleetHealthToSpace();
    // A combat ship of a faction hostile to everyone or to the player searches and destroys.
    void setHostilePostureInSpace();
    // A transport keeps to its own route in space.
    void markTransportInSpace();
    // The bribe flag to and from the in-space ship's ransom-denied flag.
    void pushCanBeBribedToSpace();
    void pullCanBeBribedFromSpace();
    // A hired ship is the player's in space.
    void pushHiredToSpace();
    // Each fitted upgrade's stat changes, in fitting order, to the in-space ship.
    void pushUpgradesToSpace();
    // The smuggler's faction becomes the in-space ship's second faction.
    void pushSmugglerFactionToSpace();
    // The in-space ship drops its orders and carries out the current map order; military, bounty hunter and
    // pirate ships then search and destroy. Nothing without a current order or an in-space ship.
    void applyOrdersInSpace();
    // A ship that came within reach of the player's encounter while space is shown: its in-space ship is made
    // relative to the player's place (or the player's ship without one), handed to the encounter and given the
    // map order. Nothing without the player's ship or when the world makes no ship.
    void joinEncounter();
    // The leader's group in a new encounter: every fleet member with an in-space ship forms up on this ship's
    // (a mining ship starts mining instead), and the group hops ahead into the encounter: each in-space ship's
    // gravity hop target lies 1000 space units plus its own largest extent straight ahead of it. Members without
    // an in-space ship are passed over with their own fleets.
    void formUpFleetInSpace();
    void placeGroupInSpace();
    // The in-space ship takes the current map order's target as its order when that target is a sun, gate, base,
    // platform, cargo pod or ship standing in the encounter; the map order is over in any case.
    void handOrderToShipInSpace();
    // The sky of an encounter: one of the fitted upgrades' skies, all drawn with equal chance, else the place
    // faction's sky box, else the plain blue sky.
    std::string pickEncounterSky(const Faction* placeFaction) const;
    virtual bool isPlayer() const { return false; }
    virtual bool isWanted() const { return false; }
    virtual int getWantedLevel() const { return 0; }

    // Discovery, hostility, map fights and ransom (ShipOverworldObjectCombat.cpp). Seen from its discovery
    // range, five times that while it attacks a ship or is attacked, one range farther while moving and 1000
    // farther with its distress signal on. A paid ransom either way ends hostility between two ships; military
    // and bounty hunters otherwise turn on a wanted ship by a new roll at every question. A landed attack costs
    // both sides: the target takes the attacker's strength against it, the attacker the target's defence.
    // Strengths count the ship's turrets (point defence a quarter, defence a half, in defence in full) and, in
    // attack, its definition's hardpoints; both only against ships.
    float getDiscoveryRange() const override;
    bool isHostileTo(const MapOverworldObject& other) const override;
    void takeHitFrom(PhysicalOverworldObject* attacker) override;
    float getAttackStrength(const PhysicalOverworldObject* target) const override;
    float getDefenceStrength(const PhysicalOverworldObject* attacker) const override;
    bool isAttackingShip() const;
    // The sum of the damage of the ship's repairing beams and collision weapons; 0 without any.
    float getRepairRate() const;
    // The repairers the ship's size asks for: 2 for a corvette, 3 for a frigate, 4 from a destroyer up, else 1.
    int getRepairersNeeded() const;
    // A generated bounty mission hunts this ship; no second bounty picks it while the flag stands.
    void markAsBountyTarget() { bountyTarget = true; }
    void clearBountyTarget() { bountyTarget = false; }
    bool isBountyTarget() const { return bountyTarget; }
    bool rollWantedHostility(const ShipOverworldObject& other) const;
    // Asked of the player's ship by a patrol looking for targets of the player's side.
    bool isPatrolTargetFor(const ShipOverworldObject& patrol) const;
    // The definition's turret mounts, each weapon upgrade's mounts replacing those of the same weapon position
    // (upgrades in the order fitted); what the ship carries in space.
    std::vector<TurretMount> getTurretList() const;
    float getShipAttackAgainst(const ShipOverworldObject& target) const;
    float getTurretAttackAgainst(const ShipOverworldObject& target) const;
    float getTurretDefenceAgainst(const ShipOverworldObject& attacker) const;
    float getHardpointAttackAgainst(const ShipOverworldObject& target) const;
    static float getTurretDamageAgainst(const DataLibrary& library, const Turret_LibraryObject& turret, int targetSize);
    // Whether other map ships escort this one or fly in formation with it.
    bool hasEscorts() const;
    bool canPayRansomTo(const Faction* pirates) const;
    // This ship is the pirate: the victim pays when a roll of 0..99 is above the threshold (a bigger pirate or a
    // more damaged victim makes payment less likely).
    int ransomThresholdFor(const ShipOverworldObject& victim) const;
    void requestRansomFrom(MapOverworldObject& victim);
    void payRansomTo(Faction& pirates);

    // The save element "ship_Object" (ShipOverworldObjectSave.cpp). The body is everything but the closing tag,
    // at `level` (1 for a fleet member, else 0): the common and physical keys, "bPlayer", the two command
    // elements, the dock, the fleet members' whole elements (level 1), the carried rock's element, one cargo pod
    // element per pod of the hold (its pod definition and terms; a commodity without a pod definition is left
    // out), the fitted upgrades ("shipUpgrade" with one "upgradeID" each), the distress type, the smuggler's
    // faction (its identifier), the bribe and hire flags (only when set), the combat level and the trading record
    // (level and profit), each level only above 0.
    void writeXml(std::ostream& out) const override;
    void writeShipElementBody(std::ostream& out, int level) const;
    // First pass: the common, physical and ship keys, the fleet members (each read in turn, with their own
    // fleets), the carried rock, the hold's pods (unknown pod definitions skipped), the upgrades (an unknown one,
    // or one without room, skipped), the smuggler's faction (an unknown identifier gives the default faction),
    // the flags, the combat level and the trading record. The element is kept for the second pass of ships in the
    // map's list.
    void readXmlAttributes(XmlNode* element) override;
    void readShipKeys();
    // Second pass: the commands (taken as they are, no new order), the dock and the distress signal (no base
    // is alerted); the kept element is dropped afterwards. A dock that names no base docks nowhere.
    void readXmlChildren() override;
    void readShipChildren();

    // Command state.
    ShipCommandSlots& commands() { return slots; }
    const ShipCommandSlots& commands() const { return slots; }
    void giveOrder(std::unique_ptr<OverworldCommand> command, bool replaceAll);
    // The current command ends (kept until the next command step) and the route line goes.
    void endCurrentCommand();
    // Ends the current order and deletes the stored one when they belong to the mission.
    void dropMissionOrders(const Mission_LibraryObject* mission);
    OverworldCommandType getCommandKind() const;
    MapOverworldObject* getCurrentTarget() const;
    MapOverworldObject* getOrderTarget() const;
    float getOrderDistance() const;
    float getCurrentSpeed() const;
    bool hasOrderOn(const MapOverworldObject& object) const;
    bool hasPrimaryCommand() const;
    void setOverrideResumeCheck(bool value);
    // Relations changed (a ransom was paid): the orders re-check their targets.
    void notifyOrdersRansomPaid();
    // The definition's cruise speed, map units per second.
    float getMapSpeed() const;
    Ogre::Vector3 getOrderStartPosition() const { return orderStartPosition; }

    // Orders.
    void orderGoToPosition(const Ogre::Vector3& position, bool replaceAll);
    void orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool replaceAll);
    void orderGoToObject(MapOverworldObject& target);
    void orderFollowObject(MapOverworldObject& target);
    void orderFollow(ShipOverworldObject& leader);
    void orderEscort(ShipOverworldObject& leader);
    void orderFormation(ShipOverworldObject& leader);
    void orderRejoinFleet(ShipOverworldObject& leader);
    // Runs to a base: plain, as a freighter (sells its cargo there), fighting on the way, or as a slow military
    // patrol that escorts ships in distress. Each is a primary order.
    void orderGoToBase(MapOverworldObject& base);
    void orderTransportToBase(MapOverworldObject& base);
    void orderCombatGoToBase(MapOverworldObject& base);
    void orderMilitaryPatrolToBase(MapOverworldObject& base);
    // The nearest friendly base; nothing without one.
    void orderGoToNearestFriendlyBase();
    void orderCombatGoToNearestFriendlyBase();
    // Not a primary order: a primary one waits in the stored slot until the attack ends.
    void orderAttackShip(ShipOverworldObject& target);
    // The player's attack: flown to the ship, then space is built around both.
    void orderPlayerAttackShip(ShipOverworldObject& target);
    // A ship is attacked as a ship; any other object with the attack of an object.
    void orderAttack(MapOverworldObject& target);
    // A primary order: the ship stays with the object and attacks its attackers.
    void orderGuardObject(MapOverworldObject& target);
    // A primary order: the ship flies into the field and attacks its ships until none is left.
    void orderClearAsteroidField(FieldOverworldObject& field);
    void orderPiratePatrol();
    void orderPiratePatrolObject(MapOverworldObject& object);
    // A primary order: the ship patrols its field and attacks what comes near it.
    void orderPiratePatrolField(FieldOverworldObject& field);
    void orderBountyHunterPatrol();
    // Passengers between friendly bases; with a base, that base first.
    void orderShuttle(BaseOverworldObject* base);
    // A tug fetches a rock from a cleared field for the base.
    void orderGetAsteroid(BaseOverworldObject& base);
    // Collects loose cargo pods until the hold is full, then sells them at the base.
    void orderFindCargoPodThenTransport(MapOverworldObject& base);
    // Works an asteroid field without end: that field, or one the map picks for the ship.
    void orderMining(AsteroidFieldOverworldObject& field);
    void orderMiningShip();
    // A repair ship serves the platform: it stays there, listed among the platform's repair ships.
    void orderPlatformRepairShip(PlatformOverworldObject& platform);
    // The ship waits for the repairer: added to the waiting order it already has, or a new one.
    void orderBeingRepaired(MapOverworldObject& repairer);
    // Asked by a repairer at work: the ship waits for it unless it is under attack or attacking a ship.
    void acceptRepairer(ShipOverworldObject& repairer);
    // A repair ship repairs the target; a temporary repair ends once the target is repaired.
    void orderRepair(PhysicalOverworldObject& target, bool temporary);
    // The ship goes to a repair platform or repair ship and stays until it is repaired.
    void orderGoToRepair(MapOverworldObject& provider);
    // A hired ship waits at the base.
    void orderGoToBaseHired(MapOverworldObject& base);
    // A trading run of the player's own: buys where goods are produced and sells where they are wanted, without
    // end; with a base, that base first.
    void orderPlayerTradingShip(BaseOverworldObject* base);
    // The map's "hold": the ship keeps its speed and stops at most a quarter of its map speed ahead.
    void orderHold(bool replaceAll);
    // The map's order on a clicked object.
    void orderOnObject(MapOverworldObject& target, bool replaceAll);
    // The label of the order orderOnObject would give.
    std::string getOrderText(const MapOverworldObject& target) const;
    // Runs only when the ship has no order at all. The player's ship chooses nothing; a hired or player-side ship
    // escorts (combat classes) or follows the player's ship; the others act by their faction type: military combat
    // ships patrol to their nearest own base, bounty hunters and pirates patrol one time in five or else head for
    // the nearest friendly base (fighting on the way while above 65 % health), everyone else heads for the nearest
    // friendly base.
    void pickIdleOrder();

    // Docking.
    void setDocked(BaseOverworldObject* base);
    BaseOverworldObject* getDockedBase() const { return dockedBase; }
    // The platform the ship is docked at (a platform map object).
    void setDockedPlatform(MapOverworldObject* platform) { dockedPlatform = platform; }
    MapOverworldObject* getDockedPlatform() const { return dockedPlatform; }
    void clearDockedPlatform() { dockedPlatform = nullptr; }
    bool isDocked() const { return dockedBase || dockedPlatform; }
    bool isDockedAtBase() const { return dockedBase != nullptr; }

    // Distress.
    void setDistressSignal(bool on);
    // With `alertBases` the bases are asked in list order to answer the call, until one does.
    void startDistress(DistressType type, bool alertBases);
    void stopDistress();
    bool hasDistressSignal() const { return distressOn; }
    DistressType getDistressType() const { return distressType; }
    float getDistressTimer() const { return distressTimer; }
    // Raises the signal while the ship is in danger; true when it did.
    bool checkAutoDistress();
    void tickDistress();

    // Upkeep.
    void updateAutoRepair();
    // Every 1.5 s: a ship at half health or less whose order may be broken off goes to the nearest friendly repair
    // platform, unless it is on a run whose destination is clearly nearer than that platform.
    void checkRepairTrip();
    ShipRouteLine& routeLine() { return route; }
    void hideRouteLine() { route.hide(); }
    // Draws the current order's line when the ship is selected or attacks the player's ship.
    void updateRouteLine();
    void drawRouteLine();

    const Ship_LibraryObject& getShipDefinition() const { return *shipDefinition; }
    // The ship becomes one of another definition (a ship bought or taken from a base's hangar), at full health.
    void changeShipDefinition(const Ship_LibraryObject& ship);
    int getShipClass() const;
    bool isCombatClass() const;
    bool isPlayerSide() const;
    // The faction the ship smuggles for: its pirates leave it alone and its combat ships may escort it.
    Faction* getSmugglerFaction() const { return smugglerFaction; }
    void setSmugglerFaction(Faction* value) { smugglerFaction = value; }
    bool isHiredByPlayer() const { return hiredByPlayer; }
    void setHiredByPlayer(bool value) { hiredByPlayer = value; }
    // The cargo it carries and its trading record.
    ShipHold& hold() { return cargoHold; }
    const ShipHold& hold() const { return cargoHold; }
    // The hold by the ship's pod docks and the library's pods (ShipOverworldObjectCarried.cpp).
    bool hasCargo() const { return !cargoHold.pods().empty(); }
    bool hasFreeCargoSpace() const;
    bool hasPodDock() const;
    bool isCargoFullFor(Commodity commodity) const;
    // A miner's load at that price factor (ShipHold::addMinedOre).
    void addMinedOre(float priceFactor);
    // A full pod of the commodity at that credit cost; false (nothing loaded) when the hold is full or no pod
    // carries it.
    bool loadCargo(Commodity commodity, int creditCost);
    // A ship hired by the player or of the player's side is paid for each pod the base buys (the pods it does not
    // buy stay aboard); any other ship just unloads its whole hold.
    void sellCargoAtBase(BaseOverworldObject* base);
    // The loose pod leaves the map and its cargo joins the hold, whether or not a dock is free; nothing for a pod
    // that stands in none of the map's lists.
    void pickUpCargoPod(CargoPodOverworldObject* pod);
    // After the whole save is read: the read commands find the missions they were given.
    void resolveSavedMissions();
    // The upgrades fitted to the ship, in the order they were fitted.
    using Upgrades = std::vector<const ShipUpgrade_LibraryObject*>;
    Upgrades& upgrades() { return fittedUpgrades; }
    const Upgrades& upgrades() const { return fittedUpgrades; }
    // Fits the upgrade when its slot kind has room and it is not fitted yet; false (nothing changes) otherwise.
    bool addUpgrade(const ShipUpgrade_LibraryObject& upgrade);
    // False once any fitted upgrade forbids the ship camera's light.
    bool isCameraLightPermitted() const;
    // Set on mission attackers: the ship refuses ransom in space.
    bool getCanBeBribedOverride() const { return canBeBribedOverride; }
    void setCanBeBribedOverride(bool value) { canBeBribedOverride = value; }
    int getCombatLevel() const { return combatLevel; }
    void setCombatLevel(int level) { combatLevel = level; }
    // Hides the ship and files it into the group of its class; the carrier owns it from now on.
    void addToFleet(ShipOverworldObject* member);
    // Takes a member out of this ship's fleet (its parent cleared) and shows it again; the caller owns it from now
    // on. False (and nothing changes) when it is not a member.
    bool takeFromFleet(ShipOverworldObject& member);
    const std::vector<FleetGroup>& getFleetGroups() const { return fleetGroups; }
    // Every member, group by group in group order (ShipOverworldObjectCarried.cpp).
    std::vector<ShipOverworldObject*> collectFleet() const;
    // At most six pods: the ship's own in hold order, then each fleet member's, group by group.
    static constexpr std::size_t mostListedPods = 6;
    std::vector<CargoPodTerms> getCargoPods() const;
    ShipOverworldObject* findFleetMemberByName(const std::string& memberName) const;

    // The asteroid carried at the ore dock: taken off the map's list, nested under the ship and owned by it
    // (deleted with it). A rock taken in place of another deletes the other. A released asteroid belongs to whoever
    // puts it on the map again.
    void takeAsteroid(AsteroidOverworldObject* asteroid);
    void releaseCarriedAsteroid();
    // The rock is delivered (or lost): it is deleted.
    void deleteCarriedAsteroid();
    // The ship is lost: its rock goes back on the map's list and every pod of its hold becomes a loose map pod
    // where the ship was (a commodity without a pod definition is lost with it).
    void releaseCarriedToMap();
    // Entering space: each pod of the hold is made at a free pod dock of the in-space ship with its cargo (pods
    // beyond the free docks stay in the hold only).
    void pushCargoToSpace();
    // The in-space ship let the pod go: the first hold pod of its commodity leaves the hold and is a loose map pod
    // linked to it, holding what it holds; null when the hold has no such pod.
    CargoPodOverworldObject* releasePodInSpace(CargoPod& pod);
    // An ore dock of the in-space ship took a rock that no map asteroid stands for: a map asteroid of its name and
    // kind is made at the ship, carried and linked to it. Nothing for the rock the ship carries already.
    void onAsteroidPickedUpInSpace(PhysicalObject& rock);
    bool hasCarriedAsteroid() const { return carriedAsteroid != nullptr; }
    AsteroidOverworldObject* getCarriedAsteroid() const { return carriedAsteroid; }
    // A rock of the kind the ship's ore docks take, made at the ship and carried; nothing when no kind fits.
    void loadOreRock();
    // Where the carried rock rides on the map: the last ore dock's offset turned with the ship, from the ship's
    // position; the ship's position without an ore dock.
    Ogre::Vector3 getAttachmentMountPosition() const;
    // The carried rock follows its dock (the hold's pods are terms, with no map object to place).
    void placeCarriedObjects();
    bool hasOreDock() const;
    bool hasOreRockAboard() const;

    // Hire: the fee is 1500 for a mining ship, 1000 for a transport, 5 % of the credit cost for a combat class
    // (0 for any other), plus 500 per pod dock past the first, less the faction's reward bonus; whole credits,
    // cut toward zero.
    int getHireFee() const;
    void clearHiredByPlayer() { hiredByPlayer = false; }
    // The ship goes its own way: no longer hired, its orders dropped, an idle order chosen.
    void dismiss();
    bool isSeparatedFromFleet() const { return separatedFromFleet; }
    void setSeparatedFromFleet(bool value) { separatedFromFleet = value; }

protected:
    // Idle order, command step, route line, self-repair, distress and pending attacks.
    void runMapSteps();
    // A frame in the encounter: the current order steers the in-space ship (a finish reported here is not acted
    // on); without one the stored order resumes or an idle one is chosen, to reach the in-space ship when the
    // orders are next applied there. Then the link to the nearest place and the leave check.
    void encounterStep();
    // Ships take the marker set of their class.
    Ogre::BillboardSet* kindMarkerSet() override;
    void commandStep();
    // The command step's end of a finished current command.
    void finishCommand(OverworldCommand& command);
    void pickOwnIdleOrder();
    void goHomeByHealth();
    // Whether that ship's orders already target this ship.
    bool isTargetedBy(const ShipOverworldObject& other) const;
    // The turrets' damage against the other ship, each by its role's share, or only the defence roles in full.
    float sumTurrets(const ShipOverworldObject& other, bool defenceOnly) const;

private:
    // A loose map pod where the ship is, holding what the hold's pod holds; null without a pod definition.
    CargoPodOverworldObject* dropPod(const CargoPodTerms& terms);
    // A hired ship returns to the base; the player's ship goes there; shuttles and transports start their runs
    // from it; any other ship docks there.
    void orderOnBase(BaseOverworldObject& base);
    // A player-side ship arrived by its go-to-base order is kept in that base's hangar and leaves the map.
    bool parkAtBase(const OverworldCommand& command);
    // Whether a landed attack makes the ship attack its attacker in return.
    bool turnsOnAttacker() const;
    void readUpgrades();
    void repairAtPlayersCost();
    void showDistressPing();
    void alertBasesOfDistress();
    void destroyDistressPing();

    const Ship_LibraryObject* shipDefinition;
    bool bountyTarget = false;
    ShipCommandSlots slots;
    ShipRouteLine route;
    std::vector<FleetGroup> fleetGroups;
    Ogre::Vector3 orderStartPosition = Ogre::Vector3::ZERO;
    BaseOverworldObject* dockedBase = nullptr;
    ShipHold cargoHold;
    AsteroidOverworldObject* carriedAsteroid = nullptr;
    MapOverworldObject* dockedPlatform = nullptr;
    bool hiredByPlayer = false;
    bool canBeBribedOverride = false;
    Faction* smugglerFaction = nullptr;
    int combatLevel = 0;
    Upgrades fittedUpgrades;
    bool separatedFromFleet = false;
    bool distressOn = false;
    float distressTimer = 0.0f;
    float repairTripTimer = 1.5f;
    DistressType distressType = DistressType::LastResort;
    Ogre::ParticleSystem* distressPing = nullptr;
};
