/*
 * Turns a weapon mount toward its target and tells its weapon when to fire. Each frame, update
 * stores the frame time and runs the handler of the current control role. That handler works out
 * an aim point, moves the yaw node and pitch bone one limited step through aimAt, and passes a
 * fire flag to the weapon. For the shot itself the yaw node may briefly take another orientation,
 * and it is put back afterwards so that the visible turning stays gradual. Targets arrive from the
 * owner, the player, the queue or a timed search, and all of them go through setTarget.
 */
#include "weapons/Turret.h"

#include "data/Direction.h"
#include "data/Faction.h"
#include "data/Hardpoint_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"
#include "objects/TurretPhysicalObject.h"
#include "stations/Station.h"
#include "weapons/Hardpoint.h"
#include "weapons/WeaponSoundLink.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreSubEntity.h>

#include <algorithm>

namespace {

// The interval, hold and delay constants are in seconds and are counted down by the frame time.
constexpr float rescanInterval = 1;
constexpr float scanHold = 2;
constexpr float commandHold = 3;
constexpr float resetRescanDelay = 5;
constexpr float manualDeadBand = 0.01f;
// The range factors multiply the weapon's range. With a range of 1000, a target is accepted below
// 1500, shot at below 1100 and searched for by priority within 1200. A commanded target is kept
// below 2500 and a scanned one below 1400.
constexpr float acceptRangeFactor = 1.5f;
constexpr float rangeTestFactor = 1.1f;
constexpr float bestTargetRangeFactor = 1.2f;
constexpr float commandKeepFactor = 2.5f;
constexpr float scanKeepFactor = 1.4f;
constexpr float aimOffsetSpread = 0.5f;
// A yaw limit at or below this many degrees means no limit at all, see yawStep.
constexpr float minimumYawLimit = 0.05f;
constexpr float limitedYawInput = 0.5f;
constexpr float turnSoundHold = 0.1f;
constexpr float turnSoundFade = 0.5f;
constexpr float modelRenderingRanges = 5;
constexpr Ogre::uint32 turretVisibilityFlag = 8;
constexpr int turretRecoilParent = 1;
const char* const pitchBoneName = "Turret";

// The yaw and pitch of an orientation, in degrees (roll is never turned by a turret).
struct YawPitch
{
    float yaw;
    float pitch;
};

YawPitch yawPitchOf(const Ogre::Quaternion& q)
{
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    quaternionToEulerYXZ(q, yaw, pitch, roll);
    return {yaw.valueDegrees(), pitch.valueDegrees()};
}

// Weapon kinds outside this list never get a pitch bone or bone muzzle effects, whatever bones
// their model has.
bool pitchesByBone(WeaponType kind)
{
    return kind == WeaponType::Projectile || kind == WeaponType::Instant || kind == WeaponType::Beam;
}

// A beam weapon's name ends in " b1", every other kind's in " h1".
const char* weaponSuffix(WeaponType kind)
{
    return kind == WeaponType::Beam ? " b1" : " h1";
}

// The yaw node takes the turret's name; a scene that already holds a node of that name gets an unnamed one.
Ogre::SceneNode* createYawNode(Ogre::SceneNode* ownerNode, const std::string& name, const Ogre::Vector3& position)
{
    if (ownerNode->getCreator()->hasSceneNode(name))
        return ownerNode->createChildSceneNode(position);
    return ownerNode->createChildSceneNode(name, position);
}

// Missiles and asteroids are not refused here; acceptTarget decides on them by hostility and by
// the mining flag.
bool refusesByKind(ObjectType kind)
{
    switch (kind) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
    case ObjectType::CargoPod:
    case ObjectType::Debris:
        return true;
    default:
        return false;
    }
}

// A race track is a course to fly, never a target.
bool isRaceTrack(const PhysicalObject* object)
{
    // The type test must come first, because the static_cast is only valid for an object that
    // really is a Station.
    return object->getObjectType() == ObjectType::Station &&
           static_cast<const Station*>(object)->getStationType() == StationType::RaceTrack;
}

} // namespace

