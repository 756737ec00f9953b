#pragma once
// The common base of every solid in-space object. An object belongs to one WorldFactory, lives in exactly
// one of its kind lists and is deleted only by the world. It owns its scene node and entity (made in the
// constructor in the world's ship-mode scene manager) and asks the world's SpacePhysics for its rigid body;
// the destructor gives each back exactly once, whatever was already detached or removed.
// Every class that keeps pointers to in-space objects drops them in onObjectRemoved, which the world calls
// for every removal; the object drops attackers, hostile entries and damage-over-time sources there itself.
// Damage (PhysicalObjectDamage.cpp): a dying or removed object takes no damage, no healing and records no
// attacker; the kind's update stores the frame time first, and the per-frame pieces read it.
// Factions (PhysicalObjectFactions.cpp), saved attributes (PhysicalObjectSaves.cpp).

#include "data/Faction.h"
#include "data/ObjectType.h"
#include "data/WeaponType.h"
#include "framework/XmlRead.h"
#include "objects/AttackerRecords.h"
#include "objects/BoneAnimation.h"
#include "objects/DamageOverTime.h"
#include "objects/ObjectEffects.h"
#include "objects/PhysicsObject.h"
#include "objects/RotatingParts.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class Character_LibraryObject;
class PhysicalObject_LibraryObject;
class SpacePhysics;
class WorldFactory;
class btRigidBody;
namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre

class PhysicalObject : public PhysicsObject
{
public:
    // The objective type of an object that is no objective.
    static constexpr int noObjective = 28;

