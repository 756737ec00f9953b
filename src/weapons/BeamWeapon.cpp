/*
 * Runs a beam as a state machine that update advances once per frame, from idle through ramp-up,
 * firing and ramp-down to finishing. While firing, updateFiring calls tick whenever the refire
 * timer falls below 0; tick traces each barrel, strike applies the result to the object met, and
 * showBeam, left to subclasses, draws the beam. The per-barrel records hold the beam node, the hit
 * node, and the hit effect and sound, which are made on first use and kept until the destructor.
 * Subclasses can override the ramp steps.
 */
#include "weapons/BeamWeapon.h"

#include "data/Beam_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "objects/Asteroid.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystemManager.h"
#include "weapons/WeaponSoundLink.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

constexpr float beamHitLengthMargin = 1.2f;
constexpr float beamHitSetBack = 2;
constexpr float beamHitFade = 0.2f;
// A push of 1 is ignored; 2 is the smallest whole value that moves the struck object.
constexpr float beamPushThreshold = 1;
constexpr float hitSoundFade = 0.5f;
constexpr float muzzleStopFade = 0.2f;
constexpr float fireSoundStopFade = 0.2f;

} // namespace

BeamWeapon::BeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                       const std::vector<Ogre::Vector3>& barrels, Beam_LibraryObject* definition, bool onTurret)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), beamDefinition(definition),
      scene(mountNode ? mountNode->getCreator() : nullptr), repairs(definition->bRepair),
      dynamicRange(definition->bDynamicRange)
{
    refireTime = tickTime;
    refireTimer = tickTime;
    reloadStep = reloadRate(definition->reloadTime);
    range = definition->range;
    // Without a mount node there is no scene and no barrel record is made, so the loops over the
    // records, ticks included, have nothing to do.
    if (!scene)
        return;
    for (size_t i = 0; i < this->barrels.size(); ++i) {
        Barrel barrel;
        // Created without a parent: beginFiring hangs it under the mount node. The hit node sits
        // under the root instead, so it can be placed directly in world coordinates.
        barrel.beamNode = scene->createSceneNode();
        barrel.beamNode->setPosition(this->barrels[i]);
        barrel.hitNode = scene->getRootSceneNode()->createChildSceneNode();
        // After the weapon, so that two beams never share a sound.
        barrel.hitSoundName = name + "hit" + std::to_string(i);
        barrelRecords.push_back(barrel);
    }
    if (!onTurret)
        createMuzzleEffects();
}

BeamWeapon::~BeamWeapon()
{
    WeaponSoundLink* sounds = world ? world->getWeaponSoundLink() : nullptr;
    // The sound and the effect were given the hit node, so both go before the node does. A hit
    // effect exists only if createHitEffect ran, which already needed world, hence no null check
    // there.
    for (Barrel& barrel : barrelRecords) {
        if (sounds && barrel.hitSoundMade)
            sounds->releaseWeaponSound(barrel.hitSoundName);
        if (barrel.hitEffect)
            world->particles().destroyParticleSystem(barrel.hitEffect, scene);
        scene->destroySceneNode(barrel.hitNode);
        scene->destroySceneNode(barrel.beamNode);
    }
}

void BeamWeapon::update(float seconds, const Ogre::Vector3&, const Ogre::Vector3& aim, PhysicalObject* aimedAt,
                        bool fire)
{
    beginFrame(seconds, aimedAt ? aimedAt->getPosition() : aim, aimedAt);
    // Each frame starts with the barrels straight ahead, so aimBarrels measures its angles from
    // the rest direction and a beam without a target does not keep an old aim.
    for (Barrel& barrel : barrelRecords)
        barrel.beamNode->setOrientation(Ogre::Quaternion::IDENTITY);
    // An empty magazine winds the beam down; the reload then runs while idle.
    if (!hasAmmo())
        fire = false;
    followLinkedElement(fire);
    switch (state) {
    case State::Idle:
        updateIdle(fire);
        break;
    case State::RampUp:
        updateRampUp(fire);
        break;
    case State::Firing:
        updateFiring(fire);
        break;
    case State::RampDown:
        updateRampDown(fire);
        break;
    case State::Finishing:
        finishFiring();
        break;
    }
    // With the trigger up the refire timer runs down here; with it held, updateFiring does that
    // itself, so no frame is counted twice.
    if (fire)
        firedThisFrame = true;
    else
        refireTimer -= frameTime;
}

