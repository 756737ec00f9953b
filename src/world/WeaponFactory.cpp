// Makes the hardpoints of every weapon kind and the turrets of mount records for the world's carriers.

#include "world/WeaponFactory.h"

#include "data/Beam_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "weapons/BeamTurret.h"
#include "weapons/ChainBeamWeapon.h"
#include "weapons/ChainInstantWeapon.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/InstantTurret.h"
#include "weapons/InstantWeapon.h"
#include "weapons/MineTurret.h"
#include "weapons/MineWeapon.h"
#include "weapons/MissileTurret.h"
#include "weapons/MissileWeapon.h"
#include "weapons/ParticleBeamWeapon.h"
#include "weapons/ProjectileTurret.h"
#include "weapons/ProjectileWeapon.h"
#include "weapons/ReleaseAttachedShipWeapon.h"
#include "weapons/ScatterProjectileWeapon.h"
#include "weapons/TractorBeamWeapon.h"

namespace {

// Each group belongs to a different field of the definitions, so the same number has several
// meanings. A 1 is a scatter gun in projectileWeaponType, a chain weapon in instantType and a
// drill in collisionWeaponType. The numbers must match the ones stored in the library's data.
constexpr int scatterGun = 1;
constexpr int invisibleInstant = 0;
constexpr int chainInstant = 1;
constexpr int drillCollision = 1;
constexpr int particleEffectCollision = 2;

} // namespace

// Hands the request to the maker of the given kind, which looks the hash up among the definitions
// of that kind. The mount angles reach the missile and mine makers and are dropped for the other
// kinds. The result may be null, so callers must test it before use.
Hardpoint* WeaponFactory::createHardpoint(WeaponType type, const std::string& hardpointName, PhysicalObject* owner,
                                          Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                          std::uint32_t definitionHash, bool onTurret, const Ogre::Vector3& mountAngles)
{
    switch (type) {
    case WeaponType::Projectile:
        return createProjectileWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::Instant:
        return createInstantWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::Beam:
        return createBeamWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::Missile:
        return createMissileWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret, mountAngles);
    case WeaponType::Mine:
        return createMineWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret, mountAngles);
    case WeaponType::Collision:
        return createCollisionWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::TractorBeam:
        return createTractorBeamWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::ReleaseAttachedShip:
        return createReleaseAttachedShipWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    // A type without a maker gives the same null as an unknown definition, so the caller can't
    // tell the two cases apart.
    default:
        return nullptr;
    }
}

// The type field decides between two classes that take the same arguments. Neither the owner nor
// the node is checked here; both are passed on as they come.
Hardpoint* WeaponFactory::createProjectileWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                                 Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                 std::uint32_t definitionHash, bool onTurret)
{
    // A factory built with a null library treats the hash as unknown instead of calling through
    // the null pointer. The other makers, and createTurret, start with the same guard.
    ProjectileWeapon_LibraryObject* definition = library ? library->getProjectileWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    // Only the value 1 is singled out. Each other value, even one with no meaning here, goes on to
    // the plain gun, so 0 and 7 both give a ProjectileWeapon.
    if (definition->projectileWeaponType == scatterGun)
        return new ScatterProjectileWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    return new ProjectileWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

// Stricter than the projectile maker: an instant kind that isn't listed here makes nothing instead
// of falling back to the plain weapon.
Hardpoint* WeaponFactory::createInstantWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                              Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                              std::uint32_t definitionHash, bool onTurret)
{
    InstantWeapon_LibraryObject* definition = library ? library->getInstantWeapon(definitionHash) : nullptr;
    // The particle kind makes no weapon.
    if (!definition)
        return nullptr;
    // Chain weapons must be picked out before the next test, which turns away everything but the
    // invisible kind and would refuse them too.
    if (definition->instantType == chainInstant)
        return new ChainInstantWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    // With kind 1 handled above, only 0 gets past this line. An instantType of 2, for instance,
    // ends here with null.
    if (definition->instantType != invisibleInstant)
        return nullptr;
    return new InstantWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

// A beam definition chooses among four classes by its beamType, and there is no fallback class for
// the rest.
Hardpoint* WeaponFactory::createBeamWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                           Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                           std::uint32_t definitionHash, bool onTurret)
{
    Beam_LibraryObject* definition = library ? library->getBeam(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    // The stored number is cast to the enum without a range check. A number that matches no case
    // ends in the default branch, so an odd value in the data gives null and not a wrong beam.
    switch (static_cast<BeamWeapon::Kind>(definition->beamType)) {
    // The single beam is a ChainBeamWeapon too; the multi kind differs by its class, not by a flag
    // passed here.
    case BeamWeapon::Kind::Single:
        return new ChainBeamWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case BeamWeapon::Kind::Multi:
        return new MultiChainBeamWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case BeamWeapon::Kind::Flame:
        return new FlameBeamWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case BeamWeapon::Kind::Particle:
        return new ParticleBeamWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    default:
        return nullptr;
    }
}

// Missile weapons have one class, so the definition is the only condition. The mount angles go to
// the weapon's constructor unchanged.
Hardpoint* WeaponFactory::createMissileWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                              Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                              std::uint32_t definitionHash, bool onTurret,
                                              const Ogre::Vector3& mountAngles)
{
    MissileWeapon_LibraryObject* definition = library ? library->getMissileWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    return new MissileWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret, mountAngles);
}

