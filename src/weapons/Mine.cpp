/*
 * Carries a mine through one life of a pooled object. launch or place resets the state through
 * startLife, builds the body and puts the node into the scene; update then runs once a frame,
 * spending life, moving, and either counting down to arming or looking for a ship. Expiry and
 * destruction meet in onDestroyed, which marks the mine finished and may release munitions, and
 * the end of update sees that mark and does the explosion and the clean-up. SwarmMine changes the
 * movement and the search and shares the rest.
 */
#include "weapons/Mine.h"

#include "data/Faction.h"
#include "data/Mine_LibraryObject.h"
#include "data/ShipClass.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlWrite.h"
#include "objects/ExplosionManager.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <limits>
#include <ostream>

namespace {

// Share of the target's size from which the aim point is drawn: a side of 100 gives a box side of
// 60, so the point stays well inside the target's extent.
constexpr float targetBoxShare = 0.6f;
constexpr int mineKindCode = 10;
constexpr unsigned mineSaveLevel = 1;

} // namespace

// Any type code other than the swarm one, or no definition, gives a basic mine. The kind is
// separate from the C++ class: update reads it to hold the life during a chase, so a SwarmMine
// also needs a definition with the swarm code.
Mine::Mine(WorldFactory* world, const std::string& name, Mine_LibraryObject* definition)
    : Mover(world, name, name, ObjectType::Mine, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY),
      kind(definition && definition->mineType == static_cast<int>(Kind::Swarm) ? Kind::Swarm : Kind::Basic)
{
    if (!definition)
        return;
    applyMotionDefinition(*definition);
    // These random extras are drawn once per object, so a pooled mine keeps them through its later
    // lives. A draw of 120 adds 1.2 to the top speed.
    setMaxSpeed(getMaxSpeed() + static_cast<float>(randomInt(350)) * 0.01f);
    launchSpeed = definition->initialVelocity + static_cast<float>(randomInt(200)) * 0.01f;
    initialLife = definition->initialLife + static_cast<float>(randomInt(150)) * 0.01f;
    checkTimer = definition->nearestCheckInterval;
    armingTimer = definition->timeTillActive;
    setBraking(true);
    if (definition->mirv.mirvCount > 0)
        generationCounter = definition->mirv.generationLimit;
}

// The cast is valid because the constructor accepts no other definition type. A null definition
// stays null, which finish tests for.
Mine_LibraryObject* Mine::getMineDefinition() const
{
    return static_cast<Mine_LibraryObject*>(definition);
}

float Mine::getDamage() const
{
    return definition ? getMineDefinition()->damage.damage : 0;
}
bool Mine::isAntiCapital() const
{
    return definition && getMineDefinition()->bAntiCapital;
}
bool Mine::ignoresShields() const
{
    return definition && getMineDefinition()->bIgnoresShields;
}
int Mine::getWeaponPush() const
{
    return definition ? getMineDefinition()->damage.weaponPush : 0;
}
int Mine::getInstantKillShipClass() const
{
    return definition ? getMineDefinition()->damage.instantKillShipClass : shipClassCode(ShipClass::None);
}

// An existing body is kept, so calling this again is harmless. Without a definition the box
// measures 5 on each side.
void Mine::createBody()
{
    if (!world || body)
        return;
    const Ogre::Vector3 size = definition ? getMineDefinition()->mineSize : Ogre::Vector3(5, 5, 5);
    // Unarmed, a mine reports its contacts but passes through what it touches.
    body = world->getPhysics()->addBoxMover(this, size.x, size.y, size.z, true);
}

// Clears what an earlier life left behind. The callers set the life themselves afterwards, and
// without a parent the faction stays as it was.
void Mine::startLife(PhysicalObject* newParent)
{
    clearRemovalFlags();
    setHealth(getMaxHealth());
    parent = newParent;
    target = nullptr;
    armed = false;
    armingTimer = definition ? getMineDefinition()->timeTillActive : 0;
    quotaCounted = false;
    if (parent)
        setFactionPointer(parent->getFaction());
}