void BeamWeapon::updateEffects(const Ogre::Quaternion& orientation)
{
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    quaternionToEulerYXZ(orientation, yaw, pitch, roll);
    for (size_t i = 0; i < barrelRecords.size(); ++i) {
        // From the rest orientation each time, so that a turret turning every frame does not add its pitch up.
        barrelRecords[i].beamNode->setOrientation(Ogre::Quaternion::IDENTITY);
        // Only the pitch turns the node; yaw and roll reach the barrel through its position, which
        // is computed anew from the rest position.
        barrelRecords[i].beamNode->pitch(pitch);
        barrelRecords[i].beamNode->setPosition(orientation * barrels[i]);
    }
}

void BeamWeapon::preloadEffects()
{
    Hardpoint::preloadEffects();
    if (world && !beamDefinition->hitParticleName.empty())
        world->getPreloads().preloadParticleSystem(beamDefinition->hitParticleName);
}

void BeamWeapon::updateIdle(bool fire)
{
    updateContinuousReload();
    if (fire)
        beginFiring();
}

void BeamWeapon::beginFiring()
{
    for (size_t i = 0; i < barrelRecords.size(); ++i) {
        Barrel& barrel = barrelRecords[i];
        if (!barrel.beamNode->getParent() && mountNode)
            mountNode->addChild(barrel.beamNode);
        startMuzzleEffect(i);
    }
    playFireSound();
    // At 0 the timer drops below zero in the first firing frame, so the first tick comes there and
    // not a full tick later.
    refireTimer = 0;
    state = State::RampUp;
}

// Lasts a single frame here; an override can hold the state for longer.
void BeamWeapon::updateRampUp(bool)
{
    aimBarrels();
    state = State::Firing;
}

void BeamWeapon::updateFiring(bool fire)
{
    aimBarrels();
    // Releasing the trigger ends the firing before the timer is touched, so this frame brings no
    // tick.
    if (!fire) {
        state = State::RampDown;
        return;
    }
    refireTimer -= frameTime;
    if (refireTimer < 0) {
        // Keeps the overshoot before the timer restarts. With frames of 0.020 s the timer goes
        // from 0.0167 to -0.0033, and tick charges 0.0167 + 0.0033 = 0.020 s of ammunition. Time
        // beyond one tick is charged this way, not made up with extra ticks.
        const float fallen = refireTimer;
        refireTimer = tickTime;
        tick(fallen);
    }
}

// Only aims and does not change the state; finishFiring runs once an override has set Finishing.
void BeamWeapon::updateRampDown(bool)
{
    aimBarrels();
}

void BeamWeapon::finishFiring()
{
    for (const MuzzleEffect& muzzle : getMuzzleEffects())
        muzzle.system->stopFade(muzzleStopFade);
    for (Barrel& barrel : barrelRecords) {
        hideHit(barrel);
        if (detachWhenIdle && barrel.beamNode->getParent())
            barrel.beamNode->getParent()->removeChild(barrel.beamNode);
    }
    fadeFireSound(fireSoundStopFade);
    // The last tick may take more than was left: 0.01 s minus 0.02 s gives -0.01, and the refill
    // should start from 0.
    if (ammunition < 0)
        ammunition = 0;
    state = State::Idle;
}

