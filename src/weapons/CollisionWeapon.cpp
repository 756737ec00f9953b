/*
 * The code runs a contact weapon as a three-state machine, stepped once per update. Ready refills
 * the magazine and waits for fire, Active drains it and works through a damage volume, and Ending
 * winds down. The volume lives from activate to the base deactivate, and what it reports drives
 * both contactStep (control holds and welding) and hitEffectStep. Subclasses extend the virtual
 * activate, activeStep and deactivate and call the base versions, which make the state changes.
 * The drill stays in Ending over many updates by putting off its base call.
 */
#include "weapons/CollisionWeapon.h"

#include "data/CollisionWeapon_LibraryObject.h"
#include "objects/DamageCollisionObject.h"
#include "objects/LockedConstraint.h"
#include "objects/Mover.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

namespace {

constexpr float contactEffectDistance = 1000;
constexpr float rangeMargin = 10;
constexpr float hitEffectHoldTime = 0.5f;
constexpr float contactEffectFade = 1.5f;
constexpr float stickCooldownTime = 2;
constexpr float weldTwist = 0.785398f; // a quarter turn each way about y and z

// Kinds a sticky weapon never welds to.
bool neverStuckTo(ObjectType kind)
{
    // Kinds not listed here can be welded to, so a new kind that must not be needs its own case.
    switch (kind) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Station:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
    case ObjectType::Missile:
    case ObjectType::Mine:
    case ObjectType::SunKeep:
    case ObjectType::TurretPhysical:
        return true;
    default:
        return false;
    }
}

} // namespace

CollisionWeapon::CollisionWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                 Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                 CollisionWeapon_LibraryObject* definition, bool onTurret)
    : Hardpoint(world, name, owner, mountNode, barrels, definition, onTurret), collisionDefinition(definition),
      stopsEngines(definition->stopEngineTime > 0), stopsManoeuvring(definition->stopManeuveringTime > 0)
{
    reloadStep = reloadRate(definition->reloadTime);
    // The first barrel's distance from the owner's origin plus the margin: a barrel 30 units out
    // gives a range of 40. The barrel list must not be empty.
    range = this->barrels.front().length() + rangeMargin;
    // hitNode then stays null, which hitEffectStep and the destructor check for.
    if (!owner || !owner->getNode())
        return;
    hitNode = owner->getNode()->createChildSceneNode(this->barrels.front());
}

CollisionWeapon::~CollisionWeapon()
{
    // Releasing the weld also gives the owner its controls back, which merely dropping the
    // constraint would not do.
    releaseWeld();
    volume.reset();
    if (!hitNode)
        return;
    Ogre::SceneManager* scene = hitNode->getCreator();
    // The particle system hangs on hitNode, so it goes before the node does.
    if (hitEffect)
        world->particles().destroyParticleSystem(hitEffect, scene);
    scene->destroySceneNode(hitNode);
}

bool CollisionWeapon::readyAtHalfMagazine()
{
    if (reloading) {
        // With a capacity of 10, a magazine run down to 0 blocks the weapon until it holds 5
        // again. A magazine that was not emptied can be used at any level above zero.
        if (ammunition < capacity / 2)
            return false;
        reloading = false;
        return true;
    }
    if (ammunition > 0)
        return true;
    // activeStep can take the magazine slightly below zero, so the refill starts from a clean
    // zero.
    ammunition = 0;
    reloading = true;
    return false;
}

void CollisionWeapon::rechargeMagazine()
{
    if (ammunition < capacity)
        ammunition = std::min(capacity, ammunition + reloadStep * frameTime);
}

void CollisionWeapon::update(float seconds, const Ogre::Vector3&, const Ogre::Vector3&, PhysicalObject*, bool fire)
{
    frameTime = seconds;
    // An emptied magazine looks like a released trigger from here on, so an active weapon ends
    // along the same path.
    if (!readyAtHalfMagazine())
        fire = false;
    fire = driveLinkedMovingElements(fire);
    // The cooldown runs in every state, so time spent idle counts towards it.
    if (stickCooldown > 0)
        stickCooldown -= seconds;
    // One state is handled per update: the update that activates the weapon does no contact work,
    // which begins with the next one. The magazine refills in Ready alone.
    switch (state) {
    case State::Ready:
        rechargeMagazine();
        if (fire)
            activate();
        return;
    case State::Active:
        activeStep(fire);
        return;
    case State::Ending:
        deactivate();
        return;
    }
}

void CollisionWeapon::activate()
{
    if (!volume) {
        volume = std::make_unique<DamageCollisionObject>(world, barrels.front(), collisionDefinition->size, owner,
                                                         collisionDefinition->damage);
        volume->setIgnoreOwner(true);
        volume->setBlocksProjectiles(collisionDefinition->bStopsDamage);
        if (collisionDefinition->bRepair)
            volume->setHealMode();
    }
    state = State::Active;
    hitEffectHold = 0;
    playFireSound();
}