    // The scene node is made at the position and orientation; an entity of the definition's mesh is made when
    // the world has a scene manager and the definition a mesh. Health, shield, armour, repair, death timer and
    // flags come from the definition; an empty display name becomes the definition's.
    PhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName, ObjectType objectType,
                   PhysicalObject_LibraryObject* definition, const Ogre::Vector3& position,
                   const Ogre::Quaternion& orientation);
    ~PhysicalObject() override;
    PhysicalObject(const PhysicalObject&) = delete;
    PhysicalObject& operator=(const PhysicalObject&) = delete;

    // The object's per-frame step; true when it is finished and is to be removed. The base stores the frame
    // time and is finished once its final explosion has been made.
    virtual bool update(float seconds);
    // The frame time, stored by each kind's update; the per-frame steps read it.
    float getFrameTime() const { return frameTime; }
    void setFrameTime(float seconds) { frameTime = seconds; }
    // Drops every reference to an object that leaves the world.
    virtual void onObjectRemoved(PhysicalObject* object);

    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    ObjectType getObjectType() const { return objectType; }
    PhysicalObject_LibraryObject* getDefinition() const { return definition; }
    std::uint32_t getObjectIdHash() const { return definitionHash; }
    std::uint32_t getDefaultFaction() const;
    WorldFactory* getWorld() const { return world; }
    Ogre::SceneNode* getNode() const { return node; }
    Ogre::Entity* getEntity() const { return entity; }
    btRigidBody* getBody() const { return body; }

    // Factions and hostility (PhysicalObjectFactions.cpp). Without a faction every relation is neutral.
    Faction* getFaction() const;
    FactionType getFactionType() const;
    std::uint32_t getFactionIdHash() const;
    void setFactionById(std::uint32_t factionId);
    // Null gives the player's faction.
    virtual void setFaction(Faction* value);
    void setFactionPointer(Faction* value) { faction = value; }
    Faction* getSecondFaction() const { return secondFaction; }
    void setSecondFaction(Faction* value) { secondFaction = value; }
    FactionRelation getRelationTo(const PhysicalObject* other) const;
    FactionRelation getRelationToFaction(const Faction* other) const;
    // Asked of an object on the player's side, the question is turned round: the other object decides.
    bool isHostileTo(const PhysicalObject* other) const;
    bool isFriendlyTo(const PhysicalObject* other) const;
    bool isHostileToFaction(const Faction* other) const;
    void addHostile(PhysicalObject* other);
    void dropPlayerHostility();
    bool isHostileToPlayer() const { return hostileToPlayer; }
    void setHostileToPlayer(bool value) { hostileToPlayer = value; }
    const std::vector<PhysicalObject*>& getHostileList() const { return hostileList; }
    std::string getColouredName() const;
    bool isCommsOverridden() const;
    // The character who speaks for the object: drawn once from its faction's characters for its kind, else
    // from those of its definition's default faction; null when neither has one.
    Character_LibraryObject* getFactionLook();
    void setCommsOverride(bool value) { commsOverride = value; }
    bool hasCommsOverride() const { return commsOverride; }
    virtual void onCapturedBy(Faction* capturer);
    bool isPlayerOwned() const { return playerOwned; }
    void setPlayerOwned(bool value) { playerOwned = value; }
    virtual bool isPlayerShip() const { return playerShip; }

    // Lifecycle flags.
    void markRemoved() { removed = true; }
    bool isRemoved() const { return removed; }
    bool isDying() const { return dying; }
    bool isFinished() const { return finished; }
    void setFinished() { finished = true; }
    bool isDirectlyKilled() const { return directlyKilled; }
    bool isKilledByDamage() const { return killedByDamage; }
    // A pooled munition taken up again starts with none of the flags of its previous life.
    void clearRemovalFlags();
    bool hasPaidRansom() const { return paidRansom; }
    void setPaidRansom(bool value) { paidRansom = value; }
    bool hasDeniedRansom() const { return deniedRansom; }
    void setDeniedRansom(bool value) { deniedRansom = value; }
    bool isActive() const { return active; }
    virtual void setActive(bool value) { active = value; }
    void setActivateOnDamage(bool value) { activateOnDamage = value; }
    bool isCritical() const { return critical; }
    void setCritical(bool value) { critical = value; }
    // Stations of a kind the overworld hands to the player's command.
    bool isPlayerCommanded() const { return playerCommanded; }
    void setPlayerCommanded(bool value) { playerCommanded = value; }
    int getObjectiveType() const { return objectiveType; }
    void setObjectiveType(int value) { objectiveType = value; }
    bool isObjective() const { return objectiveType != noObjective; }
    void clearObjective() { objectiveType = noObjective; }
    // A stepping stone for gravity drives.
    bool isGravityHop() const { return gravityHop; }
    void setGravityHop(bool value) { gravityHop = value; }
    bool isUntargetable() const { return untargetable; }
    // Marks an object that some nearest-target questions look for (false at construction).
    bool isTargetFlagSet() const { return targetFlag; }
    void setTargetFlag(bool value) { targetFlag = value; }
    void setUntargetable(bool value) { untargetable = value; }
    bool isHeld() const { return held; }
    void setHeld(bool value) { held = value; }
    bool isSelfDestruct() const { return selfDestruct; }
    void setSelfDestruct(bool value) { selfDestruct = value; }
    bool isImmuneToDamageField() const { return immuneToDamageField; }
    void setImmuneToDamageField(bool value) { immuneToDamageField = value; }

    // Heat: seen by heat-seeking mines while the heat timer runs; the kinds' updates call updateHeat.
    void addHeat(float seconds);
    void updateHeat();
    bool isHot() const { return hot; }
    float getHeatTimer() const { return heatTimer; }

    // Health, shield and damage (PhysicalObjectDamage.cpp).
    float getHealth() const { return health; }
    float getMaxHealth() const { return maxHealth; }
    float getShield() const { return shield; }
    float getMaxShield() const { return maxShield; }
    bool hasShield() const { return maxShield > 0; }
    float getArmour() const { return armour; }
    void setArmour(float value) { armour = value; }
    void setMaxShield(float value) { maxShield = value; }
    void setShield(float value) { shield = value; }
    float getHealthFraction() const;
    void setHealth(float value) { health = value; }
    void setMaxHealth(float value) { maxHealth = value; }
    float getShieldFraction() const;
    float getShieldRechargeCountdown() const { return shieldRechargeCountdown; }
    std::string getHealthText() const;
    void setDifficultyDamage(bool value) { difficultyDamage = value; }
    bool hasDifficultyDamage() const { return difficultyDamage; }
    void setDamageMultiplier(float value);
    void clearDamageMultiplier();
    bool hasDamageMultiplier() const { return damageMultiplied; }
    float getDamageMultiplier() const { return damageMultiplier; }
    // Doubled hits count twice; the aimed-at target is for the kinds (ships hand it to their AI).
    virtual void takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                            const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType weaponType);
    // The hit without attacker bookkeeping or health check; the must-survive floor holds.
    void applyDamage(float amount, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                     WeaponType weaponType);
    // The arithmetic alone: difficulty, multiplier, shield or armour (taken per second for damage over time).
    void applyDamageRaw(float amount, const Ogre::Vector3& position, WeaponType weaponType);
    virtual void takeCrewDamage(int) {}
    // Nothing for most kinds; ships of a low enough class are destroyed at once (19 means none).
    virtual void destroyIfClassAtMost(int shipClass);
    void recordAttacker(PhysicalObject* attacker, float amount);
    void addAttacker(PhysicalObject* attacker, float amount);
    const AttackerRecords& getAttackers() const { return attackers; }
    void forgetAttacker(const PhysicalObject* attacker) { attackers.forget(attacker); }
    // A source may be given: its entries end when it leaves the world.
    void addDamageOverTime(std::uint32_t weapon, float rate, float maxRate, float duration, float maxDuration,
                           const PhysicalObject* source = nullptr);
    const DamageOverTime& getDamageOverTime() const { return damageOverTime; }
    void updateDamageOverTime();
    void updateShieldRecharge();
    void updateAttackers();
    // Once a second: a recent hit starts the damage effects due at the present health (and ends the recent
    // damage), otherwise those the health has climbed back above fade out.
    void updateDamageEffects();
    void updateHitTimer();
    virtual void updateAutoRepair();
    void setAutoRepair(bool value);
    bool isAutoRepair() const { return autoRepair; }
    bool isRepairing() const { return repairing; }
    float getRepairRate() const { return repairRate; }
    void setRepairCountdown(float seconds) { repairCountdown = seconds; }
    float getRepairCountdown() const { return repairCountdown; }
    bool wasRecentlyHit() const { return hitTimer > 0; }
    void setHitTimer(float seconds) { hitTimer = seconds; }
    float getHitTimer() const { return hitTimer; }
    bool wasDamagedRecently() const { return damagedRecently; }
    bool wasShieldHit() const { return shieldHit; }
    bool isHitShown() const { return hitShown; }
    void clearHitShown() { hitShown = false; }
    const Ogre::Vector3& getLastHitPoint() const { return lastHitPoint; }
    bool hasNoSelfDestructAreaEffect() const;
    void heal(float amount);
    void healFraction(float fraction);
    void setHealthFraction(float fraction);
    void applyMaxHealthPenalty(float fraction);
    bool isMustSurvive() const { return mustSurvive; }
    float getMustSurviveHealth() const { return mustSurviveHealth; }
    // The health fraction a must-survive object is held at.
    void setMustSurviveHealth(float fraction) { mustSurviveHealth = fraction; }
    void setMustSurvive(bool value);
    float getPlayerDamage() const { return playerDamage; }
    Faction* getLastAttackerFaction() const { return lastAttackerFaction; }
    void setLastAttackerFaction(Faction* faction) { lastAttackerFaction = faction; }
    // Kill credit: the player's side did more than a quarter of the definition's health in damage, or the
    // last attacker's faction is on the player's side.
    bool isPlayerKill() const;

    // Effects (ObjectEffects): made once by the kinds that show them, after the node exists.
    void createAlwaysOnParticles();
    void createDamageEffects();
    void startDamageEffects();
    void stopDamageEffects();
    void startAllDamageEffects() { effects.startAllDamageEffects(); }
    void stopAllDamageEffects() { effects.stopAllDamageEffects(); }
    void startDamageEffect(size_t index) { effects.startDamageEffect(index); }
    void stopDamageEffect(size_t index) { effects.stopDamageEffect(index); }
    void setMarkerBillboardSet(Ogre::BillboardSet* set) { effects.setMarkerBillboardSet(set); }
    void setLabelBillboardSet(Ogre::BillboardSet* set) { effects.setLabelBillboardSet(set); }
    void removeMarkerBillboard() { effects.removeMarkerBillboard(); }
    void removeLabelBillboard() { effects.removeLabelBillboard(); }
    void placeMarkerBillboard(const Ogre::Matrix4& projection);
    void placeLabelBillboard(const Ogre::Matrix4& projection);
    const ObjectEffects& getEffects() const { return effects; }

    // Death: checkHealth starts it at zero health, the death timer runs in updateDying, and onDestroyed makes
    // the final explosion and finishes the object.
    virtual void checkHealth();
    virtual void kill();
    virtual void die();
    virtual void updateDying();
    virtual void onDestroyed();
    void startDying();
    void explodeAndRemove();
    void markDirectlyKilled();
    float getDeathTimer() const { return deathTimer; }
    void setDeathTimer(float seconds) { deathTimer = seconds; }

    // Saved attributes (PhysicalObjectSaves.cpp): the common block written inside the kind's element, and
    // read back from the element the world stored when it made the object from a file.
    void writeCommonAttributes(std::ostream& stream) const;
    void writeTransform(std::ostream& stream) const;
    void writeCommonAndTransform(std::ostream& stream) const;
    void setXmlNode(XmlNode* element) { xmlNode = element; }
    XmlNode* getXmlNode() const { return xmlNode; }
    void clearXmlNode() { xmlNode = nullptr; }
    void readCommonAttributes();
    void readCommonFlags();
    void readVelocities();
    void readDamageOverTime();
    void readHealth();
    void readMustSurvive();
    void readImmuneToDamageField();

    // Credits.
    virtual int getCreditsOnKill() const;
    virtual int getCreditValue() const;
    virtual int getScaledCreditsOnKill() const;

    // Placement: the scene node's world position and orientation; setting moves the node and the body.
    Ogre::Vector3 getPosition() const;
    Ogre::Quaternion getOrientation() const;
    void setPosition(const Ogre::Vector3& position);
    void setOrientation(const Ogre::Quaternion& orientation);
    float getMaxExtent() const;
    float getMinExtent() const;
    // The entity's bounding-box size; zero without an entity.
    Ogre::Vector3 getSize() const;
    float getVolume() const;
    float getArrivalDistance() const;
    float getNearDistance() const;
    virtual void setVisible(bool visible);

    // Scene set-up, after the node and entity exist: the faction's bare-bones material while the world shows
    // bare bones, else the definition's; the solid-object query flag and the outline values of the
    // sub-entities; the kind code on the node and the object on the entity (picking reads them). The forms
    // with an entity dress another entity of the object (a rotating part) the same way.
    void applyFactionMaterial();
    void applyFactionMaterial(Ogre::Entity* target) const;
    void setupEntityQueryFlags();
    void setupEntityQueryFlags(Ogre::Entity* target) const;
    void setupNodeUserData();
    // All three, as the kinds' constructors dress their entity once their faction is known.
    void setupSceneLook();
    // The engine's bounding-box display of the node (the world's debug toggle).
    void setNodeFlag(bool show);

    // Body: made from the definition's collision shape through the world's physics; a "mover_trimesh" shape
    // also gets a placeholder body, a triangle mesh on a node of its own that follows the object.
    virtual void createBody();
    btRigidBody* getPlaceholderBody() const { return placeholderBody; }
    // Removes the placeholder body with its node, and the rigid body, from the physics world.
    void removeBody();
    // Removes the bodies and detaches the scene node from its parent.
    void detachNode();
    // Undoes detachNode: the node goes back under the scene's root and the body is made again.
    void reattachNode();
    void setCollisionGroup(ObjectType kind);
    void setCollisionInfo(float mass, const Ogre::Vector3& inertia);
    void setMassMultiplier(float value);
    void clearMassMultiplier();
    bool hasMassMultiplier() const { return massMultiplied; }
    float getMassMultiplier() const { return massMultiplier; }
    // The entity the collision shape is made from: a made entity of the definition's collision mesh when it
    // names one, else the object's own entity.
    Ogre::Entity* getWireframeEntity();
    void destroyEntity();

    // Velocities (zero, or nothing, without a body).
    virtual Ogre::Vector3 getLinearVelocity() const;
    virtual void setLinearVelocity(const Ogre::Vector3& velocity);
    Ogre::Vector3 getLocalLinearVelocity() const;
    bool isStill() const;
    Ogre::Vector3 getAngularVelocity() const;
    void setAngularVelocity(const Ogre::Vector3& velocity);
    void addAngularVelocity(const Ogre::Vector3& velocity);
    // Components whose current angular velocity is above the limit are dropped; the rest is added.
    void addAngularVelocityLimited(const Ogre::Vector3& velocity, float limit);
    void addRelativeLinearVelocity(const Ogre::Vector3& velocity);
    // A part held by a parent passes the push on to its parent.
    virtual void applyImpulse(const Ogre::Vector3& impulse, const Ogre::Vector3& position);
    // The push is capped by the definition's maximum push when that is above 1, then applied against the
    // orientation's forward axis at the position.
    void applyHitImpulse(float force, const Ogre::Quaternion& orientation, const Ogre::Vector3& position);

    // Contacts.
    virtual void onCollision(PhysicalObject* other);
    virtual void onImpact(float impulse) { lastImpactImpulse = impulse; }
    float getLastImpactImpulse() const { return lastImpactImpulse; }
    // A docking zone of the dock owner touches the object; kinds that dock (ships) take it up.
    virtual void enterDockingArea(PhysicalObject*, bool) {}
    // Keeps the largest strength of at least 0.01 received this frame.
    void noteImpactStrength(float strength);
    float getImpactStrength() const { return impactStrength; }
    bool hadImpactThisFrame() const { return impactThisFrame; }

    bool blocksProjectiles() const override { return true; }

    // Attached objects: the parts this object carries (turret bodies, docked pods, carriers holding it).
    virtual PhysicalObject* getMainSubObject() const;
    bool hasAttachedObjects() const { return !attachedObjects.empty(); }
    bool isAttachedObject(const PhysicalObject* object) const;
    void addAttachedObject(PhysicalObject* object);
    void removeAttachedObject(PhysicalObject* object);
    // Hands a docking zone's touch on to every attached object.
    void forwardEnterDockingArea(PhysicalObject* dock, bool extraArea);

    // Rotating parts and animated bones (RotatingParts, BoneAnimation): made once by the kinds that have them,
    // after the node and entity exist, and updated by their per-frame steps.
    void createRotatingParts();
    void updateRotatingParts();
    const RotatingParts& getRotatingParts() const { return rotatingParts; }
    void createBoneRotators();
    void createBoneMovers();
    void updateBoneRotators();
    void updateBoneMovers();
    // One outward step of the moving bone of that name (weapons call it when they fire).
    bool animateBoneByName(const std::string& boneName);
    Ogre::Quaternion getBoneOrientation(const std::string& boneName) const;
    const BoneAnimation& getBones() const { return bones; }

    // What the kinds answer for themselves; the base answers for an object that does none of it.
    virtual void onPositionSet() {}
    virtual void onOrientationSet() {}
    virtual PhysicalObject* getTarget() const { return nullptr; }
    virtual std::string getTargetName() const { return "NONE"; }
    // The target alone, or nothing.
    virtual std::vector<PhysicalObject*> getTargets() const;
    virtual void clearTarget() {}
    virtual void suspendLinearControl(float, float) {}
    virtual void suspendAngularControl(float, float) {}
    virtual void setControlsLocked(bool) {}
    virtual bool canDock(PhysicalObject*) const { return false; }
    // Where and from which direction the object docks here; false (and zero, forward) when it cannot.
    virtual bool getDockApproach(PhysicalObject* object, Ogre::Vector3& position, Ogre::Vector3& direction) const;
    // Where a follower keeps station, in this object's frame: straight behind, clear of both hulls. A ship gives each
    // follower a side of its own.
    virtual Ogre::Vector3 getFollowPosition(const PhysicalObject* follower) const;
    virtual void onDocked(PhysicalObject*) {}
    virtual bool hasDockedObjects() const { return false; }
    virtual void undock(PhysicalObject*) {}
    virtual Ogre::Vector3 getDockEntryPoint(PhysicalObject*) const { return Ogre::Vector3::ZERO; }
    virtual Ogre::Quaternion getDockOrientation() const { return Ogre::Quaternion::IDENTITY; }
    virtual Ogre::Quaternion getLaunchOrientation() const { return Ogre::Quaternion::IDENTITY; }
    virtual Ogre::Vector3 getLaunchPosition(PhysicalObject*) const { return Ogre::Vector3::ZERO; }
    virtual Ogre::Vector3 getApproachPoint() const { return getPosition(); }
    // The point that weapons and approaching ships aim at.
    virtual Ogre::Vector3 getAimPoint() const { return getPosition(); }
    // Where a ship of that size leaves this object's dock.
    virtual Ogre::Vector3 getLaunchPoint(const Ogre::Vector3&) const { return Ogre::Vector3::ZERO; }
    // Pays for (or receives) ore and energy, as a hangar does for each craft it builds; nothing by default.
    virtual void addResource(int, int) {}
    virtual bool canLaunchFromHangar() const { return true; }
    virtual void releaseRallyPoint(PhysicalObject*) {}

