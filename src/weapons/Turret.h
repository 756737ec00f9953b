#pragma once
// A rotating weapon mount of a ship, station or debris piece, made by the world's turret factory from one
// turret record and deleted by its owner.
// - Owns a yaw node under the owner's node at the mount position, its model (when the definition names a
//   mesh) and exactly one weapon, which fires from the yaw node. A projectile, instant or beam turret whose
//   model has a skeleton with a "Turret" bone pitches through that bone (the pitch bone), within its pitch
//   limits; every other turret only yaws.
// - The owner calls update once a frame; the control role chooses the handler: point defense (finds, keeps
//   and engages targets itself), defense (the player aims it), parents target (follows the owner's target
//   and fires when the owner fires), offense (nothing).
// - Turning: at most the turn speed per second about the yaw node's own Y axis; a step that would pass the
//   yaw limit (when above 0.05 degrees) is not taken at all. An idle turret turns back to its rest
//   orientation and then rests.
// - Targets: a scanned target is held for 2 s and then chosen again; a commanded one is held out to 2.5 times
//   the weapon's range. The turret drops every object the world removes.
// - A turret whose definition picks no target itself is under its owner's direct command: the owner hands it
//   every target (an assault platform steers only these).
// - The state is one "turret" element inside its owner's element (save) and is read back from it (load); a
//   saved target or queued enemy that no longer exists is skipped.

#include "data/WeaponMounts.h"
#include "data/WeaponType.h"
#include "framework/XmlRead.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class Faction;
class Hardpoint;
class PhysicalObject;
class Turret_LibraryObject;
class TurretPhysicalObject;
class WeaponSoundLink;
class WorldFactory;
namespace Ogre {
class Bone;
class Entity;
class SceneNode;
} // namespace Ogre

class Turret
{
public:
    // Control and targeting roles; StandingRole asks setRole for the turret's standing role again.
    enum Role { PointDefenseRole = 0, DefenseRole = 1, ParentsTargetRole = 2, OffenseRole = 3, StandingRole = 4 };

    Turret(WorldFactory* world, PhysicalObject* owner, const std::string& name, const TurretMount& record,
           Turret_LibraryObject* definition);
    virtual ~Turret();
    Turret(const Turret&) = delete;
    Turret& operator=(const Turret&) = delete;

    void update(float seconds, const Ogre::Vector3& ownerVelocity);

    // Roles.
    void setRole(int role);
    void setRolePointDefense() { setRole(PointDefenseRole); }
    int getRole() const { return controlRole; }
    int getTargetingRole() const { return targetingRole; }
    int getStandingRole() const { return standingRole; }
    void setDefaultRole(int role) { targetingRole = role; }
    void setPrimary(bool on);
    bool isPrimary() const { return primary; }

    // Targets.
    void setTarget(PhysicalObject* object, bool direct);
    void clearTarget();
    PhysicalObject* getTarget() const { return target; }
    bool isLocked() const { return locked; }
    bool acceptTarget(PhysicalObject* object) const;
    void validateTarget();
    void resetTargets();
    void forgetFaction(const Faction* faction);
    void onObjectRemoved(PhysicalObject* object);
    void releaseHolds();
    void setTargetFromTactical(PhysicalObject* object, bool queue);
    // The target, when there is one, then the queued enemies.
    std::vector<PhysicalObject*> getTargetQueue() const;
    // The target's display name, or "NONE".
    std::string getTargetName() const;
    // The definition says the turret never picks its own targets: its owner hands it every target.
    bool isNoAutoTarget() const { return noAutoTarget; }

    // Fire requests.
    void setFireRequested() { shipFire = true; }
    bool isFireRequested() const { return shipFire; }
    void setFireRequestedIfRole(bool on);
    void setHoldFire(bool on) { holdFire = on; }
    void setAimPoint(const Ogre::Vector3& point);
    // The point the turret last aimed at, and its distance to its target as last measured.
    const Ogre::Vector3& getAimPoint() const { return aimPoint; }
    float getDistanceToTarget() const { return distanceToTarget; }
    void setMining(bool on) { mining = on; }
    bool isMining() const { return mining; }
    void setDefenseFireRequest(bool on) { defenseFire = on; }
    bool getDefenseFireRequest() const { return defenseFire; }
    void fireOnce() { oneShot = true; }
    void setManualControl(bool on);
    bool isManualControl() const { return manualControl; }
    // Manual turning by the player: yaw without limit, pitch within the pitch limits (nothing without a pitch
    // bone); each turns at most the turn speed times the frame time and drops the manual aim point. The input
    // carries its sign: up is given the player's positive input, down the negative one.
    void turnYaw(float input);
    void turnPitchUp(float input);
    void turnPitchDown(float input);

