#include "weapons/Projectile.h"

#include "data/Projectile_LibraryObject.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

namespace {
constexpr float extraLifeShare = 0.149f;
constexpr WeaponType projectileDamageType = WeaponType::Projectile;
} // namespace

Projectile::Projectile(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition)
    : world(world), name(name), definition(definition)
{}

void Projectile::launch(PhysicalObject* shooter, const Ogre::Vector3& ownerVelocity,
                        const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& shotOrientation,
                        const Ogre::Vector3& mountPosition, const Ogre::Vector3& muzzleOffset, PhysicalObject* aim)
{
    owner = shooter;
    target = aim;
    const float baseLife = definition ? definition->initialLife : 1;
    const float speed = definition ? definition->projectileVelocity : 100;
    life = baseLife + randomReal(baseLife * extraLifeShare);
    velocity = shotOrientation * Ogre::Vector3(0, 0, -speed) + ownerVelocity;
    orientation = shotOrientation;
    position = previousPosition = mountPosition + mountOrientation * muzzleOffset;
}

void Projectile::setSegment(const Ogre::Vector3& from, const Ogre::Vector3& to)
{
    previousPosition = from;
    position = to;
}

bool Projectile::update(float seconds)
{
    previousPosition = position;
    position += velocity * seconds;
    life -= seconds;
    Ogre::Vector3 hitPoint;
    Ogre::Vector3 hitNormal;
    bool blocked = false;
    PhysicalObject* hit = world->getPhysics()->rayTestProjectile(this, hitPoint, hitNormal, blocked);
    if (hit && blocked) {
        const float damage = definition ? definition->damage.damage : 1;
        hit->takeDamage(damage, false, owner, hitPoint, orientation, target, projectileDamageType);
    }
    return blocked || life <= 0;
}
