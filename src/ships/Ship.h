#pragma once
// Ship: every spaceship of a flown sector, object kind 5.
// - Built by the world's ship factory from its definition; owns its AI manager (never null) and its parts, which
//   it hands out: weapons() (hardpoints and turrets), formations(), getDocks(), getHangars() and getPropulsion();
//   ask the part for its work. Ships carry two class values: the definition's ship class (AI manager, class
//   questions) and the size class (damage scaling, rank title, turning), which support ships take from their
//   definition.
// - The world calls update once a frame; it runs the ship's pieces in a fixed order (AI or player aim,
//   gravity drive, afterburner, turning, speed control unless boosting, engine effects and sounds, weapons and
//   turrets, hangars, shields, docks, linear motion, damage over time, health check, damage effects, repair, shield
//   recharge, dying, hit window, heat and hit timers, attackers, bones, stored abilities) and answers true once it is
//   finished. Fire requests last one frame: the weapons step hands them to the hardpoints and turrets and clears them.
// - It flies as a Mover with speed control on, taking its maximum speed, time to it and turn rates from
//   its definition.
// - Orders go to the AI manager; most switch the manager on first.
// - Damage: a dying or attached ship takes none; small craft flown by the player take 0.85 of a hit, larger
//   ships double anti-capital hits; the health check runs once a frame in the update, not inside a hit.
// - Drops every pointer to an object the world removes (onObjectRemoved); a removed carrier kills it.

#include "data/AIPosture.h"
#include "data/Direction.h"
#include "objects/Mover.h"
#include "ships/EngineSound.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AINode;
class Afterburner;
class Asteroid;
class CargoPod;
enum class DialogType : int;
class GravityDrive;
class Hangar;
class HardShield;
class PodDock;
class Ship_LibraryObject;
class ShipAIManager;
class ShipActiveUpgrade;
class ShipDock;
class ShipDocks;
class ShipFormations;
class ShipHangars;
class ShipPropulsion;
class ShipWeapons;
class ShipUpgrade_LibraryObject;
class PhysicalOverworldObject;
class TransportShipAIManager;
struct PropulsionEffect;

class Ship : public Mover
{
public:
    Ship(WorldFactory* world, const std::string& name, const std::string& displayName, Ship_LibraryObject* definition,
         bool playerShip, const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId);
    ~Ship() override;

    bool update(float seconds) override;
    void onObjectRemoved(PhysicalObject* object) override;
    // While the AI runs, the active order hears of every contact first.
    void onCollision(PhysicalObject* other) override;
    // Moved or turned directly: carried pods, rocks and debris and the turret bodies go with the ship (docked ships
    // are meshes).
    void onPositionSet() override;
    void onOrientationSet() override;
    // A docking zone of the object touched the ship. Only a zone of the ship's size takes it up (a large zone
    // takes only ships whose definition sets "bLargeDockOnly", a normal one only the others); a ship already
    // docking there is taken in, the player's own ship asks the world to dock, an AI ship docks only with its
    // target, and another player-flown ship does nothing. A capture ship hands itself over on any touch.
    void enterDockingArea(PhysicalObject* object, bool largeArea) override;

    Ship_LibraryObject* getShipDefinition() const;
    int getShipClass() const;
    // The definition's class, or its size class for repair, mining, shuttle, capture, transport and tug ships.
    int getSizeClass() const { return sizeClass; }
    bool isCombatShip() const;
    bool canAttack() const;
    ShipAIManager* getAIManager() const { return aiManager.get(); }
    // Cargo bays and docks, and what the ship takes in on contact (ShipDocks).
    ShipDocks& getDocks() const { return *docks; }
    // What the ship carries, answered by its docks and bays (ShipCargo.cpp).
    bool hasCargoBays() const;
    bool hasPodDocks() const;
    bool hasCargoCapacity() const;
    int getCargoAmount(int cargoType) const;
    int getOreLoad() const;
    int getPodDockCount() const;
    PodDock* getPodDockOfKind(int cargoType) const;
    bool isCarryingPods() const;
    bool isCarryingOre() const;
    bool isCarryingShips() const;
    bool hasEmptyPodDock() const;
    bool hasRoomInPodDocks() const;
    CargoPod* releasePodOfKind(int cargoType, bool handOver);
    CargoPod* releaseFromPodDock(PodDock& dock, bool handOver);
    // Only an ore rock is scooped into an ore pod; with no room it is left 5 s at most to live.
    bool collectOreFromAsteroid(Asteroid* asteroid);
    // Hardpoints and turrets, their ranges, fire requests and turret switches (ShipWeapons).
    ShipWeapons& weapons() const { return *weaponsPart; }
    // The formation the ship leads and the one it is a member of (ShipFormations).
    ShipFormations& formations() const { return *formationsPart; }
    // The fighter bays (ShipHangars): the main hangar and the extra ones.
    ShipHangars& getHangars() const { return *hangars; }
    bool hasHangar() const { return getHangar() != nullptr; }
    Hangar* getHangar() const;
    // A hangar launches only from a ship that has one, is not carried, is not in drive flight and not disabled.
    bool canLaunchFromHangar() const override;
    // One physical attachment per "attachment" record of the definition, in order, each turned by the record's
    // mount direction; the world's ship factory calls it once the ship is filed.
    void createAttachments();
    void launchAllFighters(bool forced);
    void launchFighter(bool forced);
    // The main hangar, then every extra one, forget the craft they have out.
    void resetHangars();
    // The shield volumes of the definition's shield records, in record order.
    const std::vector<std::unique_ptr<HardShield>>& getShields() const { return shields; }