// The definition's shape needs a model entity; without one the mine falls back to the plain box.
// Unlike createBody, this replaces a body that already exists.
void Mine::createShapedBody()
{
    if (!world || !definition || !getEntity()) {
        createBody();
        return;
    }
    if (body)
        removeBody();
    const Mine_LibraryObject* mine = getMineDefinition();
    body = world->getPhysics()->addMover(this, mine->collisionShape, mine->isMassInfinite, mine->collisionShapeScale,
                                         true, true);
}

void Mine::joinScene(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    // finish took the node out of the scene, so a reused mine has to be attached again.
    if (node && !node->getParentSceneNode())
        node->getCreator()->getRootSceneNode()->addChild(node);
    setPosition(position);
    setOrientation(orientation);
    // The faction's plain look under "bBareBones"; a mine is never picked.
    const Faction* faction = getFaction();
    const bool bareBones = world && world->isBareBones() && faction;
    applyModelLook(getEntity(), bareBones, bareBones ? faction->getBareBonesMaterialName() : std::string(),
                   definition ? definition->materialName : std::string());
    if (getEntity())
        setQueryFlagsIgnored(getEntity());
}

void Mine::launch(PhysicalObject* newParent, PhysicalObject* aim, const Ogre::Vector3& velocity,
                  const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    startLife(newParent);
    life = initialLife;
    // An initial life of 1 or less leaves the no-limit flag as it was.
    if (life > 1)
        noLifeLimit = false;
    // Adds up to a tenth, so mines dropped together do not all expire together: with a life of 20,
    // a draw of 50 adds 20 * 0.05 = 1 and gives 21.
    life += life * static_cast<float>(randomInt(100)) * 0.001f;
    const Ogre::Vector3 from = launcherNode ? launcherNode->_getDerivedPosition()
                                            : (newParent ? newParent->getPosition() : Ogre::Vector3::ZERO);
    // The offset is in the parent's frame, so it turns with the parent even when the start point
    // comes from the launcher node.
    const Ogre::Quaternion parentOrientation = newParent ? newParent->getOrientation() : Ogre::Quaternion::IDENTITY;
    // Must come after startLife, which clears the target.
    if (definition && getMineDefinition()->bUseParentTarget)
        setTarget(aim);
    createBody();
    joinScene(from + parentOrientation * offset, orientation);
    // Forward is negative z. With no rotation, a given velocity of (0, 0, -30) and a launch speed
    // of 12 make (0, 0, -42).
    setLinearVelocity(velocity + orientation * Ogre::Vector3(0, 0, -launchSpeed));
}

// Unlike launch, this takes velocity and life exactly as given, with no random share and no launch
// speed added.
void Mine::place(PhysicalObject* newParent, const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                 const Ogre::Vector3& position, float newLife)
{
    startLife(newParent);
    life = newLife;
    createShapedBody();
    joinScene(position, orientation);
    setLinearVelocity(velocity);
}

void Mine::setTarget(PhysicalObject* object)
{
    target = object;
    // The offset is drawn once per call and kept in the target's own frame, so a chase heads for
    // one fixed spot on the target.
    if (object)
        aimOffset = randomPointInBox(object->getSize() * targetBoxShare, 1);
}

bool Mine::update(float seconds)
{
    setFrameTime(seconds);
    // Forward speed has to be requested again each frame; a swarm mine does so while it has a
    // target, and otherwise the request stays at 0.
    setForwardSpeed(0);
    updateDying();
    if (!noLifeLimit) {
        // A swarm mine on a chase never expires.
        if (kind == Kind::Swarm && target) {
            // Refilled rather than paused, so a mine that loses its target has its whole initial
            // life ahead of it.
            life = initialLife;
        } else {
            life -= seconds;
            if (life < 0)
                onDestroyed();
        }
    }
    // Movement comes before the search, so a target found in this frame is first steered at in the
    // next one.
    move();
    if (armed) {
        seekTarget();
    } else {
        armingTimer -= seconds;
        // A mine armed here starts searching in the next frame. A delay of 0 arms it in its first
        // update.
        if (armingTimer <= 0)
            arm();
    }
    // Also catches a mine that was marked finished between updates, for example through
    // onDestroyed after a contact.
    if (!isFinished())
        return false;
    finish(true);
    return true;
}

