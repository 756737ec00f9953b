/*
 * Carries out the shared work of a weapon mount: deciding when to fire, counting shots, reloading,
 * aiming barrels, and driving recoil, muzzle effects and sound. runFiringCycle stores the frame's
 * values, then either hands a shot to the kind's fireAll or fireNextBarrel, or counts the timers
 * down and refills the magazine. The kind reports back through advanceBarrel and onFired, which
 * set the state that the next frames read. Refire, barrel-delay and reload timers count down in
 * seconds, so beginFrame has to store the frame time before they are stepped.
 */
#include "weapons/Hardpoint.h"

#include "data/DataLibrary.h"
#include "data/Effect_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Hardpoint_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystem.h"
#include "weapons/WeaponSoundLink.h"
#include "world/WorldFactory.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include <ostream>

namespace {

// Below zero rather than zero, because the barrel delay is tested with a strict less-than: a reset
// weapon can fire its first barrel in the very next frame.
constexpr float emptyTimer = -0.1f;
constexpr float minimumRecoilRefire = 0.001f;
constexpr float pushThreshold = 0.01f;
constexpr unsigned saveLevel = 2;
constexpr float fireSoundFade = 0.5f;

// Supplies one barrel at the origin for an empty list, so that loops over the barrels and
// barrels.at(0) have something to work on.
std::vector<Ogre::Vector3> atLeastOneBarrel(const std::vector<Ogre::Vector3>& barrels)
{
    return barrels.empty() ? std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO} : barrels;
}

} // namespace

// The definition is read without a check and must not be null, while world and owner may be. The
// recoil bone is looked up last because setupRecoilBone reads the refire time and the definition
// stored by the initialisers.
Hardpoint::Hardpoint(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                     const std::vector<Ogre::Vector3>& barrels, Hardpoint_LibraryObject* definition, bool onTurret)
    : world(world), physics(world ? world->getPhysics() : nullptr), capacity(definition->capacity),
      ammunition(definition->capacity), refireTime(definition->reFireRate), owner(owner), definition(definition),
      name(name), mountNode(mountNode), weaponType(definition->weaponType), definitionHash(definition->objectIDHash),
      displayName(definition->name), barrels(atLeastOneBarrel(barrels)), barrelsGiven(!barrels.empty()),
      onTurret(onTurret), recoilKickTime(definition->recoilTime), parentPush(definition->parentPush)
{
    if (definition->bRecoil && definition->recoilParentType == 0 && owner)
        setupRecoilBone(owner->getEntity());
}

// The sound is released by name through the world, so the world has to outlive the weapon.
Hardpoint::~Hardpoint()
{
    destroyMuzzleEffects();
    if (fireSoundMade && world && world->getWeaponSoundLink())
        world->getWeaponSoundLink()->releaseWeaponSound(fireSoundName());
}

void Hardpoint::update(float, const Ogre::Vector3&, const Ogre::Vector3&, PhysicalObject*, bool) {}

void Hardpoint::beginFrame(float seconds, const Ogre::Vector3& aim, PhysicalObject* aimedAt)
{
    firedThisFrame = false;
    frameTime = seconds;
    aimPoint = aim;
    target = aimedAt;
}

// A frame either fires or runs the timers, not both. In per-barrel firing the refire timer stays
// out between barrels, so the weapon remains ready and the barrel delay is counted here instead of
// in updateTimers. With a delay of 0.1 s and frames of 0.04 s, the timer goes 0.1, 0.06, 0.02,
// -0.02, and the next barrel fires in the fourth frame after the last one.
void Hardpoint::runFiringCycle(float seconds, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim,
                               PhysicalObject* aimedAt, bool fire, bool fadeWhileHeld)
{
    beginFrame(seconds, aim, aimedAt);
    // The latch keeps the burst going after the trigger is let go, until startReload clears it.
    if (fireFullLatch)
        fire = true;
    if (fire && isReady()) {
        if (!perBarrelFiring)
            fireAll(ownerVelocity);
        else if (barrelDelayTimer < 0)
            fireNextBarrel(ownerVelocity);
        else
            barrelDelayTimer -= frameTime;
        return;
    }
    if (!fire || fadeWhileHeld)
        fadeFireSound();
    updateTimers();
    updateReload();
}