protected:
    SpacePhysics* physics() const;
    void setPlayerShipFlag(bool value) { playerShip = value; }
    // Dying without the shared spin: for kinds with their own death start.
    void markDying() { dying = true; }

    WorldFactory* world;
    std::string name;
    std::string displayName;
    ObjectType objectType;
    PhysicalObject_LibraryObject* definition;
    std::uint32_t definitionHash;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::Entity* collisionEntity = nullptr;
    btRigidBody* body = nullptr;
    float frameTime = 0;
    float health = 0;
    float maxHealth = 0;

private:
    void computeRepairRate();
    bool ignoresHits() const { return dying || removed; }
    void destroySceneObjects();
    void createPlaceholderBody();

    Faction* faction = nullptr;
    Faction* secondFaction = nullptr;
    Faction* lastAttackerFaction = nullptr;
    Character_LibraryObject* factionLook = nullptr;
    std::vector<PhysicalObject*> hostileList;
    AttackerRecords attackers;
    DamageOverTime damageOverTime;
    ObjectEffects effects{world, name};
    RotatingParts rotatingParts;
    BoneAnimation bones;
    Ogre::SceneNode* placeholderNode = nullptr;
    btRigidBody* placeholderBody = nullptr;
    XmlNode* xmlNode = nullptr;
    float shield = 0;
    float maxShield = 0;
    float shieldRechargeCountdown = 5;
    float shieldRechargeDelay = 0;
    float shieldRechargeRate = 0;
    float armour = 0;
    float mustSurviveHealth = 0.125f;
    float damageMultiplier = 1;
    float massMultiplier = 1;
    float repairCountdown = 0;
    float repairRate = 0;
    float deathTimer = 0;
    float playerDamage = 0;
    float damageEffectTimer = 1;
    float attackerTickTimer = 0;
    float hitTimer = -1;
    float heatTimer = 0;
    float lastImpactImpulse = 0;
    float impactStrength = 0;
    int objectiveType = noObjective;
    Ogre::Vector3 lastHitPoint = Ogre::Vector3::ZERO;
    bool hot = false;
    bool targetFlag = false;
    bool impactThisFrame = false;
    bool removed = false;
    bool dying = false;
    bool finished = false;
    bool directlyKilled = false;
    bool killedByDamage = false;
    bool damagedRecently = false;
    bool shieldHit = false;
    bool hitShown = false;
    bool hostileToPlayer = false;
    bool paidRansom = false;
    bool deniedRansom = false;
    bool commsOverride = false;
    bool mustSurvive = false;
    bool immuneToDamageField = false;
    bool damageMultiplied = false;
    bool massMultiplied = false;
    bool autoRepair = false;
    bool repairAtOnce = false;
    bool repairing = false;
    bool critical = false;
    bool playerCommanded = false;
    bool active = true;
    bool activateOnDamage = false;
    bool gravityHop = false;
    bool untargetable = false;
    bool held = false;
    bool selfDestruct = false;
    bool playerOwned = false;
    bool playerShip = false;
    bool difficultyDamage = false;
    std::vector<PhysicalObject*> attachedObjects;
};
