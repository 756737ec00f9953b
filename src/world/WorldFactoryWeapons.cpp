// The world's weapon, turret and munition factories, the munition pools' taking and firing, salvos, and the
// target queries of turrets.

#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

#include "data/Beam_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/ProjectileType.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Faction.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "weapons/ChainBeamWeapon.h"
#include "weapons/ChainInstantWeapon.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/InstantTurret.h"
#include "weapons/InstantWeapon.h"
#include "weapons/Mine.h"
#include "weapons/MineWeapon.h"
#include "weapons/Missile.h"
#include "weapons/MissileTurret.h"
#include "weapons/MissileWeapon.h"
#include "weapons/ParticleBeamWeapon.h"
#include "weapons/Projectile.h"
#include "weapons/ProjectileTurret.h"
#include "weapons/ProjectileWeapon.h"
#include "weapons/Projectile_Billboard.h"
#include "weapons/Projectile_Entity.h"
#include "weapons/Projectile_ParticleUniverse.h"
#include "weapons/ReleaseAttachedShipWeapon.h"
#include "weapons/ScatterProjectileWeapon.h"
#include "weapons/TractorBeamWeapon.h"

namespace {

// Codes the definitions carry as plain integers. Each is matched against the type field of its own
// kind of weapon, so the 1 of scatterGun, chainInstant and drillCollision means a different thing
// in each place.
constexpr int scatterGun = 1;
constexpr int invisibleInstant = 0;
constexpr int chainInstant = 1;
constexpr int drillCollision = 1;
constexpr int particleEffectCollision = 2;
// A defence mine is placed with this life, though it then never expires.
constexpr float defenseMineLife = 10000;

} // namespace

// Turns a weapon type and a definition key into a hardpoint. Null comes back for an unhandled
// type, an unknown key, a missing library, or an instant or beam kind that has no class here. This
// method does not store the result, so the caller has to take charge of the new object and allow
// for null. mountAngles reaches only mine weapons.
Hardpoint* WorldFactory::createHardpoint(WeaponType type, const std::string& hardpointName, PhysicalObject* owner,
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
        return createMissileWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    // The braces give definition a scope of its own; C++ does not allow a jump to a later case
    // label past its initialisation.
    case WeaponType::Mine: {
        MineWeapon_LibraryObject* definition = library ? library->getMineWeapon(definitionHash) : nullptr;
        if (!definition)
            return nullptr;
        return new MineWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret, mountAngles);
    }
    case WeaponType::Collision:
        return createCollisionWeapon(hardpointName, owner, mountNode, barrels, definitionHash, onTurret);
    case WeaponType::TractorBeam: {
        TractorBeamWeapon_LibraryObject* definition = library ? library->getTractorBeamWeapon(definitionHash) : nullptr;
        if (!definition)
            return nullptr;
        return new TractorBeamWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    }
    case WeaponType::ReleaseAttachedShip: {
        ReleaseAttachedShipWeapon_LibraryObject* definition =
            library ? library->getReleaseAttachedShipWeapon(definitionHash) : nullptr;
        if (!definition)
            return nullptr;
        return new ReleaseAttachedShipWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    }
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
    // The particle kind makes no weapon.
    if (!definition)
        return nullptr;
    // Type 1 gives the chain weapon and 0 the plain one; a 2, for example, matches neither this
    // test nor invisibleInstant and ends with null. A new kind therefore has to be handled before
    // that second test.
    if (definition->instantType == chainInstant)
        return new ChainInstantWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    if (definition->instantType != invisibleInstant)
        return nullptr;
    return new InstantWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

Hardpoint* WorldFactory::createBeamWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                          Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                          std::uint32_t definitionHash, bool onTurret)
{
    Beam_LibraryObject* definition = library ? library->getBeam(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    // The stored integer becomes the enum value as it is; one that matches no listed kind ends in
    // the default and gives null.
    switch (static_cast<BeamWeapon::Kind>(definition->beamType)) {
    case BeamWeapon::Kind::Single:
        return new ChainBeamWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case BeamWeapon::Kind::Multi:
        return new MultiChainBeamWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case BeamWeapon::Kind::Flame:
        return new FlameBeamWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case BeamWeapon::Kind::Particle:
        return new ParticleBeamWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    default:
        return nullptr;
    }
}

Hardpoint* WorldFactory::createMissileWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                             Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                             std::uint32_t definitionHash, bool onTurret)
{
    MissileWeapon_LibraryObject* definition = library ? library->getMissileWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    return new MissileWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
}

