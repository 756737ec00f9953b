// Takes munitions from the world's pools, fires, launches, drops and places them, and spreads salvos.

#include "world/MunitionFiring.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/ProjectileType.h"
#include "data/Projectile_LibraryObject.h"
#include "framework/Random.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "weapons/Projectile_Billboard.h"
#include "weapons/Projectile_Entity.h"
#include "weapons/Projectile_ParticleUniverse.h"
#include "world/GameStateLink.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

namespace {

// A defence mine is placed with this life, though it then never expires.
constexpr float defenseMineLife = 10000;

// Missile kinds of the definition and the name each kind's munitions carry.
const char* missilePrefix(int missileType)
{
    switch (missileType) {
    case Missile::BasicMissile:
        return "Missile ";
    case Missile::TorpedoMissile:
        return "Torpedo ";
    case Missile::EnergyMissileType:
        return "Energy Missile ";
    case Missile::AreaMissile:
        return "Area Missile ";
    // Null marks an unknown kind, and takeMissile then makes no missile.
    default:
        return nullptr;
    }
}

// The name suffix of a pool's next munition: the key, then how many munitions the pool holds.
template <class Pool>
std::string munitionSuffix(std::uint32_t key, const Pool& pool)
{
    // The callers reach this only with no idle munition left, so the number is in effect the
    // active count: key 7 with three active gives "7 - 3".
    return std::to_string(key) + " - " + std::to_string(pool.idle.size() + pool.active.size());
}

// The oldest idle munition of the pool, taken off the idle list; null when none is idle.
template <class Pool>
auto takeIdle(Pool& pool) -> typename decltype(Pool::idle)::value_type
{
    if (pool.idle.empty())
        return nullptr;
    auto munition = pool.idle.front();
    // From here until the caller puts it on the active list, the munition is in neither list, so a
    // caller that drops the pointer loses it from the pool.
    pool.idle.erase(pool.idle.begin());
    return munition;
}

// Used twice per axis: as the range that is split evenly over the salvo, and as the argument for
// the random extra angle.
constexpr float swarmSpreadDegrees = 25;
constexpr int swarmMineKind = 10;

} // namespace

// Reuses an idle projectile before building one, so the library is consulted only when the pool
// has none to spare. The result is not yet on the active list; fireProjectile puts it there after
// the launch.
Projectile* MunitionFiring::takeProjectile(std::uint32_t key)
{
    ProjectilePool& pool = pools.projectilePoolFor(key);
    if (Projectile* idle = takeIdle(pool))
        return idle;
    Projectile_LibraryObject* definition = library ? library->getProjectile(key) : nullptr;
    if (!definition)
        return nullptr;
    const std::string name = "Projectile " + munitionSuffix(key, pool);
    switch (static_cast<ProjectileType>(definition->projectileType)) {
    case ProjectileType::Billboard:
        return new Projectile_Billboard(&world, name, definition);
    case ProjectileType::Mesh:
        return new Projectile_Entity(&world, name, definition);
    case ProjectileType::Particle:
        return new Projectile_ParticleUniverse(&world, name, definition);
    // An unknown projectile type still yields a plain projectile, unlike an unknown missile type,
    // which yields null.
    default:
        return new Projectile(&world, name, definition);
    }
}

// Works like takeProjectile, but the definition's kind must be a known one, and a newly built
// missile gets its body before it is handed out. A reused missile returns early and skips that
// step.
Missile* MunitionFiring::takeMissile(std::uint32_t key)
{
    MunitionPool<Missile>& pool = pools.missilePoolFor(key);
    if (Missile* idle = takeIdle(pool))
        return idle;
    Missile_LibraryObject* definition = library ? library->getMissile(key) : nullptr;
    // The prefix doubles as the check of the kind: a missing definition and an unknown kind both
    // end as null, so the last else below is left with basic missiles alone.
    const char* prefix = definition ? missilePrefix(definition->missileType) : nullptr;
    if (!prefix)
        return nullptr;
    const std::string name = prefix + munitionSuffix(key, pool);
    Missile* missile = nullptr;
    if (definition->missileType == Missile::TorpedoMissile)
        missile = new Torpedo(&world, name, definition);
    else if (definition->missileType == Missile::EnergyMissileType)
        missile = new EnergyMissile(&world, name, definition);
    else if (definition->missileType == Missile::AreaMissile)
        missile = new AreaOfEffectMissile(&world, name, definition);
    else
        missile = new Missile(&world, name, definition);
    missile->createBody();
    return missile;
}

