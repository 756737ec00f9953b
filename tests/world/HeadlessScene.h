#pragma once
// A headless Ogre scene for the world's tests: Root without render system or window, system-memory
// hardware buffers, the default materials, one scene manager, and a few box meshes made in memory
// ("unitCube.mesh" 1 x 1 x 1, "box_10_40_20.mesh", "box_6_10_6.mesh", "box_2_4_6.mesh", "box_4_2_6.mesh",
// "floor.mesh" 200 x 2 x 200). Made once for the whole test program.

#include <OgreVector.h>

#include <string>

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace headless {

Ogre::SceneManager* scene();
// A box mesh of that size centred on the origin, made on first use.
std::string boxMesh(const std::string& name, const Ogre::Vector3& size);
// A node under the root with an entity of the mesh attached.
Ogre::Entity* entityOn(Ogre::SceneNode* node, const std::string& meshName);
Ogre::SceneNode* node(const Ogre::Vector3& position = Ogre::Vector3::ZERO);
// Destroys every node and entity made since the last call (tests clean up after themselves).
void clearScene();

} // namespace headless
