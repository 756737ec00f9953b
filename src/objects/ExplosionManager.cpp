/*
 * Lends explosions out of per-definition pools, so that effects and nodes are reused instead of
 * rebuilt. A request goes through acquire, which finds or adds the pool and takes an explosion out
 * of its lists or makes one; createExplosion then starts it and appends it to active. update moves
 * the finished ones to free and stores the frame length that steal needs. Since active is only
 * appended to and erased in place, its front is the explosion started longest ago.
 */
#include "objects/ExplosionManager.h"

#include "data/DataLibrary.h"
#include "data/Explosion_LibraryObject.h"
#include "objects/Explosion.h"
#include "objects/ImpactExplosion.h"
#include "world/WorldFactory.h"

#include <string>

namespace {

constexpr int impactExplosionType = 1;

} // namespace

ExplosionManager::ExplosionManager(WorldFactory* world, Ogre::SceneManager* sceneManager, bool tactical,
                                   ExplosionLink* link)
    : sceneManager(sceneManager), world(world), tactical(tactical), link(link)
{}

ExplosionManager::~ExplosionManager() = default;

const ExplosionManager::Pool* ExplosionManager::findPool(std::uint32_t definitionHash) const
{
    for (const Pool& pool : pools)
        if (pool.definitionHash == definitionHash)
            return &pool;
    return nullptr;
}

ExplosionManager::Pool* ExplosionManager::poolFor(std::uint32_t definitionHash)
{
    for (Pool& pool : pools)
        if (pool.definitionHash == definitionHash)
            return &pool;
    return nullptr;
}

void ExplosionManager::createExplosion(const Ogre::Vector3& position, std::uint32_t definitionHash,
                                       const Ogre::Quaternion& orientation, const Ogre::Vector3& velocity,
                                       bool withSound)
{
    if (definitionHash == 0)
        return;
    Pool* pool = nullptr;
    size_t playing = 0;
    std::unique_ptr<Explosion> explosion = acquire(definitionHash, pool, playing);
    if (!explosion)
        return;
    const int maxSounds = explosion->getDefinition()->maxSounds;
    // The count leaves out the explosion being started: with maxSounds 3, the fourth one still
    // sounds and the fifth is silent. A maximum of 0 means no limit.
    if (withSound && maxSounds != 0 && playing > static_cast<size_t>(maxSounds))
        withSound = false;
    explosion->start(position, orientation, velocity, withSound);
    pool->active.push_back(std::move(explosion));
}

std::unique_ptr<Explosion> ExplosionManager::acquire(std::uint32_t definitionHash, Pool*& pool, size_t& playing)
{
    pool = poolFor(definitionHash);
    if (!pool) {
        // Adding a pool may move the whole vector, so the pointer is taken after the push and must
        // not be kept past a later one.
        pools.push_back({definitionHash, {}, {}});
        pool = &pools.back();
        playing = 0;
        return make(*pool);
    }
    playing = pool->active.size();
    if (!pool->free.empty()) {
        std::unique_ptr<Explosion> explosion = std::move(pool->free.front());
        pool->free.erase(pool->free.begin());
        return explosion;
    }
    // With the limit at 100, a request that finds 100 playing still makes another; one that finds
    // 101 takes one over. The test also guarantees steal an active list that is not empty.
    if (playing > poolLimit)
        return steal(*pool);
    return make(*pool);
}

std::unique_ptr<Explosion> ExplosionManager::make(Pool& pool)
{
    DataLibrary* library = world ? world->getLibrary() : nullptr;
    Explosion_LibraryObject* definition = library ? library->getExplosion(pool.definitionHash) : nullptr;
    if (!definition)
        return nullptr;
    // The running count keeps the names of one definition's explosions unique.
    const std::string name = "Explosion " + std::to_string(pool.definitionHash) + " - " +
                             std::to_string(pool.free.size() + pool.active.size());
    if (definition->explosionType == impactExplosionType)
        return std::make_unique<ImpactExplosion>(definition, sceneManager, world, link, name, tactical);
    return std::make_unique<Explosion>(definition, sceneManager, world, link, name, tactical);
}

std::unique_ptr<Explosion> ExplosionManager::steal(Pool& pool)
{
    // One that would end this frame anyway, else the oldest.
    auto chosen = pool.active.begin();
    // The timer is compared with the length of the last update: 0.01 s left against a frame of
    // 0.016 s is as good as finished.
    for (auto it = pool.active.begin(); it != pool.active.end(); ++it)
        if ((*it)->getLifeTimer() - frameTime < 0) {
            chosen = it;
            break;
        }
    std::unique_ptr<Explosion> explosion = std::move(*chosen);
    pool.active.erase(chosen);
    explosion->stopEffect();
    return explosion;
}

void ExplosionManager::update(float seconds)
{
    frameTime = seconds;
    for (Pool& pool : pools) {
        for (size_t i = 0; i < pool.active.size();) {
            if (!pool.active[i]->update(seconds)) {
                ++i;
                continue;
            }
            pool.active[i]->leaveScene();
            pool.free.push_back(std::move(pool.active[i]));
            // The next explosion slides into this index, so i stays where it is.
            pool.active.erase(pool.active.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void ExplosionManager::recentre(const Ogre::Vector3& offset)
{
    for (Pool& pool : pools)
        for (const auto& explosion : pool.active)
            explosion->moveBy(offset);
}
