/*
 * Flies guided missiles of four kinds from launch to explosion, and saves and restores them in
 * mid-flight. launch, or load followed by restore, puts the node in the scene, builds the body and
 * calls prepareFlight. From then on update runs each frame: it counts down or flies actively,
 * moves on, and calls finish once the missile is marked finished. Expiry, impacts and contacts
 * only set that mark through onDestroyed, so explosion and clean-up have one place. Trail
 * particles and glow outlast a flight, while the ribbon, the body and the area missile's volume
 * are given up in finish.
 */
#include "weapons/Missile.h"

#include "data/Faction.h"
#include "data/Missile_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlRead.h"
#include "framework/XmlWrite.h"
#include "objects/DamageCollisionObject.h"
#include "objects/ExplosionManager.h"
#include "platform/ParticleSystem.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"
#include "world/physics/SpacePhysics.h"

#include <OgreEntity.h>
#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace {

// The random draws are whole numbers; this factor and the next turn them into fractions. A draw of
// 150 for the launch speed adds 1.5.
constexpr float missileHundredth = 0.01f;
constexpr float missileThousandth = 0.001f;
constexpr int missileLaunchSpeedSpread = 200;
constexpr int missileInitialLifeSpread = 150;
constexpr int missileMaxSpeedSpread = 350;
constexpr int missileLifeSpread = 100;
constexpr float missileNoTargetLead = 20;
// The no-target point moves at five times the missile's top speed, so a missile at top speed does
// not catch up with it: at top speed 100 and a frame of 0.02 s the point runs 10 units, the
// missile 2.
constexpr float missileAimPointRunFactor = 5;
constexpr float missileAimOffsetSpread = 0.6f;
constexpr float missileGlancingShare = 0.25f;
// Keeps the straight-ahead point clear of the missile when its top speed is very low or zero, so
// that there is still a direction to steer by.
constexpr float missileMinimumStraightAhead = 20;
constexpr float missileGlowDistance = 1000;
constexpr float missileMeshDistanceAdd = 2000;
constexpr unsigned missileSaveLevel = 1;
constexpr float areaMissileVolumeSide = 100;

} // namespace