Turret::Turret(WorldFactory* world, PhysicalObject* owner, const std::string& name, const TurretMount& record,
               Turret_LibraryObject* definition)
    : world(world), owner(owner), name(name), definition(definition), mountRoll(record.roll), mountYaw(record.yaw),
      targetingRole(record.turretRole), turnSpeed(definition->dMoveSpeed), upperPitchLimit(definition->pitchMax),
      lowerPitchLimit(record.pitchLower), yawLimit(definition->yawPermitted), noAutoTarget(definition->bNoAutoTarget),
      mountPosition(record.position), mountDirection(record.turretOrientation)
{
    // The record's yaw limit replaces the definition's only outside -0.5 to 0.5: a record value of
    // 0.3 keeps the definition's limit, 90 replaces it. A negative one such as -30 replaces it too
    // and leaves the yaw free, since yawStep applies only limits above 0.05.
    if (record.yawPermitted > limitedYawInput || record.yawPermitted < -limitedYawInput)
        yawLimit = record.yawPermitted;
    if (record.weaponFire != 0) {
        controlRole = ParentsTargetRole;
        primary = true;
    }
    // Remembers the role the mount starts with, so that setRole(StandingRole) can return to it.
    standingRole = controlRole;
    if (Ogre::SceneNode* ownerNode = owner ? owner->getNode() : nullptr)
        yawNode = createYawNode(ownerNode, name, mountPosition);
    // A turret without an owner node has no yaw node and so no model or body. The weapon is still
    // null while the body is being constructed.
    if (yawNode && meshExists(definition->meshName)) {
        createModel();
        if (definition->bPhysicalBody && world)
            body = std::make_unique<TurretPhysicalObject>(*this);
    }
    std::vector<Ogre::Vector3> barrels;
    for (const TurretBarrel& barrel : definition->turretBarrel)
        barrels.push_back(barrel.weaponPosition);
    if (world)
        weapon = world->getWeaponFactory().createHardpoint(
            definition->turretWeapon, name + weaponSuffix(definition->turretWeapon), owner, yawNode, barrels,
            definition->hardpointID, true, Ogre::Vector3(definition->pitch, definition->yaw, definition->roll));
    // Everything below uses the weapon unchecked, setupPitchBone and attachMuzzleEffects included.
    // A turret without a weapon therefore never gets a pitch bone.
    if (!weapon)
        return;
    weapon->setBarrelDelay(definition->barrelDelay);
    const Hardpoint_LibraryObject* weaponDefinition = weapon->getDefinition();
    if (weaponDefinition->bRecoil && weaponDefinition->recoilParentType == turretRecoilParent)
        weapon->setupRecoilBone(entity);
    // The model is drawn out to five times the weapon's range, so a range of 800 gives 4000.
    if (entity)
        entity->setRenderingDistance(modelRenderingRanges * weapon->getRange());
    setupPitchBone();
    attachMuzzleEffects();
}

void Turret::createModel()
{
    entity = yawNode->getCreator()->createEntity(definition->meshName);
    setQueryFlagsIgnored(entity);
    yawNode->attachObject(entity);
    entity->setCastShadows(false);
    entity->addVisibilityFlags(turretVisibilityFlag);
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        entity->getSubEntity(i)->getUserObjectBindings().setUserAny(Ogre::Any());
    applyModelMaterial();
}

void Turret::applyModelMaterial()
{
    const Faction* faction = owner ? owner->getFaction() : nullptr;
    // The faction is part of the condition because its material name is read on the next step; a
    // turret without one keeps the definition's material.
    const bool bareBones = world && world->isBareBones() && faction;
    applyModelLook(entity, bareBones, bareBones ? faction->getBareBonesMaterialName() : std::string(),
                   definition->materialName);
}

void Turret::setupPitchBone()
{
    if (!entity || !entity->hasSkeleton() || !pitchesByBone(weapon->getWeaponType()))
        return;
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    if (!skeleton->hasBone(pitchBoneName))
        return;
    // Manual control keeps skeletal animation from overwriting the pitch that pitchStep and load
    // set on the bone.
    pitchBone = skeleton->getBone(pitchBoneName);
    pitchBone->setManuallyControlled(true);
}

void Turret::attachMuzzleEffects()
{
    if (!entity || !entity->hasSkeleton() || !pitchesByBone(weapon->getWeaponType()))
        return;
    for (const TurretBarrel& barrel : definition->turretBarrel)
        weapon->attachMuzzleEffectToBone(entity, barrel.boneName);
}

// Tears down users before what they use: the sound and the weapon were given the yaw node and the
// body refers to this turret, so all three go before the entity and the node. The weapon is owned
// here although it is a raw pointer.
Turret::~Turret()
{
    if (WeaponSoundLink* sounds = hasTurnSound ? weaponSounds() : nullptr)
        sounds->releaseWeaponSound(turnSoundName());
    body.reset();
    delete weapon;
    if (!yawNode)
        return;
    Ogre::SceneManager* scene = yawNode->getCreator();
    yawNode->detachAllObjects();
    if (entity)
        scene->destroyEntity(entity);
    if (yawNode->getParentSceneNode())
        yawNode->getParentSceneNode()->removeChild(yawNode);
    scene->destroySceneNode(yawNode);
}

// The constructor sets only the node's position, so the mount's roll and yaw show only after this
// call or after idleTurn has finished.
void Turret::yawNodeToRest()
{
    if (yawNode)
        yawNode->setOrientation(getRestOrientation());
}

// Builds the rest orientation in the owner's axes from the side of the hull the mount sits on. The
// side adds a roll about Z: a mount roll of 10 becomes 190 at the bottom, -80 on the right and 100
// on the left. A front mount is also tipped by -90 degrees about X. An unlisted direction gives
// identity and ignores the mount's roll and yaw.
Ogre::Quaternion Turret::getRestOrientation() const
{
    const Ogre::Quaternion yaw(Ogre::Degree(mountYaw), Ogre::Vector3::UNIT_Y);
    const auto aboutZ = [](float degrees) { return Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Z); };
    switch (directionFromCode(mountDirection)) {
    case Direction::Top:
        return yaw * aboutZ(mountRoll);
    case Direction::Bottom:
        return yaw * aboutZ(mountRoll + 180);
    case Direction::Right:
        return yaw * aboutZ(mountRoll - 90);
    case Direction::Left:
        return yaw * aboutZ(mountRoll + 90);
    case Direction::Front:
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X) * yaw * aboutZ(mountRoll);
    default:
        return Ogre::Quaternion::IDENTITY;
    }
}