// Asking has a side effect: with less than one whole shot left, the reload starts here, and the
// remaining fraction is dropped.
bool Hardpoint::isReady()
{
    if (reloading)
        return false;
    if (ammunition < 1) {
        startReload();
        return false;
    }
    return refireTimer <= 0;
}

// Unlike isReady, this accepts a magazine of exactly 0 or a fraction of a shot and ignores the
// refire timer, which suits weapons that drain the magazine continuously.
bool Hardpoint::hasAmmo()
{
    if (reloading)
        return false;
    if (ammunition < 0) {
        startReload();
        return false;
    }
    return true;
}

// Fills the magazine and leaves both firing timers already run out, so a reload in progress is cut
// short and the weapon can fire at once.
void Hardpoint::resetMagazine()
{
    ammunition = capacity;
    refireTimer = emptyTimer;
    barrelDelayTimer = emptyTimer;
    reloading = false;
}

// Sets the magazine to 0 even if it held a fraction or had gone negative, so each reload takes the
// same time. The timer starts at a whole step, so the first shot comes back after one full step
// and not immediately. The barrel order starts over and a full-magazine burst ends here.
void Hardpoint::startReload()
{
    ammunition = 0;
    reloading = true;
    reloadTimer = reloadStep;
    nextBarrel = 0;
    fireFullLatch = false;
    fadeFireSound();
}

void Hardpoint::setBarrelDelay(float delay)
{
    barrelDelay = delay;
    if (barrelsGiven && delay > 0)
        perBarrelFiring = true;
}

// Uses the stored frame time and lets the timers run below zero; updateReload measures idleness by
// how far the refire timer has fallen.
void Hardpoint::updateTimers()
{
    barrelDelayTimer -= frameTime;
    updateRecoilAnimation();
    refireTimer -= frameTime;
}

// Refills shot by shot, during a reload or once the weapon has been idle long enough. With a
// refire time of 0.5 s, topping up starts when the refire timer reaches -1.
void Hardpoint::updateReload()
{
    if (!reloading && refireTimer > -2 * refireTime)
        return;
    if (ammunition < capacity) {
        reloadTimer -= frameTime;
        if (reloadTimer < 0) {
            ammunition += 1;
            // Adding the step, not assigning it, carries the overshoot into the next shot. With a
            // step of 0.5 s, a timer at -0.02 goes on from 0.48. At most one shot is added per
            // frame.
            reloadTimer += reloadStep;
        }
    }
    if (ammunition >= capacity) {
        ammunition = capacity;
        reloading = false;
    }
}

// Here reloadStep is an amount per second, whereas updateReload takes it as seconds per shot. The
// amount may pass the capacity for one frame; the next call cuts it back and ends the reload.
void Hardpoint::updateContinuousReload()
{
    if (!reloading && refireTimer > -2 * refireTime)
        return;
    if (ammunition < capacity) {
        ammunition += reloadStep * frameTime;
        return;
    }
    ammunition = capacity;
    reloading = false;
}

// Gives the step for updateReload: 6 s for a magazine of 3 makes 2 s per shot.
float Hardpoint::perShotReloadTime(float reloadTime) const
{
    // A magazine of no shots never reloads shot by shot; a zero step would refill it in one frame.
    return capacity > 0 ? reloadTime / capacity : reloadTime;
}

// Gives the step for updateContinuousReload: a capacity of 3 over 6 s makes 0.5 per second.
float Hardpoint::reloadRate(float reloadTime) const
{
    // An instant reload refills the whole magazine in one second's worth of frames at most.
    return reloadTime > 0 ? capacity / reloadTime : capacity;
}

// Runs once per call, so a kind that calls it after a whole volley pushes the owner once, and one
// that calls it after each barrel pushes it each time. The push is a change of velocity along the
// owner's own +Z axis, which is backwards for a model facing -Z.
void Hardpoint::onFired()
{
    playFireSound();
    if (parentPush > pushThreshold && owner)
        owner->setLinearVelocity(owner->getLinearVelocity() +
                                 owner->getOrientation() * Ogre::Vector3(0, 0, parentPush));
    recoilKickTimer = recoilKickTime;
    recoilReturnTimer = recoilReturnTime;
    if (definition->bHeat && owner)
        owner->addHeat(definition->heatTimer);
    firedThisFrame = true;
    if (definition->bFireFullAmmo)
        fireFullLatch = true;
}