// Here an unlisted kind is no failure: once the definition is found, some weapon is always made.
Hardpoint* WeaponFactory::createCollisionWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                                Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                std::uint32_t definitionHash, bool onTurret)
{
    CollisionWeapon_LibraryObject* definition = library ? library->getCollisionWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    switch (definition->collisionWeaponType) {
    case drillCollision:
        return new DrillCollisionWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case particleEffectCollision:
        return new ParticleEffectCollisionWeapon(&world, hardpointName, owner, mountNode, barrels, definition,
                                                 onTurret);
    // The basic contact weapon serves as the fallback. With 1 and 2 taken above, a type of 0 or 5
    // gives a CollisionWeapon, whereas the instant and beam makers answer null to a kind they
    // don't know.
    default:
        return new CollisionWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
    }
}

// Works like the missile maker, with the mount angles passed through, but looks the hash up among
// the mine weapons.
Hardpoint* WeaponFactory::createMineWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                           Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                           std::uint32_t definitionHash, bool onTurret,
                                           const Ogre::Vector3& mountAngles)
{
    MineWeapon_LibraryObject* definition = library ? library->getMineWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    return new MineWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret, mountAngles);
}

// One class serves all definitions of this kind, so null here means that the library is absent or
// doesn't know the hash.
Hardpoint* WeaponFactory::createReleaseAttachedShipWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                                          Ogre::SceneNode* mountNode,
                                                          const std::vector<Ogre::Vector3>& barrels,
                                                          std::uint32_t definitionHash, bool onTurret)
{
    ReleaseAttachedShipWeapon_LibraryObject* definition =
        library ? library->getReleaseAttachedShipWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    return new ReleaseAttachedShipWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

// No kind field is read: any tractor beam definition that is found gives the same class. Mount
// angles given to createHardpoint don't come this far.
Hardpoint* WeaponFactory::createTractorBeamWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                                  Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                                  std::uint32_t definitionHash, bool onTurret)
{
    TractorBeamWeapon_LibraryObject* definition = library ? library->getTractorBeamWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    return new TractorBeamWeapon(&world, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

// Unlike the hardpoint makers, this one takes the definition's id from the mount record, and the
// weapon kind comes from the turret's definition instead of from the caller. The whole record goes
// on to the turret, which can take its placement from there.
Turret* WeaponFactory::createTurret(PhysicalObject* owner, const std::string& turretName, const TurretMount& record)
{
    Turret_LibraryObject* definition = library ? library->getTurret(record.turretID) : nullptr;
    if (!definition)
        return nullptr;
    // The stored number is read as the same WeaponType that createHardpoint switches on, so a new
    // value in that enum has to be considered in both switches.
    switch (static_cast<WeaponType>(definition->turretWeapon)) {
    case WeaponType::Projectile:
        return new ProjectileTurret(&world, owner, turretName, record, definition);
    case WeaponType::Instant:
        return new InstantTurret(&world, owner, turretName, record, definition);
    case WeaponType::Missile:
        return new MissileTurret(&world, owner, turretName, record, definition);
    case WeaponType::Mine:
        return new MineTurret(&world, owner, turretName, record, definition);
    case WeaponType::Beam:
        return new BeamTurret(&world, owner, turretName, record, definition);
    // Collision, tractor beam and attached-ship release weapons can be hardpoints but have no
    // turret class, so a turret definition that names one of them gives null, as does a number
    // outside the enum.
    default:
        return nullptr;
    }
}