// Follows the same reuse-then-build path as the missiles. Any kind other than Swarm becomes a
// plain mine, so no kind is refused here.
Mine* MunitionFiring::takeMine(std::uint32_t key)
{
    MunitionPool<Mine>& pool = pools.minePoolFor(key);
    if (Mine* idle = takeIdle(pool))
        return idle;
    Mine_LibraryObject* definition = library ? library->getMine(key) : nullptr;
    if (!definition)
        return nullptr;
    const std::string name = "Mine " + munitionSuffix(key, pool);
    Mine* mine = definition->mineType == static_cast<int>(Mine::Kind::Swarm) ? new SwarmMine(&world, name, definition)
                                                                             : new Mine(&world, name, definition);
    mine->createBody();
    return mine;
}

Projectile* MunitionFiring::fireProjectile(std::uint32_t definitionKey, PhysicalObject* owner,
                                           const Ogre::Vector3& ownerVelocity, const Ogre::Quaternion& mountOrientation,
                                           const Ogre::Quaternion& aimOrientation, const Ogre::Vector3& mountPosition,
                                           const Ogre::Vector3& barrelOffset, PhysicalObject* target)
{
    // Null here means that no projectile was idle and no definition was found; the pool's active
    // list is then left as it was.
    Projectile* projectile = takeProjectile(definitionKey);
    if (!projectile)
        return nullptr;
    projectile->launch(owner, ownerVelocity, mountOrientation, aimOrientation, mountPosition, barrelOffset, target);
    // Looked up with the same key as in takeProjectile, so a reused projectile returns to the pool
    // it came from and a new one joins it.
    pools.projectilePoolFor(definitionKey).active.push_back(projectile);
    return projectile;
}

Missile* MunitionFiring::launchMissile(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                                       const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                                       Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    Missile* missile = takeMissile(definitionKey);
    if (!missile)
        return nullptr;
    missile->launch(owner, target, velocity, orientation, launcherNode, offset);
    pools.missilePoolFor(definitionKey).active.push_back(missile);
    // The game state is optional. It is told last, when the missile is launched and already on the
    // active list.
    if (GameStateLink* gameState = world.getGameState())
        gameState->onMissileLaunched(missile);
    return missile;
}

Mine* MunitionFiring::dropMine(std::uint32_t definitionKey, PhysicalObject* owner, PhysicalObject* target,
                               const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation,
                               Ogre::SceneNode* launcherNode, const Ogre::Vector3& offset)
{
    Mine* mine = takeMine(definitionKey);
    if (!mine)
        return nullptr;
    mine->launch(owner, target, velocity, orientation, launcherNode, offset);
    pools.minePoolFor(definitionKey).active.push_back(mine);
    return mine;
}

// Differs from dropMine in placing the mine at a given position with a given life, without a
// target or a launcher node; taking and listing are the same.
Mine* MunitionFiring::createMine(std::uint32_t definitionKey, PhysicalObject* owner, const Ogre::Vector3& velocity,
                                 const Ogre::Quaternion& orientation, const Ogre::Vector3& position, float life)
{
    Mine* mine = takeMine(definitionKey);
    if (!mine)
        return nullptr;
    mine->place(owner, velocity, orientation, position, life);
    pools.minePoolFor(definitionKey).active.push_back(mine);
    return mine;
}

