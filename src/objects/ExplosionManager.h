#pragma once
// ExplosionManager: the explosion pools of one scene. The world owns one for the ship-mode scene
// (tactical false); the tactical mode owns one for its own scene (tactical true).
// - Owns every explosion it made: per definition, those playing (active) and the finished ones resting for
//   reuse (free). Pools are added in the order their definitions are first asked for and live as long as
//   the manager; explosions are made on first need and deleted only with the manager.
// - createExplosion plays one explosion of a definition, by its identifier hash: a free one is started
//   again; while more than the pool limit of that definition play, the one about to end (else the oldest)
//   is taken over; otherwise a new one is made. Hash 0 and unknown definitions play nothing.
// - At most "maxSounds" explosions of a definition start with their sound while others of it play.
// - update steps the playing explosions once a frame (the world calls it after its object lists); a
//   finished one leaves the scene and goes to its pool's free list.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <memory>
#include <vector>

class Explosion;
class ExplosionLink;
class WorldFactory;
namespace Ogre {
class SceneManager;
}

class ExplosionManager
{
public:
    struct Pool
    {
        std::uint32_t definitionHash;
        std::vector<std::unique_ptr<Explosion>> active;
        std::vector<std::unique_ptr<Explosion>> free;
    };

    // The particle-count setting's default of 1 gives a limit of 100 until the game state applies its own.
    static constexpr unsigned defaultPoolLimit = 100;

    ExplosionManager(WorldFactory* world, Ogre::SceneManager* sceneManager, bool tactical,
                     ExplosionLink* link = nullptr);
    ~ExplosionManager();
    ExplosionManager(const ExplosionManager&) = delete;
    ExplosionManager& operator=(const ExplosionManager&) = delete;

    void createExplosion(const Ogre::Vector3& position, std::uint32_t definitionHash,
                         const Ogre::Quaternion& orientation, const Ogre::Vector3& velocity, bool withSound);
    void update(float seconds);
    void setPoolLimit(unsigned value) { poolLimit = value; }
    // Part of the world's re-centring: every playing explosion moves by the offset.
    void recentre(const Ogre::Vector3& offset);
    void setLink(ExplosionLink* value) { link = value; }

    const std::vector<Pool>& getPools() const { return pools; }
    const Pool* findPool(std::uint32_t definitionHash) const;
    bool isTactical() const { return tactical; }

private:
    Pool* poolFor(std::uint32_t definitionHash);
    // The explosion to start and the pool it belongs to; null when the definition is unknown.
    std::unique_ptr<Explosion> acquire(std::uint32_t definitionHash, Pool*& pool, size_t& playing);
    std::unique_ptr<Explosion> make(Pool& pool);
    std::unique_ptr<Explosion> steal(Pool& pool);

    Ogre::SceneManager* sceneManager;
    WorldFactory* world;
    bool tactical;
    ExplosionLink* link;
    std::vector<Pool> pools;
    unsigned poolLimit = defaultPoolLimit;
    float frameTime = 0;
};