Hardpoint* WorldFactory::createCollisionWeapon(const std::string& hardpointName, PhysicalObject* owner,
                                               Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                               std::uint32_t definitionHash, bool onTurret)
{
    CollisionWeapon_LibraryObject* definition = library ? library->getCollisionWeapon(definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    // Two kinds have classes of their own. Any other value gives the basic collision weapon, where
    // the instant and beam methods return null for kinds they do not know.
    switch (definition->collisionWeaponType) {
    case drillCollision:
        return new DrillCollisionWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    case particleEffectCollision:
        return new ParticleEffectCollisionWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    default:
        return new CollisionWeapon(this, hardpointName, owner, mountNode, barrels, definition, onTurret);
    }
}

Turret* WorldFactory::createTurret(PhysicalObject* owner, const std::string& turretName, const TurretMount& record)
{
    Turret_LibraryObject* definition = library ? library->getTurret(record.turretID) : nullptr;
    if (!definition)
        return nullptr;
    // Turrets are made for three weapon types. A definition whose turretWeapon is, say, Beam or
    // Mine gives null, although createHardpoint can build such a weapon, so callers have to expect
    // null even for a known turretID.
    switch (static_cast<WeaponType>(definition->turretWeapon)) {
    case WeaponType::Projectile:
        return new ProjectileTurret(this, owner, turretName, record, definition);
    case WeaponType::Instant:
        return new InstantTurret(this, owner, turretName, record, definition);
    case WeaponType::Missile:
        return new MissileTurret(this, owner, turretName, record, definition);
    default:
        return nullptr;
    }
}

namespace {

// Missile kinds of the definition and the name each kind's munitions carry.
const char* missilePrefix(int missileType)
{
    // The trailing space belongs to the prefix, as the key follows it directly. Null for an
    // unlisted kind is what makes takeMissile refuse it.
    switch (missileType) {
    case Missile::BasicMissile:
        return "Missile ";
    case Missile::TorpedoMissile:
        return "Torpedo ";
    case Missile::EnergyMissileType:
        return "Energy Missile ";
    case Missile::AreaMissile:
        return "Area Missile ";
    default:
        return nullptr;
    }
}

// The name suffix of a pool's next munition: the key, then how many munitions the pool holds.
template <class Pool>
std::string munitionSuffix(std::uint32_t key, const Pool& pool)
{
    // With key 42, two idle and three active munitions this gives "42 - 5". A munition moving
    // between the lists leaves the sum as it is, but one that was taken and is not yet back in a
    // list is not counted, so it has to join active before the next one is named.
    return std::to_string(key) + " - " + std::to_string(pool.idle.size() + pool.active.size());
}

// The oldest idle munition of the pool, taken off the idle list; null when none is idle.
template <class Pool>
auto takeIdle(Pool& pool) -> typename decltype(Pool::idle)::value_type
{
    // The return type is written out because the two returns, nullptr and the stored pointer,
    // would not deduce to one type.
    if (pool.idle.empty())
        return nullptr;
    auto munition = pool.idle.front();
    pool.idle.erase(pool.idle.begin());
    return munition;
}

// Serves twice in spawnSwarm: as the spread that the steps add up to over the swarm, and as the
// limit passed to randomInt for the extra turn.
constexpr float swarmSpreadDegrees = 25;
// The kind for which spawnSwarm drops mines; with another value it launches missiles.
constexpr int swarmMineKind = 10;

} // namespace

Projectile* WorldFactory::takeProjectile(std::uint32_t key)
{
    ProjectilePool& pool = projectilePoolFor(key);
    // An idle projectile is handed out without a look at its definition, so reuse works even
    // without a library. It is now in neither list of the pool, and whoever took it has to add it
    // to active, as fireProjectile does.
    if (Projectile* idle = takeIdle(pool))
        return idle;
    Projectile_LibraryObject* definition = library ? library->getProjectile(key) : nullptr;
    if (!definition)
        return nullptr;
    const std::string name = "Projectile " + munitionSuffix(key, pool);
    switch (static_cast<ProjectileType>(definition->projectileType)) {
    case ProjectileType::Billboard:
        return new Projectile_Billboard(this, name, definition);
    case ProjectileType::Mesh:
        return new Projectile_Entity(this, name, definition);
    case ProjectileType::Particle:
        return new Projectile_ParticleUniverse(this, name, definition);
    // An unlisted type still gives a basic projectile; takeMissile returns null in the same case.
    default:
        return new Projectile(this, name, definition);
    }
}

Missile* WorldFactory::takeMissile(std::uint32_t key)
{
    MunitionPool<Missile>& pool = missilePoolFor(key);
    if (Missile* idle = takeIdle(pool))
        return idle;
    Missile_LibraryObject* definition = library ? library->getMissile(key) : nullptr;
    // One null stands for both an unknown key and an unlisted missile kind, so the single test
    // below covers both and definition is set after it.
    const char* prefix = definition ? missilePrefix(definition->missileType) : nullptr;
    if (!prefix)
        return nullptr;
    const std::string name = prefix + munitionSuffix(key, pool);
    Missile* missile = nullptr;
    // Energy missiles differ from basic ones in their name but share the Missile class with them.
    if (definition->missileType == Missile::TorpedoMissile)
        missile = new Torpedo(this, name, definition);
    else if (definition->missileType == Missile::AreaMissile)
        missile = new AreaOfEffectMissile(this, name, definition);
    else
        missile = new Missile(this, name, definition);
    // Runs when a missile is built, not when it is reused: an idle one has already been returned
    // above.
    missile->createBody();
    return missile;
}

Mine* WorldFactory::takeMine(std::uint32_t key)
{
    MunitionPool<Mine>& pool = minePoolFor(key);
    if (Mine* idle = takeIdle(pool))
        return idle;
    Mine_LibraryObject* definition = library ? library->getMine(key) : nullptr;
    if (!definition)
        return nullptr;
    const std::string name = "Mine " + munitionSuffix(key, pool);
    // Any mine type other than Swarm gives the plain mine, so unlike missiles no mine is refused
    // for its kind.
    Mine* mine = definition->mineType == static_cast<int>(Mine::Kind::Swarm) ? new SwarmMine(this, name, definition)
                                                                             : new Mine(this, name, definition);
    mine->createBody();
    return mine;
}

Projectile* WorldFactory::fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner,
                                         const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& mountOrientation,
                                         const Ogre::Quaternion& aimOrientation, const Ogre::Vector3& mountPosition,
                                         const Ogre::Vector3& barrelOffset, PhysicalObject* target)
{
    Projectile* projectile = takeProjectile(definitionKey);
    if (!projectile)
        return nullptr;
    // Launched before it is listed, so code that goes through the active list finds it already set
    // up. Once listed, it is shifted by recentre along with the sector.
    projectile->launch(owner, ownerVelocity, mountOrientation, aimOrientation, mountPosition, barrelOffset, target);
    projectilePoolFor(definitionKey).active.push_back(projectile);
    return projectile;
}