    // Geometry.
    Ogre::SceneNode* getYawNode() const { return yawNode; }
    Ogre::Quaternion getRestOrientation() const;
    // The yaw node's world orientation turned by the pitch bone's turn.
    Ogre::Quaternion getBodyOrientation() const;
    // The pitch bone's turn from its initial orientation; identity without a pitch bone.
    Ogre::Quaternion getPitchTurn() const;
    // Degrees of the pitch bone above its initial orientation; 0 without one.
    float getPitchDegrees() const;
    bool hasPitchBone() const { return pitchBone != nullptr; }
    bool isPitchBlocked() const { return pitchBlocked; }
    Ogre::Vector3 getWorldPosition() const;
    // The yaw node's orientation in the owner's axes.
    Ogre::Quaternion getYawOrientation() const;
    // The turret view's eye: the definition's offset, turned with the yaw node from the mount position.
    const Ogre::Vector3& getCameraOffset() const;
    Ogre::Vector3 getCameraPosition() const;
    // The yaw node's yaw relative to the owner, in degrees.
    float getOwnYawDegrees() const;
    // The yaw node's place on its owner: the mount position, in the owner's space (rays start at getWorldPosition).
    const Ogre::Vector3& getYawPosition() const { return mountPosition; }
    // True when the last aiming step was refused by the yaw limit.
    bool isAtTurnLimit() const { return atTurnLimit; }
    float getDeadBand() const { return deadBand; }
    bool isResting() const { return resting; }

    const std::string& getName() const { return name; }
    WorldFactory* getWorld() const { return world; }
    PhysicalObject* getOwner() const { return owner; }

    // The solid body of a definition with "bPhysicalBody" and a model; null otherwise. It follows the turret
    // every update; syncBody places it at once (the owner was moved or turned directly).
    TurretPhysicalObject* getBody() const { return body.get(); }
    void syncBody();

    // Weapon pass-through.
    Hardpoint* getWeapon() const { return weapon; }
    float getRange() const;
    WeaponType getWeaponType() const;
    void resetWeaponMagazine();
    // The weapon readies its effects (Hardpoint::preloadEffects); nothing without a weapon.
    void reloadWeaponDefinition();
    bool isWeaponReloading() const;
    // The weapon fired this frame.
    bool weaponHasFlag() const;
    void setWeaponPlayerControlled(bool on);
    // A munition of the definition came or went: a mine weapon of that mine counts it.
    virtual void onMunitionRemoved(std::uint32_t munitionId);
    virtual void onMunitionAdded(std::uint32_t munitionId);
    // The model shows (nothing without one); the weapon's muzzle effects are hidden or not.
    void showEntity();
    void setEffectsHidden(bool hidden);
    bool hasEntity() const { return entity != nullptr; }
    bool alwaysShowInTactical() const;
    Ogre::Entity* getEntity() const { return entity; }
    int getMountDirection() const { return mountDirection; }
    // The mount in the owner's space and the pitch limits in degrees, up and down.
    const Ogre::Vector3& getMountPosition() const { return mountPosition; }
    float getUpperPitchLimit() const { return upperPitchLimit; }
    float getLowerPitchLimit() const { return lowerPitchLimit; }
    const Turret_LibraryObject* getDefinition() const { return definition; }

    // The "turret" element at the given indent, its children one deeper (the weapon's at its own level).
    void save(std::ostream& stream, unsigned int level) const;
    // Reads a "turret" element; the queued enemies' elements are removed once read.
    void load(XmlNode* element);

protected:
    // Role handlers of the turning turrets; missile and mine turrets replace them.
    virtual void updatePointDefense(const Ogre::Vector3& ownerVelocity);
    virtual void updateDefense(const Ogre::Vector3& ownerVelocity);
    virtual void updateParentsTarget(const Ogre::Vector3& ownerVelocity);
    virtual void updateOffense(const Ogre::Vector3&) {}
    virtual bool targetInRange() const;
    // The point the turret aims at for its target (projectile turrets lead it).
    virtual Ogre::Vector3 targetAimPoint(const Ogre::Vector3& ownerVelocity);
    // The target's aim offset in world axes for this frame.
    Ogre::Vector3 worldAimOffset();
    // Projectile turrets look exactly at the aim point for an aimed shot.
    virtual bool looksAtAimPoint() const { return false; }
    // Instant and beam turrets turn the yaw node onto the body orientation for a shot.
    virtual bool turnsForShot() const { return false; }

