#pragma once
// What every model of the docked scene shares, the hangar set's and the preview stand's alike: it is never
// picked, casts no shadow, is lit by light mask 1 only (the hangar lights and the preview camera's light),
// carries visibility flag 8 and binds the integer 1 to each of its sub-entities.
#include <string>
#include <vector>

namespace Ogre {
class Entity;
class SceneManager;
} // namespace Ogre

void applySceneSettings(Ogre::Entity& entity);
// The sky behind the whole docked scene: "Space/DockedBackground", or one of the given sky materials drawn at
// random when there are any (an upgrade's own skies, say). A material the resources lack leaves the sky as it was.
void setDockedSkybox(Ogre::SceneManager& scene, const std::vector<std::string>& skies = {});
