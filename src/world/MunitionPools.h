#pragma once
// The sector world's munition pools: one pool of idle and active projectiles per projectile definition and
// one of missiles and of mines per munition definition. Pools are made on first use and keep their order;
// a munition moves between its pool's two lists instead of being deleted during play. A pool of billboard
// projectiles also holds the head and tail billboard sets its projectiles draw into, made with the pool in the
// ship-mode scene. Owned by the world, which deletes every pool (munitions and billboard sets) on clearAll.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class DataLibrary;
class Mine;
class Missile;
class PhysicalObject;
class Projectile;
class Projectile_LibraryObject;
namespace Ogre {
class BillboardSet;
class SceneManager;
} // namespace Ogre

// Idle and active projectiles of one projectile definition.
struct ProjectilePool
{
    std::uint32_t definitionKey = 0;
    std::vector<Projectile*> idle;
    std::vector<Projectile*> active;
    // Only for billboard projectiles; null otherwise.
    Ogre::BillboardSet* headBillboards = nullptr;
    Ogre::BillboardSet* tailBillboards = nullptr;
};

// Idle and active missiles or mines of one munition definition.
template <class Munition>
struct MunitionPool
{
    std::uint32_t definitionKey = 0;
    std::vector<Munition*> idle;
    std::vector<Munition*> active;
};

class MunitionPools
{
public:
    // Both may be null: pools then get no billboard sets.
    MunitionPools(Ogre::SceneManager* sceneManager, DataLibrary* library) : sceneManager(sceneManager), library(library)
    {}
    ~MunitionPools();
    MunitionPools(const MunitionPools&) = delete;
    MunitionPools& operator=(const MunitionPools&) = delete;

    // The pool of that definition, made empty at the end of its list when there is none yet.
    ProjectilePool& projectilePoolFor(std::uint32_t definitionKey);
    MunitionPool<Missile>& missilePoolFor(std::uint32_t definitionKey);
    MunitionPool<Mine>& minePoolFor(std::uint32_t definitionKey);

    // The billboard sets of the first pool of the definition; null when no pool has it or it has none.
    Ogre::BillboardSet* getProjectileHeadBillboards(const Projectile_LibraryObject* definition) const;
    Ogre::BillboardSet* getProjectileTailBillboards(const Projectile_LibraryObject* definition) const;

    // The munition at that index of the active list goes to the end of the idle list.
    static void returnProjectile(ProjectilePool& pool, size_t index);
    template <class Munition>
    static void returnToIdle(MunitionPool<Munition>& pool, size_t index)
    {
        pool.idle.push_back(pool.active[index]);
        pool.active.erase(pool.active.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // An active missile or mine found anywhere goes back idle; false when it is in no active list.
    bool returnActive(PhysicalObject* munition);

    // Deletes every pool and its munitions; each active missile and mine is first handed to `forget` so that
    // nothing keeps a pointer to it.
    void deleteAll(const std::function<void(PhysicalObject*)>& forget);
    // Deletes every mine, idle and active, each active one first handed to `forget`; the mine pools go too.
    void deleteMines(const std::function<void(PhysicalObject*)>& forget);

    std::vector<ProjectilePool>& projectiles() { return projectilePools; }
    std::vector<MunitionPool<Missile>>& missiles() { return missilePools; }
    std::vector<MunitionPool<Mine>>& mines() { return minePools; }
    const std::vector<ProjectilePool>& projectiles() const { return projectilePools; }
    const std::vector<MunitionPool<Missile>>& missiles() const { return missilePools; }
    const std::vector<MunitionPool<Mine>>& mines() const { return minePools; }

private:
    void createBillboards(ProjectilePool& pool, const Projectile_LibraryObject& definition);
    void destroyBillboards(ProjectilePool& pool);
    const ProjectilePool* findProjectilePool(const Projectile_LibraryObject* definition) const;

    Ogre::SceneManager* sceneManager;
    DataLibrary* library;
    std::vector<ProjectilePool> projectilePools;
    std::vector<MunitionPool<Missile>> missilePools;
    std::vector<MunitionPool<Mine>> minePools;
};