void CollisionWeapon::placeVolume()
{
    if (!volume || !owner)
        return;
    // The volume is not attached to the owner's node, so it has to be moved along by hand on each
    // step. The barrel offset is turned by the owner's orientation first, then added to its
    // position.
    volume->setPosition(owner->getPosition() + owner->getOrientation() * barrels.front());
    volume->setOrientation(owner->getOrientation());
}

void CollisionWeapon::activeStep(bool fire)
{
    // The magazine is counted in seconds of activity, and the step in which fire stops is charged
    // as well.
    ammunition -= frameTime;
    if (!fire) {
        state = State::Ending;
        return;
    }
    placeVolume();
    // The flag is read once and the answer shared, so that both steps below judge the same
    // contact.
    const bool contact = volume && volume->consumeHitFlag();
    contactStep(contact);
    hitEffectStep(contact);
    firedThisFrame = true;
}

void CollisionWeapon::contactStep(bool contact)
{
    PhysicalObject* touched = volume ? volume->getContact() : nullptr;
    if (!contact || !touched)
        return;
    if (auto* mover = dynamic_cast<Mover*>(touched)) {
        // Scaling by the frame time makes the hold depend on how long contact lasts, not on the
        // frame rate: with a stopEngineTime of 3, the amounts passed during one second of touching
        // add up to 3. The manoeuvring hold works the same way.
        if (stopsEngines)
            mover->suspendLinearControl(collisionDefinition->stopEngineTime * frameTime,
                                        collisionDefinition->stopEngineMax);
        if (stopsManoeuvring)
            mover->suspendAngularControl(collisionDefinition->stopManeuveringTime * frameTime,
                                         collisionDefinition->stopManeuveringMax);
    }
    if (!collisionDefinition->bSticky || stickCooldown > 0 || touched == owner ||
        neverStuckTo(touched->getObjectType()))
        return;
    // The list of kinds does not cover everything immovable, so the body itself is asked too.
    if (touched->getBody() && touched->getBody()->isStaticObject())
        return;
    weldTo(touched);
}

void CollisionWeapon::weldTo(PhysicalObject* object)
{
    // One weld at a time: later contacts are ignored while it holds, whichever object they are
    // with.
    if (weld || !owner)
        return;
    owner->setControlsLocked(true);
    owner->setLinearVelocity(Ogre::Vector3::ZERO);
    owner->setAngularVelocity(Ogre::Vector3::ZERO);
    // penetrateZ shifts the joint from the contact point along the owner's own z axis, hence the
    // turn by its orientation.
    const Ogre::Vector3 point = volume->getContactPointOnVolume() +
                                owner->getOrientation() * Ogre::Vector3(0, 0, collisionDefinition->penetrateZ);
    weld = LockedConstraint::make(owner, object, point);
    if (!weld)
        return;
    weldedTo = object;
    // Equal limits lock the turn about x, while y and z may each swing 0.785398 radians, or 45
    // degrees, either way.
    weld->get()->setAngularLowerLimit(btVector3(0, -weldTwist, -weldTwist));
    weld->get()->setAngularUpperLimit(btVector3(0, weldTwist, weldTwist));
}

void CollisionWeapon::releaseWeld()
{
    // Several paths call this, some with nothing welded; returning early keeps them from
    // restarting the cooldown.
    if (!weld)
        return;
    if (collisionDefinition->bSticky && owner)
        owner->setControlsLocked(false);
    // Without the cooldown, a volume still touching the object could weld to it again on the next
    // step.
    stickCooldown = stickCooldownTime;
    weld.reset();
    weldedTo = nullptr;
}

void CollisionWeapon::hitEffectStep(bool contact)
{
    if (collisionDefinition->hitParticleName.empty() || !hitNode)
        return;
    // Made at the first contact: ships that never touch anything need no particle systems.
    if (!hitEffect) {
        hitEffect = world->particles().createParticleSystem(
            name + "collision hit sys", collisionDefinition->hitParticleName, hitNode->getCreator());
        hitEffect->setRenderingDistance(contactEffectDistance);
        hitNode->attachObject(hitEffect->getOgreSystem());
    }
    if (contact) {
        if (!hitEffect->isRunning())
            hitEffect->start();
        // Each contact renews the hold, so short gaps do not interrupt the effect. With frames of
        // 0.2 s and no contact, 0.5 falls to 0.3, 0.1 and -0.1, and the third frame starts the
        // fade.
        hitEffectHold = hitEffectHoldTime;
        return;
    }
    hitEffectHold -= frameTime;
    // The fading check keeps later frames from starting the fade over.
    if (hitEffectHold < 0 && hitEffect->isRunning() && !hitEffect->isFading())
        hitEffect->stopFade(contactEffectFade);
}

