/*
 * Fires weapons that strike along a ray in the same frame instead of launching a munition.
 * Ordinary ones go through the shared firing cycle, which calls fireAll or fireNextBarrel; both
 * pass through shoot to hitScan, which finds the struck object, damages and pushes it, and returns
 * the length of the shot. Charge guns bypass that cycle: chargeStep drains the magazine as seconds
 * of charge, and releaseChargedShot scales the damage, push and width for one volley. hitScan
 * takes its starting barrel from nextBarrel, so that has to match the barrel being shot.
 */
#include "weapons/InstantWeapon.h"

#include "data/InstantWeapon_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "objects/Asteroid.h"
#include "objects/ExplosionManager.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystem.h"
#include "weapons/WeaponSoundLink.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneNode.h>

#include <ostream>

namespace {

constexpr float instantJitterStep = 0.005f;
constexpr float fullChargeBonus = 1.1f;
constexpr float chargeKeptOnRelease = 0.75f;
// Added to the measured distance so that the shot's length reaches a little past the point of
// impact.
constexpr float hitLengthMargin = 1.2f;
constexpr int instantPushThreshold = 1;
constexpr float ownerPushThreshold = 0.001f;
constexpr unsigned instantSaveLevel = 2;
constexpr float chargeEffectRanges = 2;
constexpr float chargeSoundFade = 0.5f;

// Kinds that fall to the default still stop the ray but take no damage from it. Asteroids are
// dealt with before this is asked.
bool takesInstantDamage(ObjectType kind)
{
    switch (kind) {
    case ObjectType::Station:
    case ObjectType::Gate:
    case ObjectType::Ship:
    case ObjectType::Other:
    case ObjectType::CargoPod:
    case ObjectType::Missile:
    case ObjectType::Debris:
        return true;
    default:
        return false;
    }
}

} // namespace

// reloadStep means an amount per second for a charge gun and seconds per shot otherwise, matching
// the reload method each one uses. The range must be set and the muzzle effects made before the
// charge effects, which use the range and hang on the muzzle nodes.
InstantWeapon::InstantWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                             Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                             InstantWeapon_LibraryObject* definition, bool onTurret)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), instantDefinition(definition),
      damage(definition->damage.damage), push(definition->damage.weaponPush), laserWidth(definition->baseScale),
      chargeGun(definition->bChargeGun)
{
    range = definition->range;
    if (chargeGun) {
        reloadStep = reloadRate(definition->reloadTime);
        perBarrelFiring = false;
    } else {
        reloadStep = perShotReloadTime(definition->reloadTime);
    }
    if (!onTurret)
        createMuzzleEffects();
    if (chargeGun)
        createChargeEffects();
}

// The charge systems go first, because the base destructor then destroys the muzzle nodes they are
// attached to.
InstantWeapon::~InstantWeapon()
{
    destroyChargeEffects();
    WeaponSoundLink* link = world ? world->getWeaponSoundLink() : nullptr;
    if (!chargeSoundsMade || !link)
        return;
    link->releaseWeaponSound(chargeSoundName());
    link->releaseWeaponSound(chargedSoundName());
}

void InstantWeapon::createChargeEffects()
{
    const std::string& templateName = instantDefinition->chargeParticleName;
    if (templateName.empty() || !world)
        return;
    const std::vector<MuzzleEffect>& muzzles = getMuzzleEffects();
    for (size_t i = 0; i < muzzles.size(); ++i) {
        // A muzzle effect hung on a model bone has no node of its own, so it gets no charge
        // effect.
        if (!muzzles[i].node)
            continue;
        platform::ParticleSystem* system =
            world->createParticleSystem(name + templateName + std::to_string(i) + "charge", templateName);
        if (!system)
            continue;
        system->setRenderingDistance(chargeEffectRanges * range);
        muzzles[i].node->attachObject(system->getOgreSystem());
        chargeEffects.push_back(system);
    }
}

void InstantWeapon::destroyChargeEffects()
{
    for (platform::ParticleSystem* system : chargeEffects) {
        system->detachFromParent();
        world->destroyParticleSystem(system);
    }
    chargeEffects.clear();
}

// Sets the flag shared by both charge sounds; fading and the release in the destructor do nothing
// until it is set.
void InstantWeapon::playChargeSound(std::uint32_t soundId, const std::string& soundName)
{
    WeaponSoundLink* link = world ? world->getWeaponSoundLink() : nullptr;
    if (!link || soundId == 0)
        return;
    link->playWeaponSound(soundId, soundName, mountNode);
    chargeSoundsMade = true;
}