void BeamWeapon::followLinkedElement(bool fire)
{
    const std::vector<std::string>& linked = beamDefinition->linkedRotatingElement;
    if (!fire || linked.empty() || !owner)
        return;
    const Ogre::Quaternion turn = owner->getBoneOrientation(linked.front());
    const std::vector<MuzzleEffect>& muzzles = getMuzzleEffects();
    for (size_t i = 0; i < barrelRecords.size(); ++i) {
        // Turned from the rest position each time, so the rotation does not add up over frames.
        // Only the first linked element counts, and a weapon may have fewer muzzle effects than
        // barrels.
        barrelRecords[i].beamNode->setPosition(turn * barrels[i]);
        if (i < muzzles.size() && muzzles[i].node)
            muzzles[i].node->setPosition(turn * barrels[i]);
    }
}

// Lets a fixed beam bend towards its target within the assist angle. It looks at the aim point
// once to measure yaw and pitch, goes back to straight ahead, and looks again only if both angles
// are inside the limit. With a limit of 5, yaw 3 and pitch -4 aim the beam, while yaw 3 and pitch
// 6 leave it straight; a limit of 0 switches the assist off.
void BeamWeapon::aimBarrels()
{
    if (!target || onTurret)
        return;
    const float limit = beamDefinition->assistDegree;
    for (Barrel& barrel : barrelRecords) {
        Ogre::SceneNode* node = barrel.beamNode;
        const Ogre::Quaternion before = node->getOrientation();
        node->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
        const Ogre::Quaternion turn = before.Inverse() * node->getOrientation();
        node->setOrientation(Ogre::Quaternion::IDENTITY);
        Ogre::Radian yaw;
        Ogre::Radian pitch;
        Ogre::Radian roll;
        quaternionToEulerYXZ(turn, yaw, pitch, roll);
        const float yawDegrees = radiansToDegrees(yaw.valueRadians());
        const float pitchDegrees = radiansToDegrees(pitch.valueRadians());
        // Outside the assist cone the beam keeps pointing straight ahead.
        if (-limit < yawDegrees && yawDegrees < limit && -limit < pitchDegrees && pitchDegrees < limit)
            node->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    }
}

void BeamWeapon::tick(float t)
{
    for (size_t i = 0; i < barrelRecords.size(); ++i) {
        float length = range;
        PhysicalObject* struck = traceBarrel(i, length);
        showBeam(i, length, struck);
    }
    // Charged once per tick, not per barrel, so more barrels do not empty the magazine faster.
    ammunition -= refireTime - t;
}

PhysicalObject* BeamWeapon::traceBarrel(size_t index, float& length)
{
    Barrel& barrel = barrelRecords[index];
    // The flag is shared by all barrels, so it is cleared before each trace. An object can be
    // struck without counting as a hit: strike clears the flag for suns and planets, and length
    // then stays at full range.
    hitting = false;
    if (!physics)
        return nullptr;
    const Ogre::Vector3 start = barrel.beamNode->_getDerivedPosition();
    const Ogre::Vector3 end = start + barrel.beamNode->_getDerivedOrientation() * Ogre::Vector3(0, 0, -length);
    Ogre::Vector3 hitPoint;
    Ogre::Vector3 normal;
    PhysicalObject* struck =
        physics->rayTestAll(start, end, hitPoint, normal, owner, hitting, beamDefinition->bIgnoresShields);
    if (struck)
        strike(struck, hitPoint);
    if (!hitting) {
        hideHit(barrel);
        return struck;
    }
    // Lets the beam end slightly inside the object without exceeding the range: with range 500, a
    // hit at 300 draws 301.2 and one at 499.5 draws 500.
    length = std::min(length, start.distance(hitPoint) + beamHitLengthMargin);
    if (!barrel.hitEffect)
        createHitEffect(index);
    showHit(barrel, hitPoint);
    return struck;
}

