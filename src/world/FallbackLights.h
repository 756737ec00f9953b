#pragma once
// The point light "lastResortSunLight" that lights a sector without suns, one in the ship-mode scene and one
// in the tactical scene, each on its own child node of the scene's root. Made at most once until cleared;
// clearing (or deleting) destroys each light and node exactly once.

#include <OgreVector.h>

#include <array>

namespace Ogre {
class Light;
class SceneManager;
class SceneNode;
} // namespace Ogre

class FallbackLights
{
public:
    FallbackLights() = default;
    ~FallbackLights() { clear(); }
    FallbackLights(const FallbackLights&) = delete;
    FallbackLights& operator=(const FallbackLights&) = delete;

    void create(Ogre::SceneManager* shipScene, Ogre::SceneManager* tacticalScene, const Ogre::Vector3& position,
                const Ogre::Vector3& diffuse, const Ogre::Vector3& specular);
    void clear();
    bool exists() const { return lights[0].light || lights[1].light; }
    Ogre::Light* shipLight() const { return lights[0].light; }

private:
    struct Pair
    {
        Ogre::Light* light = nullptr;
        Ogre::SceneNode* node = nullptr;
    };
    static Pair make(Ogre::SceneManager* scene, const Ogre::Vector3& position, const Ogre::Vector3& diffuse,
                     const Ogre::Vector3& specular);
    std::array<Pair, 2> lights;
};
