#include "world/MunitionPools.h"

#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"

namespace {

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

MunitionPools::~MunitionPools()
{
    deleteAll([](PhysicalObject*) {});
}

ProjectilePool& MunitionPools::projectilePoolFor(std::uint32_t key)
{
    return poolFor(projectilePools, key);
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

void MunitionPools::returnMissile(MunitionPool<Missile>& pool, size_t index)
{
    moveToIdle(pool.active, pool.idle, index);
}

void MunitionPools::returnMine(MunitionPool<Mine>& pool, size_t index)
{
    moveToIdle(pool.active, pool.idle, index);
}

bool MunitionPools::returnActive(PhysicalObject* munition)
{
    return returnFrom(missilePools, munition) || returnFrom(minePools, munition);
}

void MunitionPools::deleteAll(const std::function<void(PhysicalObject*)>& forget)
{
    auto nothing = [](Projectile*) {};
    for (ProjectilePool& pool : projectilePools) {
        drain(pool.idle, nothing);
        drain(pool.active, nothing);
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
