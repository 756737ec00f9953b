/*
 * Keeps munitions in lists so that they can be used again. A pool is found by walking its vector
 * for the key and is appended when missing; a new projectile pool may get its two billboard sets
 * at that moment. Returning a munition, by index or by pointer, moves it from active to idle.
 * Teardown empties both lists of each pool before dropping the pools, and the destructor takes the
 * same path. A reference to a pool holds only until its vector grows or is cleared.
 */
#include "world/MunitionPools.h"

#include "data/DataLibrary.h"
#include "data/ProjectileType.h"
#include "data/Projectile_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// The name must be new to the scene manager, as Ogre throws on a duplicate. Hanging from the root
// node, the set takes its billboard positions in world space.
Ogre::BillboardSet* makeProjectileBillboards(Ogre::SceneManager* scene, const std::string& name,
                                             const std::string& material, const Ogre::Vector2& size)
{
    Ogre::BillboardSet* set = scene->createBillboardSet(name, 0);
    // A material the media lacks leaves the set on the engine's default rather than failing.
    if (materialExists(material))
        set->setMaterialName(material);
    set->setDefaultDimensions(size.x, size.y);
    set->setCastShadows(false);
    setQueryFlagsIgnored(set);
    scene->getRootSceneNode()->attachObject(set);
    return set;
}

// Nulls the caller's pointer, so a second call does nothing. A null set returns before the scene
// is touched, which covers pools made without a scene manager.
void destroyBillboardSet(Ogre::SceneManager* scene, Ogre::BillboardSet*& set)
{
    if (!set)
        return;
    set->detachFromParent();
    scene->destroyBillboardSet(set);
    set = nullptr;
}

// A key not seen before makes push_back run, which may move the pools, so references got earlier
// from the same vector must not be used afterwards.
template <class Pool>
Pool& poolFor(std::vector<Pool>& pools, std::uint32_t key)
{
    for (Pool& pool : pools)
        if (pool.definitionKey == key)
            return pool;
    pools.push_back(Pool{});
    pools.back().definitionKey = key;
    return pools.back();
}

// The pointer is copied before erase closes the gap: with active A, B, C and index 1, B joins idle
// and C slides to index 1. A caller walking forward must look at the same index again. The index
// must be below the size of active.
template <class Munition>
void moveToIdle(std::vector<Munition*>& active, std::vector<Munition*>& idle, size_t index)
{
    idle.push_back(active[index]);
    active.erase(active.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class Munition>
bool returnFrom(std::vector<MunitionPool<Munition>>& pools, const PhysicalObject* munition)
{
    for (auto& pool : pools)
        for (size_t i = 0; i < pool.active.size(); ++i)
            if (pool.active[i] == munition) {
                // The walk has to end here, since the move has just changed the list it runs over.
                moveToIdle(pool.active, pool.idle, i);
                return true;
            }
    return false;
}

// Deletes front to back, each entry taken off the list before `each` sees it.
template <class Munition, class Each>
void drain(std::vector<Munition*>& list, Each each)
{
    while (!list.empty()) {
        Munition* munition = list.front();
        list.erase(list.begin());
        each(munition);
        delete munition;
    }
}

} // namespace

// The scene manager must still exist if a pool holds billboard sets.
MunitionPools::~MunitionPools()
{
    deleteAll([](PhysicalObject*) {});
}

ProjectilePool& MunitionPools::projectilePoolFor(std::uint32_t key)
{
    // An unchanged size means the pool was already there, so billboard sets are tried for only
    // once per pool.
    const size_t before = projectilePools.size();
    ProjectilePool& pool = poolFor(projectilePools, key);
    if (projectilePools.size() == before || !library || !sceneManager)
        return pool;
    const Projectile_LibraryObject* definition = library->getProjectile(key);
    if (definition && static_cast<ProjectileType>(definition->projectileType) == ProjectileType::Billboard)
        createBillboards(pool, *definition);
    return pool;
}

void MunitionPools::createBillboards(ProjectilePool& pool, const Projectile_LibraryObject& definition)
{
    const std::string id = std::to_string(definition.objectIDHash);
    pool.headBillboards = makeProjectileBillboards(sceneManager, "Projectile Head BBSet" + id,
                                                   definition.materialNameHead, definition.projectileHeadSize);
    pool.headBillboards->setBillboardType(Ogre::BBT_POINT);
    pool.tailBillboards = makeProjectileBillboards(sceneManager, "Projectile Tail BBSet" + id,
                                                   definition.materialNameTail, definition.projectileTailSize);
    // Each tail is drawn along its billboard's own direction, so whoever fills the set must supply
    // one.
    pool.tailBillboards->setBillboardType(Ogre::BBT_ORIENTED_SELF);
    pool.tailBillboards->setUseAccurateFacing(true);
}

void MunitionPools::destroyBillboards(ProjectilePool& pool)
{
    destroyBillboardSet(sceneManager, pool.headBillboards);
    destroyBillboardSet(sceneManager, pool.tailBillboards);
}

// Only looks: unlike projectilePoolFor it makes no pool, so a key never asked for gives null.
const ProjectilePool* MunitionPools::findProjectilePool(const Projectile_LibraryObject* definition) const
{
    if (!definition)
        return nullptr;
    for (const ProjectilePool& pool : projectilePools)
        if (pool.definitionKey == definition->objectIDHash)
            return &pool;
    return nullptr;
}

Ogre::BillboardSet* MunitionPools::getProjectileHeadBillboards(const Projectile_LibraryObject* definition) const
{
    const ProjectilePool* pool = findProjectilePool(definition);
    return pool ? pool->headBillboards : nullptr;
}

Ogre::BillboardSet* MunitionPools::getProjectileTailBillboards(const Projectile_LibraryObject* definition) const
{
    const ProjectilePool* pool = findProjectilePool(definition);
    return pool ? pool->tailBillboards : nullptr;
}

MunitionPool<Missile>& MunitionPools::missilePoolFor(std::uint32_t key)
{
    return poolFor(missilePools, key);
}

MunitionPool<Mine>& MunitionPools::minePoolFor(std::uint32_t key)
{
    return poolFor(minePools, key);
}

void MunitionPools::returnProjectile(ProjectilePool& pool, size_t index)
{
    moveToIdle(pool.active, pool.idle, index);
}

// Projectiles are not searched; they go back through returnProjectile, whose caller knows the
// index.
bool MunitionPools::returnActive(PhysicalObject* munition)
{
    return returnFrom(missilePools, munition) || returnFrom(minePools, munition);
}

// Projectiles go without a call to forget, and before the billboard sets of their pool are
// destroyed.
void MunitionPools::deleteAll(const std::function<void(PhysicalObject*)>& forget)
{
    auto nothing = [](Projectile*) {};
    for (ProjectilePool& pool : projectilePools) {
        drain(pool.idle, nothing);
        drain(pool.active, nothing);
        destroyBillboards(pool);
    }
    projectilePools.clear();
    auto clearMunitions = [&forget](auto& pools) {
        for (auto& pool : pools) {
            drain(pool.idle, [](PhysicalObject*) {});
            drain(pool.active, forget);
        }
        pools.clear();
    };
    clearMunitions(missilePools);
    deleteMines(forget);
}

void MunitionPools::deleteMines(const std::function<void(PhysicalObject*)>& forget)
{
    for (auto& pool : minePools) {
        drain(pool.idle, [](PhysicalObject*) {});
        drain(pool.active, forget);
    }
    minePools.clear();
}