// A player sees the definition's name ("Dart"); the object's name carries the pool's numbering.
Missile::Missile(WorldFactory* world, const std::string& name, Missile_LibraryObject* definition)
    : Mover(world, name, "", ObjectType::Missile, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
{
    // Without a definition the flight values keep the zeros of the class, and the methods used
    // later check for the null themselves.
    if (!definition)
        return;
    launchSpeed =
        definition->initialVelocity + static_cast<float>(randomInt(missileLaunchSpeedSpread)) * missileHundredth;
    initialLife = definition->initialLife + static_cast<float>(randomInt(missileInitialLifeSpread)) * missileHundredth;
    setMaxHealth(static_cast<float>(definition->health));
    setHealth(getMaxHealth());
    setYawRate(definition->yaw);
    setPitchRate(definition->pitch);
    setRollRate(definition->roll);
    setMaxSpeed(definition->cruiseSpeed + static_cast<float>(randomInt(missileMaxSpeedSpread)) * missileHundredth);
    setAcceleration(definition->timeTillCruise);
    setBraking(true);
    timerTillActive = definition->timeTillActive;
    // A limit of zero or less leaves the counter at 0; a releasing salvo can still set it
    // afterwards through setGenerationCounter.
    if (definition->mirv.generationLimit > 0)
        generationCounter = definition->mirv.generationLimit;
    // The mesh is settled before the trail, because createTrail measures the entity to find the
    // tail and must not see one that is about to be dropped.
    setUpMesh(*definition);
    createTrail(*definition);
    setupNodeUserData();
}

Missile::~Missile()
{
    // After finish the trail node hangs on no parent, so destroying the missile's own node would
    // not reach it; it has to be destroyed here by itself.
    destroyTrail();
    destroyGlow();
}

void Missile::setUpMesh(const Missile_LibraryObject& missile)
{
    if (missile.missileType != BasicMissile && missile.missileType != TorpedoMissile) {
        dropMesh();
        return;
    }
    if (!entity)
        return;
    entity->setCastShadows(false);
    setupEntityQueryFlags();
    entity->setRenderingDistance(missile.renderingDistance + missileMeshDistanceAdd);
}

void Missile::createTrail(const Missile_LibraryObject& missile)
{
    // No trail node is made when the definition asks for neither ribbon nor particles, and
    // attachRibbonTrail later takes the missing node as its sign to do nothing.
    if (!node || (missile.ribbonID == 0 && missile.trailParticleName.empty()))
        return;
    trailNode = node->createChildSceneNode();
    // The trail leaves from the tail of the mesh (the missile flies along its minus Z axis).
    if (entity) {
        const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
        // Half the depth plus the centre gives the largest z of the box, the end opposite to the
        // heading. A box from z -4 to 6 has size 10 and centre 1, so the trail sits at 5 + 1 = 6.
        trailNode->setPosition(0, 0, box.getSize().z / 2 + box.getCenter().z);
    }
    // A definition with only a ribbon is done here: the node is all it needs until activate takes
    // a ribbon for it.
    if (missile.trailParticleName.empty() || !world)
        return;
    trailParticles = world->createParticleSystem(name + "PU trail", missile.trailParticleName);
    if (!trailParticles)
        return;
    trailParticles->setRenderingDistance(missileGlowDistance);
    trailNode->attachObject(trailParticles->getOgreSystem());
}

void Missile::attachRibbonTrail()
{
    // The check for a ribbon already held lets activate run again without taking a second one.
    if (ribbonTrail || !trailNode || !world || !definition)
        return;
    // The ribbon starts where the trail node stands now, not where the scene last drew it.
    trailNode->_update(false, true);
    ribbonTrail = world->getSceneResources().createRibbonTrail(trailNode, getMissileDefinition()->ribbonID);
}

// The shared trail is told which node to let go, so this must run while trailNode still exists;
// destroyTrail therefore calls it first.
void Missile::releaseRibbonTrail()
{
    if (ribbonTrail && world)
        world->getSceneResources().removeRibbonTrailNode(ribbonTrail, trailNode);
    ribbonTrail = nullptr;
}

void Missile::detachTrail()
{
    // Unhooks the trail node but keeps it and its particle system, so that joinScene can hang it
    // back on the missile for the next flight.
    releaseRibbonTrail();
    if (trailNode && trailNode->getParentSceneNode())
        trailNode->getParentSceneNode()->removeChild(trailNode);
    if (trailParticles)
        trailParticles->stopFade();
}

void Missile::destroyTrail()
{
    releaseRibbonTrail();
    // The particle system leaves the node before either is destroyed. The world needs no check
    // here, since the particles can only have been made through it.
    if (trailParticles) {
        trailParticles->detachFromParent();
        world->destroyParticleSystem(trailParticles);
        trailParticles = nullptr;
    }
    if (trailNode)
        destroySceneNodeTree(trailNode->getCreator(), trailNode);
    trailNode = nullptr;
}

void Missile::dropMesh()
{
    if (!entity)
        return;
    if (entity->isAttached())
        entity->detachFromParent();
    entity->_getManager()->destroyEntity(entity);
    // The null pointer is what marks the missile as meshless for the rest of the code, from the
    // trail's position to the choice of the restored body.
    entity = nullptr;
}

// Defined here, where DamageCollisionObject is a complete type, because the unique_ptr has to be
// able to delete it.
AreaOfEffectMissile::~AreaOfEffectMissile() = default;

Missile_LibraryObject* Missile::getMissileDefinition() const
{
    // The cast is unchecked and relies on the constructor accepting only a missile definition. A
    // null definition stays null, which finish depends on.
    return static_cast<Missile_LibraryObject*>(definition);
}

int Missile::getMissileType() const
{
    return definition ? getMissileDefinition()->missileType : BasicMissile;
}
float Missile::getDamage() const
{
    return definition ? getMissileDefinition()->damage.damage : 0;
}
bool Missile::isAntiCapital() const
{
    return definition && getMissileDefinition()->bAntiCapital;
}
bool Missile::ignoresShields() const
{
    return definition && getMissileDefinition()->bIgnoresShields;
}
float Missile::getHeatTimer() const
{
    return definition ? getMissileDefinition()->damage.heatTimer : 0;
}
int Missile::getWeaponPush() const
{
    return definition ? getMissileDefinition()->damage.weaponPush : 0;
}
std::string Missile::getParentName() const
{
    return parent ? parent->getName() : "NONE";
}
std::string Missile::getTargetName() const
{
    return target ? target->getName() : "NONE";
}

void Missile::launch(PhysicalObject* owner, PhysicalObject* aim, const Ogre::Vector3& launchVelocity,
                     const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    // A pooled missile still carries the marks of its last end; they must go before update asks
    // isFinished again.
    clearRemovalFlags();
    setHealth(getMaxHealth());
    lostTarget = false;
    parent = owner;
    if (owner)
        setFactionPointer(owner->getFaction());
    clearTarget();
    // Without a launcher node the flight starts from the owner's position, and without an owner
    // from the world's origin.
    const Ogre::Vector3 launcher =
        launcherNode ? launcherNode->_getDerivedPosition() : (owner ? owner->getPosition() : Ogre::Vector3::ZERO);
    const Ogre::Quaternion ownerOrientation = owner ? owner->getOrientation() : Ogre::Quaternion::IDENTITY;
    const Ogre::Vector3 start = launcher + ownerOrientation * offset;
    // With no target, the first aim point lies 20 units ahead of the owner, measured from the
    // owner's position and not from the launcher; without an owner it lies 20 ahead of the start
    // along the missile's own heading.
    if (aim)
        setTarget(aim);
    else if (owner)
        noTargetAim = owner->getPosition() + ownerOrientation * Ogre::Vector3(0, 0, -missileNoTargetLead);
    else
        noTargetAim = start + orientation * Ogre::Vector3(0, 0, -missileNoTargetLead);
    // The extra life grows with the initial life: an initial life of 10 and a draw of 50 give 10 +
    // 10 * 50 * 0.001 = 10.5.
    life = initialLife + initialLife * static_cast<float>(randomInt(missileLifeSpread)) * missileThousandth;

    // Placement comes first because setLaunchVelocity reads the orientation set here to turn the
    // velocity between missile and world axes.
    joinScene(start, orientation);
    missileActive = false;
    timerTillActive = definition ? getMissileDefinition()->timeTillActive : 0;
    splitOnExpiry = false;
    createBody();
    setLaunchVelocity(launchVelocity);
    prepareFlight();
}

void Missile::joinScene(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    // finish takes the node out of the scene, so a reused missile is hung back under the root. The
    // check matters because Ogre refuses to add a node that already has a parent.
    if (node && !node->getParentSceneNode())
        node->getCreator()->getRootSceneNode()->addChild(node);
    // A missile back from its pool flies with its trail again.
    if (trailNode && !trailNode->getParentSceneNode())
        node->addChild(trailNode);
    setPosition(position);
    setOrientation(orientation);
}

void Missile::restore(const std::string& factionId, float savedLife, const Ogre::Vector3& localVelocity,
                      const Ogre::Quaternion& orientation, const Ogre::Vector3& position)
{
    if (world)
        setFactionPointer(world->getFaction(hashString(factionId), false));
    life = savedLife;
    joinScene(position, orientation);
    // A load that activated the missile gave it its ribbon where it waited: it starts again from here, so
    // that no streak runs across the sector to the restored place.
    if (ribbonTrail) {
        releaseRibbonTrail();
        attachRibbonTrail();
    }
    clearRemovalFlags();
    createRestoredBody();
    prepareFlight();
    // Both velocities are set because the kinds read different ones: a torpedo asks PhysicalObject
    // for its world velocity, the others derive theirs from the local one.
    PhysicalObject::setLinearVelocity(orientation * localVelocity);
    setLocalVelocity(localVelocity);
}

void Missile::createRestoredBody()
{
    // Without a mesh the collision shape of the definition is not used and the box from createBody
    // serves instead.
    if (!getEntity() || !world || !definition) {
        createBody();
        return;
    }
    // Unlike createBody, which keeps a body it finds, this replaces it, so the old one must leave
    // the physics world first.
    if (body)
        world->getPhysics()->removeObject(this);
    const Missile_LibraryObject* missile = getMissileDefinition();
    body = world->getPhysics()->addMover(this, missile->collisionShape, missile->isMassInfinite,
                                         missile->collisionShapeScale, true, true);
    world->getPhysics()->setSyncSuspended(this, false);
}

void Torpedo::createRestoredBody()
{
    // A torpedo goes through its own createBody even when restored, since that is where its
    // synchronisation is suspended.
    createBody();
}

void Missile::save(std::ostream& stream) const
{
    const unsigned level = missileSaveLevel + 1;
    writeXmlOpenTag(stream, "missile", missileSaveLevel);
    writeCommonAndTransform(stream);
    writeXmlString(stream, "missileID", definition ? definition->objectID : "", level);
    writeXmlReal(stream, "life", life, level);
    // The presence of this key is itself the saved state: load takes a missing timer to mean that
    // the missile was already active.
    if (!missileActive)
        writeXmlReal(stream, "timerTillActive", timerTillActive, level);
    writeXmlVector3(stream, "noTargetOverridePosition", noTargetAim, level);
    if (parent)
        writeXmlString(stream, "parentName", parent->getName(), level);
    // Missiles live in the world's pools, where no name lookup finds them: a missile target is not kept.
    if (target && target->getObjectType() != ObjectType::Missile)
        writeXmlString(stream, "targetName", target->getName(), level);
    writeXmlVector3(stream, "momentumVector", getLocalVelocity(), level);
    writeXmlOpenTag(stream, "/missile", missileSaveLevel);
}

void Missile::load(const XmlNode* element)
{
    // A missing health or name leaves the value the missile was constructed with or last given.
    if (const XmlNode* health = findChild(element, "health"))
        setHealth(readXmlReal(health));
    const std::string savedName = readChildXmlString(element, "name");
    if (!savedName.empty())
        name = savedName;
    if (const XmlNode* timer = findChild(element, "timerTillActive")) {
        missileActive = false;
        timerTillActive = readXmlReal(timer);
    } else {
        activate();
    }
    noTargetAim = readChildXmlVector3(element, "noTargetOverridePosition");
    parent = findByName(readChildXmlString(element, "parentName"));
    // The links are read after activate, so the saved target replaces one that activation may have
    // picked, and a missing or unknown name clears it.
    setTarget(findByName(readChildXmlString(element, "targetName")));
}

PhysicalObject* Missile::findByName(const std::string& objectName) const
{
    return objectName.empty() || !world ? nullptr : world->getQueries().findObjectByName(objectName);
}

void Missile::prepareFlight()
{
    applyMissileMaterial();
    if (getEntity())
        setQueryFlagsIgnored(getEntity());
}

void Torpedo::prepareFlight()
{
    // Differs from the plain missile's step only in the query flags: a torpedo's mesh can be
    // selected, a plain missile's is ignored.
    applyMissileMaterial();
    if (getEntity())
        setQueryFlagsSelectable(getEntity());
}

void EnergyMissile::prepareFlight()
{
    startGlow("missile particle sys");
}

void AreaOfEffectMissile::prepareFlight()
{
    startGlow("swarm missile particle sys");
    // finish drops the volume, so a launch after a finished flight builds a new one; the check
    // keeps one that is already there.
    if (volume)
        return;
    volume = std::make_unique<DamageCollisionObject>(world, Ogre::Vector3::ZERO, Ogre::Vector3(areaMissileVolumeSide),
                                                     this, getDamage());
    volume->setIgnoreOwner(true);
}

void Missile::applyMissileMaterial()
{
    Ogre::Entity* own = getEntity();
    if (!own)
        return;
    own->setCastShadows(false);
    const Faction* faction = getFaction();
    // A faction is required because the plain material's name comes from it; a missile without one
    // keeps the definition's material even in bare-bones mode.
    const bool bareBones = world && world->isBareBones() && faction;
    applyModelLook(own, bareBones, bareBones ? faction->getBareBonesMaterialName() : std::string(),
                   definition ? definition->materialName : std::string());
}

void Missile::startGlow(const std::string& suffix)
{
    // Either branch yields a temporary string, which the reference keeps alive to the end of the
    // method.
    const std::string& templateName = definition ? getMissileDefinition()->missileParticleName : std::string();
    if (!glow && !templateName.empty() && world && node) {
        glow = world->createParticleSystem(name + suffix, templateName);
        if (glow) {
            glow->setRenderingDistance(missileGlowDistance);
            node->attachObject(glow->getOgreSystem());
        }
    }
    if (glow)
        glow->start();
}

void Missile::stopGlow()
{
    if (glow)
        glow->stop();
}

void Missile::destroyGlow()
{
    if (!glow)
        return;
    if (glow->getOgreSystem()->isAttached())
        glow->getOgreSystem()->detachFromParent();
    world->destroyParticleSystem(glow);
    glow = nullptr;
}

void Missile::setLaunchVelocity(const Ogre::Vector3& launcherVelocity)
{
    // The owner's velocity is turned into the missile's axes, so that a missile leaves a moving launcher with it.
    const Ogre::Vector3 carried = parent ? parent->getLinearVelocity() : launcherVelocity;
    // Forward is minus z. With the owner moving at 30 along the missile's heading and a launch
    // speed of 50, the local z becomes -30 - 50 = -80; sideways motion of the owner ends up in x
    // and y.
    setLocalVelocity(getOrientation().Inverse() * carried + Ogre::Vector3(0, 0, -launchSpeed));
}

void Torpedo::setLaunchVelocity(const Ogre::Vector3& launcherVelocity)
{
    // Works in world axes and adds the velocity it is given, even when there is an owner whose own
    // velocity could be asked.
    setLinearVelocity(getOrientation() * Ogre::Vector3(0, 0, -getLaunchSpeed()) + launcherVelocity);
}

void Missile::addForwardSpeed(float amount)
{
    setLocalVelocity(getLocalVelocity() + Ogre::Vector3(0, 0, -amount));
}

void Torpedo::addForwardSpeed(float amount)
{
    setLinearVelocity(getLinearVelocity() + getOrientation() * Ogre::Vector3(0, 0, -amount));
}

Ogre::Vector3 Missile::getLinearVelocity() const
{
    return getOrientation() * getLocalVelocity();
}

Ogre::Vector3 Torpedo::getLinearVelocity() const
{
    // Goes past Missile's version, which would turn the local velocity, while a torpedo's speed is
    // set and changed in world axes.
    return PhysicalObject::getLinearVelocity();
}

void Missile::setTarget(PhysicalObject* value)
{
    if (!value) {
        clearTarget();
        return;
    }
    target = value;
    // The offset is kept in the target's own axes and turned with it in currentAimPoint, so the
    // missile holds on to one spot of the target while that turns.
    aimOffset = randomPointInBox(value->getSize(), missileAimOffsetSpread);
}

void Missile::reacquireTarget()
{
    if (!world || !definition)
        return;
    const Missile_LibraryObject* missile = getMissileDefinition();
    PhysicalObject* best = world->getTargetChoice().getBestTarget(this, missile->targetPriorityList, missile->range);
    // When the fallback finds nothing either, the null clears the target, and onObjectRemoved
    // reads that to tell whether a replacement was found.
    setTarget(best ? best : world->getTargetChoice().getFallbackTarget(this, missile->range));
}

bool Missile::update(float seconds)
{
    // Must come first, as the life count and the running aim point read the frame time back from
    // here.
    setFrameTime(seconds);
    if (!missileActive) {
        // Activation takes a frame of its own. A timer of 0.05 with frames of 0.02 counts down for
        // three frames to -0.01, the fourth activates, and the fifth is the first to steer.
        if (timerTillActive > 0) {
            setBraking(false);
            timerTillActive -= seconds;
        } else {
            activate();
        }
    } else {
        flyActive();
    }
    // Runs while coasting too, and also in the last frame, so that finish sets the explosion where
    // the missile has got to.
    moveOn();
    if (!isFinished())
        return false;
    finish();
    return true;
}

void Missile::flyActive()
{
    setForwardSpeed(getMaxSpeed());
    updateSpeedControl();
    thrust();
    updateDying();
    life -= getFrameTime();
    // expire only releases submunitions and sets the mark; the turn and the move of this frame
    // still follow before update finishes the missile.
    if (life < 0)
        expire();
    steer(currentAimPoint());
    updateAttachedVolume();
}

void AreaOfEffectMissile::updateAttachedVolume()
{
    if (!volume)
        return;
    // Placed before moveOn moves the missile on, so the volume stands where this frame's flight
    // began.
    volume->setPosition(getPosition());
    volume->setOrientation(getOrientation());
}

void Missile::steer(const Ogre::Vector3& point)
{
    turnNodeToward(point);
}

void Torpedo::steer(const Ogre::Vector3& point)
{
    turnTowardsPoint(point);
}

void Torpedo::thrust()
{
    // Linear motion belongs to thrust and so runs only in active frames, while the angular motion
    // in moveOn runs in every frame, coasting included.
    updateLinearMotion();
}

void Missile::moveOn()
{
    moveNodeByVelocity();
}

void Torpedo::moveOn()
{
    updateAngularMotion();
}

Ogre::Vector3 Missile::currentAimPoint()
{
    if (target)
        return target->getPosition() + target->getOrientation() * aimOffset;
    // The point is renewed from the present heading in each frame, so it stays at the same
    // distance ahead and asks for no turn.
    if (lostTarget) {
        aimStraightOn();
        return noTargetAim;
    }
    // The point runs ahead along the launcher's facing, so that turning the launcher turns the missile.
    if (parent)
        noTargetAim +=
            parent->getOrientation() * Ogre::Vector3(0, 0, -getMaxSpeed() * missileAimPointRunFactor * getFrameTime());
    return noTargetAim;
}

void Missile::aimStraightOn()
{
    // A top speed of 3 would give 15 and is raised to 20; a top speed of 100 gives 500.
    const float ahead = std::max(missileMinimumStraightAhead, getMaxSpeed() * missileAimPointRunFactor);
    noTargetAim = getPosition() + getOrientation() * Ogre::Vector3(0, 0, -ahead);
}

void Missile::activate()
{
    attachRibbonTrail();
    if (trailParticles)
        trailParticles->start();
    setBraking(true);
    missileActive = true;
    if (!definition)
        return;
    const Missile_LibraryObject* missile = getMissileDefinition();
    // The always flag replaces even a target given at launch, and leaves none if the search fails;
    // the other flag searches only when there is no target.
    if (missile->bAlwaysSelfTarget || (!target && missile->bSelfTarget))
        reacquireTarget();
}

void Missile::expire()
{
    // Only the end of life splits a missile. Impacts and contacts call onDestroyed directly and
    // release nothing.
    releaseSubmunitions();
    onDestroyed();
}

void Missile::releaseSubmunitions()
{
    if (!world || !definition)
        return;
    const MirvRecord& mirv = getMissileDefinition()->mirv;
    if (mirv.mirvCount < 1)
        return;
    // Remembered for finish, which may leave out the explosion after a split. The submunitions
    // inherit the launcher, the target and the generation count.
    splitOnExpiry = true;
    world->getFiring().spawnSwarm(this, parent, getLinearVelocity(), target, mirv.bLimitGenerations, mirv.mirvCount,
                                  static_cast<int>(mirv.mirvType), mirv.mirvObjectID, mirv.exitVelocityAdd,
                                  generationCounter);
}

void Missile::finish()
{
    const Missile_LibraryObject* missile = getMissileDefinition();
    // An explosion needs a nonzero identifier. The no-explosion flag counts only after an actual
    // split, so the same missile still explodes when it strikes something early.
    const bool explode = missile && missile->explosionID && !(splitOnExpiry && missile->mirv.bNoExplodeOnMirv);
    if (explode && world && world->getExplosions())
        world->getExplosions()->createExplosion(getPosition(), missile->explosionID, getOrientation(),
                                                Ogre::Vector3::ZERO, true);
    detachTrail();
    // The node is taken out of the scene but not destroyed, ready for joinScene at the next
    // launch.
    if (node && node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
    if (world && body)
        world->getPhysics()->removeObject(this);
    // createBody returns early while this is set, so clearing it is what gives the next flight a
    // new body.
    body = nullptr;
    clearTarget();
}

void EnergyMissile::finish()
{
    stopGlow();
    Missile::finish();
}

void AreaOfEffectMissile::finish()
{
    stopGlow();
    volume.reset();
    Missile::finish();
}

void Missile::createBody()
{
    if (!world || body)
        return;
    Ogre::Vector3 size = getSize();
    if (size.isZeroLength() && definition)
        size = getMissileDefinition()->missileSize;
    // Contacts are reported but never push a missile off its course.
    body = world->getPhysics()->addBoxMover(this, size.x, size.y, size.z, true);
    // The node leads and the body follows it.
    world->getPhysics()->setSyncSuspended(this, false);
}

void Torpedo::createBody()
{
    Missile::createBody();
    // Reverses the last step of the base method, because here the rigid body leads the flight.
    if (body)
        world->getPhysics()->setSyncSuspended(this, true);
}

void Missile::onImpactStep()
{
    onDestroyed();
}

void Missile::onMissileContact(Missile* other)
{
    if (other->getMissileType() != TorpedoMissile)
        return;
    // The null victim makes this a hit not meant for the torpedo, so it takes the glancing share:
    // a damage of 40 costs it 10.
    other->takeHit(getDamage(), false, this, nullptr);
    onDestroyed();
}

void Torpedo::onMissileContact(Missile* other)
{
    // Only plain missiles count here, so two torpedoes that meet do each other no harm through
    // this method. The plain missile is spent whether or not the torpedo survives.
    if (other->getMissileType() != BasicMissile)
        return;
    takeHit(other->getDamage(), false, other, nullptr);
    other->onDestroyed();
}

void Missile::takeHit(float damage, bool, PhysicalObject* attacker, PhysicalObject* victim)
{
    // A null victim is ignored as well, and a missile already dying takes no further damage.
    if (victim != this || isDying())
        return;
    recordAttacker(attacker, damage);
    applyDamage(damage, attacker ? attacker->getPosition() : getPosition(), Ogre::Quaternion::IDENTITY,
                WeaponType::Missile);
    checkHealth();
}

void Torpedo::takeHit(float damage, bool, PhysicalObject* attacker, PhysicalObject* victim)
{
    if (isDying())
        return;
    const float amount = victim == this ? damage : damage * missileGlancingShare;
    // Without an attacker the torpedo stands in for it, so position and orientation of the hit are
    // still defined.
    const PhysicalObject* from = attacker ? attacker : this;
    applyDamage(amount, from->getPosition(), from->getOrientation(), WeaponType::Missile);
    checkHealth();
}

void Missile::onObjectRemoved(PhysicalObject* object)
{
    Mover::onObjectRemoved(object);
    // Both links are plain pointers that own nothing, so they must be dropped when their object
    // leaves or they would dangle.
    if (parent == object)
        parent = nullptr;
    if (target != object)
        return;
    clearTarget();
    aimStraightOn();
    if (definition && getMissileDefinition()->bReAcquireTarget)
        reacquireTarget();
    // Set after the search, so a replacement keeps normal homing. Without one, currentAimPoint
    // flies straight on instead of following the launcher's facing.
    lostTarget = target == nullptr;
}
