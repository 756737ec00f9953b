// The world's weapon, turret and projectile factories and the target queries of turrets: the smallest forms
// the ships and turrets need; the world's own services take them over.

#include "world/WorldFactory.h"

#include "data/DataLibrary.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/InstantTurret.h"
#include "weapons/InstantWeapon.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileTurret.h"
#include "weapons/ProjectileWeapon.h"
#include "weapons/ScatterProjectileWeapon.h"

#include <limits>

namespace {

constexpr int scatterGun = 1;
constexpr int invisibleInstant = 0;

} // namespace

Hardpoint* WorldFactory::createHardpoint(WeaponType type, const std::string& hardpointName, PhysicalObject* owner,
                                         Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                         std::uint32_t definitionHash, bool onTurret, const Ogre::Vector3&)
{
    switch (type) {
    case WeaponType::Projectile:
        return createProjectileWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::Instant:
        return createInstantWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    default:
        return nullptr;
    }
}

Hardpoint* WorldFactory::createProjectileWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                                Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                std::uint32_t definitionHash, bool onTurret)
{
    ProjectileWeapon_LibraryObject* definition = library ? library->getProjectileWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    if (definition->projectileWeaponType == scatterGun)
        return new ScatterProjectileWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    return new ProjectileWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

Hardpoint* WorldFactory::createInstantWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                             Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                             std::uint32_t definitionHash, bool onTurret)
{
    InstantWeapon_LibraryObject* definition = library ? library->getInstantWeapon(definitionHash) : nullptr;
    // Only the invisible kind is built so far; the chain laser and the particle kind make no weapon.
    if (!definition || definition->instantType != invisibleInstant)
        return nullptr;
    return new InstantWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

Turret* WorldFactory::createTurret(PhysicalObject* owner, const std::string& turretName, const TurretMount& record)
{
    Turret_LibraryObject* definition = library ? library->getTurret(record.turretID) : nullptr;
    if (!definition)
        return nullptr;
    switch (static_cast<WeaponType>(definition->turretWeapon)) {
    case WeaponType::Projectile:
        return new ProjectileTurret(this, owner, turretName, record, definition);
    case WeaponType::Instant:
        return new InstantTurret(this, owner, turretName, record, definition);
    default:
        return nullptr;
    }
}

Projectile* WorldFactory::fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner,
                                         const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& mountOrientation,
                                         const Ogre::Quaternion& aimOrientation, const Ogre::Vector3& mountPosition,
                                         const Ogre::Vector3& barrelOffset, PhysicalObject* target)
{
    ProjectilePool& pool = projectilePoolFor(definitionKey);
    Projectile* projectile = nullptr;
    if (!pool.idle.empty()) {
        projectile = pool.idle.front();
        pool.idle.erase(pool.idle.begin());
    } else {
        Projectile_LibraryObject* definition = library ? library->getProjectile(definitionKey) : nullptr;
        if (!definition)
            return nullptr;
        const size_t count = pool.idle.size() + pool.active.size();
        projectile = new Projectile(this, "Projectile " + std::to_string(definitionKey) + " - " + std::to_string(count),
                                    definition);
    }
    projectile->launch(owner, ownerVelocity, mountOrientation, aimOrientation, mountPosition, barrelOffset, target);
    pool.active.push_back(projectile);
    return projectile;
}

PhysicalObject* WorldFactory::getNearestIncomingMissile(PhysicalObject* to) const
{
    PhysicalObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& pool : getMissilePools())
        for (Missile* missile : pool.active) {
            if (!to || missile->getTarget() != to || missile->getFaction() == to->getFaction())
                continue;
            const float distance = missile->getPosition().squaredDistance(to->getPosition());
            if (distance < best) {
                best = distance;
                nearest = missile;
            }
        }
    return nearest;
}

PhysicalObject* WorldFactory::getNearestShipMatching(PhysicalObject* from, bool targetingMe) const
{
    PhysicalObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const auto consider = [&](PhysicalObject* candidate) {
        if (!from || candidate == from || candidate->isDying() || !from->isHostileTo(candidate))
            return;
        if (targetingMe && candidate->getTarget() != from)
            return;
        const float distance = candidate->getPosition().squaredDistance(from->getPosition());
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    };
    for (Ship* ship : ships)
        consider(ship);
    for (Station* station : stations)
        consider(station);
    return nearest;
}

PhysicalObject* WorldFactory::getBestTarget(PhysicalObject* from, const TargetPriorityList& priorities,
                                            float range) const
{
    // The first class of the list that has a hostile ship within range gives the nearest such ship.
    for (int shipClass : priorities) {
        PhysicalObject* nearest = nullptr;
        float best = range * range;
        for (Ship* ship : ships) {
            if (!from || ship == from || ship->isDying() || ship->getShipClass() != shipClass ||
                !from->isHostileTo(ship))
                continue;
            const float distance = ship->getPosition().squaredDistance(from->getPosition());
            if (distance < best) {
                best = distance;
                nearest = ship;
            }
        }
        if (nearest)
            return nearest;
    }
    return nullptr;
}
