/*
 * Holds what in-space objects share: it takes their values from a definition, keeps scene node and
 * Bullet body at the same place, and answers for motion, size, credits and attached objects. The
 * constructor makes node and entity, but the body comes later through createBody; until then
 * velocities read as zero and pushes do nothing. Position and orientation are read from the node,
 * velocities from the body. World, definition, node, entity and body can each be null, so methods
 * test those they use. Both detaching and destruction remove the body before touching the node.
 */
#include "objects/PhysicalObject.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/MathHelpers.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "platform/PhysicsMotionState.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr float leastImpactStrength = 0.01f;
constexpr float minimumHeat = 0.01f;
constexpr float stillSpeed = 0.001f;
constexpr float approachExtentShare = 0.65f;
constexpr float arrivalMargin = 5000;
constexpr float nearMargin = 2500;
constexpr float deathTimerRandomFrom = 0.1f;
constexpr float deathTimerRandomSpan = 2.5f;
constexpr float creditValueShare = 0.1f;
constexpr float scaledCreditsFactor = 2.5f;

// Orientations must be unit quaternions for the scene and for Bullet; a degenerate one becomes identity.
Ogre::Quaternion unitOrientation(Ogre::Quaternion q)
{
    // The finiteness test is needed as well, because a NaN norm compares false with the threshold
    // and would pass the first test.
    if (q.Norm() < 1e-6f || !std::isfinite(q.Norm()))
        return Ogre::Quaternion::IDENTITY;
    q.normalise();
    return q;
}

Ogre::Entity* makeEntity(Ogre::SceneManager* scene, const std::string& meshName)
{
    // Ogre throws when asked for an entity of a missing mesh, so the name is checked first and the
    // object simply goes without an entity.
    if (!scene || !meshExists(meshName))
        return nullptr;
    return scene->createEntity(meshName);
}

} // namespace

// The shield starts at 0 even when the definition gives a maximum; only health starts full. No
// body is made here.
PhysicalObject::PhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                               ObjectType objectType, PhysicalObject_LibraryObject* definition,
                               const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
    : PhysicsObject(Solid), world(world), name(name), displayName(displayName), objectType(objectType),
      definition(definition), definitionHash(definition ? definition->objectIDHash : 0)
{
    if (definition) {
        if (this->displayName.empty())
            this->displayName = definition->displayName;
        maxHealth = health = static_cast<float>(definition->health);
        maxShield = static_cast<float>(definition->shieldHealth);
        shieldRechargeDelay = definition->shieldHealthRechargeCountDownTime;
        shieldRechargeRate = definition->shieldHealthRechargePercentPerSecond;
        armour = definition->armor;
        deathTimer = definition->deathTimer;
        // Timers of 0.1 s or less stay exact, so objects meant to go at once do so; longer ones
        // get a random extra, which keeps equal objects from exploding together.
        if (deathTimer > deathTimerRandomFrom)
            deathTimer += randomReal(deathTimerRandomSpan);
        gravityHop = definition->bGravityHop;
        immuneToDamageField = definition->bImmuneToDamageField;
        setAutoRepair(definition->bAutoRepair);
        faction = world ? world->findFaction(definition->faction) : nullptr;
    }
    Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr;
    // Without a scene the given position is not kept anywhere, and getPosition answers zero.
    if (!scene)
        return;
    node = scene->getRootSceneNode()->createChildSceneNode(position, unitOrientation(orientation));
    entity = makeEntity(scene, definition ? definition->meshName : std::string());
    if (entity)
        node->attachObject(entity);
}

PhysicalObject::~PhysicalObject()
{
    // Rotating parts and effects go first, while the node they were set up on still exists.
    rotatingParts.destroy();
    effects.destroyAll();
    destroySceneObjects();
}

// The pointers are cleared at the end, so a second call does nothing. A node taken off its parent
// by detachNode is still destroyed here, through its creator.
void PhysicalObject::destroySceneObjects()
{
    removeBody();
    destroyEntity();
    if (!node)
        return;
    destroySceneNodeAndEntity(node->getCreator(), node, entity);
    entity = nullptr;
    node = nullptr;
}

bool PhysicalObject::update(float seconds)
{
    frameTime = seconds;
    impactThisFrame = false;
    impactStrength = 0;
    // Runs before the flag is returned, so an object whose final explosion is made in this step is
    // reported as finished in the same step.
    updateDying();
    return finished;
}

