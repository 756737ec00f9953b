#pragma once
// Makes the world's weapons: a hardpoint of each weapon kind, and a turret of a mount record, for a carrier
// (ship, station or base). Every maker answers null when the library does not know the definition or the
// definition's kind makes no weapon; a made weapon belongs to its carrier. Owned by the world, which forwards
// to it; the weapons are made for that world.

#include "data/WeaponType.h"

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class DataLibrary;
class Hardpoint;
class PhysicalObject;
class Turret;
class WorldFactory;
struct TurretMount;
namespace Ogre {
class SceneNode;
} // namespace Ogre

class WeaponFactory
{
public:
    WeaponFactory(WorldFactory& world, DataLibrary* library) : world(world), library(library) {}

    // A hardpoint of the weapon kind; mount angles (pitch, yaw and roll in degrees) serve mine layers only.
    Hardpoint* createHardpoint(WeaponType type, const std::string& name, PhysicalObject* owner,
                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                               std::uint32_t definitionHash, bool onTurret, const Ogre::Vector3& mountAngles);
    // A plain or scatter gun.
    Hardpoint* createProjectileWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                      const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                      bool onTurret);
    // An invisible or chain weapon; the particle kind makes none.
    Hardpoint* createInstantWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                   const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                   bool onTurret);
    // A contact weapon of the definition's kind: basic, drill or particle effect.
    Hardpoint* createCollisionWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                     const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                     bool onTurret);
    // A beam of the definition's kind; a basic beam makes none.
    Hardpoint* createBeamWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash, bool onTurret);
    // A missile launcher; its mount angles (pitch, yaw and roll in degrees) turn the missiles it launches.
    Hardpoint* createMissileWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                   const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                   bool onTurret, const Ogre::Vector3& mountAngles);
    // A mine layer; its mount angles (pitch, yaw and roll in degrees) turn the mines it drops.
    Hardpoint* createMineWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash, bool onTurret,
                                const Ogre::Vector3& mountAngles);
    Hardpoint* createReleaseAttachedShipWeapon(const std::string& name, PhysicalObject* owner,
                                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                               std::uint32_t definitionHash, bool onTurret);
    Hardpoint* createTractorBeamWeapon(const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                                       const std::vector<Ogre::Vector3>& barrels, std::uint32_t definitionHash,
                                       bool onTurret);
    // A turret of the kind of the weapon its definition fires (projectile, instant or missile), else none.
    Turret* createTurret(PhysicalObject* owner, const std::string& name, const TurretMount& record);

private:
    WorldFactory& world;
    DataLibrary* library;
};
