#pragma once
// The strategic map's explosions, kept in rows by explosion definition and restarted for later hits
// rather than rebuilt. Cost: `update` is one subtraction per running explosion; `spawn` makes a node, a
// particle system and a sound only for a definition's first hit: later hits restart that explosion, so
// the pool holds one explosion per definition met, however many hits there are.
//
// Edge cases:
// - a hit further than 3.5 times the player's reach radius from the player, a hit without a player and a
//   hit while the map view is not active show nothing;
// - an identifier that the definitions lack leaves an empty row and shows nothing, on every hit;
// - a row with no finished explosion takes over a running one (the first whose time runs out this frame,
//   else the oldest); a row with a finished one restarts the oldest finished one;
// - an explosion whose time left is exactly 0 is still running; it finishes on the next positive step.
// Every explosion is in exactly one list of its row until `clear`, which deletes them all.
#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ogre {
class SceneManager;
}
namespace platform {
class ParticleSystemManager;
}
class Explosion_LibraryObject;
class ExplosionLink;
class OverworldExplosion;

class MapExplosionPool
{
public:
    // Where the player's ship is on the map and how far it reaches; none without a player's ship.
    struct PlayerReach
    {
        Ogre::Vector3 position;
        float radius;
    };
    using DefinitionLookup = std::function<const Explosion_LibraryObject*(std::uint32_t)>;
    using PlayerReachSource = std::function<std::optional<PlayerReach>()>;
    using ActiveFlag = std::function<bool()>;

    // sounds may be null (silent explosions).
    MapExplosionPool(Ogre::SceneManager* sceneManager, platform::ParticleSystemManager& particles,
                     ExplosionLink* sounds, DefinitionLookup lookUp, PlayerReachSource playerReach,
                     ActiveFlag mapViewActive);
    ~MapExplosionPool();
    MapExplosionPool(const MapExplosionPool&) = delete;
    MapExplosionPool& operator=(const MapExplosionPool&) = delete;

    // The map's per-frame step: counts the running explosions' time down and finishes the expired ones.
    void update(float frameSeconds);
    // Shows the explosion of the definition with that identifier hash at a map position, when the map view
    // is active (the overworld's spawnMapExplosion).
    void spawnMapExplosion(const Ogre::Vector3& position, std::uint32_t definitionId);
    void spawn(const Ogre::Vector3& position, std::uint32_t definitionId);
    void clear();

    // Read by tests and the overworld's checks.
    std::size_t rowCount() const { return rows.size(); }
    const std::vector<OverworldExplosion*>* runningOf(std::uint32_t definitionId) const;
    const std::vector<OverworldExplosion*>* finishedOf(std::uint32_t definitionId) const;

private:
    struct Row
    {
        std::uint32_t definitionId;
        std::vector<OverworldExplosion*> running;
        std::vector<OverworldExplosion*> finished;
    };

    bool isWithinReach(const Ogre::Vector3& position) const;
    OverworldExplosion* acquire(std::uint32_t definitionId);
    Row* findRow(std::uint32_t definitionId);
    const Row* findRow(std::uint32_t definitionId) const;
    Row& addRow(std::uint32_t definitionId);
    OverworldExplosion* createExplosion(std::uint32_t definitionId, const Row& row);
    static OverworldExplosion* takeRunning(Row& row, float lastFrameSeconds);
    static OverworldExplosion* takeFinished(Row& row);
    void destroyAll();

    Ogre::SceneManager* sceneManager;
    platform::ParticleSystemManager& particles;
    ExplosionLink* sounds;
    DefinitionLookup lookUp;
    PlayerReachSource playerReach;
    ActiveFlag mapViewActive;
    std::vector<Row> rows;
    float lastFrameSeconds = 0.0f;
};