    // Flight (ShipFlight.cpp). Small craft (size classes 1 to 3) turn through the turn gain, the rest at once.
    bool turnTowards(float yaw, float pitch, float roll) override;
    // Thrust along the motion beyond cruise speed falls with the square of the speed; braking keeps its rate.
    // Marks both flags when it falls off.
    float applyEngineFallOff(float speed, float rate, bool& inputFlag, bool& changedFlag) const;
    // Nothing while dying; else locks the speed, the controls and the engines together.
    void setControlsLocked(bool on);
    // The engines give no linear thrust; their effects and sounds run as with no thrust.
    void setEnginesDisabled(bool on) { setLinearControlOff(on); }
    // Drive flight: a leader's formation learns the destination (none: nothing to pass); raised thrust factors,
    // the travel speed held by speed control, speed and controls locked.
    void enterDriveFlight(PhysicalObject* destination, float travelSpeed);
    // Back to ordinary factors, stopped dead, speed and controls free.
    void leaveDriveFlight();

    // Engine sounds (ShipEngines.cpp): made and played only while the player flies the ship.
    const EngineSound& getMainEngineSound() const { return mainEngineSound; }
    const EngineSound& getLateralEngineSound() const { return lateralEngineSound; }

    // Engine effects and what the ship shows (ShipVisibility.cpp).
    ShipPropulsion& getPropulsion() const { return *propulsion; }
    void createPropulsionEffects();
    // Every engine system stops at once, and the afterburner's boost look goes off.
    void stopPropulsionEffects();
    // The model, the docks' carried objects, every effect, the turrets and the trails, in that order.
    void setVisible(bool visible) override;
    void setEntityVisible(bool visible);
    void setDocksVisible(bool visible);
    // Weapon, engine and damage effects, in that order.
    void setEffectsVisible(bool visible);
    // The three effect switches act only when their hidden flag changes. Hidden weapons start no muzzle effects.
    void setWeaponEffectsVisible(bool visible);
    // Hiding stops the engine systems; while hidden the engine-effects step starts none.
    void setEngineEffectsVisible(bool visible);
    // Hiding stops the damage effects; showing restarts nothing (the damage-effects update brings them back).
    void setShipEffectsVisible(bool visible);
    void setPropulsionVisible(bool visible);
    // The turret models; nothing is stored.
    void setTurretsVisible(bool visible);
    bool areWeaponEffectsHidden() const { return weaponEffectsHidden; }
    bool areEngineEffectsHidden() const { return engineEffectsHidden; }
    bool isPropulsionHidden() const;

    // Readies what the ship will show so that nothing stalls on first use: its explosion, its debris meshes,
    // the effects of its weapons (ShipWeapons::preloadEffects) and its engine effects.
    void preloadAssets();