// Overrides must call this too, or the lists here keep a pointer to a deleted object. Objects are
// matched by address alone.
void PhysicalObject::onObjectRemoved(PhysicalObject* object)
{
    removeAttachedObject(object);
    hostileList.erase(std::remove(hostileList.begin(), hostileList.end(), object), hostileList.end());
    attackers.forget(object);
    damageOverTime.forgetSource(object);
}

SpacePhysics* PhysicalObject::physics() const
{
    return world ? world->getPhysics() : nullptr;
}

std::uint32_t PhysicalObject::getDefaultFaction() const
{
    return definition ? definition->faction : 0;
}

// Resets flags only: health, death timer and attacker records stay as they were.
void PhysicalObject::clearRemovalFlags()
{
    removed = false;
    dying = false;
    finished = false;
    directlyKilled = false;
    killedByDamage = false;
}

Ogre::Vector3 PhysicalObject::getPosition() const
{
    return node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

Ogre::Quaternion PhysicalObject::getOrientation() const
{
    return node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}

// The body keeps its rotation and gets only a new origin. The hook at the end runs even without a
// node or body.
void PhysicalObject::setPosition(const Ogre::Vector3& position)
{
    if (node)
        node->_setDerivedPosition(position);
    if (body && physics()) {
        btTransform transform = body->getWorldTransform();
        transform.setOrigin(platform::toBullet(position));
        physics()->placeCollisionObject(body, transform);
    }
    onPositionSet();
}

void PhysicalObject::setOrientation(const Ogre::Quaternion& orientation)
{
    // Node and body both get this same normalised value, so they cannot drift apart through a bad
    // input.
    const Ogre::Quaternion unit = unitOrientation(orientation);
    if (node)
        node->_setDerivedOrientation(unit);
    if (body && physics()) {
        btTransform transform = body->getWorldTransform();
        transform.setRotation(platform::toBullet(unit));
        physics()->placeCollisionObject(body, transform);
    }
    onOrientationSet();
}

Ogre::Vector3 PhysicalObject::getSize() const
{
    return entity ? entity->getBoundingBox().getSize() : Ogre::Vector3::ZERO;
}

void PhysicalObject::addHeat(float seconds)
{
    if (seconds < minimumHeat)
        return;
    // Heat does not add up; the longer time wins. With 3 s left, adding 2 s leaves 3 s and adding
    // 5 s gives 5 s.
    heatTimer = std::max(heatTimer, seconds);
    hot = true;
}

void PhysicalObject::updateHeat()
{
    if (!hot)
        return;
    heatTimer -= frameTime;
    if (heatTimer < 0)
        hot = false;
}

float PhysicalObject::getMaxExtent() const
{
    return maxComponent(getSize());
}

float PhysicalObject::getMinExtent() const
{
    return minComponent(getSize());
}

// For a largest side of 1000 this gives 650 + 5000 = 5650, and getNearDistance gives 3150. Without
// an entity only the margins remain.
float PhysicalObject::getArrivalDistance() const
{
    return getMaxExtent() * approachExtentShare + arrivalMargin;
}

float PhysicalObject::getNearDistance() const
{
    return getMaxExtent() * approachExtentShare + nearMargin;
}

void PhysicalObject::setVisible(bool visible)
{
    if (entity)
        entity->setVisible(visible);
}

// The volume of the mesh's bounding box, not of the hull: sides of 2, 3 and 4 give 24. Scaling of
// the node is not counted.
float PhysicalObject::getVolume() const
{
    if (!entity)
        return 0;
    const Ogre::Vector3 size = entity->getBoundingBox().getSize();
    return size.x * size.y * size.z;
}

void PhysicalObject::createBody()
{
    // An existing body ends the call, so calling again never makes a second one.
    if (!physics() || !definition || body)
        return;
    createPlaceholderBody();
    body = physics()->addMover(this, definition->collisionShape, definition->isMassInfinite,
                               definition->collisionShapeScale, false, true);
}

void PhysicalObject::detachNode()
{
    removeBody();
    if (node && node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
}

// The body is a new one, so velocities held by the old one are not carried over. The node keeps
// its local transform, now read relative to the root.
void PhysicalObject::reattachNode()
{
    if (node && !node->getParentSceneNode())
        node->getCreator()->getRootSceneNode()->addChild(node);
    if (!body)
        createBody();
}

void PhysicalObject::setCollisionGroup(ObjectType kind)
{
    if (!body || !physics())
        return;
    const CollisionFilter filter = SpacePhysics::getCollisionFilter(kind);
    // Bullet takes group and mask when a body is added, so the body has to leave the world and
    // come back for a change to count. The object's own type does not change.
    physics()->removeRigidBody(body);
    physics()->addRigidBody(body, filter.group, filter.mask);
}

// Writes into the definition, so other objects using the same definition see the new values. The
// body itself changes only when its mass properties are next set.
void PhysicalObject::setCollisionInfo(float mass, const Ogre::Vector3& inertia)
{
    if (!definition)
        return;
    definition->mass = mass;
    definition->localInertia = inertia;
}

void PhysicalObject::setMassMultiplier(float value)
{
    if (!body || !definition)
        return;
    massMultiplied = true;
    massMultiplier = value;
    // Scaled from the definition's mass and not the body's present one, so repeated calls do not
    // compound: 0.5 set twice still gives half the mass.
    body->setMassProps(definition->mass * value, platform::toBullet(definition->localInertia * value));
}

void PhysicalObject::clearMassMultiplier()
{
    // The flag and factor below are reset even when there is no body to restore.
    if (body && definition)
        body->setMassProps(definition->mass, platform::toBullet(definition->localInertia));
    massMultiplied = false;
    massMultiplier = 1;
}

// The collision entity is made on first use and kept. If its mesh is missing, the object's own
// entity is returned and the next call tries again.
Ogre::Entity* PhysicalObject::getWireframeEntity()
{
    if (!definition || definition->collisionMeshName.empty())
        return entity;
    if (!collisionEntity && node)
        collisionEntity = makeEntity(node->getCreator(), definition->collisionMeshName);
    return collisionEntity ? collisionEntity : entity;
}

// Destroys only the collision entity; the visible one stays. A pointer obtained earlier from
// getWireframeEntity may be dangling afterwards.
void PhysicalObject::destroyEntity()
{
    if (!collisionEntity)
        return;
    collisionEntity->_getManager()->destroyEntity(collisionEntity);
    collisionEntity = nullptr;
}

Ogre::Vector3 PhysicalObject::getLinearVelocity() const
{
    return body ? platform::toOgre(body->getLinearVelocity()) : Ogre::Vector3::ZERO;
}

void PhysicalObject::setLinearVelocity(const Ogre::Vector3& velocity)
{
    if (body)
        body->setLinearVelocity(platform::toBullet(velocity));
}

Ogre::Vector3 PhysicalObject::getLocalLinearVelocity() const
{
    // For an object turned 90 degrees about Y and moving at (-10, 0, 0) in the world, this gives
    // (0, 0, -10), which is straight ahead.
    return getOrientation().Inverse() * getLinearVelocity();
}

bool PhysicalObject::isStill() const
{
    const Ogre::Vector3 local = getLocalLinearVelocity();
    // Each axis is tested alone, so a diagonal speed of about 0.0017 still counts as still, as
    // does an object without a body.
    return std::abs(local.x) <= stillSpeed && std::abs(local.y) <= stillSpeed && std::abs(local.z) <= stillSpeed;
}

Ogre::Vector3 PhysicalObject::getAngularVelocity() const
{
    return body ? platform::toOgre(body->getAngularVelocity()) : Ogre::Vector3::ZERO;
}

void PhysicalObject::setAngularVelocity(const Ogre::Vector3& velocity)
{
    if (body)
        body->setAngularVelocity(platform::toBullet(velocity));
}

void PhysicalObject::addAngularVelocity(const Ogre::Vector3& velocity)
{
    setAngularVelocity(getAngularVelocity() + velocity);
}

void PhysicalObject::addAngularVelocityLimited(const Ogre::Vector3& velocity, float limit)
{
    if (!body)
        return;
    const Ogre::Vector3 current = getAngularVelocity();
    Ogre::Vector3 added = velocity;
    for (int axis = 0; axis < 3; ++axis)
        if (current[axis] > limit)
            added[axis] = 0;
    setAngularVelocity(current + added);
}

void PhysicalObject::addRelativeLinearVelocity(const Ogre::Vector3& velocity)
{
    if (body)
        setLinearVelocity(getLinearVelocity() + getOrientation() * velocity);
}

void PhysicalObject::applyImpulse(const Ogre::Vector3& impulse, const Ogre::Vector3& position)
{
    // Bullet expects the point relative to the body's centre in world axes, hence the subtraction.
    // A push away from the centre also makes the object spin.
    if (body)
        body->applyImpulse(platform::toBullet(impulse), platform::toBullet(position - getPosition()));
}

void PhysicalObject::applyHitImpulse(float force, const Ogre::Quaternion& orientation, const Ogre::Vector3& position)
{
    // With a maximum of 50, a force of 80 becomes 50; a maximum of 1 or less means no cap.
    if (definition && definition->maxPush > 1)
        force = std::min(force, static_cast<float>(definition->maxPush));
    // With the identity orientation and a force of 50 the push is (0, 0, -50). The call is
    // virtual, so a mounted part caps the force by its own definition and then hands it to its
    // parent.
    applyImpulse(-(orientation * (Ogre::Vector3::UNIT_Z * force)), position);
}

void PhysicalObject::onCollision(PhysicalObject* other)
{
    if (world)
        world->getGameRelays().reportCollision(this, other);
}

void PhysicalObject::noteImpactStrength(float strength)
{
    if (strength < leastImpactStrength)
        return;
    impactStrength = std::max(impactStrength, strength);
    impactThisFrame = true;
}

int PhysicalObject::getCreditsOnKill() const
{
    return definition ? definition->creditsOnKill : 0;
}

int PhysicalObject::getCreditValue() const
{
    // The cast cuts off the fraction: a cost of 255 gives 25.5 and so 25.
    return definition ? static_cast<int>(static_cast<float>(definition->creditCost) * creditValueShare) : 0;
}

int PhysicalObject::getScaledCreditsOnKill() const
{
    return definition ? static_cast<int>(static_cast<float>(definition->creditsOnKill) * scaledCreditsFactor) : 0;
}

void PhysicalObject::addAttachedObject(PhysicalObject* object)
{
    // Keeps each object in the list once, which is why removeAttachedObject can stop at the first
    // match. Ships are notified only of a real addition.
    if (isAttachedObject(object))
        return;
    attachedObjects.push_back(object);
    if (world)
        world->getEventRelays().notifyShipsOfObject(this);
}

std::vector<PhysicalObject*> PhysicalObject::getTargets() const
{
    PhysicalObject* target = getTarget();
    return target ? std::vector<PhysicalObject*>{target} : std::vector<PhysicalObject*>{};
}

Ogre::Vector3 PhysicalObject::getFollowPosition(const PhysicalObject* follower) const
{
    constexpr float behindDepths = 1.5f;
    // Forward is -Z, so a positive z lies behind. A depth of 100 and a follower extent of 40 give
    // 190. The follower must not be null.
    return Ogre::Vector3(0, 0, getSize().z * behindDepths + follower->getMaxExtent());
}

bool PhysicalObject::getDockApproach(PhysicalObject*, Ogre::Vector3& position, Ogre::Vector3& direction) const
{
    position = Ogre::Vector3::ZERO;
    direction = Ogre::Vector3::NEGATIVE_UNIT_Z;
    return false;
}

PhysicalObject* PhysicalObject::getMainSubObject() const
{
    // The front entry is the one attached longest, since new objects are added at the back.
    return attachedObjects.empty() ? nullptr : attachedObjects.front();
}

bool PhysicalObject::isAttachedObject(const PhysicalObject* object) const
{
    return std::find(attachedObjects.begin(), attachedObjects.end(), object) != attachedObjects.end();
}

void PhysicalObject::removeAttachedObject(PhysicalObject* object)
{
    const auto found = std::find(attachedObjects.begin(), attachedObjects.end(), object);
    if (found != attachedObjects.end())
        attachedObjects.erase(found);
}

void PhysicalObject::forwardEnterDockingArea(PhysicalObject* dock, bool extraArea)
{
    // The called objects must not add to or remove from this object's list during the loop, as
    // that would invalidate the iteration.
    for (PhysicalObject* attached : attachedObjects)
        attached->enterDockingArea(dock, extraArea);
}
