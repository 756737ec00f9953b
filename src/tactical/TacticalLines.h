#pragma once
// Small helpers of the tactical map's display-only geometry: line objects that picking ignores, line
// sections, screen projection and names that stay unique in a scene.
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreVector.h>

#include <string>
#include <vector>

namespace Ogre {
class Camera;
class Entity;
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace tactical {

// Visibility flags of the map's lines, circles and markers.
constexpr unsigned lineVisibilityFlags = 3;

// A dynamic line object, never picked; unnamed when name is empty.
Ogre::ManualObject* createLineObject(Ogre::SceneManager* scene, const std::string& name);
// Detaches it from whatever holds it and destroys it through its own scene; null is ignored.
void destroyLineObject(Ogre::ManualObject* line);
// One line-strip section from a to b; with texture coordinates (uFrom, 0) at a and (0, 0) at b.
void addLine(Ogre::ManualObject* line, const std::string& material, const Ogre::Vector3& a, const Ogre::Vector3& b,
             float uFrom);
// One line-strip section through every point, without texture coordinates.
void addStrip(Ogre::ManualObject* line, const std::string& material, const std::vector<Ogre::Vector3>& points);
// Gives the entity the material when the material exists; nothing for a null entity.
void setEntityMaterial(Ogre::Entity* entity, const std::string& material);
// Attaches the node under the scene's root when it is not in the scene graph, or takes it off.
void setInSceneGraph(Ogre::SceneManager* scene, Ogre::SceneNode* node, bool in);

// The point in normalised device coordinates (x and y from -1 to 1, y up).
Ogre::Vector2 projectToScreen(const Ogre::Matrix4& viewProjection, const Ogre::Vector3& point);
// Where the node is in the world, read without bringing the scene graph up to date when the node hangs
// directly under its scene's root (its own position is then its world position): the frame's proxy updates
// leave the graph's update to the render, which does it once for every node.
Ogre::Vector3 worldPositionOf(const Ogre::SceneNode* node);
Ogre::Quaternion worldOrientationOf(const Ogre::SceneNode* node);
// True when the node's world bounds (its position when it has none) lie at least partly in the camera's view.
bool isInView(const Ogre::Camera* camera, Ogre::SceneNode* node);

// The base name, or the base name with " #n" added when the scene already has a node of that name: names
// that come from data never collide with one already made.
std::string uniqueNodeName(Ogre::SceneManager* scene, const std::string& base);
std::string uniqueManualObjectName(Ogre::SceneManager* scene, const std::string& base);
std::string uniqueEntityName(Ogre::SceneManager* scene, const std::string& base);

} // namespace tactical