    // Damage and destruction (ShipDamage.cpp).
    void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* attackerTarget,
                    WeaponType damageType) override;
    // Starts the death once the health is gone; nothing while dying.
    void checkHealth() override;
    // Applies ten times the maximum health, past the shield's scaling and the pilot's, to a ship of that size
    // class or smaller; its next health check starts its death.
    void destroyIfClassAtMost(int shipClass) override;
    // Once: engines off, pods and ore rocks let go, carried ships launched, AI off, the death started, and the
    // game state told when the player flew the ship.
    void die() override;
    // Damage effects on, the death started and the kill marked direct (objectives that count kills skip it).
    void kill() override;
    void onDestroyed() override;
    // A capture ship took it over: attacks on the new side are dropped, the ships that follow it change sides
    // with it (through the strategic map), then the common capture handling runs.
    void onCapturedBy(Faction* capturer) override;
    // A ship of some side (not the player's) remarks on the comms when the player's own ship, not near death
    // (5 % of its health or more), bumps into it.
    void collisionRemark(const Ship* other);
    void onImpact(float impulse) override;
    bool isHardHit() const { return hardHit; }
    // The flight feedback takes the hard-impact flag once: true when it was raised, and it is lowered.
    bool takeHardHit() { return std::exchange(hardHit, false); }
    void recordHitSide(float damage);
    void clearHitSides();
    bool wasHitTop() const { return hitTop; }
    bool wasHitBottom() const { return hitBottom; }
    bool wasHitLeft() const { return hitLeft; }
    bool wasHitRight() const { return hitRight; }
    float takeHitTop();
    float takeHitBottom();
    float takeHitLeft();
    float takeHitRight();
    using ThrustFlags = std::array<bool, 6>;
    enum ThrustIndex { ThrustForward, ThrustBackward, ThrustLeft, ThrustRight, ThrustUp, ThrustDown };
    // The thrust requests of the last engine step, kept after the motion step has cleared them.
    const ThrustFlags& getPreviousThrust() const { return previousThrust; }
    // The flight panel's reaction to a hit on the player's ship.
    void onHit(WeaponType weaponType, float amount);
    bool wasHitThisFrame() const { return hitThisFrame; }
    // The flight feedback takes the hit flag once, as takeHardHit.
    bool takeHit() { return std::exchange(hitThisFrame, false); }
    bool wasHitByMissile() const { return missileHitThisFrame; }
    bool isHeavyHit() const { return heavyHit; }
    // The camera shake took the two hit flags: a hit starts one shake, not one every frame it stays raised.
    void clearShakeHits()
    {
        missileHitThisFrame = false;
        heavyHit = false;
    }
    // A damaged ship remarks on the comms at most once per half second of frame time and only at 75 % health or
    // less: one of the player's side (not the player's own) 4 times in 100, any other 15 in 100 when it is the
    // player's target.
    void damageChatter();
    // A dying ship of the player's side remarks 10 times in 100; any other 20 in 100 when the player killed it and
    // had it targeted.
    void dyingChatter();

    // Targeting and control (ShipTargeting.cpp).
    PhysicalObject* getTarget() const override { return target; }
    // A copy of the AI manager's queue of enemy targets.
    std::vector<PhysicalObject*> getTargets() const override;
    std::string getTargetName() const;
    void setTargetDirect(PhysicalObject* object);
    void clearTarget() override;
    void updateTargetOffset();
    float getTargetDistance();
    void computeTargetDistance();
    // The AI's steering step writes the distance to its goal here for the rest of the frame.
    void setTargetDistance(float distance)
    {
        targetDistance = distance;
        targetDistanceValid = true;
    }
    void updateAimPoint();
    // Where the fixed weapons aim: the target with its aim offset and lead (not the point others aim at here).
    const Ogre::Vector3& getWeaponAimPoint() const { return aimPoint; }
    const Ogre::Vector3& getAimOffset() const { return aimOffset; }
    bool isPlayerControlled() const { return playerControlled; }
    void setPlayerControlled(bool flag);
    void setPlayerShip(bool value) { setPlayerShipFlag(value); }
    // The target's display name, or "NONE".
    std::string getTargetNameOrNone() const;
    bool isBoosting() const { return boosting; }
    // Null when the definition gives the ship none.
    Afterburner* getAfterburner() const { return afterburner.get(); }
    GravityDrive* getGravityDrive() const { return gravityDrive.get(); }
    // The drive's spool-up speed (twice the current maximum) and its travel speed; the maximum speed for a ship
    // without a drive.
    float getGravityDriveSpeed() const;
    float getGravityDriveTravelSpeed() const;
    // The player's controls ask for the drive's spool-up speed.
    void setSpeedToGravityDriveSpeed() { setForwardSpeed(getGravityDriveSpeed()); }
    // Propulsion queries (ShipQueries.cpp): without the part, false, zero or nothing.
    bool hasGravityDrive() const { return gravityDrive != nullptr; }
    // The drive's arrival point and charge fraction.
    Ogre::Vector3 getGravityHopPosition() const;
    float getGravityDriveProgress() const;
    bool isGravityDriveActive() const;
    bool isGravityDriveEnabled() const;
    bool isGravityDriveEngaged() const;
    // Travelling or dropping out.
    bool isInGravityDrive() const;
    // Refused while attached or disabled; else the drive's own start.
    bool startGravityDrive(PhysicalObject* destination);
    bool startGravityDriveToTarget();
    // The player's drive command.
    bool startGravityDriveToTargetCommand() { return startGravityDriveToTarget(); }
    // An active drive: a start is cancelled, a running trip drops out.
    void toggleGravityDrive();
    void toggleGravityDriveCommand() { toggleGravityDrive(); }
    void setGravityDriveEnabled(bool on);
    void gravityHopToPosition(const Ogre::Vector3& position);
    // Adds the ship's size to the world's arrival offsets at the target; answers the target's new total.
    Ogre::Vector3 registerHopArrival(const PhysicalObject* target);
    // Braking thrust for the drop-out, and the ship no longer counted among the target's arrivals.
    void beginGravityDropOut(const PhysicalObject* target);
    // An enabled drive: a ship off the player's side by its non-player flag; on the player's side repair, mining,
    // shuttle and transport ships always, the others by the player flag.
    bool canUseGravityDrive() const;
    void setCanUseGravityDrive(bool value) { canUseGravityDrivePlayer = value; }
    void setCanUseGravityDriveNonPlayer(bool value) { canUseGravityDriveNonPlayer = value; }
    bool hasAfterburner() const { return afterburner != nullptr; }
    bool isAfterburnerCharged() const;
    bool isAfterburnerActive() const;
    void engageAfterburner();
    void holdAfterburner();
    // The abilities the ship keeps, and steps itself, while the ability bar holds another ship's.
    const std::vector<std::unique_ptr<ShipActiveUpgrade>>& getActiveUpgrades() const { return activeUpgrades; }
    // The ship takes ownership of each ability of the list, in order, that it does not already hold; one it
    // already holds stays owned once (the duplicate is let go, not deleted).
    void storeActiveUpgrades(std::vector<std::unique_ptr<ShipActiveUpgrade>> upgrades);
    // The stored list is emptied and handed, with ownership, to the caller; nothing is deleted.
    std::vector<std::unique_ptr<ShipActiveUpgrade>> releaseActiveUpgrades();
    // The active-ability definitions the strategic map fitted to the ship (not owned), in fitting order.
    void addInstalledUpgrade(ShipUpgrade_LibraryObject* upgrade) { installedUpgrades.push_back(upgrade); }
    const std::vector<ShipUpgrade_LibraryObject*>& getInstalledUpgrades() const { return installedUpgrades; }
    // The six stat changes of an upgrade (ShipUpgrades.cpp): armour, speed, shield, afterburner capacity, turn
    // rates and time to cruise; a multiplier below 0.01 (a speed change within 0.001 of 0) changes nothing.
    void applyUpgrade(const ShipUpgrade_LibraryObject& upgrade);
    // A ship with a shield gains that share of its maximum shield per second over this frame, up to the maximum.
    void rechargeShield(float fractionPerSecond);
    // The strategic map's objects that stand for or go with this ship (not owned); a copy.
    std::vector<PhysicalOverworldObject*> getOverworldLinks() const { return overworldLinks; }
    void addOverworldLink(PhysicalOverworldObject* link) { overworldLinks.push_back(link); }
    void setBoosting(bool value) { boosting = value; }
    // The ship's own line of the flight HUD; the AI's logistics orders write their progress here.
    void setLocalMessage(const std::string& text) { localMessage = text; }
    const std::string& getLocalMessage() const { return localMessage; }

    // Orders, AI and formations (ShipOrders.cpp).
    bool orderOnObject(PhysicalObject* object, bool direct, bool queue);
    // A direct attack (one the player gave) replaces the ship's other attacks and is never broken off by range.
    void orderAttackTarget(PhysicalObject* ship, bool direct);
    // An attack on the best target of that faction (nothing for none).
    void attackFaction(Faction* faction);
    // Another object has just been taken aboard a dock: the AI hears of it.
    void notifyCargoEvent(PhysicalObject* object);
    void orderGoToObject(PhysicalObject* object, bool direct, float stopDistance, bool queue);
    void orderGoToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    void orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool direct, bool preserveTarget, bool queue);
    void orderThrustToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    void orderTurnToPosition(const Ogre::Vector3& position, bool direct, bool preserveTarget, bool queue);
    void orderMoveAwayFrom(PhysicalObject* object, bool queue);
    void orderDock(PhysicalObject* object, bool queue);
    void orderEnterGate(PhysicalObject* gate, bool direct, bool queue);
    void orderFormUp(Ship* leader);
    void orderHoldPosition(const Ogre::Vector3& position, bool queue);
    // With queue the idle order waits behind the ship's current orders; without, it replaces them.
    void orderIdle(bool queue = false);
    void orderPatrolObject(PhysicalObject* object, bool queue);
    void orderPatrolPosition(const Ogre::Vector3& position, float radius, bool queue);
    void orderRally(PhysicalObject* parent, const Ogre::Vector3& position, bool queue);
    void orderRetreat(bool queue);
    // With addRemaining an existing wait order adds the seconds to what it has left.
    void orderWait(float seconds, bool addRemaining, bool queue);
    void orderDeliverCargoToPosition(const Ogre::Vector3& position, bool queue);
    void orderDeliverOreRock(const Ogre::Vector3& position, bool queue);
    // The manager switches itself on for it.
    void orderReturnToNeutral(bool direct, bool preserveTarget, bool queue);
    void orderMine();
    // The overworld's fetch order: the allowed asteroid definition of the last empty ore dock that names one picks
    // the nearest asteroid of that definition's kind, and the ship is ordered onto it; nothing without either.
    void orderMineAllowedAsteroid();
    void orderRepair(PhysicalObject* object, bool temporary);
    void orderBeingRepaired(PhysicalObject* repairer);
    void addFriendlyGuard(PhysicalObject* ship, bool keepOthers);
    void setFormationLead(Ship* leader);
    void cancelCurrentOrder(bool all);
    void cancelOrders();
    void completeActiveOrder();
    void cancelWaitOrders();
    void removeOrdersTargeting(PhysicalObject* object);
    void removeOrdersOnFaction(const Faction* faction);
    // The faction is no enemy any more: the AI forgets its enemies of it and its orders on its objects, then every
    // turret forgets it.
    void dropHostilityToFaction(const Faction* faction);
    // Before every listed object of the sector goes: the abilities end, the orders go and the weapons let go of
    // what they hold, while everything they reach still exists; the ships can then be deleted in any order
    // without hearing of each other.
    void releaseForTeardown();
    void setHoldPosition(const Ogre::Vector3& position);
    // The AI attacks an object of the faction; nothing for no faction.
    void requestPath(const Faction* faction);
    void stopUsingRepairPlatform();
    // A transport's route end; other ships have no route and ignore it.
    void setTransportRouteEnd(PhysicalObject* object, bool flag);
    void makeWayFor(PhysicalObject* object);
    // Changing sides drops the current order, every turret target and all orders, enemies and guards first.
    void setFaction(Faction* value) override;
    void setAIActive(bool on);
    // The player hands the ship to its crew (the AI resumes on the current target) or takes it back (the AI stops
    // and the target is kept for the player's guns).
    void setAIFromPlayer(bool on);
    bool isAIActive() const;
    int getCurrentOrderType() const;
    std::string getOrderStatusText() const;
    void setAIPosture(AIPosture posture);
    AIPosture getAIPosture() const;
    // The AI manager's answers, asked through the ship (ShipQueries.cpp).
    AINode* getActiveOrderNode() const;
    std::vector<Ogre::Vector3> getRoutePositions() const;
    Ogre::Vector3 getHoldPosition() const;
    Ogre::Vector3 getPatrolCentre() const;
    float getPatrolRadius() const;
    Ogre::Vector3 getRallyPosition() const;
    Ogre::Vector3 getTurnTarget() const;
    std::vector<Ogre::Vector3> getTravelPath() const;
    PhysicalObject* getTravelTargetObject() const;
    Ogre::Vector3 getTravelTargetPosition() const;
    float getWaitTimeLeft() const;
    Ogre::Vector3 getFormationSlot() const;
    std::vector<PhysicalObject*> getGuardList() const;
    bool isIdleAfterCurrentOrder() const;
    bool isFollowing() const;
    bool isGuarding(const PhysicalObject* object) const;
    // False while the AI is off.
    bool isInFormationWith(const Ship* leader) const;
    // The manager of a transport ship (class 10), else null.
    TransportShipAIManager* getTransportAIManager() const;
    // Where a follower keeps station: on its own side of this ship (x and y in this ship's axes), always behind,
    // each axis a random share of the two ships' sizes plus a quarter to three quarters of the weapon range.
    Ogre::Vector3 getFollowOffset(const PhysicalObject* follower) const;
    Ogre::Vector3 getFollowPosition(const PhysicalObject* follower) const override { return getFollowOffset(follower); }
    bool isFollowingObject(const PhysicalObject* object) const;
    // The ships of the world whose AI follows this ship.
    int countFollowers() const;
    // After a load or a ransom: orders whose target is gone are dropped.
    void resumeAfterLoad();
    bool isDockingWith(const PhysicalObject* object) const;
    // Called when a ship docks with a carrier or enters a gate: true when refused.
    bool attachTo(PhysicalObject* carrier, bool forced);
    void setAttachedTo(PhysicalObject* object);
    bool isAttached() const { return attached; }
    PhysicalObject* getAttachedTo() const { return attachedTo; }
    // The world's gate entry: the same test as attachTo.
    bool prepareGateEntry(PhysicalObject* gate, bool forced) { return attachTo(gate, forced); }
    // The carrier or station whose hangar launched the ship (unless the hangar's craft fly on their own); its
    // removal kills the ship.
    PhysicalObject* getParentObject() const { return parentLink; }
    void setParentObject(PhysicalObject* object) { parentLink = object; }
    // The parent when it is a ship, else null.
    Ship* getParentShip() const;
    void onAIActivated();
    void onAIDeactivated();
    // The player paid this ship's faction off: orders on lost targets go, and so do the attacker records of the
    // player's side that are no longer hostile to the ship.
    void onRansomPaid();
    // Unless the AI runs with the gravity drive engaged, every ship dock launches the ship it carries: pushed
    // clear, its AI on and an order on this ship.
    void launchDockedShips();
    // The same launch by the release weapon; each launched ship then goes for the ship's target when that target
    // is hostile to the ship.
    void launchAttachedShips();

    // The ship's own keys of its sector-file element (ShipSectorElement.cpp): read once, after every object of
    // the sector exists, then the element is forgotten; a ship made without a file has none and reads nothing.
    void loadElement();
    int getCargoPodCount() const { return cargoPodCount; }
    bool isTemporaryTransport() const { return temporaryTransport; }
    // The overworld switches a transport's own route work off.
    void setRouteOverride(bool value) { routeOverride = value; }
    bool isRouteOverride() const { return routeOverride; }
    // A station that takes the ship in marks it; its overworld record reads the mark.
    void setTakenInByStation() { takenInByStation = true; }
    bool isTakenInByStation() const { return takenInByStation; }
    void setTemporaryTransport(bool value) { temporaryTransport = value; }
    // The player may command it: of the player's side, not player-owned, not dying and not attached.
    bool isCommandable() const;
    // Leaving the sector by gate or along to another map: at rest, the gravity drive cancelled or dropping out,
    // orders, target and turret targets dropped, hangars reset, neither attached nor disabled.
    void resetForTransfer();
    // Every ore dock, or every pod dock, opens or closes; a closed dock takes nothing in.
    void setOreDocksOpen(bool open);
    void setPodDocksOpen(bool open);
    bool canUseGravityDriveAsPlayer() const { return canUseGravityDrivePlayer; }
    bool canUseGravityDriveAsNonPlayer() const { return canUseGravityDriveNonPlayer; }
    // The element's list when it gave one, else the definition's.
    const std::vector<int>& getTargetPriorityList() const;
    // A scripted list replaces the ship's own (an empty one falls back to the definition's).
    void setTargetPriorityList(const std::vector<int>& list) { targetPriorityList = list; }

    // Plain state.
    bool countsAgainstUnitCap() const { return bCountsAgainstUnitCap; }
    void setCountsAgainstUnitCap(bool value) { bCountsAgainstUnitCap = value; }
    bool isDisabled() const { return disabled; }
    void setDisabled(bool value) { disabled = value; }
    int getCrew() const { return crew; }

    // Pilot names.
    void setMayCarryPilotName(bool value) { canHavePilotName = value; }
    bool needsPilotName() const { return canHavePilotName && pilotSurname.empty(); }
    void setPilotSurname(const std::string& value) { pilotSurname = value; }
    const std::string& getPilotSurname() const { return pilotSurname; }
    std::string getPilotName() const;
    const std::string& getPilotRankTitle() const { return pilotRankTitle; }

