// The world's operations that its owned services carry out, passed on unchanged (the signatures too long to
// pass on in the header).

#include "world/WorldFactory.h"

Hardpoint* WorldFactory::createHardpoint(WeaponType type, const std::string& name, PhysicalObject* owner,
                                         Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                         std::uint32_t definitionHash, bool onTurret, const Ogre::Vector3& mountAngles)
{
    return weapons.createHardpoint(type, name, owner, mountNode, barrels, definitionHash, onTurret, mountAngles);
}

Hardpoint* WorldFactory::createProjectileWeapon(const std::string& name, PhysicalObject* owner,
                                                Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                std::uint32_t definitionHash, bool onTurret)
{
    return weapons.createProjectileWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createInstantWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                             const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                             bool onTurret)
{
    return weapons.createInstantWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createCollisionWeapon(const std::string& name, PhysicalObject* owner,
                                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                               std::uint32_t definitionHash, bool onTurret)
{
    return weapons.createCollisionWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createBeamWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                          const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                          bool onTurret)
{
    return weapons.createBeamWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Hardpoint* WorldFactory::createMissileWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                             const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                             bool onTurret)
{
    return weapons.createMissileWeapon(name, owner, mountNode, barrels, definitionHash, onTurret);
}

Missile* WorldFactory::launchMissile(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                                     const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                                     Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    return firing.launchMissile(definitionKey, owner, target, velocity, orientation, launcherNode, offset);
}

Mine* WorldFactory::dropMine(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                             const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                             Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    return firing.dropMine(definitionKey, owner, target, velocity, orientation, launcherNode, offset);
}

Mine* WorldFactory::createMine(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& velocity,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& position, float life)
{
    return firing.createMine(definitionKey, owner, velocity, orientation, position, life);
}

void WorldFactory::spawnSwarm(PhysicalObject* launcher, PhysicalObject* owner, const Ogre::Vector3& baseVelocity,
                              PhysicalObject* target, bool limitGenerations, int count, int kind,
                              std::uint32_t definitionKey, float exitSpeed, int& generationCounter)
{
    firing.spawnSwarm(launcher, owner, baseVelocity, target, limitGenerations, count, kind, definitionKey, exitSpeed,
                      generationCounter);
}

Projectile* WorldFactory::fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner,
                                         const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& mountOrientation,
                                         const Ogre::Quaternion& aimOrientation, const Ogre::Vector3& mountPosition,
                                         const Ogre::Vector3& barrelOffset, PhysicalObject* target)
{
    return firing.fireProjectile(definitionKey, owner, ownerVelocity, mountOrientation, aimOrientation, mountPosition,
                                 barrelOffset, target);
}