// Once a sound has been requested, fireSoundMade stays set, and both the fade and the release in
// the destructor depend on it.
void Hardpoint::playFireSound()
{
    if (!playerControlled && !definition->bAlwaysPlayFireSound)
        return;
    WeaponSoundLink* link = world ? world->getWeaponSoundLink() : nullptr;
    if (!link || definition->fireSoundID == 0)
        return;
    link->playWeaponSound(definition->fireSoundID, fireSoundName(), mountNode);
    fireSoundMade = true;
}

void Hardpoint::fadeFireSound()
{
    fadeFireSound(fireSoundFade);
}

void Hardpoint::fadeFireSound(float seconds)
{
    if (fireSoundMade && world && world->getWeaponSoundLink())
        world->getWeaponSoundLink()->fadeWeaponSound(fireSoundName(), seconds);
}

// Takes the barrel just fired off the magazine and moves to the next. With two barrels, the first
// call sets the delay and returns false; the second returns to barrel 0, clears the delay and
// returns true.
bool Hardpoint::advanceBarrel()
{
    barrelDelayTimer = barrelDelay;
    ammunition -= 1;
    if (++nextBarrel < barrels.size())
        return false;
    nextBarrel = 0;
    barrelDelayTimer = 0;
    return true;
}

// Turns the mount node to the aim point, reads the result and turns it back, so the node ends the
// call as it began. Yaw and pitch are tested separately and roll is ignored: with a limit of 5
// degrees, 4 of yaw together with 4 of pitch still passes.
bool Hardpoint::canAim()
{
    if (!target || onTurret || definition->bNoAimAssist || !mountNode)
        return false;
    const Ogre::Quaternion current = mountNode->_getDerivedOrientation();
    const Ogre::Quaternion saved = mountNode->getOrientation();
    mountNode->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion turned = mountNode->_getDerivedOrientation();
    mountNode->setOrientation(saved);
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    // Multiplying by the inverse of the present facing gives the turn in the mount's own axes, so
    // the limit does not depend on how the ship is oriented in the world.
    quaternionToEulerYXZ(current.Inverse() * turned, yaw, pitch, roll);
    const float limit = degreesToRadians(definition->assistDegree);
    return -limit < yaw.valueRadians() && yaw.valueRadians() < limit && -limit < pitch.valueRadians() &&
           pitch.valueRadians() < limit;
}