Mine* MunitionFiring::createDefenseMine(Mine_LibraryObject* definition, const Ogre::Vector3& position)
{
    OverworldLink* overworld = world.getOverworld();
    if (!definition || !overworld)
        return nullptr;
    // The faction is found before a mine is taken, so a failure here cannot leave a mine outside
    // both of its pool's lists.
    Faction* faction = overworld->getRandomFactionOfType(static_cast<int>(FactionType::EnemyToAll));
    if (!faction)
        return nullptr;
    Mine* mine = createMine(definition->objectIDHash, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY,
                            position, defenseMineLife);
    if (!mine)
        return nullptr;
    // The mine was placed with a null owner, so its side is set directly.
    mine->setFactionPointer(faction);
    mine->setNoLifeLimit(true);
    return mine;
}

// Fires count munitions from the launcher with one shared release velocity and a separate random
// orientation for each. The counter belongs to the caller and limits how many times swarms can
// spawn further swarms.
void MunitionFiring::spawnSwarm(PhysicalObject* launcher, PhysicalObject* owner, const Ogre::Vector3& baseVelocity,
                                PhysicalObject* target, bool limitGenerations, int count, int kind,
                                std::uint32_t definitionKey, float exitSpeed, int& generationCounter)
{
    // The caller's own counter drops, even if the checks below then stop the salvo. Starting from
    // 1 it becomes 0 and the salvo fires; a munition that carries 0 and spawns in turn gets to -1
    // and releases nothing.
    if (limitGenerations)
        --generationCounter;
    // A negative counter stops unlimited salvos as well. The test of count also keeps the division
    // below from dividing by zero.
    if (generationCounter < 0 || !launcher || count <= 0)
        return;
    const float step = swarmSpreadDegrees / static_cast<float>(count);
    // The exit speed acts along the launcher's own negative Z axis: with a speed of 50 and an
    // unrotated launcher, 50 is taken off the base velocity's Z.
    const Ogre::Vector3 release = baseVelocity + launcher->getOrientation() * Ogre::Vector3(0, 0, -exitSpeed);
    // Without an owner the launcher stands in, so the munitions are launched with a non-null
    // owner.
    if (!owner)
        owner = launcher;
    float yawSum = 0;
    float pitchSum = 0;
    for (int i = 0; i < count; ++i) {
        // The sums grow with each munition, so later ones tend to turn further away: a count of 5
        // gives a step of 5 degrees and sums of 5, 10, 15, 20 and 25.
        yawSum += step;
        pitchSum += step;
        const int yawExtra = randomInt(static_cast<int>(swarmSpreadDegrees));
        const int pitchExtra = randomInt(static_cast<int>(swarmSpreadDegrees));
        const int yawSign = randomSign();
        const int pitchSign = randomSign();
        // The sign applies to the sum and the extra together: a sum of 10, an extra of 7 and a
        // sign of -1 give -17 degrees. Yaw and pitch draw their extras and signs separately, so
        // the salvo is not confined to one diagonal.
        const Ogre::Degree yaw(static_cast<float>(yawSign) * (yawSum + static_cast<float>(yawExtra)));
        const Ogre::Degree pitch(static_cast<float>(pitchSign) * (pitchSum + static_cast<float>(pitchExtra)));
        // Read from right to left: the launcher's orientation comes first, then the pitch about
        // the fixed X axis, then the yaw about the fixed Y axis. Swapping the factors would turn
        // the munition about other axes.
        const Ogre::Quaternion orientation = Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y) *
                                             Ogre::Quaternion(pitch, Ogre::Vector3::UNIT_X) *
                                             launcher->getOrientation();
        // One kind selects mines; any other value launches missiles, and the key is looked up in
        // the matching library table.
        if (kind == swarmMineKind) {
            Mine* mine =
                dropMine(definitionKey, owner, target, release, orientation, launcher->getNode(), Ogre::Vector3::ZERO);
            // Set after the launch and only for limited swarms, so the munition carries the
            // already lowered count. A null mine is skipped and the loop goes on with the next
            // one.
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
