#pragma once
// Takes munitions from the world's pools and sends them out: fires projectiles, launches missiles, drops and
// places mines, makes defence mines and spreads salvos. Owned by the world, which forwards to it.
// - Taking: the oldest idle munition of the definition's pool, or a new one named after the key and the pool's
//   size when none is idle; the pool is made on first use and stays, empty, when the library does not know the
//   definition (null). A taken munition is on no list.
// - Each sending operation takes a munition, launches or places it and files it as active in its pool; null when
//   none could be taken. The game state hears of every launched missile.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>

class DataLibrary;
class Mine;
class Mine_LibraryObject;
class Missile;
class MunitionPools;
class PhysicalObject;
class Projectile;
class WorldFactory;
namespace Ogre {
class SceneNode;
} // namespace Ogre

class MunitionFiring
{
public:
    MunitionFiring(WorldFactory& world, MunitionPools& pools, DataLibrary* library)
        : world(world), pools(pools), library(library)
    {}

    Projectile* takeProjectile(std::uint32_t key);
    Missile* takeMissile(std::uint32_t key);
    Mine* takeMine(std::uint32_t key);
    Projectile* fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& ownerVelocity,
                               const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& aimOrientation,
                               const Ogre::Vector3& mountPosition, const Ogre::Vector3& barrelOffset,
                               PhysicalObject* target);
    Missile* launchMissile(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                           const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                           Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset);
    Mine* dropMine(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                   const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode,
                   const Ogre::Vector3& offset);
    Mine* createMine(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& velocity,
                     const Ogre::Quaternion& orientation, const Ogre::Vector3& position, float life);
    // A mine of a random "enemy to all" faction that never expires, at rest at the position. Nothing without a
    // definition, an overworld or such a faction (a mine of no faction would spare nobody's ships wrongly).
    Mine* createDefenseMine(Mine_LibraryObject* definition, const Ogre::Vector3& position);
    // A salvo of count mines (kind 10) or missiles from the launcher's position, the k-th turned by 25 k / count
    // degrees plus a random 0 to 24 about each of yaw and pitch, each to a random side, released at the base
    // velocity plus exitSpeed along the launcher's facing. With limitGenerations the counter first drops by one
    // and each munition keeps its new value; a counter below 0 makes nothing.
    void spawnSwarm(PhysicalObject* launcher, PhysicalObject* owner, const Ogre::Vector3& baseVelocity,
                    PhysicalObject* target, bool limitGenerations, int count, int kind, std::uint32_t definitionKey,
                    float exitSpeed, int& generationCounter);

private:
    WorldFactory& world;
    MunitionPools& pools;
    DataLibrary* library;
};