// Needs a mount node; the callers check for one first. The node is moved before it is turned, so
// the direction runs from the barrel and not from the mount's centre, and shots from barrels set
// apart converge on the aim point. Position and orientation are both put back afterwards.
Ogre::Quaternion Hardpoint::lookFromOffset(const Ogre::Vector3& offset)
{
    const Ogre::Vector3 savedPosition = mountNode->getPosition();
    const Ogre::Quaternion savedOrientation = mountNode->getOrientation();
    mountNode->translate(offset, Ogre::Node::TS_LOCAL);
    mountNode->lookAt(aimPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    const Ogre::Quaternion aimed = mountNode->_getDerivedOrientation();
    mountNode->setPosition(savedPosition);
    mountNode->setOrientation(savedOrientation);
    return aimed;
}

// A barrel index out of range throws. Without a mount node the result is the identity, and when
// aim assist does not apply the shot follows the mount's facing.
Ogre::Quaternion Hardpoint::aimBarrelExact(size_t barrel)
{
    const Ogre::Vector3& position = barrels.at(barrel);
    if (!mountNode)
        return Ogre::Quaternion::IDENTITY;
    if (!canAim())
        return mountNode->_getDerivedOrientation();
    return lookFromOffset(position);
}

Ogre::Quaternion Hardpoint::aimBarrel(size_t barrel, Ogre::Vector3& barrelPosition, bool randomOffset)
{
    barrelPosition = barrels.at(barrel);
    if (randomOffset) {
        // The offset is one of ten steps from 0 to 0.18, directed away from the mount's centre
        // line. A barrel at x = -1.5 with a draw of 5 moves to -1.6.
        float outward = static_cast<float>(randomNext() % 10) * 0.02f;
        if (barrelPosition.x < 0)
            outward = -outward;
        barrelPosition.x += outward;
    }
    if (!mountNode)
        return Ogre::Quaternion::IDENTITY;
    if (!canAim())
        return mountNode->_getDerivedOrientation();
    return lookFromOffset(barrelPosition);
}

// The target pointer is kept between frames, so it has to be dropped before the object is gone.
void Hardpoint::onObjectRemoved(PhysicalObject* object)
{
    if (target == object)
        target = nullptr;
}

// Leaves recoil switched off when the model lacks the bone. Manual control keeps skeletal
// animation from overwriting the positions set by updateRecoilAnimation. A weapon with practically
// no refire time takes its reload time for the return instead.
void Hardpoint::setupRecoilBone(Ogre::Entity* entity)
{
    if (!entity || !entity->hasSkeleton() || !entity->getSkeleton()->hasBone(definition->recoilBone))
        return;
    recoilEnabled = true;
    recoilBone = entity->getSkeleton()->getBone(definition->recoilBone);
    recoilBone->setManuallyControlled(true);
    recoilRest = recoilBone->getPosition() + Ogre::Vector3(0, 0, definition->recoilZ);
    recoilReturnTime = refireTime > minimumRecoilRefire ? refireTime : definition->reloadTime;
}

// The kick is played out before the return timer starts to count, since the first branch returns
// early.
void Hardpoint::updateRecoilAnimation()
{
    if (!recoilEnabled)
        return;
    if (recoilKickTimer > 0) {
        // A zero kick time snaps straight to the end of the kick.
        const float share = recoilKickTime > 0 ? recoilKickTimer / recoilKickTime : 1;
        // Moves z from 0 towards recoilRest.z as the timer runs out: with a rest z of 0.5 and half
        // the kick time left, z is 0.25.
        recoilBone->setPosition(recoilRest.x, recoilRest.y, recoilRest.z - recoilRest.z * share);
        recoilKickTimer -= frameTime;
        return;
    }
    if (recoilReturnTimer > 0) {
        const float span = recoilReturnTime - recoilKickTime;
        // The share begins at 1, so the return picks up at recoilRest.z, where the kick ends.
        // Equal kick and return times would divide by zero and give 0 instead.
        const float share = span != 0 ? (recoilReturnTimer - recoilKickTime) / span : 0;
        recoilBone->setPosition(recoilRest.x, recoilRest.y, recoilRest.z * share);
        recoilReturnTimer -= frameTime;
    }
}

// Writes just the values that differ from an idle, full weapon. The element named capacity holds
// the present ammunition, not the magazine size.
void Hardpoint::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "hardpoint", saveLevel);
    if (ammunition < capacity)
        writeXmlReal(stream, "capacity", ammunition, saveLevel + 1);
    if (refireTimer > 0)
        writeXmlReal(stream, "reFireTimer", refireTimer, saveLevel + 1);
    if (reloadTimer > 0)
        writeXmlReal(stream, "reloadTimer", reloadTimer, saveLevel + 1);
    if (barrelDelayTimer > 0)
        writeXmlReal(stream, "delayTimer", barrelDelayTimer, saveLevel + 1);
    if (nextBarrel > 0)
        writeXmlInt(stream, "barrelPosition", static_cast<int>(nextBarrel), saveLevel + 1);
    saveKindState(stream);
    writeXmlOpenTag(stream, "/hardpoint", saveLevel);
}

void Hardpoint::load(const XmlNode* element)
{
    const XmlNode* node = element ? element->first_node("hardpoint") : nullptr;
    if (!node)
        return;
    // Has to be read before the reload timer, because the test for a resumed reload compares this
    // ammunition with the capacity.
    if (const XmlNode* value = node->first_node("capacity"))
        ammunition = readXmlReal(value);
    if (const XmlNode* value = node->first_node("reFireTimer"))
        refireTimer = readXmlReal(value);
    if (const XmlNode* value = node->first_node("reloadTimer")) {
        reloadTimer = readXmlReal(value);
        // A running reload timer on a magazine that is not full was saved while refilling: the loaded weapon
        // carries on refilling instead of firing the part-filled magazine at once.
        reloading = reloadTimer > 0 && ammunition < capacity;
    }
    if (const XmlNode* value = node->first_node("delayTimer"))
        barrelDelayTimer = readXmlReal(value);
    if (const XmlNode* value = node->first_node("barrelPosition")) {
        const int index = readXmlInt(value);
        // A saved barrel past this weapon's barrels (the definition changed) starts over at the first.
        nextBarrel = index > 0 && static_cast<size_t>(index) < barrels.size() ? static_cast<size_t>(index) : 0;
    }
}

