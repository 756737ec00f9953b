#pragma once
// One explosion: a particle effect with an optional sound that plays at a point for its definition's life,
// drifting with the velocity it was started with. Explosions are made and kept by ExplosionManager's pools
// and started again for every request of their definition; start may leave an area-of-effect field.
// - The particles start only when the camera is nearer than the definition's rendering distance; the
//   explosion runs its life, plays its sound and leaves its field either way.
// - A tactical explosion lives in the tactical scene: no shake, rendering distance 5000.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class Explosion_LibraryObject;
class ExplosionLink;
class WorldFactory;
namespace Ogre {
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}

class Explosion
{
public:
    Explosion(Explosion_LibraryObject* definition, Ogre::SceneManager* sceneManager, WorldFactory* world,
              ExplosionLink* link, const std::string& name, bool tactical);
    virtual ~Explosion();
    Explosion(const Explosion&) = delete;
    Explosion& operator=(const Explosion&) = delete;

    virtual void start(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                       const Ogre::Vector3& velocity, bool withSound);
    // Drifts and ages; true once the life has run out.
    virtual bool update(float seconds);

    // Taken out of play: the particles stop (a stolen explosion) or the node leaves the scene (a finished one).
    void stopEffect();
    void leaveScene();
    void moveBy(const Ogre::Vector3& offset);

    Explosion_LibraryObject* getDefinition() const { return definition; }
    const std::string& getName() const { return name; }
    float getLifeTimer() const { return lifeTimer; }
    bool isTactical() const { return tactical; }
    bool causesShake() const { return shake; }
    bool isEffectRunning() const;
    Ogre::SceneNode* getNode() const { return node; }
    platform::ParticleSystem* getEffect() const { return effect; }

protected:
    WorldFactory* getWorld() const { return world; }

private:
    void createEffect();
    float cameraDistance(const Ogre::Vector3& position) const;

    Explosion_LibraryObject* definition;
    Ogre::SceneManager* sceneManager;
    WorldFactory* world;
    ExplosionLink* link;
    std::string name;
    Ogre::SceneNode* node = nullptr;
    platform::ParticleSystem* effect = nullptr;
    Ogre::Vector3 velocity = Ogre::Vector3::ZERO;
    float life;
    float lifeTimer;
    bool tactical;
    bool shake;
};
