#pragma once
// What every model of the docked scene shares, the hangar set's and the preview stand's alike: it is never
// picked, casts no shadow, is lit by light mask 1 only (the hangar lights and the preview camera's light),
// carries visibility flag 8 and binds the integer 1 to each of its sub-entities.
namespace Ogre {
class Entity;
} // namespace Ogre

void applySceneSettings(Ogre::Entity& entity);