void BeamWeapon::strike(PhysicalObject* struck, const Ogre::Vector3& hitPoint)
{
    const float amount = (frameTime + refireTime) * beamDefinition->damage.damage;
    // mountNode is set here, because barrels exist only when the scene could be taken from it.
    const Ogre::Quaternion mountOrientation = mountNode->getOrientation();
    const ObjectType kind = struck->getObjectType();
    const bool ownMissile = kind == ObjectType::Missile && owner && struck->getFaction() == owner->getFaction();
    if (kind == ObjectType::Sun || kind == ObjectType::Planet) {
        hitting = false;
    } else if (kind == ObjectType::Asteroid) {
        // Mining: an asteroid is worn down whatever the beam does to other objects, and the miner is no attacker.
        hitting = true;
        static_cast<Asteroid*>(struck)->takeMiningDamage(amount, hitPoint, mountOrientation);
    } else if (kind != ObjectType::AsteroidBase && !ownMissile) {
        hitting = true;
        if (repairs) {
            // The repair is settled (credits between the sides) before the health comes back.
            if (world)
                world->getNotices().reportRepair(owner, struck, amount);
            struck->heal(amount);
        } else {
            struck->takeDamage(amount, beamDefinition->bAntiCapital, owner, hitPoint, mountOrientation, target,
                               WeaponType::None);
            struck->addHeat(beamDefinition->damage.heatTimer);
        }
    }
    const int push = beamDefinition->damage.weaponPush;
    if (static_cast<float>(push) > beamPushThreshold)
        struck->applyHitImpulse(static_cast<float>(push) * (frameTime + refireTime), mountOrientation, hitPoint);
}

void BeamWeapon::createHitEffect(size_t index)
{
    Barrel& barrel = barrelRecords[index];
    barrel.hitEffect = world->particles().createParticleSystem(name + "beamHit" + std::to_string(index),
                                                               beamDefinition->hitParticleName, scene);
    // With range 500 the effect is drawn up to 1500 away.
    barrel.hitEffect->setRenderingDistance(effectDistanceFactor * range);
    barrel.hitNode->attachObject(barrel.hitEffect->getOgreSystem());
}

void BeamWeapon::showHit(Barrel& barrel, const Ogre::Vector3& hitPoint)
{
    if (!barrel.hitEffectRunning) {
        barrel.hitEffect->start();
        barrel.hitEffectRunning = true;
    }
    const Ogre::Quaternion orientation = barrel.beamNode->_getDerivedOrientation();
    // Sets the effect 2 units back from the hit point towards the muzzle. The node is moved before
    // the sound is played on it.
    barrel.hitNode->setPosition(hitPoint - orientation * Ogre::Vector3(0, 0, -beamHitSetBack));
    barrel.hitNode->setOrientation(orientation);
    playHitSound(barrel);
}

void BeamWeapon::playHitSound(Barrel& barrel)
{
    WeaponSoundLink* sounds = world ? world->getWeaponSoundLink() : nullptr;
    if (!sounds || beamDefinition->hitSoundID == 0)
        return;
    sounds->playWeaponSound(beamDefinition->hitSoundID, barrel.hitSoundName, barrel.hitNode);
    // Stays set after the sound fades, because the destructor uses it to release the sound;
    // hitSoundPlaying covers only the current hit.
    barrel.hitSoundMade = true;
    barrel.hitSoundPlaying = true;
}

void BeamWeapon::hideHit(Barrel& barrel)
{
    if (barrel.hitSoundPlaying) {
        barrel.hitSoundPlaying = false;
        if (WeaponSoundLink* sounds = world ? world->getWeaponSoundLink() : nullptr)
            sounds->fadeWeaponSound(barrel.hitSoundName, hitSoundFade);
    }
    // This also covers a barrel that has never hit anything: its effect pointer is still null, and
    // the running flag is set only once the effect exists.
    if (!barrel.hitEffectRunning)
        return;
    barrel.hitEffectRunning = false;
    barrel.hitEffect->stopFade(beamHitFade);
}