Missile* WorldFactory::launchMissile(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                                     const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                                     Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    Missile* missile = takeMissile(definitionKey);
    if (!missile)
        return nullptr;
    missile->launch(owner, target, velocity, orientation, launcherNode, offset);
    missilePoolFor(definitionKey).active.push_back(missile);
    // Told last, when the missile is launched and listed. Projectiles and mines are added without
    // such a notice.
    if (gameState)
        gameState->onMissileLaunched(missile);
    return missile;
}

Mine* WorldFactory::dropMine(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                             const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                             Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    Mine* mine = takeMine(definitionKey);
    if (!mine)
        return nullptr;
    mine->launch(owner, target, velocity, orientation, launcherNode, offset);
    minePoolFor(definitionKey).active.push_back(mine);
    return mine;
}

Mine* WorldFactory::createMine(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& velocity,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& position, float life)
{
    Mine* mine = takeMine(definitionKey);
    if (!mine)
        return nullptr;
    mine->place(owner, velocity, orientation, position, life);
    minePoolFor(definitionKey).active.push_back(mine);
    return mine;
}

Mine* WorldFactory::createDefenseMine(Mine_LibraryObject* definition, const Ogre::Vector3& position)
{
    if (!definition || !overworld)
        return nullptr;
    // Chosen before the mine is made, so that no mine leaves its pool when there is no such
    // faction to own it.
    Faction* faction = overworld->getRandomFactionOfType(static_cast<int>(FactionType::EnemyToAll));
    if (!faction)
        return nullptr;
    Mine* mine = createMine(definition->objectIDHash, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                            position, defenseMineLife);
    if (!mine)
        return nullptr;
    // The mine was created without an owner, so its faction has to be given directly.
    mine->setFactionPointer(faction);
    mine->setNoLifeLimit(true);
    return mine;
}