Ogre::Quaternion Turret::getBodyOrientation() const
{
    // Without a pitch bone the body points where the yaw node points.
    return yawNode ? yawNode->_getDerivedOrientation() * getPitchTurn() : Ogre::Quaternion::IDENTITY;
}

// Taking out the bone's initial orientation leaves only the turn made since, so a model whose bone
// is not modelled at identity still reads 0 degrees at the start.
Ogre::Quaternion Turret::getPitchTurn() const
{
    if (!pitchBone)
        return Ogre::Quaternion::IDENTITY;
    return pitchBone->getInitialOrientation().Inverse() * pitchBone->getOrientation();
}

float Turret::getPitchDegrees() const
{
    return yawPitchOf(getPitchTurn()).pitch;
}

Ogre::Vector3 Turret::getWorldPosition() const
{
    return yawNode ? yawNode->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

float Turret::getOwnYawDegrees() const
{
    return yawNode ? yawPitchOf(yawNode->getOrientation()).yaw : 0;
}

float Turret::getRange() const
{
    return weapon ? weapon->getRange() : 0;
}

WeaponType Turret::getWeaponType() const
{
    return weapon ? weapon->getWeaponType() : WeaponType::None;
}

void Turret::reloadWeaponDefinition()
{
    if (weapon)
        weapon->preloadEffects();
}

void Turret::resetWeaponMagazine()
{
    if (weapon)
        weapon->resetMagazine();
}

bool Turret::isWeaponReloading() const
{
    return weapon && weapon->isReloading();
}

bool Turret::weaponHasFlag() const
{
    return weapon && weapon->hasFiredThisFrame();
}

bool Turret::alwaysShowInTactical() const
{
    return definition->bAlwaysShowInTactical;
}

Ogre::Quaternion Turret::getYawOrientation() const
{
    return yawNode ? yawNode->getOrientation() : Ogre::Quaternion::IDENTITY;
}

const Ogre::Vector3& Turret::getCameraOffset() const
{
    return definition->turretViewPos;
}

// The result is in the owner's space, since both the mount position and the yaw orientation are
// relative to the owner.
Ogre::Vector3 Turret::getCameraPosition() const
{
    return mountPosition + getYawOrientation() * getCameraOffset();
}

std::vector<PhysicalObject*> Turret::getTargetQueue() const
{
    std::vector<PhysicalObject*> list;
    if (target)
        list.push_back(target);
    list.insert(list.end(), queue.begin(), queue.end());
    return list;
}

std::string Turret::getTargetName() const
{
    return target ? target->getDisplayName() : "NONE";
}

void Turret::setWeaponPlayerControlled(bool on)
{
    if (weapon)
        weapon->setPlayerControlled(on);
}

void Turret::onMunitionRemoved(std::uint32_t munitionId)
{
    if (weapon)
        weapon->onMunitionRemoved(munitionId);
}

void Turret::onMunitionAdded(std::uint32_t munitionId)
{
    if (weapon)
        weapon->onMunitionAdded(munitionId);
}

// The frame time must be stored first: the turn steps and timers read it from the field. Calls
// made between updates, such as turnYaw, therefore use the time of the latest frame. The body is
// updated last so that it follows the orientation the handler has just left.
void Turret::update(float seconds, const Ogre::Vector3& ownerVelocity)
{
    frameTime = seconds;
    switch (controlRole) {
    case PointDefenseRole:
        updatePointDefense(ownerVelocity);
        break;
    case DefenseRole:
        updateDefense(ownerVelocity);
        break;
    case ParentsTargetRole:
        updateParentsTarget(ownerVelocity);
        break;
    default:
        updateOffense(ownerVelocity);
        break;
    }
    if (hasTurnSound && (controlRole == DefenseRole || controlRole == OffenseRole))
        updateTurnSound();
    if (body)
        body->update(seconds);
}

void Turret::syncBody()
{
    if (body)
        body->place();
}

WeaponSoundLink* Turret::weaponSounds() const
{
    return world ? world->getWeaponSoundLink() : nullptr;
}

std::string Turret::turnSoundName() const
{
    return name + "turn sound 1";
}

void Turret::fadeTurnSound()
{
    if (WeaponSoundLink* sounds = hasTurnSound ? weaponSounds() : nullptr)
        sounds->fadeWeaponSound(turnSoundName(), turnSoundFade);
}

// Only arms the sound; updateTurnSound starts it once the turret turns. The weapon must already be
// player controlled when the defense role is entered, otherwise no turn sound is armed by that
// call.
void Turret::createTurnSoundIfNeeded()
{
    if (hasTurnSound || !weapon || !weapon->isPlayerControlled() || definition->turnSoundID == 0)
        return;
    hasTurnSound = true;
    turning = false;
    turnSoundPlaying = false;
    turnSoundTimer = turnSoundHold;
}

void Turret::updateTurnSound()
{
    WeaponSoundLink* sounds = weaponSounds();
    // The aim steps set the turning flag and it is consumed here, so each turning frame restarts
    // the 0.1 s hold. With frames of 0.04 s the timer then runs 0.06, 0.02, -0.02, and the third
    // still frame starts the fade. The hold bridges single frames without a step.
    if (turning && weapon && weapon->isPlayerControlled()) {
        if (sounds)
            sounds->playWeaponSound(definition->turnSoundID, turnSoundName(), yawNode);
        turnSoundTimer = turnSoundHold;
        turning = false;
        turnSoundPlaying = true;
        return;
    }
    if (!turnSoundPlaying)
        return;
    turnSoundTimer -= frameTime;
    if (turnSoundTimer <= 0)
        fadeTurnSound();
}

// Switches the role and puts the flags, dead band and target in the state its handler expects. The
// new role is stored before any target is set or tested, because setTarget filters by the current
// role.
void Turret::setRole(int role)
{
    // The recursion ends after one step, since the standing role is only ever set here or in the
    // constructor, and never to StandingRole itself.
    if (role == StandingRole) {
        setRole(standingRole);
        return;
    }
    fadeTurnSound();
    controlRole = role;
    switch (role) {
    case PointDefenseRole:
        defenseFire = false;
        // An expired timer makes the next keepTarget judge the inherited target at once instead of
        // granting it the remaining hold.
        keepTimer = -1;
        deadBand = automaticDeadBand;
        if (locked && !acceptTarget(target))
            clearTarget();
        break;
    case DefenseRole:
        defenseFire = false;
        deadBand = manualDeadBand;
        createTurnSoundIfNeeded();
        aimOffset = Ogre::Vector3::ZERO;
        // Without an owner target this clears the turret's target, because setTarget treats null
        // as clearTarget.
        setTarget(owner ? owner->getTarget() : nullptr, true);
        break;
    case ParentsTargetRole:
        parentsFire = false;
        setTarget(owner ? owner->getTarget() : nullptr, false);
        deadBand = automaticDeadBand;
        break;
    default:
        // Offense also becomes the standing role, so a later StandingRole request comes back here
        // and not to the mount's first role.
        standingRole = OffenseRole;
        primary = false;
        defenseFire = false;
        break;
    }
}

// Changes the role directly: unlike setRole, it leaves the target, the fire requests and the dead
// band as they are.
void Turret::setPrimary(bool on)
{
    primary = on;
    controlRole = on ? ParentsTargetRole : PointDefenseRole;
}

void Turret::setManualControl(bool on)
{
    manualControl = on;
    deadBand = on ? manualDeadBand : automaticDeadBand;
}

// The request is ignored in point defense, where the turret decides on its own when to fire.
void Turret::setFireRequestedIfRole(bool on)
{
    if (controlRole != PointDefenseRole)
        parentsFire = on;
}

void Turret::setAimPoint(const Ogre::Vector3& point)
{
    manualAimPoint = point;
    hasManualAimPoint = true;
}

void Turret::clearTarget()
{
    target = nullptr;
    locked = false;
    directCommand = false;
    // A negative timer lets the next rescan search at once. Callers that want a delay must set the
    // timer after this call, as resetTargets does.
    rescanTimer = -1;
}

// The single entry for a new target. Null clears the current one, while the owner itself or an
// object refused in point defense leaves it unchanged. Other roles take whatever they are given,
// friend or foe.
void Turret::setTarget(PhysicalObject* object, bool direct)
{
    if (!object) {
        clearTarget();
        return;
    }
    if (object == owner)
        return;
    if (controlRole == PointDefenseRole) {
        const Faction* own = owner ? owner->getFaction() : nullptr;
        const Faction* theirs = object->getFaction();
        // Members of the same faction are spared, except in a free-for-all faction, whose members
        // may fight each other.
        if (own && theirs && own->getIdentifierHash() == theirs->getIdentifierHash() &&
            theirs->getType() != FactionType::FreeForAll)
            return;
        if (!acceptTarget(object))
            return;
    }
    locked = true;
    target = object;
    directCommand = direct;
    keepTimer = scanHold;
    aimOffset = Ogre::Vector3::ZERO;
    // The offset is picked once per target and kept in the target's own axes, so the turret keeps
    // aiming at the same spot on the hull while the target turns.
    if (!definition->bNoTargetAimNodeOffset)
        aimOffset = randomPointInBox(object->getSize(), aimOffsetSpread);
}

bool Turret::isHostile(PhysicalObject* object) const
{
    if (!owner || !object)
        return false;
    if (owner->isHostileTo(object))
        return true;
    // For a player's turret hostility counts both ways: an object that is hostile to the player is
    // a target even if the player's side is not hostile to it.
    return owner->getFactionType() == FactionType::Player && object->isHostileTo(owner);
}

// Decides whether an object may be engaged. A turret that never picks its own targets accepts any
// object, without a kind, range or hostility test, since its owner chose it.
bool Turret::acceptTarget(PhysicalObject* object) const
{
    if (!object)
        return false;
    if (noAutoTarget)
        return true;
    const ObjectType kind = object->getObjectType();
    if (refusesByKind(kind) || isRaceTrack(object))
        return false;
    const float reach = acceptRangeFactor * getRange();
    const bool inReach = getWorldPosition().distance(object->getPosition()) < reach;
    // Asteroids have no hostility to test; they count only while mining is on.
    if (kind == ObjectType::Asteroid)
        return mining && inReach;
    return isHostile(object) && inReach;
}

void Turret::refreshDistance()
{
    if (target)
        distanceToTarget = getWorldPosition().distance(target->getPosition());
}

// Returns whether the current target stays, and refreshes the distance that targetInRange relies
// on. After the hold runs out, a scanned target is dropped so that a better one can be chosen,
// unless the targeting role is offense. Offense and commanded targets stay while within their keep
// range.
bool Turret::keepTarget()
{
    if (!locked || !target)
        return false;
    refreshDistance();
    keepTimer -= frameTime;
    if (keepTimer > 0)
        return true;
    if (targetingRole == OffenseRole || directCommand) {
        const float holdFactor = directCommand ? commandKeepFactor : scanKeepFactor;
        if (distanceToTarget < getRange() * holdFactor) {
            // A target that is neither commanded nor hostile gets no new hold, so its range is
            // tested again on every following frame.
            if (directCommand || isHostile(target))
                keepTimer = commandHold;
            return true;
        }
    }
    clearTarget();
    return false;
}

// Searches in order of urgency and stops at the first hit: queued enemies, then by targeting role
// incoming missiles, the nearest attacker, the owner's target and the nearest ship. The parents
// target role starts at the owner's target, and offense uses the priority list alone.
PhysicalObject* Turret::nextCandidate()
{
    if (!queue.empty()) {
        PhysicalObject* next = queue.front();
        // The entry leaves the queue even if setTarget then refuses it. The flag lets the next
        // resetTargets keep the remaining entries.
        queue.pop_front();
        takenFromQueue = true;
        return next;
    }
    if (!world)
        return nullptr;
    const int role = targetingRole;
    if (role == PointDefenseRole) {
        PhysicalObject* missile = world->getQueries().getNearestIncomingMissile(owner, true);
        if (acceptTarget(missile))
            return missile;
    }
    if (role == PointDefenseRole || role == DefenseRole) {
        PhysicalObject* attacker = world->getQueries().getNearestShipMatching(owner, true);
        if (acceptTarget(attacker))
            return attacker;
    }
    if (role != OffenseRole) {
        PhysicalObject* ownerTarget = owner ? owner->getTarget() : nullptr;
        if (acceptTarget(ownerTarget))
            return ownerTarget;
        PhysicalObject* nearest = world->getQueries().getNearestShipMatching(owner, false);
        // Hostility is not tested here; in point defense, setTarget runs acceptTarget on the
        // result.
        if (nearest && getWorldPosition().distance(nearest->getPosition()) < acceptRangeFactor * getRange())
            return nearest;
        return nullptr;
    }
    return world->getTargetChoice().getBestTarget(owner, definition->targetPriorityList,
                                                  bestTargetRangeFactor * getRange());
}

void Turret::rescan()
{
    if (noAutoTarget)
        return;
    // The search runs on the first call that finds the timer negative. After a search with frames
    // of 0.25 s, five calls count from 1 down to -0.25 and the sixth searches again.
    if (rescanTimer >= 0) {
        rescanTimer -= frameTime;
        return;
    }
    setTarget(nextCandidate(), false);
    // Must follow setTarget: when nothing was found, clearTarget has just set the timer to -1, and
    // without this line the search would run every frame.
    rescanTimer = rescanInterval;
}

bool Turret::targetInRange() const
{
    return distanceToTarget < getRange() * rangeTestFactor;
}

// Needs a target. The defense role aims at the centre, and so does one parents target frame after
// setFireRequested, whose flag is used up here.
Ogre::Vector3 Turret::worldAimOffset()
{
    if (controlRole == DefenseRole)
        return Ogre::Vector3::ZERO;
    if (controlRole == ParentsTargetRole && shipFire) {
        shipFire = false;
        return Ogre::Vector3::ZERO;
    }
    return target->getOrientation() * aimOffset;
}

Ogre::Vector3 Turret::targetAimPoint(const Ogre::Vector3&)
{
    return target->getPosition() + worldAimOffset();
}

// Turns the yaw node by at most one frame's share and returns true only when no step was needed.
// At 60 degrees per second and 0.02 s the share is 1.2: an error of 5 turns 1.2 and leaves 3.8 in
// error. The result is still false, but isAimed can accept the rest.
bool Turret::yawStep(float yawDegrees, float& error)
{
    error = yawDegrees;
    if (yawDegrees <= deadBand && yawDegrees >= -deadBand)
        return true;
    const float limit = turnSpeed * frameTime;
    const float step = std::clamp(yawDegrees, -limit, limit);
    if (yawLimit > minimumYawLimit) {
        const float next = getOwnYawDegrees() + step;
        // Only a step further outward is refused, so a turret already past its limit can still
        // turn back. A refused step leaves the full error.
        if ((step > 0 && next > yawLimit) || (step < 0 && next < -yawLimit)) {
            atTurnLimit = true;
            return false;
        }
    }
    yawNode->yaw(Ogre::Degree(step), Ogre::Node::TS_LOCAL);
    error = yawDegrees - step;
    turning = true;
    return false;
}

// Makes one step toward a world point. The node is first pointed straight at it to learn the
// wanted orientation, then restored, and the difference is taken in the node's own axes as yaw and
// pitch degrees. Each call also ends the resting state.
bool Turret::aimAt(const Ogre::Vector3& point)
{
    resting = false;
    atTurnLimit = false;
    if (!yawNode)
        return false;
    const Ogre::Quaternion remembered = yawNode->getOrientation();
    const Ogre::Quaternion rememberedWorld = yawNode->_getDerivedOrientation();
    yawNode->lookAt(point, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion wanted = yawNode->_getDerivedOrientation();
    yawNode->setOrientation(remembered);
    const YawPitch delta = yawPitchOf(rememberedWorld.Inverse() * wanted);
    float yawError = 0;
    if (!pitchBone) {
        if (definition->baseTurnDirection != 0)
            return false;
        // Without a pitch bone the turret only yaws; it counts as aimed once the yaw step is done.
        return yawStep(delta.yaw, yawError);
    }
    float pitchError = 0;
    const bool yawDone = yawStep(delta.yaw, yawError);
    // The node carries only the yaw, so the difference holds the full wanted pitch and the bone's
    // present pitch is taken off. Both steps run before the results are combined, because joining
    // the calls with && would stop the pitch while the yaw still turns.
    const bool pitchDone = pitchStep(delta.pitch - getPitchDegrees(), pitchError);
    return (yawDone && pitchDone) || isAimed(yawDone, pitchDone, yawError, pitchError);
}

// An error under 5 degrees on both axes is enough to count as aimed, even while the turret is
// still turning.
bool Turret::isAimed(bool yawDone, bool pitchDone, float yawError, float pitchError) const
{
    const auto counts = [this](bool done, float error) {
        return done || (error > -aimTolerance && error < aimTolerance);
    };
    return counts(yawDone, yawError) && counts(pitchDone, pitchError);
}

bool Turret::pitchStep(float errorDegrees, float& error)
{
    error = errorDegrees;
    // A turret without a pitch bone counts as done here, so its pitch never holds up the aim.
    if (!pitchBone || (errorDegrees <= deadBand && errorDegrees >= -deadBand))
        return true;
    const float limit = turnSpeed * frameTime;
    const float step = std::clamp(errorDegrees, -limit, limit);
    const float next = getPitchDegrees() + step;
    // Reaching a limit exactly is refused as well. The test looks only at the direction of the
    // step, so a bone beyond a limit can still come back.
    if ((step > 0 && next >= upperPitchLimit) || (step < 0 && next <= lowerPitchLimit)) {
        pitchBlocked = true;
        return false;
    }
    pitchBone->pitch(Ogre::Degree(step), Ogre::Node::TS_LOCAL);
    lastPitchStep = step;
    error = errorDegrees - step;
    turning = true;
    pitchBlocked = false;
    return false;
}

// Yaw speed follows the input: half input gives half the turn speed.
void Turret::turnYaw(float input)
{
    if (!yawNode)
        return;
    yawNode->yaw(Ogre::Degree(input * turnSpeed * frameTime), Ogre::Node::TS_LOCAL);
    hasManualAimPoint = false;
    turning = true;
}

void Turret::turnPitchUp(float input)
{
    float error = 0;
    // The input becomes an error in degrees that pitchStep cuts to one frame's share. At 40
    // degrees per second, input 0.5 and 0.02 s, the error is 20 and the step 0.8. The pitch thus
    // runs at full speed unless the input is smaller than the frame time.
    pitchStep(input * turnSpeed, error);
    hasManualAimPoint = false;
}

void Turret::turnPitchDown(float input)
{
    float error = 0;
    pitchStep(input * turnSpeed, error);
    hasManualAimPoint = false;
}

void Turret::turnForShot()
{
    if (turnsForShot())
        takeBodyOrientation();
}

// Needs a yaw node. The pitch is added to the node on top of the bone's own, so callers must put
// the node back after the shot.
void Turret::takeBodyOrientation()
{
    yawNode->setOrientation(yawNode->getOrientation() * getPitchTurn());
}

// Call this after the yaw node is restored: the weapon's effects then get the pitch separately, as
// the node no longer contains it.
void Turret::passPitchToWeapon()
{
    if (turnsForShot() && weapon)
        weapon->updateEffects(getPitchTurn());
}

void Turret::idleTurn()
{
    if (resting || !yawNode || !owner)
        return;
    const Ogre::Quaternion rest = getRestOrientation();
    // The point lies straight ahead of the rest orientation, at least 1 unit away, since a point
    // on the turret itself would give no direction to turn to.
    const Ogre::Vector3 ahead =
        getWorldPosition() + owner->getOrientation() * rest * Ogre::Vector3(0, 0, -std::max(getRange(), 1.0f));
    if (!aimAt(ahead))
        return;
    // aimAt accepts a small remaining error, so the node is set exactly to rest before the turning
    // stops.
    yawNode->setOrientation(rest);
    resting = true;
}

// Casts a ray along the given orientation out to the weapon's range and tells whether it meets the
// target. It does so about once a second and returns the stored answer in between, which spares a
// ray test per frame.
bool Turret::checkLineOfSight(const Ogre::Quaternion& bodyOrientation)
{
    if (lineOfSightTimer >= 0) {
        lineOfSightTimer -= frameTime;
        return lineOfSight;
    }
    lineOfSightTimer = 1;
    lineOfSight = false;
    if (!world || !world->getPhysics() || !target)
        return false;
    const Ogre::Vector3 from = getWorldPosition();
    const Ogre::Vector3 to = from + bodyOrientation * Ogre::Vector3(0, 0, -getRange());
    Ogre::Vector3 hitPoint;
    Ogre::Vector3 hitNormal;
    lineOfSight = world->getPhysics()->rayTestAllFiltered(from, to, hitPoint, hitNormal, owner) == target;
    return lineOfSight;
}

// A one-shot request forces the shot, but hold fire is applied after it and wins. The request is
// used up even then.
bool Turret::filterFire(bool fire)
{
    if (oneShot) {
        fire = true;
        oneShot = false;
    }
    if (holdFire)
        fire = false;
    return linkedPartsAllow(fire);
}

bool Turret::linkedPartsAllow(bool fire)
{
    if (!fire || !owner)
        return fire;
    // Every linked part of the owner takes its step; the shot waits until all of them are out.
    bool linkedPartsOut = true;
    // The call stands before the && on purpose: with the flag first, one part that is not yet out
    // would keep the later parts from moving.
    for (const std::string& element : definition->linkedMovingElement)
        linkedPartsOut = owner->animateBoneByName(element) && linkedPartsOut;
    return linkedPartsOut;
}

// Call it on frames without a shot too, with fire false, because the weapon gets its frame time
// through this update.
void Turret::fireWeapon(const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim, bool fire)
{
    if (weapon)
        weapon->update(frameTime, ownerVelocity, aim, target, fire);
}

void Turret::updatePointDefense(const Ogre::Vector3& ownerVelocity)
{
    if (!yawNode)
        return;
    // Taken before aimAt turns anything, so the line of sight test uses the direction the barrels
    // had when the frame began.
    const Ogre::Quaternion bodyAtStart = getBodyOrientation();
    bool fire = false;
    if (keepTarget()) {
        aimPoint = targetAimPoint(ownerVelocity);
        const bool aimed = aimAt(aimPoint);
        // Stored after the aim step but before any change made for the shot; restoring it keeps
        // this frame's turning and drops the rest.
        const Ogre::Quaternion turned = yawNode->getOrientation();
        turnForShot();
        fire = aimed || checkLineOfSight(bodyAtStart);
        if (aimed && looksAtAimPoint())
            yawNode->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
        if (!targetInRange())
            fire = false;
        fireWeapon(ownerVelocity, aimPoint, filterFire(fire));
        yawNode->setOrientation(turned);
        passPitchToWeapon();
        return;
    }
    rescan();
    idleTurn();
    fireWeapon(ownerVelocity, aimPoint, filterFire(false));
}

void Turret::updateDefense(const Ogre::Vector3& ownerVelocity)
{
    if (!yawNode)
        return;
    // With manual control and a locked target the turret aims itself like the owner's guns, and
    // the player's trigger is handed over as the parents' fire request.
    if (manualControl && locked) {
        parentsFire = defenseFire;
        defenseFire = false;
        updateParentsTarget(ownerVelocity);
        return;
    }
    if (hasManualAimPoint)
        aimAt(manualAimPoint);
    const Ogre::Quaternion turned = yawNode->getOrientation();
    // The player aims the body, so the shot leaves along it, pitch included.
    takeBodyOrientation();
    if (locked && target) {
        refreshDistance();
        aimPoint = targetAimPoint(ownerVelocity);
        if (defenseFire)
            snapTo(aimPoint);
    }
    fireWeapon(ownerVelocity, aimPoint, defenseFire);
    defenseFire = false;
    yawNode->setOrientation(turned);
}

void Turret::snapTo(const Ogre::Vector3& point)
{
    const Ogre::Quaternion before = yawNode->getOrientation();
    const Ogre::Quaternion beforeWorld = yawNode->_getDerivedOrientation();
    yawNode->lookAt(point, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    quaternionToEulerYXZ(beforeWorld.Inverse() * yawNode->_getDerivedOrientation(), yaw, pitch, roll);
    const float snapLimit = 2;
    if (std::abs(yaw.valueDegrees()) >= snapLimit || std::abs(pitch.valueDegrees()) >= snapLimit)
        yawNode->setOrientation(before);
}

void Turret::updateParentsTarget(const Ogre::Vector3& ownerVelocity)
{
    if (!yawNode)
        return;
    const Ogre::Quaternion bodyAtStart = getBodyOrientation();
    // The request lasts one frame, so the owner has to repeat it for as long as it wants fire.
    bool fire = parentsFire;
    parentsFire = false;
    // Without a target the turret goes to rest but still fires on request, along whatever
    // direction it has.
    if (!locked || !target) {
        idleTurn();
        fireWeapon(ownerVelocity, aimPoint, fire);
        return;
    }
    refreshDistance();
    aimPoint = targetAimPoint(ownerVelocity);
    const bool aimed = aimAt(aimPoint);
    const Ogre::Quaternion turned = yawNode->getOrientation();
    turnForShot();
    const bool inSight = aimed || checkLineOfSight(bodyAtStart);
    if (!inSight)
        fire = false;
    // The aimed case turns exactly onto the aim point. In the other case the starting orientation
    // is in world axes, so the parent's orientation is taken out before it is set on the node.
    if (aimed && looksAtAimPoint())
        yawNode->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    else if (inSight && looksAtAimPoint())
        // Shoots along the line of sight it had when the frame began.
        yawNode->setOrientation(yawNode->getParentSceneNode()->_getDerivedOrientation().Inverse() * bodyAtStart);
    fireWeapon(ownerVelocity, aimPoint, fire);
    yawNode->setOrientation(turned);
    passPitchToWeapon();
}

void Turret::validateTarget()
{
    // isHostile is false for null, so a lock without a target is cleared too.
    if (locked && !isHostile(target))
        clearTarget();
}

void Turret::resetTargets()
{
    clearTarget();
    // If the current target came from the queue, the first reset drops only that target and the
    // waiting entries survive. The next reset empties the queue.
    if (takenFromQueue)
        takenFromQueue = false;
    else
        queue.clear();
    // Set after clearTarget, which would otherwise allow a search at once.
    rescanTimer = resetRescanDelay;
}

void Turret::forgetFaction(const Faction* faction)
{
    if (target && target->getFaction() == faction)
        clearTarget();
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [faction](const PhysicalObject* object) { return object->getFaction() == faction; }),
                queue.end());
    rescanTimer = resetRescanDelay;
}

// The target and the queue hold plain pointers, so this must run before the object is deleted;
// otherwise they would point at freed memory.
void Turret::onObjectRemoved(PhysicalObject* object)
{
    if (target == object)
        clearTarget();
    if (weapon)
        weapon->onObjectRemoved(object);
    queue.erase(std::remove(queue.begin(), queue.end(), object), queue.end());
}

void Turret::releaseHolds()
{
    if (weapon)
        weapon->releaseHolds();
}

// A plain order replaces the current target. A queued one waits behind it, and becomes the target
// at once if there is none. In point defense, objects of the owner's faction and unacceptable ones
// are ignored before anything is reset.
void Turret::setTargetFromTactical(PhysicalObject* object, bool queued)
{
    if (!object)
        return;
    if (controlRole == PointDefenseRole) {
        if (owner && object->getFaction() == owner->getFaction())
            return;
        if (!acceptTarget(object))
            return;
    }
    if (!queued) {
        resetTargets();
        setTarget(object, true);
        return;
    }
    if (!target) {
        setTarget(object, true);
        return;
    }
    if (std::find(queue.begin(), queue.end(), object) == queue.end())
        queue.push_back(object);
}

// Saved state.

void Turret::save(std::ostream& stream, unsigned int level) const
{
    writeXmlOpenTag(stream, "turret", level);
    writeXmlInt(stream, "turretRole", targetingRole, level + 1);
    if (primary)
        writeXmlBool(stream, "bSetAsPrimary", true, level + 1);
    if (yawNode)
        writeXmlQuaternion(stream, "turretOrientation", yawNode->getOrientation(), level + 1);
    if (pitchBone)
        writeXmlQuaternion(stream, "turretPitchOrientation", pitchBone->getOrientation(), level + 1);
    if (locked && target && target->getObjectType() != ObjectType::Missile) {
        writeXmlString(stream, "target", target->getName(), level + 1);
        if (directCommand)
            writeXmlBool(stream, "bDirectCommand", true, level + 1);
    }
    if (weapon)
        weapon->save(stream);
    for (const PhysicalObject* queued : queue)
        writeXmlString(stream, "enemyTargetQueue", queued->getName(), level + 1);
    writeXmlOpenTag(stream, "/turret", level);
}

void Turret::load(XmlNode* element)
{
    if (!element)
        return;
    if (const XmlNode* saved = findChild(element, "turretRole"))
        targetingRole = readXmlInt(saved);
    // The role is restored before the target is read, because setTarget filters in point defense
    // and would judge the saved target by the wrong role.
    if (readChildXmlBool(element, "bSetAsPrimary"))
        setPrimary(true);
    if (const XmlNode* saved = findChild(element, "turretOrientation"); saved && yawNode)
        yawNode->setOrientation(readXmlQuaternion(saved));
    if (const XmlNode* saved = findChild(element, "turretPitchOrientation"); saved && pitchBone)
        pitchBone->setOrientation(readXmlQuaternion(saved));
    // The target is found by name, so the objects have to exist and be in place already: in point
    // defense its distance is tested too.
    if (const XmlNode* saved = findChild(element, "target"); saved && world)
        if (PhysicalObject* object = world->getQueries().findObjectByName(readXmlString(saved)))
            setTarget(object, readChildXmlBool(element, "bDirectCommand"));
    if (weapon)
        weapon->load(element);
    // findChild is asked for the same name each time, so the element has to be removed for the
    // loop to move on and end. Names that are not found and duplicates are skipped but removed as
    // well.
    while (XmlNode* saved = findChild(element, "enemyTargetQueue")) {
        PhysicalObject* object = world ? world->getQueries().findObjectByName(readXmlString(saved)) : nullptr;
        if (object && std::find(queue.begin(), queue.end(), object) == queue.end())
            queue.push_back(object);
        element->remove_node(saved);
    }
}

void Turret::showEntity()
{
    if (entity)
        entity->setVisible(true);
}

void Turret::setEffectsHidden(bool hidden)
{
    if (weapon)
        weapon->setEffectsHidden(hidden);
}