// Clearing the body's flags ends the passing through of objects. setArmed changes just the flag
// and leaves the body alone.
void Mine::arm()
{
    armed = true;
    if (body)
        SpacePhysics::clearCollisionFlags(body);
}

void Mine::move()
{
    updateAngularMotion();
    updateSpeedControl();
    updateLinearMotion();
}

bool Mine::checkDue()
{
    checkTimer -= getFrameTime();
    return checkTimer <= 0;
}

void Mine::seekTarget()
{
    if (!checkDue() || !world || !definition)
        return;
    const Mine_LibraryObject* mine = getMineDefinition();
    const WorldQueries& queries = world->getQueries();
    PhysicalObject* candidate = mine->bCheckFriendOrFoe ? queries.getNearestHostileShip(getFaction(), getPosition())
                                                        : queries.getNearestShip(getPosition());
    // No ship: the check runs again next frame.
    if (!candidate)
        return;
    if (candidate->getPosition().distance(getPosition()) < mine->detectionProximity) {
        setTarget(candidate);
        life = mine->lifeOnDetection;
        // Without this an unlimited mine would never count down its fuse.
        noLifeLimit = false;
    }
    checkTimer = mine->nearestCheckInterval;
}

void Mine::onDestroyed()
{
    // Once only: a mine touched in the frame its life runs out releases its munitions once.
    if (isFinished())
        return;
    // Marked before the release, so a nested call stops at the test above. Scene clean-up waits
    // for update.
    setFinished();
    if (!isKilledByDamage())
        releaseSubmunitions();
}

void Mine::releaseSubmunitions()
{
    const MirvRecord& mirv = getMineDefinition()->mirv;
    if (!world || !definition || mirv.mirvCount < 1)
        return;
    // Submunitions that are mines are passed with this file's own kind code; other types use their
    // general object code.
    const int released = mirv.mirvType == ObjectType::Mine ? mineKindCode : objectTypeCode(mirv.mirvType);
    world->getFiring().spawnSwarm(this, parent, getLinearVelocity(), target, mirv.bLimitGenerations, mirv.mirvCount,
                                  released, mirv.mirvObjectID, mirv.exitVelocityAdd, generationCounter);
}

void Mine::finish(bool explode)
{
    const Mine_LibraryObject* mine = getMineDefinition();
    // A mine killed by damage releases nothing, so it explodes even when its definition suppresses
    // the explosion on release.
    const bool released = !isKilledByDamage() && mine && mine->mirv.bNoExplodeOnMirv;
    if (explode && !released && mine && world && world->getExplosions())
        world->getExplosions()->createExplosion(getPosition(), mine->explosionID, getOrientation(), Ogre::Vector3::ZERO,
                                                true);
    releaseQuota();
    detachNode();
    clearTarget();
}

void Mine::takeHit(float damage, PhysicalObject* attacker)
{
    if (isDying())
        return;
    // A hit without an attacker lands where the mine is.
    applyDamage(damage, attacker ? attacker->getPosition() : getPosition(), Ogre::Quaternion::IDENTITY,
                WeaponType::Mine);
    checkHealth();
}

// The flag is cleared after the notice, so a second call does nothing and a launcher's count drops
// once per mine. Without a parent there is no one to tell.
void Mine::releaseQuota()
{
    if (!quotaCounted || !parent || !definition || !world)
        return;
    world->getEventRelays().notifyMunitionRemoved(this);
    quotaCounted = false;
}

// Both pointers are plain references to objects owned elsewhere and would dangle if kept. The
// faction survives the loss of the parent.
void Mine::onObjectRemoved(PhysicalObject* object)
{
    Mover::onObjectRemoved(object);
    if (target == object)
        clearTarget();
    if (parent == object)
        parent = nullptr;
}