void InstantWeapon::fadeChargeSound(const std::string& soundName)
{
    if (chargeSoundsMade && world && world->getWeaponSoundLink())
        world->getWeaponSoundLink()->fadeWeaponSound(soundName, chargeSoundFade);
}

void InstantWeapon::preloadEffects()
{
    Hardpoint::preloadEffects();
    preloadExplosion(instantDefinition->explosionID);
}

// With a target, the aim point is replaced by the target's present position, as a ray needs no
// lead. The charge path adds the full-magazine latch itself, which runFiringCycle does for the
// others.
void InstantWeapon::update(float seconds, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aim,
                           PhysicalObject* aimedAt, bool fire)
{
    if (chargeGun) {
        beginFrame(seconds, aimedAt ? aimedAt->getPosition() : aim, aimedAt);
        chargeStep(fire || fireFullLatch);
        return;
    }
    runFiringCycle(seconds, ownerVelocity, aimedAt ? aimedAt->getPosition() : aim, aimedAt, fire, true);
}

// Has three stages: charging while fire is held and the magazine lasts, waiting or releasing once
// charging stops, and otherwise running timers and refilling. The charge effects start just once,
// on the frame that charging begins.
void InstantWeapon::chargeStep(bool fire)
{
    if (fire && hasAmmo()) {
        if (!charging)
            for (platform::ParticleSystem* system : chargeEffects)
                system->start();
        charging = true;
        // The magazine is counted in seconds here, so a capacity of 3 takes 3 s to charge fully.
        ammunition -= frameTime;
        chargeTime += frameTime;
        if (ammunition > 0) {
            playChargeSound(instantDefinition->chargeSoundID, chargeSoundName());
            return;
        }
        fadeChargeSound(chargeSoundName());
        // An empty charge waits while the trigger is held and goes off once it is let go.
        if (trigger)
            playChargeSound(instantDefinition->chargedSoundID, chargedSoundName());
        else
            releaseChargedShot();
        return;
    }
    if (charging) {
        // Clearing the trigger puts the shot off by a frame. It goes off in the next one unless
        // setTrigger has raised the trigger again, which is how a held charge keeps waiting.
        if (trigger)
            trigger = false;
        else
            releaseChargedShot();
        return;
    }
    updateTimers();
    updateContinuousReload();
}

// With a capacity of 4 and 1 s of charge, the share is 0.25: a damage of 100 becomes 25, and a
// push of 10 becomes 2 because the fraction is cut off. A full charge gets a tenth more damage
// instead.
void InstantWeapon::releaseChargedShot()
{
    if (capacity > chargeTime) {
        const float share = chargeTime / capacity;
        damage *= share;
        push = static_cast<int>(static_cast<float>(push) * share);
        laserWidth *= share;
    } else {
        damage *= fullChargeBonus;
    }
    ammunition *= chargeKeptOnRelease;
    // fireAll takes one off the magazine per barrel, but the charge has already been paid for in
    // seconds, so the amount is saved here and put back afterwards. In the case above, the 3 s
    // left become 2.25.
    const float kept = ammunition;
    fireAll(Ogre::Vector3::ZERO);
    fadeChargeSound(chargeSoundName());
    fadeChargeSound(chargedSoundName());
    ammunition = kept;
    for (platform::ParticleSystem* system : chargeEffects)
        system->stopFade();
    charging = false;
    trigger = false;
    // The scaled values were written over the members, so they are restored from the definition,
    // or the next charge would scale them again.
    damage = instantDefinition->damage.damage;
    push = instantDefinition->damage.weaponPush;
    laserWidth = instantDefinition->baseScale;
    // Starts the refill directly instead of through startReload, which would throw away the kept
    // amount. hasAmmo then refuses a new charge until the magazine is full.
    reloading = true;
    chargeTime = 0;
}

// Adds one of ten steps from 0 to 0.045 s, so weapons that fired together gradually fall out of
// step.
float InstantWeapon::jitteredRefire() const
{
    return refireTime + static_cast<float>(randomNext() % 10) * instantJitterStep;
}