protected:
    float computeSpeedStep(float speed, float rate, int factor, bool& inputFlag) override;
    float computeStrafeStep(float speed, float rate, int factor, bool& inputFlag) override;
    // Pieces of the frame step that a kind of ship may extend: the AI's step (or the player's aim), the hangars
    // (held while the AI keeps its weapons hold), the shield volumes and the docks.
    virtual void updateControl();
    virtual void updateHangars();
    virtual void updateShields();
    virtual void updateDocks();

private:
    void updateEngineEffects();
    void updatePropulsionEffect(PropulsionEffect& effect, bool thrusting);
    void updatePropulsionTrail(PropulsionEffect& effect, bool enginesDisabled);
    void updateEngineSounds(bool enginesDisabled);
    void fadeEngineSounds();
    bool isThrusting(Direction direction) const;
    ThrustFlags currentThrust() const;
    void updateActiveUpgrades();
    void createShields();
    void createHangars();
    void updateWeapons();
    void updateHitWindow();
    bool isPlayersSide() const;
    bool isPlayersTarget() const;
    void speak(DialogType line);
    void activateAIIfOff();
    // The ship the dock holds, pushed clear with its AI on and ordered onto this ship; null when it held none.
    Ship* launchDockedShip(ShipDock& dock);
    void loadOrderTarget(XmlNode* element);
    void loadCarried(XmlNode* element);
    void loadGravityDrive(XmlNode* element);
    void loadUnitCap(XmlNode* element);
    void loadFormation(XmlNode* element);
    void loadTargetPriorityList(XmlNode* element);

    PhysicalObject* parentLink = nullptr;
    int sizeClass;
    bool playerControlled;
    int crew = 0;
    PhysicalObject* target = nullptr;
    Ogre::Vector3 aimOffset = Ogre::Vector3::ZERO;
    std::unique_ptr<ShipAIManager> aiManager;
    std::unique_ptr<Afterburner> afterburner;
    std::unique_ptr<GravityDrive> gravityDrive;
    std::unique_ptr<ShipDocks> docks;
    std::unique_ptr<ShipHangars> hangars;
    std::unique_ptr<ShipFormations> formationsPart;
    std::unique_ptr<ShipWeapons> weaponsPart;
    std::unique_ptr<ShipPropulsion> propulsion;
    EngineSound mainEngineSound;
    EngineSound lateralEngineSound;
    ThrustFlags previousThrust{};
    bool weaponEffectsHidden = false;
    bool engineEffectsHidden = false;
    bool shipEffectsHidden = false;
    std::vector<std::unique_ptr<HardShield>> shields;
    float lateralBoost = 1;
    float engineFallOff = 0;
    bool targetDistanceValid = false;
    float targetDistance = 0;
    Ogre::Vector3 aimPoint = Ogre::Vector3::ZERO;
    bool boosting = false;
    bool attached = false;
    PhysicalObject* attachedTo = nullptr;
    bool disabled = false;
    bool hitThisFrame = false;
    bool canHavePilotName = true;
    std::string pilotRankTitle;
    std::string pilotSurname;
    std::string localMessage;
    bool bCountsAgainstUnitCap = false;
    int cargoPodCount = 0;
    bool temporaryTransport = false;
    bool routeOverride = false;
    bool takenInByStation = false;
    bool canUseGravityDrivePlayer = false;
    bool canUseGravityDriveNonPlayer = false;
    std::vector<int> targetPriorityList;
    bool hardHit = false;
    bool missileHitThisFrame = false;
    bool heavyHit = false;
    float recentDamage = 0;
    float hitWindowTimer = 0;
    float chatterTimer = 0;
    bool hitTop = false;
    float hitTopAmount = 0;
    bool hitBottom = false;
    float hitBottomAmount = 0;
    bool hitLeft = false;
    float hitLeftAmount = 0;
    bool hitRight = false;
    float hitRightAmount = 0;
    std::vector<ShipUpgrade_LibraryObject*> installedUpgrades;
    std::vector<PhysicalOverworldObject*> overworldLinks;
    // Last, so that abilities ending with the ship still find it whole.
    std::vector<std::unique_ptr<ShipActiveUpgrade>> activeUpgrades;
};