    // One aim step toward a world point; true when aimed.
    bool aimAt(const Ogre::Vector3& point);
    // An axis counts when done or within the aim tolerance; aimed when both count.
    virtual bool isAimed(bool yawDone, bool pitchDone, float yawError, float pitchError) const;
    // One pitch step of the bone toward the pitch error (degrees), limited to the turn speed times the frame time
    // and refused when it would leave the pitch limits; true when the error is within the dead band.
    bool pitchStep(float errorDegrees, float& error);
    void setupPitchBone();
    // The model: out of picking, no shadows, shown in the tactical view, with the owner's faction's bare-bones
    // material (light mask 2) when that setting is on, else its own material (light mask 1).
    void createModel();
    void applyModelMaterial();
    // Instant and beam turrets turn the yaw node onto the body orientation for the shot.
    void turnForShot();
    // The yaw node takes the body orientation (its own with the pitch bone's turn).
    void takeBodyOrientation();
    void passPitchToWeapon();
    // A manual shot turns the yaw node onto the point only when that is within 2 degrees.
    void snapTo(const Ogre::Vector3& point);
    void yawNodeToRest();
    // Projectile, instant and beam weapons flash at the bones the barrels name on a skinned model.
    void attachMuzzleEffects();
    bool yawStep(float yawDegrees, float& error);
    void idleTurn();
    bool keepTarget();
    void rescan();
    PhysicalObject* nextCandidate();
    bool checkLineOfSight(const Ogre::Quaternion& bodyOrientation);
    void refreshDistance();
    // The one-shot, hold and linked-element filters on a fire flag.
    bool filterFire(bool fire);
    // The linked-element filter alone: a shot waits until every linked part of the owner is out.
    bool linkedPartsAllow(bool fire);
    bool isHostile(PhysicalObject* object) const;
    void fireWeapon(const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim, bool fire);
    // The turn sound: made on entering the defense role when the player controls the weapon (and the definition
    // names one); it plays while the turret turns and fades 0.1 s after the turning stops.
    WeaponSoundLink* weaponSounds() const;
    std::string turnSoundName() const;
    void createTurnSoundIfNeeded();
    void updateTurnSound();
    void fadeTurnSound();

    WorldFactory* world;
    PhysicalObject* owner;
    std::string name;
    Turret_LibraryObject* definition;
    float mountRoll;
    float mountYaw;
    int targetingRole;
    int controlRole = PointDefenseRole;
    int standingRole = PointDefenseRole;
    float turnSpeed;
    float upperPitchLimit;
    float lowerPitchLimit;
    float yawLimit;
    bool locked = false;
    PhysicalObject* target = nullptr;
    float rescanTimer = 1;
    float keepTimer = 3;
    bool directCommand = false;
    bool noAutoTarget;
    bool holdFire = false;
    float distanceToTarget = 1000;
    bool takenFromQueue = false;
    std::deque<PhysicalObject*> queue;
    Ogre::Vector3 mountPosition;
    Ogre::SceneNode* yawNode = nullptr;
    Ogre::Entity* entity = nullptr;
    std::unique_ptr<TurretPhysicalObject> body;
    Ogre::Bone* pitchBone = nullptr;
    float lastPitchStep = 0;
    bool pitchBlocked = false;
    int mountDirection;
    float frameTime = 0;
    bool lineOfSight = false;
    float lineOfSightTimer = 1;
    bool resting = false;
    Hardpoint* weapon = nullptr;
    bool oneShot = false;
    bool defenseFire = false;
    bool parentsFire = false;
    bool shipFire = false;
    bool manualControl = false;
    Ogre::Vector3 manualAimPoint = Ogre::Vector3::ZERO;
    bool hasManualAimPoint = false;
    bool mining = false;
    bool primary = false;
    float deadBand = 1;
    float automaticDeadBand = 1;
    float aimTolerance = 5;
    Ogre::Vector3 aimPoint = Ogre::Vector3::ZERO;
    bool turning = false;
    bool hasTurnSound = false;
    bool turnSoundPlaying = false;
    float turnSoundTimer = 0;
    bool atTurnLimit = false;
    Ogre::Vector3 aimOffset = Ogre::Vector3::ZERO;
};
