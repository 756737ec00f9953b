#include "objects/PhysicalObject.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Faction.h"
#include "platform/PhysicsMotionState.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <algorithm>

namespace {

constexpr int playerFactionType = 0;
constexpr float playerKillShare = 0.25f;
constexpr float leastImpactStrength = 0.01f;
constexpr int freeForAllFactionType = 12;
constexpr float minimumHeat = 0.01f;

// Orientations must be unit quaternions for the scene and for Bullet; a degenerate one becomes identity.
Ogre::Quaternion unitOrientation(Ogre::Quaternion q)
{
    if (q.Norm() < 1e-6f || !std::isfinite(q.Norm()))
        return Ogre::Quaternion::IDENTITY;
    q.normalise();
    return q;
}

Ogre::Entity* makeEntity(Ogre::SceneManager* scene, const std::string& meshName)
{
    if (!scene || meshName.empty() || !Ogre::MeshManager::getSingleton().resourceExists(meshName))
        return nullptr;
    return scene->createEntity(meshName);
}

} // namespace

PhysicalObject::PhysicalObject(WorldFactory* world, const std::string& name, const std::string& displayName,
                               ObjectType objectType, PhysicalObject_LibraryObject* definition,
                               const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
    : PhysicsObject(Solid), world(world), name(name), displayName(displayName), objectType(objectType),
      definition(definition), definitionHash(definition ? definition->objectIDHash : 0)
{
    if (definition) {
        maxHealth = health = static_cast<float>(definition->health);
        mustSurvive = definition->bMustSurvive;
        faction = world ? world->findFaction(definition->faction) : nullptr;
    }
    Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr;
    if (!scene)
        return;
    node = scene->getRootSceneNode()->createChildSceneNode(position, unitOrientation(orientation));
    entity = makeEntity(scene, definition ? definition->meshName : std::string());
    if (entity)
        node->attachObject(entity);
}

PhysicalObject::~PhysicalObject()
{
    if (body && physics())
        physics()->removeObject(this);
    destroyEntity();
    if (!node)
        return;
    Ogre::SceneManager* scene = node->getCreator();
    if (entity) {
        node->detachObject(entity);
        scene->destroyEntity(entity);
    }
    scene->destroySceneNode(node);
}

bool PhysicalObject::update(float)
{
    impactThisFrame = false;
    impactStrength = 0;
    return destroyed;
}

void PhysicalObject::onObjectRemoved(PhysicalObject* object)
{
    removeSubObject(object);
}

SpacePhysics* PhysicalObject::physics() const
{
    return world ? world->getPhysics() : nullptr;
}

Faction* PhysicalObject::getFaction() const
{
    if (playerOwned && world)
        return world->getPlayerFaction();
    return faction;
}

void PhysicalObject::setFactionById(std::uint32_t factionId)
{
    if (world)
        faction = world->findFaction(factionId);
}

int PhysicalObject::getFactionType() const
{
    const Faction* own = getFaction();
    return own ? own->getType() : -1;
}

void PhysicalObject::clearRemovalFlags()
{
    removed = false;
    dying = false;
    destroyed = false;
}

bool PhysicalObject::isPlayerKill() const
{
    const float definitionHealth = definition ? static_cast<float>(definition->health) : maxHealth;
    return playerDamage > playerKillShare * definitionHealth || lastAttackerFactionType == playerFactionType;
}

float PhysicalObject::getHealthFraction() const
{
    if (health < 0 || maxHealth <= 0)
        return 0;
    return health / maxHealth;
}

void PhysicalObject::takeDamage(float amount, bool, PhysicalObject* attacker, const Ogre::Vector3& position,
                                const Ogre::Quaternion& orientation, PhysicalObject*, WeaponType damageType)
{
    if (difficultyDamage && world)
        amount *= world->getDamageFactor();
    if (attacker) {
        setLastAttackerFactionType(attacker->getFactionType());
        if (attacker->getFactionType() == playerFactionType)
            recordPlayerDamage(amount);
    }
    applyDamage(amount, position, orientation, damageType);
}

void PhysicalObject::applyDamage(float amount, const Ogre::Vector3&, const Ogre::Quaternion&, WeaponType)
{
    health -= amount;
    if (mustSurvive && health < 1)
        health = 1;
    if (health <= 0 && !dying)
        die();
}

void PhysicalObject::heal(float amount)
{
    if (!dying)
        health = std::min(health + amount, maxHealth);
}

void PhysicalObject::destroyIfClassAtMost(int) {}

void PhysicalObject::die()
{
    startDying();
    destroyed = true;
}

void PhysicalObject::onDestroyed()
{
    dying = true;
    destroyed = true;
}

Ogre::Vector3 PhysicalObject::getPosition() const
{
    return node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
}

Ogre::Quaternion PhysicalObject::getOrientation() const
{
    return node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
}

void PhysicalObject::setPosition(const Ogre::Vector3& position)
{
    if (node)
        node->_setDerivedPosition(position);
    if (body && physics()) {
        btTransform transform = body->getWorldTransform();
        transform.setOrigin(platform::toBullet(position));
        physics()->placeCollisionObject(body, transform);
    }
}

void PhysicalObject::setOrientation(const Ogre::Quaternion& orientation)
{
    const Ogre::Quaternion unit = unitOrientation(orientation);
    if (node)
        node->_setDerivedOrientation(unit);
    if (body && physics()) {
        btTransform transform = body->getWorldTransform();
        transform.setRotation(platform::toBullet(unit));
        physics()->placeCollisionObject(body, transform);
    }
}

Ogre::Vector3 PhysicalObject::getSize() const
{
    return entity ? entity->getBoundingBox().getSize() : Ogre::Vector3::ZERO;
}

bool PhysicalObject::isHostileTo(const PhysicalObject* other) const
{
    const Faction* own = getFaction();
    const Faction* theirs = other ? other->getFaction() : nullptr;
    if (!own || !theirs)
        return false;
    if (own == theirs)
        return own->getType() == freeForAllFactionType;
    return true;
}

void PhysicalObject::addHeat(float seconds)
{
    if (seconds < minimumHeat)
        return;
    heatTimer = std::max(heatTimer, seconds);
    hot = true;
}

void PhysicalObject::updateHeat(float seconds)
{
    if (!hot)
        return;
    heatTimer -= seconds;
    if (heatTimer < 0)
        hot = false;
}

float PhysicalObject::getMaxExtent() const
{
    if (!entity)
        return 0;
    const Ogre::Vector3 size = entity->getBoundingBox().getSize();
    return std::max(size.x, std::max(size.y, size.z));
}

float PhysicalObject::getVolume() const
{
    if (!entity)
        return 0;
    const Ogre::Vector3 size = entity->getBoundingBox().getSize();
    return size.x * size.y * size.z;
}

void PhysicalObject::createBody()
{
    if (!physics() || !definition || body)
        return;
    body = physics()->addMover(this, definition->collisionShape, definition->isMassInfinite,
                               definition->collisionShapeScale, false, true);
}

void PhysicalObject::detachNode()
{
    if (body && physics()) {
        physics()->removeObject(this);
        body = nullptr;
    }
    if (node && node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
}

void PhysicalObject::setBodyActive(bool active)
{
    if (physics())
        physics()->setSyncSuspended(this, active);
}

void PhysicalObject::setCollisionGroup(ObjectType kind)
{
    if (!body || !physics())
        return;
    const CollisionFilter filter = SpacePhysics::getCollisionFilter(kind);
    physics()->removeRigidBody(body);
    physics()->addRigidBody(body, filter.group, filter.mask);
}

void PhysicalObject::setCollisionInfo(float mass, const Ogre::Vector3& inertia)
{
    if (!definition)
        return;
    definition->mass = mass;
    definition->localInertia = inertia;
}

Ogre::Entity* PhysicalObject::getWireframeEntity()
{
    if (!definition || definition->collisionMeshName.empty())
        return entity;
    if (!collisionEntity && node)
        collisionEntity = makeEntity(node->getCreator(), definition->collisionMeshName);
    return collisionEntity ? collisionEntity : entity;
}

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
    return getOrientation().Inverse() * getLinearVelocity();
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

void PhysicalObject::addAngularVelocityLocal(const Ogre::Vector3& velocity, float limit)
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
    if (body)
        body->applyImpulse(platform::toBullet(impulse), platform::toBullet(position - getPosition()));
}

void PhysicalObject::applyHitImpulse(float force, const Ogre::Quaternion& orientation, const Ogre::Vector3& position)
{
    if (definition && definition->maxPush > 1)
        force = std::min(force, static_cast<float>(definition->maxPush));
    applyImpulse(-(orientation * (Ogre::Vector3::UNIT_Z * force)), position);
}

void PhysicalObject::onCollision(PhysicalObject* other)
{
    if (world)
        world->onObjectCollision(this, other);
}

void PhysicalObject::noteImpactStrength(float strength)
{
    if (strength < leastImpactStrength)
        return;
    impactStrength = std::max(impactStrength, strength);
    impactThisFrame = true;
}

PhysicalObject* PhysicalObject::getMainSubObject() const
{
    return subObjects.empty() ? nullptr : subObjects.front();
}

bool PhysicalObject::isSubObject(const PhysicalObject* object) const
{
    return std::find(subObjects.begin(), subObjects.end(), object) != subObjects.end();
}

void PhysicalObject::removeSubObject(PhysicalObject* object)
{
    subObjects.erase(std::remove(subObjects.begin(), subObjects.end(), object), subObjects.end());
}