void WorldFactory::spawnSwarm(PhysicalObject* launcher, PhysicalObject* owner, const Ogre::Vector3& baseVelocity,
                              PhysicalObject* target, bool limitGenerations, int count, int kind,
                              std::uint32_t definitionKey, float exitSpeed, int& generationCounter)
{
    // The counter belongs to the caller and stays lowered after the call, even when nothing is
    // spawned. With limitGenerations a counter of 1 becomes 0 and still spawns, while 0 becomes -1
    // and stops at the next test. Without it the counter is left alone, but a negative one stops
    // the swarm too.
    if (limitGenerations)
        --generationCounter;
    if (generationCounter < 0 || !launcher || count <= 0)
        return;
    // The test before this has ruled out a count of zero, which the division needs. Five munitions
    // give a step of 5 degrees.
    const float step = swarmSpreadDegrees / static_cast<float>(count);
    // All munitions are released with this one velocity, the base velocity plus exitSpeed along
    // the launcher's forward axis, negative z; their orientations are what differ.
    const Ogre::Vector3 release = baseVelocity + launcher->getOrientation() * Ogre::Vector3(0, 0, -exitSpeed);
    // With no owner given, the launcher itself is passed on as the owner, so the munitions have
    // one in either case.
    if (!owner)
        owner = launcher;
    float yawSum = 0;
    float pitchSum = 0;
    for (int i = 0; i < count; ++i) {
        // The sums grow before use, so with five munitions the base angle runs 5, 10, 15, 20, 25
        // and later ones tend to be turned further. The third, with an extra of 7 and a sign of
        // -1, gets a yaw of -(15 + 7) = -22 degrees.
        yawSum += step;
        pitchSum += step;
        const int yawExtra = randomInt(static_cast<int>(swarmSpreadDegrees));
        const int pitchExtra = randomInt(static_cast<int>(swarmSpreadDegrees));
        const int yawSign = randomSign();
        const int pitchSign = randomSign();
        const Ogre::Degree yaw(static_cast<float>(yawSign) * (yawSum + static_cast<float>(yawExtra)));
        const Ogre::Degree pitch(static_cast<float>(pitchSign) * (pitchSum + static_cast<float>(pitchExtra)));
        // The rightmost rotation applies first: the launcher's orientation, then the pitch and
        // then the yaw, both about the fixed axes and not the launcher's own.
        const Ogre::Quaternion orientation = Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y) *
                                             Ogre::Quaternion(pitch, Ogre::Vector3::UNIT_X) *
                                             launcher->getOrientation();
        if (kind == swarmMineKind) {
            Mine* mine =
                dropMine(definitionKey, owner, target, release, orientation, launcher->getNode(), Ogre::Vector3::ZERO);
            // All munitions of a limited swarm carry the same, already lowered counter, so a swarm
            // started with it in turn has one generation less to go.
            if (mine && limitGenerations)
                mine->setGenerationCounter(generationCounter);
        } else {
            Missile* missile = launchMissile(definitionKey, owner, target, release, orientation, launcher->getNode(),
                                             Ogre::Vector3::ZERO);
            if (missile && limitGenerations)
                missile->setGenerationCounter(generationCounter);
        }
    }
}
