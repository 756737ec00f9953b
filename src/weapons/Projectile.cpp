/*
 * Flies a reusable shot from its launch to its end. launch or init places it, then each update
 * moves it, tests the path just covered, ages it and, once finished is set, runs finish and
 * returns true. The flags carry the outcome between these steps: struck suppresses the expiry
 * effect, stuck turns off further hit tests, and finished ends the flight. The scene node leaves
 * the scene at the end but is kept for the next launch.
 */
#include "weapons/Projectile.h"

#include "data/DataLibrary.h"
#include "data/Projectile_LibraryObject.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "objects/ProjectileCollisionObject.h"
#include "platform/ParticleSystem.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreMatrix3.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {
constexpr float extraLifeStep = 0.001f;
constexpr int extraLifeSteps = 150;
constexpr int projectilePushThreshold = 1;
constexpr float miningFactor = 2;
constexpr float trailRenderingDistance = 1000;
constexpr float blowBackStep = 2;
constexpr float canisterAimLimitDegrees = 30;
constexpr float speedAddThreshold = 0.01f;
} // namespace

Projectile::Projectile(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition)
    : world(world), name(name), definition(definition), speed(definition ? definition->projectileVelocity : 0),
      life(definition ? definition->initialLife : 0)
{
    Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr;
    if (!scene)
        return;
    // Ogre throws on a duplicate node name, so a name already in use falls back to a generated
    // one.
    node = scene->hasSceneNode(name) ? scene->createSceneNode() : scene->createSceneNode(name);
    if (!definition)
        return;
    canister = definition->canisterCount > 0 || definition->blowBackCanisterCount > 0;
    // Without a ribbon or particles there is no trail node, and attachRibbonTrail then does
    // nothing.
    if (definition->ribbonID == 0 && definition->trailParticleName.empty())
        return;
    trailNode = node->createChildSceneNode();
    if (definition->trailParticleName.empty())
        return;
    trailParticles = world->createParticleSystem(name + "PU trail", definition->trailParticleName);
    if (!trailParticles)
        return;
    trailParticles->setRenderingDistance(trailRenderingDistance);
    trailNode->attachObject(trailParticles->getOgreSystem());
}