void Mine::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "mine", mineSaveLevel);
    writeCommonAndTransform(stream);
    writeXmlString(stream, "mineID", definition ? definition->objectID : "", mineSaveLevel + 1);
    if (parent)
        writeXmlString(stream, "parentName", parent->getName(), mineSaveLevel + 1);
    if (quotaCounted)
        writeXmlBool(stream, "bCountsAgainstQuota", true, mineSaveLevel + 1);
    if (noLifeLimit) {
        writeXmlBool(stream, "bNoLifeLimit", true, mineSaveLevel + 1);
    } else {
        writeXmlReal(stream, "life", life, mineSaveLevel + 1);
        writeXmlReal(stream, "timerTillActive", armingTimer, mineSaveLevel + 1);
    }
    writeXmlVector3(stream, "momentumVector", getLinearVelocity(), mineSaveLevel + 1);
    writeXmlOpenTag(stream, "/mine", mineSaveLevel);
}

// Call this after place or launch, not before: startLife would reset the health, parent, arming
// delay and quota mark read here. Health and name keep their values when the element lacks them.
void Mine::load(const XmlNode* element)
{
    if (const XmlNode* health = findChild(element, "health"))
        setHealth(readXmlReal(health));
    const std::string savedName = readChildXmlString(element, "name");
    if (!savedName.empty())
        name = savedName;
    armingTimer = readChildXmlReal(element, "timerTillActive");
    // The armed state is derived from the timer: 2.5 means 2.5 more seconds of drifting, 0 or less
    // means armed at once.
    armed = armingTimer <= 0;
    if (armed)
        arm();
    const std::string parentName = readChildXmlString(element, "parentName");
    // The parent is found by name, so it must already exist in the world; otherwise the mine has
    // no parent and is not counted against a quota.
    parent = parentName.empty() || !world ? nullptr : world->getQueries().findObjectByName(parentName);
    noLifeLimit = readChildXmlBool(element, "bNoLifeLimit");
    life = readChildXmlReal(element, "life");
    quotaCounted = false;
    if (readChildXmlBool(element, "bCountsAgainstQuota") && parent && world) {
        // Counted against the parent's launchers again, as when it was dropped.
        world->getEventRelays().notifyMunitionAdded(this);
        quotaCounted = true;
    }
}

void SwarmMine::move()
{
    if (target) {
        // Turning the offset by the target's orientation keeps the aim point at the same spot as
        // the target rotates.
        turnTowardsPoint(target->getPosition() + target->getOrientation() * aimOffset);
        setForwardSpeed(getMaxSpeed());
        // A heat-seeking mine loses a target that has cooled down.
        if (getMineDefinition()->bHeatMine && !target->isHot())
            clearTarget();
    }
    updateAngularMotion();
    updateSpeedControl();
    updateLinearMotion();
}

// Applies no range limit; seekTarget checks the distance of the result. Squared distances are
// enough for comparing, and of two equally near ships the first in the list wins.
PhysicalObject* SwarmMine::nearestCandidate() const
{
    const Mine_LibraryObject* mine = getMineDefinition();
    PhysicalObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Ship* ship : world->getShips()) {
        if (ship->isDying() || ship->isRemoved())
            continue;
        if (mine->bCheckFriendOrFoe && !isHostileTo(ship))
            continue;
        if (mine->bMinimumShipClassSet && ship->getSizeClass() < mine->minimumShipClass)
            continue;
        if (mine->bCheckFriendOrFoe && mine->bMinimumShipClassSet && mine->bHeatMine && !ship->isHot())
            continue;
        const float distance = ship->getPosition().squaredDistance(getPosition());
        if (distance < best) {
            best = distance;
            nearest = ship;
        }
    }
    return nearest;
}

void SwarmMine::seekTarget()
{
    const Mine_LibraryObject* mine = getMineDefinition();
    // A mine that keeps its target stops here, before the check timer is touched.
    if (!mine || !world || (target && mine->bKeepTarget))
        return;
    if (!checkDue())
        return;
    // Restarted before the search, so finding nothing costs a full interval, whereas a basic mine
    // looks again next frame.
    checkTimer = mine->nearestCheckInterval;
    PhysicalObject* candidate = nearestCandidate();
    if (!candidate)
        return;
    setTarget(candidate);
    // Being out of range also ends an earlier chase: with a proximity of 500, a nearest match at
    // 600 leaves no target. A ship at exactly 500 is kept.
    if (candidate->getPosition().distance(getPosition()) > mine->detectionProximity)
        clearTarget();
    if (target)
        setForwardSpeed(getMaxSpeed());
}
