#include "weapons/Projectile.h"

#include "data/Projectile_LibraryObject.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {
constexpr float extraLifeStep = 0.001f;
constexpr int extraLifeSteps = 150;
constexpr int projectilePushThreshold = 1;
constexpr float miningFactor = 2;
} // namespace

Projectile::Projectile(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition)
    : world(world), name(name), definition(definition), speed(definition ? definition->projectileVelocity : 0),
      life(definition ? definition->initialLife : 0)
{
    if (Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr)
        node = scene->createSceneNode();
}

Projectile::~Projectile()
{
    if (!node)
        return;
    if (node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
    node->getCreator()->destroySceneNode(node);
}

void Projectile::launch(PhysicalObject* shooter, const Ogre::Vector3& ownerVelocity,
                        const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& aimOrientation,
                        const Ogre::Vector3& mountPosition, const Ogre::Vector3& barrelOffset, PhysicalObject* aim)
{
    owner = shooter;
    lifeTimer = life + life * static_cast<float>(randomInt(extraLifeSteps)) * extraLifeStep;
    target = aim;
    velocity = aimOrientation * Ogre::Vector3(0, 0, -speed) + ownerVelocity;
    orientation = aimOrientation;
    position = previousPosition = mountPosition + mountOrientation * barrelOffset;
    stuck = struck = finished = false;
    show();
}

void Projectile::init(const Ogre::Vector3& startVelocity, const Ogre::Quaternion& startOrientation,
                      const Ogre::Vector3& startPosition, float seconds)
{
    lifeTimer = seconds;
    orientation = startOrientation;
    position = previousPosition = startPosition;
    velocity = startVelocity;
    stuck = struck = finished = false;
    show();
}

void Projectile::show()
{
    if (!node)
        return;
    if (!node->getParentSceneNode())
        node->getCreator()->getRootSceneNode()->addChild(node);
    node->setOrientation(orientation);
    node->setPosition(position);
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

bool Projectile::isShieldPiercing() const
{
    return definition && definition->bIgnoresShields;
}

void Projectile::moveStep()
{
    previousPosition = position;
    setPosition(position + velocity * frameTime);
}

bool Projectile::update(float seconds)
{
    frameTime = seconds;
    moveStep();
    hitTest();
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
    finished = finished || blocked;
    if (hit)
        onHitObject(hit, hitPoint);
}

bool Projectile::onHitObject(PhysicalObject* object, const Ogre::Vector3& hitPoint)
{
    const ObjectType kind = object->getObjectType();
    // A projectile without a definition carries no damage.
    if (kind == ObjectType::Sun || kind == ObjectType::Planet || !definition)
        return true;
    const WeaponDamage& damage = definition->damage;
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
    struck = true;
    if (!definition->bPersistsOnHit)
        return false;
    // Back out of the object and ride along with it until the life runs out.
    velocity = -velocity;
    moveStep();
    stuck = true;
    struck = finished = false;
    velocity = object->getLinearVelocity();
    return false;
}

void Projectile::finish()
{
    if (node && node->getParentSceneNode())
        node->getParentSceneNode()->removeChild(node);
}