Projectile::~Projectile()
{
    destroyVolume();
    if (trailParticles) {
        trailParticles->detachFromParent();
        world->destroyParticleSystem(trailParticles);
    }
    if (!node)
        return;
    if (node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
    // Destroying a scene node in Ogre does not destroy its children, so the trail node is
    // destroyed separately, before its parent.
    if (trailNode)
        node->getCreator()->destroySceneNode(trailNode);
    node->getCreator()->destroySceneNode(node);
}

void Projectile::launch(PhysicalObject* shooter, const Ogre::Vector3& ownerVelocity,
                        const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& aimOrientation,
                        const Ogre::Vector3& mountPosition, const Ogre::Vector3& barrelOffset, PhysicalObject* aim)
{
    owner = shooter;
    // A life of 2 s with a draw of 100 lasts 2.2 s.
    lifeTimer = life + life * static_cast<float>(randomInt(extraLifeSteps)) * extraLifeStep;
    target = aim;
    // Forward is -Z: at speed 100, with an unturned aim and an owner moving at (0, 0, -20), the
    // shot flies at (0, 0, -120). The aim sets the flight while the mount places the barrel, so
    // the two may differ.
    velocity = aimOrientation * Ogre::Vector3(0, 0, -speed) + ownerVelocity;
    orientation = aimOrientation;
    // Both ends of the path start at the barrel; otherwise the old position from an earlier flight
    // would remain as the previous one.
    position = previousPosition = mountPosition + mountOrientation * barrelOffset;
    show();
    attachRibbonTrail();
    if (definition && definition->bSizeSet && world && world->getPhysics() && !volume)
        volume = new ProjectileCollisionObject(world, this);
    // The object is reused, so the outcome of the last flight has to be cleared.
    stuck = struck = finished = hitEffectShown = false;
    onLaunch();
}

// Velocity and life are taken as given, without the random extra. No collision volume is made, and
// onInit runs in place of onLaunch, so the base class does not start the trail particles here.
void Projectile::init(const Ogre::Vector3& startVelocity, const Ogre::Quaternion& startOrientation,
                      const Ogre::Vector3& startPosition, float seconds)
{
    lifeTimer = seconds;
    orientation = startOrientation;
    position = previousPosition = startPosition;
    show();
    attachRibbonTrail();
    velocity = startVelocity;
    stuck = struck = finished = false;
    onInit();
}

void Projectile::onLaunch()
{
    startTrailParticles();
}

void Projectile::startTrailParticles()
{
    if (trailParticles)
        trailParticles->start();
}

void Projectile::show()
{
    if (!node)
        return;
    // A node can have one parent in Ogre, and adding it a second time throws.
    if (!node->getParentSceneNode())
        node->getCreator()->getRootSceneNode()->addChild(node);
    node->setOrientation(orientation);
    node->setPosition(position);
}

void Projectile::attachRibbonTrail()
{
    if (world && trailNode && definition)
        ribbonTrail = world->getSceneResources().createRibbonTrail(trailNode, definition->ribbonID);
}

void Projectile::detachRibbonTrail()
{
    // The ribbon is released while the node is still in the scene, so this must run before hide.
    if (ribbonTrail && world && node && node->getParentSceneNode())
        world->getSceneResources().removeRibbonTrailNode(ribbonTrail, trailNode);
    ribbonTrail = nullptr;
}

void Projectile::setPosition(const Ogre::Vector3& value)
{
    position = value;
    if (node)
        node->setPosition(value);
}

void Projectile::setSegment(const Ogre::Vector3& from, const Ogre::Vector3& to)
{
    previousPosition = from;
    setPosition(to);
}

Ogre::Vector3 Projectile::getSize() const
{
    return definition ? definition->projectileSize : Ogre::Vector3::ZERO;
}

bool Projectile::isShieldPiercing() const
{
    return definition && definition->bIgnoresShields;
}

void Projectile::moveStep()
{
    // Must be saved before the move, as the ray test covers the stretch between the two positions.
    // At a speed of 600 and a frame of 0.02 s that is 12 units.
    previousPosition = position;
    setPosition(position + velocity * frameTime);
    if (volume)
        volume->setPosition(position);
}

bool Projectile::update(float seconds)
{
    // Set first, since moveStep and aimCanister read it.
    frameTime = seconds;
    beforeMove();
    moveStep();
    hitTest();
    // Ageing follows the hit test, so the last step of a life can still hit. A timer at exactly 0
    // lives for one more update.
    lifeTimer -= seconds;
    if (lifeTimer < 0)
        expire();
    if (!finished)
        return false;
    finish();
    return true;
}

void Projectile::hitTest()
{
    if (stuck || !world || !world->getPhysics())
        return;
    Ogre::Vector3 hitPoint;
    Ogre::Vector3 hitNormal;
    bool blocked = false;
    PhysicalObject* hit = world->getPhysics()->rayTestProjectile(this, hitPoint, hitNormal, blocked);
    // Keeps a finish that was already set, for example by expire.
    finished = finished || blocked;
    // The volume is asked when the ray found no object. Its contact comes without a point, so the
    // projectile's own position serves as the hit point.
    if (!hit && volume && (hit = volume->takeHitObject()))
        hitPoint = position;
    // True means a sun, a planet or no definition: the test ends without the explosion below.
    if (hit && onHitObject(hit, hitPoint))
        return;
    if (!finished)
        return;
    spawnHitExplosion(hitPoint, Ogre::Vector3::ZERO);
    hitEffectShown = true;
}

bool Projectile::onHitObject(PhysicalObject* object, const Ogre::Vector3& hitPoint)
{
    const ObjectType kind = object->getObjectType();
    // A projectile without a definition carries no damage.
    if (kind == ObjectType::Sun || kind == ObjectType::Planet || !definition)
        return true;
    const WeaponDamage& damage = definition->damage;
    // Asteroids take damage from mining projectiles alone, at twice the value: 50 becomes 100. The
    // effects after this branch apply to both cases.
    if (kind != ObjectType::Asteroid) {
        object->takeDamage(damage.damage, definition->bAntiCapital, owner, hitPoint, orientation, target,
                           WeaponType::None);
        if (damage.weaponPush > projectilePushThreshold)
            object->applyHitImpulse(static_cast<float>(damage.weaponPush), orientation, hitPoint);
    } else if (definition->bMining) {
        object->takeDamage(miningFactor * damage.damage, definition->bAntiCapital, owner, hitPoint, orientation, target,
                           WeaponType::None);
    }
    object->destroyIfClassAtMost(damage.instantKillShipClass);
    object->takeCrewDamage(damage.crewDamage);
    object->addHeat(damage.heatTimer);
    if (damage.bDamageOverTime)
        object->addDamageOverTime(definition->objectIDHash, damage.damageOverTime, damage.damageOverTimeMax,
                                  damage.duration, damage.maxDuration);
    spawnHitExplosion(hitPoint, object->getLinearVelocity());
    struck = true;
    if (!definition->bPersistsOnHit)
        return false;
    // Back out of the object and ride along with it until the life runs out.
    velocity = -velocity;
    // The reversed velocity undoes the last move, bringing the projectile back to where the step
    // began.
    moveStep();
    stuck = true;
    // Clearing both flags lets the flight go on until the timer ends it, and lets the expiry
    // effect show then.
    struck = finished = false;
    // The velocity is copied once, at the hit; later changes in the object's motion are not
    // followed.
    velocity = object->getLinearVelocity();
    return false;
}

void Projectile::spawnHitExplosion(const Ogre::Vector3& point, const Ogre::Vector3& hitVelocity) const
{
    if (world && definition)
        world->getExplosions()->createExplosion(point, definition->explosionID, orientation, hitVelocity, true);
}

void Projectile::finish()
{
    // Runs first, while the volume, the trails and the node in the scene are still there for a
    // derived class to use.
    onFinish();
    destroyVolume();
    // A struck object has already been given a hit explosion.
    if (!struck)
        showExpiry();
    if (canister)
        releaseCanister();
    if (world && definition)
        world->getFactories().createAreaOfEffect(definition->areaOfEffectID, position, Ogre::Vector3::ZERO);
    // Has to come before hide, because the ribbon is not released once the node has left the
    // scene.
    detachRibbonTrail();
    if (trailParticles)
        trailParticles->stopFade();
    hide();
}

void Projectile::destroyVolume()
{
    delete volume;
    // Cleared so that the next launch can make a new volume and a second call does no harm.
    volume = nullptr;
}

void Projectile::showExpiry()
{
    if (!world || !definition)
        return;
    // A canister shows its explosion whatever bShowProjectileExpire says.
    if (canister)
        world->getExplosions()->createExplosion(position, definition->explosionID, orientation, Ogre::Vector3::ZERO,
                                                hitEffectShown);
    else if (definition->bShowProjectileExpire)
        world->getExplosions()->createExplosion(position, definition->projectileExpireExplosionID, orientation,
                                                Ogre::Vector3::ZERO, true);
}

void Projectile::hide()
{
    if (node && node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
}

void Projectile::releaseCanister()
{
    // The definition needs no check: canister is set in the constructor only when there is one.
    Ogre::Quaternion turn = definition->bCanisterAimAssist ? aimCanister() : orientation;
    Ogre::Vector3 from = position;
    releaseSubProjectiles(from, turn, definition->canisterCount);
    if (definition->blowBackCanisterCount < 0)
        return;
    // After a strike the backward burst starts 2 units behind the previous position, as +Z points
    // backward.
    if (struck)
        from = previousPosition + turn * Ogre::Vector3(0, 0, blowBackStep);
    // Half a turn about the local X axis makes the second group face the opposite way.
    turn = turn * Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_X);
    releaseSubProjectiles(from, turn, definition->blowBackCanisterCount);
}

Ogre::Quaternion Projectile::aimCanister() const
{
    if (!target || !world)
        return orientation;
    const Projectile_LibraryObject* sub =
        world->getLibrary() ? world->getLibrary()->getProjectile(definition->canisterProjectileID) : nullptr;
    const float subSpeed = sub && sub->projectileVelocity > 0 ? sub->projectileVelocity : speed;
    const Ogre::Vector3 targetPosition = target->getPosition();
    const float distance = position.distance(targetPosition);
    // The target is led by the flight time plus one frame: at distance 100, sub-projectile speed
    // 50 and a frame of 0.02 s that is 2.02 s, or 20.2 units for a target moving at 10. Without
    // any speed just the frame counts.
    const Ogre::Vector3 lead =
        targetPosition + target->getLinearVelocity() * (subSpeed > 0 ? distance / subSpeed + frameTime : frameTime);
    const Ogre::Vector3 direction = lead - position;
    // At the lead point itself there is no direction to turn to.
    if (direction.isZeroLength())
        return orientation;
    // Turned onto the lead point as a node looking at it would be: along the shortest arc from its own heading.
    const Ogre::Vector3 heading = orientation * Ogre::Vector3::NEGATIVE_UNIT_Z;
    const Ogre::Quaternion aimed = heading.getRotationTo(direction.normalisedCopy()) * orientation;
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    Ogre::Radian roll;
    Ogre::Matrix3 turn;
    aimed.ToRotationMatrix(turn);
    turn.ToEulerAnglesYXZ(yaw, pitch, roll);
    const Ogre::Degree limit(canisterAimLimitDegrees);
    const bool within = Ogre::Math::Abs(yaw) < limit && Ogre::Math::Abs(pitch) < limit;
    return within ? aimed : orientation;
}

// The turn is a copy that builds up from shot to shot. With a yaw range of 30 and 3 shots the
// steps are 10, 20 and 30 degrees; signs of plus, minus and plus leave the shots at 10, -10 and 20
// degrees from the start.
void Projectile::releaseSubProjectiles(const Ogre::Vector3& from, Ogre::Quaternion turn, int count)
{
    if (count <= 0 || !world)
        return;
    const float n = static_cast<float>(count);
    const Ogre::Vector3 steps(definition->yawRange / n, definition->pitchRange / n, definition->rollRange / n);
    Ogre::Vector3 angles = Ogre::Vector3::ZERO;
    for (int i = 0; i < count; ++i) {
        angles += steps;
        const float yawSign = static_cast<float>(randomSign());
        const float pitchSign = static_cast<float>(randomSign());
        const float rollSign = static_cast<float>(randomSign());
        const Ogre::Quaternion q = Ogre::Quaternion(Ogre::Degree(yawSign * angles.x), Ogre::Vector3::UNIT_Y) *
                                   Ogre::Quaternion(Ogre::Degree(pitchSign * angles.y), Ogre::Vector3::UNIT_X) *
                                   Ogre::Quaternion(Ogre::Degree(rollSign * angles.z), Ogre::Vector3::UNIT_Z);
        turn = q * turn;
        // Both amounts are subtracted: a base of 5 and a draw of 2 give -7. Settings of 0.01 or
        // less count as none.
        float extra = 0;
        if (definition->speedAddBase > speedAddThreshold)
            extra = -definition->speedAddBase;
        if (definition->speedAddRandom > speedAddThreshold)
            extra -= randomReal(definition->speedAddRandom);
        // Owner and target are handed on, so hits by the sub-projectiles count for the same
        // shooter.
        world->getFiring().fireProjectile(definition->canisterProjectileID, owner, Ogre::Vector3(0, 0, extra),
                                          orientation, turn, from, Ogre::Vector3::ZERO, target);
    }
}