void CollisionWeapon::deactivate()
{
    releaseWeld();
    // Dropping the volume ends the damage; the next activate builds a new one.
    volume.reset();
    state = State::Ready;
    if (hitEffect && hitEffect->isRunning())
        hitEffect->stopFade(contactEffectFade);
    fadeFireSound();
}

void CollisionWeapon::onObjectRemoved(PhysicalObject* object)
{
    Hardpoint::onObjectRemoved(object);
    // The volume remembers what it touched, and contactStep would otherwise go on to use an object
    // that has left.
    if (volume)
        volume->forgetContact(object);
    // A weld to an object that leaves would hold a body that is gone.
    if (object == weldedTo)
        releaseWeld();
}

DrillCollisionWeapon::DrillCollisionWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                           Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                           CollisionWeapon_LibraryObject* definition, bool onTurret)
    : CollisionWeapon(world, name, owner, mountNode, barrels, definition, onTurret)
{
    Ogre::Entity* entity = owner ? owner->getEntity() : nullptr;
    // Without a skeleton the bone list stays empty, and the drill works as a contact weapon with
    // nothing to turn.
    if (!entity || !entity->hasSkeleton())
        return;
    for (const std::string& boneName : definition->rotateBones) {
        // Ogre throws when asked for a bone it does not have, so unknown names are skipped.
        if (!entity->getSkeleton()->hasBone(boneName))
            continue;
        Ogre::Bone* bone = entity->getSkeleton()->getBone(boneName);
        // Manual control keeps the skeleton's animation from resetting the turn made in turnBones.
        bone->setManuallyControlled(true);
        bones.push_back(bone);
    }
}

void DrillCollisionWeapon::turnBones()
{
    for (Ogre::Bone* bone : bones)
        bone->yaw(Ogre::Degree(spinSpeed * frameTime));
}

void DrillCollisionWeapon::activeStep(bool fire)
{
    CollisionWeapon::activeStep(fire);
    // This also runs on the step in which fire stops, so the spin-down starts from full speed.
    spinSpeed = collisionDefinition->rotateSpeed;
    turnBones();
}

void DrillCollisionWeapon::deactivate()
{
    // While spin remains, the base version is not called and the state stays Ending, so update
    // comes back here each frame and ignores fire. The volume and any weld last that long too.
    if (spinSpeed > 0) {
        // Losing twice the full speed per second, the drill stops after about half a second: 720
        // degrees per second falls by 1440 per second.
        spinSpeed -= 2 * collisionDefinition->rotateSpeed * frameTime;
        placeVolume();
        // Contact is judged here by whether the volume holds a touched object, not by the hit flag
        // that activeStep consumes.
        const bool touching = volume && volume->getContact();
        contactStep(touching);
        hitEffectStep(touching);
        turnBones();
        return;
    }
    CollisionWeapon::deactivate();
}

ParticleEffectCollisionWeapon::ParticleEffectCollisionWeapon(WorldFactory* world, const std::string& name,
                                                             PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                                             const std::vector<Ogre::Vector3>& barrels,
                                                             CollisionWeapon_LibraryObject* definition, bool onTurret)
    : CollisionWeapon(world, name, owner, mountNode, barrels, definition, onTurret)
{
    // With no effect name or no owner node, effectNode stays null and the weapon works without an
    // effect of its own.
    if (definition->particleEffectName.empty() || !owner || !owner->getNode())
        return;
    effectNode = owner->getNode()->createChildSceneNode(definition->particlePosition);
}

ParticleEffectCollisionWeapon::~ParticleEffectCollisionWeapon()
{
    if (!effectNode)
        return;
    Ogre::SceneManager* scene = effectNode->getCreator();
    // The effect is made lazily, so a weapon that was never activated has a node but no particle
    // system to destroy.
    if (effect)
        world->particles().destroyParticleSystem(effect, scene);
    scene->destroySceneNode(effectNode);
}

void ParticleEffectCollisionWeapon::activate()
{
    // Made at the first use, like the hit effect.
    if (effectNode && !effect) {
        effect = world->particles().createParticleSystem(
            name + "particle effect sys", collisionDefinition->particleEffectName, effectNode->getCreator());
        effect->setRenderingDistance(contactEffectDistance);
        effectNode->attachObject(effect->getOgreSystem());
    }
    // The system is kept between uses and only restarted here, after deactivate has let it fade.
    if (effect)
        effect->start();
    CollisionWeapon::activate();
}

void ParticleEffectCollisionWeapon::deactivate()
{
    if (effect)
        effect->stopFade();
    CollisionWeapon::deactivate();
}
