#pragma once
// The map's effects that map objects start: map explosions and particle systems in the map's scene. The map
// scene implements it; without one (tests, loading) no effect is made.

#include <OgreVector.h>

#include <cstdint>
#include <string>

namespace Ogre {
class ParticleSystem;
class SceneNode;
} // namespace Ogre

class MapEffects
{
public:
    virtual ~MapEffects() = default;
    // Starts a map explosion of that definition at the map position while the map is shown.
    virtual void createMapExplosion(const Ogre::Vector3& position, std::uint32_t explosionKey) = 0;
    // A particle system excluded from picking, without shadows, attached to the node; null when it failed.
    virtual Ogre::ParticleSystem* createParticleSystem(const std::string& name, const std::string& templateName,
                                                       Ogre::SceneNode* node) = 0;
    virtual void destroyParticleSystem(Ogre::ParticleSystem* system) = 0;
};
