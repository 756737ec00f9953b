/*
 * Keeps explosion objects alive between hits and moves them between a running and a finished list
 * in the row of their definition. A hit passes the map view and reach checks, then `acquire` takes
 * an object out of its row or builds one, `start` places it, and it joins the running list. The
 * per-frame `update` moves expired objects to the finished list, where the next hit finds them.
 * The lists hold raw pointers that the pool owns, so an object dropped from both lists would never
 * be deleted.
 */
#include "overworld/scene/MapExplosionPool.h"

#include <algorithm>

#include "overworld/scene/OverworldExplosion.h"

namespace {

// Multiplies the player's radius: a radius of 100 shows hits up to and including a distance of
// 350.
const float reachFactor = 3.5f;

} // namespace

MapExplosionPool::MapExplosionPool(Ogre::SceneManager* sceneManager, platform::ParticleSystemManager& particles,
                                   ExplosionLink* sounds, DefinitionLookup lookUp, PlayerReachSource playerReach,
                                   ActiveFlag mapViewActive)
    : sceneManager(sceneManager), particles(particles), sounds(sounds), lookUp(std::move(lookUp)),
      playerReach(std::move(playerReach)), mapViewActive(std::move(mapViewActive))
{}

MapExplosionPool::~MapExplosionPool()
{
    clear();
}

void MapExplosionPool::update(float frameSeconds)
{
    // Kept for `takeRunning`, which runs on hits between two updates and uses this length as its
    // guess for the coming frame.
    lastFrameSeconds = frameSeconds;
    for (Row& row : rows) {
        // The index grows only when the explosion stays: an erase moves the next one into the same
        // place, and stepping on would skip its countdown for this frame.
        for (std::size_t i = 0; i < row.running.size();) {
            OverworldExplosion* explosion = row.running[i];
            if (!explosion->update(frameSeconds)) {
                ++i;
                continue;
            }
            explosion->detachNode();
            row.running.erase(row.running.begin() + static_cast<std::ptrdiff_t>(i));
            row.finished.push_back(explosion);
        }
    }
}

void MapExplosionPool::spawnMapExplosion(const Ogre::Vector3& position, std::uint32_t definitionId)
{
    // An unset flag function counts as an inactive view. `spawn` itself has no such check, so
    // direct callers show explosions in either case.
    if (mapViewActive && mapViewActive())
        spawn(position, definitionId);
}

void MapExplosionPool::spawn(const Ogre::Vector3& position, std::uint32_t definitionId)
{
    // Tested before `acquire`, so that a distant hit neither adds a row nor interrupts a running
    // explosion.
    if (!isWithinReach(position))
        return;
    OverworldExplosion* explosion = acquire(definitionId);
    if (!explosion)
        return;
    explosion->start(position);
    // `acquire` has taken the explosion out of its old list, so this push leaves it in exactly
    // one. The row is looked up afresh because `acquire` may have added it.
    findRow(definitionId)->running.push_back(explosion);
}

bool MapExplosionPool::isWithinReach(const Ogre::Vector3& position) const
{
    // An unset source gives the same answer as a missing player: out of reach.
    const std::optional<PlayerReach> player = playerReach ? playerReach() : std::nullopt;
    return player && position.distance(player->position) <= reachFactor * player->radius;
}

OverworldExplosion* MapExplosionPool::acquire(std::uint32_t definitionId)
{
    Row* row = findRow(definitionId);
    if (!row)
        return createExplosion(definitionId, addRow(definitionId));
    if (!row->finished.empty())
        return takeFinished(*row);
    // A row that a missing definition left empty has nothing to take over: it tries to create again.
    if (row->running.empty())
        return createExplosion(definitionId, *row);
    return takeRunning(*row, lastFrameSeconds);
}

MapExplosionPool::Row* MapExplosionPool::findRow(std::uint32_t definitionId)
{
    auto found = std::find_if(rows.begin(), rows.end(),
                              [definitionId](const Row& row) { return row.definitionId == definitionId; });
    return found == rows.end() ? nullptr : &*found;
}

const MapExplosionPool::Row* MapExplosionPool::findRow(std::uint32_t definitionId) const
{
    return const_cast<MapExplosionPool*>(this)->findRow(definitionId);
}

MapExplosionPool::Row& MapExplosionPool::addRow(std::uint32_t definitionId)
{
    rows.push_back(Row{definitionId, {}, {}});
    // The reference holds only until another row is added, because the vector may then move its
    // rows.
    return rows.back();
}

OverworldExplosion* MapExplosionPool::createExplosion(std::uint32_t definitionId, const Row& row)
{
    const Explosion_LibraryObject* definition = lookUp ? lookUp(definitionId) : nullptr;
    if (!definition)
        return nullptr;
    // The number counts the explosions already in the row. `acquire` creates only for an empty
    // row, so definition 7 gives "Explosion 7 - 0".
    const std::string name =
        "Explosion " + std::to_string(definitionId) + " - " + std::to_string(row.finished.size() + row.running.size());
    return new OverworldExplosion(sceneManager, particles, sounds, *definition, name);
}

OverworldExplosion* MapExplosionPool::takeRunning(Row& row, float lastFrameSeconds)
{
    // Looks for an explosion that would expire within a frame as long as the last one: with 0.01
    // seconds left and a last frame of 0.016 the result is -0.006, so it is taken.
    auto taken = std::find_if(row.running.begin(), row.running.end(), [lastFrameSeconds](OverworldExplosion* e) {
        return e->getRemaining() - lastFrameSeconds < 0.0f;
    });
    // Started explosions are appended, so the first entry is the one started longest ago. The
    // caller must pass a row with something running, or this would read past an empty list.
    if (taken == row.running.end())
        taken = row.running.begin();
    OverworldExplosion* explosion = *taken;
    explosion->stopParticles();
    row.running.erase(taken);
    return explosion;
}

OverworldExplosion* MapExplosionPool::takeFinished(Row& row)
{
    // `update` appends, so the front has been finished longest. The list must not be empty.
    OverworldExplosion* explosion = row.finished.front();
    row.finished.erase(row.finished.begin());
    return explosion;
}

void MapExplosionPool::clear()
{
    destroyAll();
    rows.clear();
    rows.shrink_to_fit();
}

void MapExplosionPool::destroyAll()
{
    for (Row& row : rows) {
        for (OverworldExplosion* explosion : row.running)
            delete explosion;
        for (OverworldExplosion* explosion : row.finished)
            delete explosion;
        row.running.clear();
        row.finished.clear();
    }
    rows.clear();
}

// The pointer leads into the row itself, so a first hit of another definition or a `clear` can
// invalidate it. Null means that no hit within reach has met the definition since the last
// `clear`.
const std::vector<OverworldExplosion*>* MapExplosionPool::runningOf(std::uint32_t definitionId) const
{
    const Row* row = findRow(definitionId);
    return row ? &row->running : nullptr;
}

const std::vector<OverworldExplosion*>* MapExplosionPool::finishedOf(std::uint32_t definitionId) const
{
    const Row* row = findRow(definitionId);
    return row ? &row->finished : nullptr;
}