// A result other than null also means that the world exists, which the callers rely on when they
// use world without a check.
const Effect_LibraryObject* Hardpoint::findEffect(std::uint32_t effectId) const
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    return library && effectId != 0 ? library->getEffect(effectId) : nullptr;
}

// The weapon's name and the index keep the system names apart between weapons and between the
// barrels of one weapon.
platform::ParticleSystem* Hardpoint::makeMuzzleSystem(const Effect_LibraryObject& effect, size_t index)
{
    platform::ParticleSystem* system =
        world->createParticleSystem(name + effect.systemName + std::to_string(index), effect.systemName);
    if (system)
        system->setRenderingDistance(static_cast<float>(effect.renderDistance));
    return system;
}

void Hardpoint::createMuzzleEffects()
{
    const Effect_LibraryObject* effect = findEffect(definition->muzzleFlashEffectID);
    if (!effect || !mountNode)
        return;
    for (size_t i = 0; i < barrels.size(); ++i) {
        platform::ParticleSystem* system = makeMuzzleSystem(*effect, i);
        if (!system)
            continue;
        Ogre::SceneNode* node = mountNode->createChildSceneNode(system->getName(), barrels[i]);
        node->attachObject(system->getOgreSystem());
        muzzleEffects.push_back({node, system});
    }
}

// The effect's place in the list serves as its barrel number in startMuzzleEffect, so the bones
// have to be attached in barrel order. The null node tells destroyMuzzleEffects that there is no
// scene node to destroy.
void Hardpoint::attachMuzzleEffectToBone(Ogre::Entity* entity, const std::string& boneName)
{
    const Effect_LibraryObject* effect = findEffect(definition->muzzleFlashEffectID);
    if (!effect || boneName.empty() || !entity || !entity->hasSkeleton() || !entity->getSkeleton()->hasBone(boneName))
        return;
    platform::ParticleSystem* system = makeMuzzleSystem(*effect, muzzleEffects.size());
    if (!system)
        return;
    entity->attachObjectToBone(boneName, system->getOgreSystem());
    muzzleEffects.push_back({nullptr, system});
}

void Hardpoint::startMuzzleEffect(size_t barrel)
{
    if (!effectsHidden && barrel < muzzleEffects.size())
        muzzleEffects[barrel].system->start();
}

// Each system is detached before its node and then the system itself are destroyed, so neither
// still refers to the other. The list is filled only when a world exists, so world needs no check
// here.
void Hardpoint::destroyMuzzleEffects()
{
    for (const MuzzleEffect& effect : muzzleEffects) {
        // Detaching also takes a bone-hung system off its model.
        effect.system->detachFromParent();
        if (effect.node)
            effect.node->getCreator()->destroySceneNode(effect.node);
        world->destroyParticleSystem(effect.system);
    }
    muzzleEffects.clear();
}

void Hardpoint::preloadEffects()
{
    preloadEffect(definition->muzzleFlashEffectID);
}

void Hardpoint::preloadEffect(std::uint32_t effectId)
{
    if (const Effect_LibraryObject* effect = findEffect(effectId))
        world->getPreloads().preloadParticleSystem(effect->systemName);
}

void Hardpoint::preloadExplosion(std::uint32_t explosionId)
{
    const DataLibrary* library = world ? world->getLibrary() : nullptr;
    if (const Explosion_LibraryObject* explosion = library ? library->getExplosion(explosionId) : nullptr)
        world->getPreloads().preloadParticleSystem(explosion->particleSystemName);
}

// Without an owner or without fire, the request is passed back unchanged and nothing moves.
bool Hardpoint::driveLinkedMovingElements(bool fire)
{
    if (!fire || !owner)
        return fire;
    // Every element steps, even after one is found short of its end.
    bool allOut = true;
    for (const std::string& bone : definition->linkedMovingElement)
        allOut = owner->animateBoneByName(bone) && allOut;
    return allOut;
}
