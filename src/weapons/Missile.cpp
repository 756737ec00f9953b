#include "weapons/Missile.h"

#include "data/Missile_LibraryObject.h"
#include "framework/Random.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneNode.h>

namespace {
constexpr float missileExtraLifeShare = 0.099f;
}

Missile::Missile(WorldFactory* world, const std::string& name, Missile_LibraryObject* definition)
    : PhysicalObject(world, name, name, ObjectType::Missile, definition, Ogre::Vector3::ZERO,
                     Ogre::Quaternion::IDENTITY)
{}

Missile_LibraryObject* Missile::getMissileDefinition() const
{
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
float Missile::getHeatTimer() const
{
    return definition ? getMissileDefinition()->damage.heatTimer : 0;
}
int Missile::getWeaponPush() const
{
    return definition ? getMissileDefinition()->damage.weaponPush : 0;
}

void Missile::launch(PhysicalObject* owner, PhysicalObject* aim, const Ogre::Vector3& launchVelocity,
                     const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    clearRemovalFlags();
    parent = owner;
    target = aim;
    if (owner)
        setFactionPointer(owner->getFaction());
    const float baseLife = definition ? getMissileDefinition()->initialLife : 1;
    life = baseLife + randomReal(baseLife * missileExtraLifeShare);
    const Ogre::Vector3 launcher =
        launcherNode ? launcherNode->_getDerivedPosition() : (owner ? owner->getPosition() : Ogre::Vector3::ZERO);
    const Ogre::Quaternion ownerOrientation = owner ? owner->getOrientation() : Ogre::Quaternion::IDENTITY;
    setPosition(launcher + ownerOrientation * offset);
    setOrientation(orientation);
    setLinearVelocity(launchVelocity);
}

bool Missile::update(float seconds)
{
    if (PhysicalObject::update(seconds))
        return true;
    life -= seconds;
    return life <= 0;
}

void Missile::createBody()
{
    if (!world || body)
        return;
    const Ogre::Vector3 size = definition ? getMissileDefinition()->missileSize : Ogre::Vector3(0.5f, 0.5f, 1);
    body = world->getPhysics()->addBoxMover(this, size.x, size.y, size.z, true);
    // Missiles move their own nodes.
    world->getPhysics()->setSyncSuspended(this, false);
}

void Missile::onImpactStep()
{
    onDestroyed();
}

void Missile::onMissileContact(Missile* other)
{
    if (other->getMissileType() != TorpedoMissile)
        return;
    other->takeMunitionHit(getDamage(), true, target);
    onDestroyed();
}

void Torpedo::onMissileContact(Missile* other)
{
    if (other->getMissileType() != BasicMissile)
        return;
    takeMunitionHit(other->getDamage(), false, other);
    onDestroyed();
}

void Missile::takeMunitionHit(float damage, bool antiCapital, PhysicalObject* attacker)
{
    takeDamage(damage, antiCapital, attacker, getPosition(), getOrientation(), nullptr, WeaponType::Missile);
}

void Missile::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (target == object)
        target = nullptr;
    if (parent == object)
        parent = nullptr;
}