// The magazine may go below zero: two barrels firing on one last shot leave -1, and the next
// isReady starts a reload. onFired runs once for the whole volley.
void InstantWeapon::fireAll(const Ogre::Vector3&)
{
    for (size_t i = 0; i < barrels.size(); ++i) {
        // hitScan reads the ray's origin from nextBarrel, so it has to be set before the shot.
        nextBarrel = i;
        shoot(i);
        refireTimer = jitteredRefire();
        startMuzzleEffect(i);
        ammunition -= 1;
    }
    onFired();
}

void InstantWeapon::fireNextBarrel(const Ogre::Vector3&)
{
    shoot(nextBarrel);
    // The flash has to start before advanceBarrel moves nextBarrel on to another barrel.
    startMuzzleEffect(nextBarrel);
    if (advanceBarrel())
        refireTimer = jitteredRefire();
    onFired();
}

void InstantWeapon::shoot(size_t barrel)
{
    beforeShot(barrel);
    lastShotLength = hitScan(aimBarrelExact(barrel));
    afterShot(barrel, lastShotLength);
}

// Returns the full range when nothing is hit, or when there is no mount node or physics to test
// with.
float InstantWeapon::hitScan(const Ogre::Quaternion& orientation)
{
    if (!mountNode || !physics)
        return range;
    const Ogre::Quaternion mountOrientation = mountNode->_getDerivedOrientation();
    const Ogre::Vector3 start = mountNode->_getDerivedPosition() + mountOrientation * barrels.at(nextBarrel);
    const Ogre::Vector3 end = start + orientation * Ogre::Vector3(0, 0, -range);
    Ogre::Vector3 hitPoint;
    Ogre::Vector3 normal;
    bool hit = false;
    PhysicalObject* struck =
        physics->rayTestAll(start, end, hitPoint, normal, owner, hit, instantDefinition->bIgnoresShields);
    if (struck) {
        const ObjectType kind = struck->getObjectType();
        // A sun or planet ends the ray without damage or an explosion, and the shot is reported at
        // full range.
        if (kind == ObjectType::Sun || kind == ObjectType::Planet)
            hit = false;
        else
            damageStruck(*struck, hitPoint, orientation);
        if (push > instantPushThreshold)
            struck->applyHitImpulse(static_cast<float>(push), mountOrientation, hitPoint);
    }
    // The owner is pushed along the mount's +Z axis, against the direction of fire, whether or not
    // the ray struck something.
    if (parentPush > ownerPushThreshold && owner)
        owner->applyImpulse(mountOrientation * Ogre::Vector3(0, 0, parentPush), mountNode->_getDerivedPosition());
    if (!hit)
        return range;
    // A struck shield gives no object: its hit shows at rest.
    const Ogre::Vector3 hitVelocity = struck ? struck->getLocalLinearVelocity() : Ogre::Vector3::ZERO;
    if (world)
        world->getExplosions()->createExplosion(hitPoint, instantDefinition->explosionID, mountOrientation, hitVelocity,
                                                true);
    // With a range of 100, a hit at 50 gives 51.2, while one at 99.5 is held to 100.
    return std::min(range, start.distance(hitPoint) + hitLengthMargin);
}

// Relies on hitScan having checked the mount node. Asteroids take mining damage instead of the
// ordinary kind and are finished here.
void InstantWeapon::damageStruck(PhysicalObject& struck, const Ogre::Vector3& hitPoint,
                                 const Ogre::Quaternion& orientation)
{
    const ObjectType kind = struck.getObjectType();
    if (kind == ObjectType::Asteroid) {
        if (auto* rock = dynamic_cast<Asteroid*>(&struck))
            rock->takeMiningDamage(damage, hitPoint, mountNode->_getDerivedOrientation());
        return;
    }
    if (takesInstantDamage(kind))
        struck.takeDamage(damage, instantDefinition->bAntiCapital, owner, hitPoint, orientation, target,
                          WeaponType::None);
}

void InstantWeapon::saveKindState(std::ostream& stream) const
{
    if (charging)
        writeXmlBool(stream, "bCharging", true, instantSaveLevel + 1);
}

// The base restores the shared values first. The charging flag is then set from the same element
// and ends up false when that element is absent.
void InstantWeapon::load(const XmlNode* element)
{
    Hardpoint::load(element);
    const XmlNode* node = element ? element->first_node("hardpoint") : nullptr;
    charging = node && readXmlBool(node->first_node("bCharging"));
}
