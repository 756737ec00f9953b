#pragma once
// Scene helpers over Ogre: picking by ray and by selection box, turning toward a direction, a few
// display-only objects (circle, screen quad), query flags, and the clean destruction of scene nodes.
// Query flags are exactly 1 (selectable) or exactly 2 (ignored by picking); display-only objects
// get 2. Screen-space objects draw in render queue group 95. Lookups by name check that the name
// exists, so a name from data that names nothing is skipped instead of throwing.

#include <OGRE/OgreMath.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreVector.h>

#include <functional>
#include <string>
#include <vector>

namespace Ogre {
class BillboardSet;
class Camera;
class Entity;
class Light;
class ManualObject;
class MovableObject;
class PlaneBoundedVolumeListSceneQuery;
class RaySceneQuery;
class SceneManager;
class SceneNode;
class SimpleRenderable;
} // namespace Ogre

constexpr Ogre::uint32 queryFlagSelectable = 1;
constexpr Ogre::uint32 queryFlagIgnored = 2;
constexpr Ogre::uint8 screenRenderQueue = 95;

// Relative angles from the node's current orientation to one whose -Z axis points along direction
// (world space). The node is left as it was. Degrees: the engine's quaternion angles of the
// relative rotation; World: the same in radians from derived orientations; Toward: the YXZ Euler
// decomposition in radians.
void getRelativeYawPitchRoll(Ogre::SceneNode* node, const Ogre::Vector3& direction, Ogre::Degree& yaw,
                             Ogre::Degree& pitch, Ogre::Degree& roll);
void getRelativeYawPitchRollWorld(Ogre::SceneNode* node, const Ogre::Vector3& direction, Ogre::Radian& yaw,
                                  Ogre::Radian& pitch, Ogre::Radian& roll);
void getYawPitchRollToward(Ogre::SceneNode* node, const Ogre::Vector3& direction, Ogre::Radian& yaw,
                           Ogre::Radian& pitch, Ogre::Radian& roll);

// Entities under the viewport point (0..1 coordinates), in the order the query reports them.
std::vector<Ogre::MovableObject*> pickEntitiesAtViewportPoint(float x, float y, Ogre::Camera* camera,
                                                              Ogre::RaySceneQuery* query);
// Entities inside the selection box (0..1 viewport coordinates, any corner order, at least 0.01 wide).
std::vector<Ogre::MovableObject*> boxSceneQuery(float left, float top, float right, float bottom, Ogre::Camera* camera,
                                                Ogre::PlaneBoundedVolumeListSceneQuery* query);

// Size of the named entity's bounding box; zero when there is no such entity.
Ogre::Vector3 getMeshBoundingBoxSize(const std::string& entityName, Ogre::SceneManager* sceneManager);
// The integer user value of the named scene node; -1 for "NONE", for a missing node or for a node
// whose user value is not an integer.
int getSceneNodeUserIndex(Ogre::SceneManager* sceneManager, const std::string& nodeName);

// A line-strip circle in the XZ plane, unattached, query flags 2.
Ogre::ManualObject* createCircleManualObject(float radius, const std::string& material, const std::string& name,
                                             Ogre::SceneManager* sceneManager, float segments);
// A full-screen quad (triangle fan, three-component texture coordinates), dynamic and unattached. The
// material is looked up in its resource group (the splash, for one, has a group of its own).
Ogre::ManualObject* createScreenQuadManualObject(
    Ogre::SceneManager* sceneManager, const std::string& name, const std::string& material,
    const std::string& materialGroup = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
void setupScreenManualObject(Ogre::ManualObject* object);
void setupOverlayRenderable(Ogre::SimpleRenderable* object);
// Billboards placed in screen coordinates (-1..1, y up) and facing the screen, drawn over the scene,
// never culled and never picked.
void setupScreenBillboardSet(Ogre::BillboardSet* set, float boundingRadius = 0.0f);
void setQueryFlagsSelectable(Ogre::MovableObject* object);
void setQueryFlagsIgnored(Ogre::MovableObject* object);

bool materialExists(const std::string& name); // false before the engine has a material manager
// A model's look under the graphics setting "bBareBones": when it is on, the plain material and light mask 2;
// otherwise its own material and light mask 1. An empty or unknown material leaves the entity's as it is.
void applyModelLook(Ogre::Entity* entity, bool bareBones, const std::string& bareBonesMaterial,
                    const std::string& ownMaterial);
// True when an entity of the mesh can be made: a mesh the engine already holds (made in code or loaded)
// or a mesh file of a resource group, which the engine loads on first use. False for an empty name and
// before the engine has a mesh manager.
bool meshExists(const std::string& meshName);

// Gives a point light the range and no fall-off within it: full strength at any distance up to the
// range. The fixed-function pipeline divides a light by (constant + linear d + quadratic d^2), so the
// constant factor is 1, never 0 (all factors 0 would make every lit surface flat white).
void setLightWithoutFalloff(Ogre::Light* light, float range);

// The GUI leaves the scissor test on with the clip rectangle of the last window it drew; whatever renders
// after it (the next frame, a render texture between frames) turns it off first, or its clear and scene
// reach only that rectangle. Nothing before the render system has a viewport.
void turnOffGuiScissor();

// Detaches the node's objects (they survive), removes it from its parent and destroys it.

void destroySceneNodeTree(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node);
// Runs teardown with the children of the scene's root node taken off it first, in one pass, so that each node
// teardown destroys has no parent whose child list must be searched for it (a search through every object of a
// sector, for every object). The children still alive afterwards and still hanging nowhere go back under the
// root; a child that already has a node listener stays on the root throughout. Without a scene manager it only
// runs teardown.
void withRootChildrenDetached(Ogre::SceneManager* sceneManager, const std::function<void()>& teardown);
void destroySceneNodeAndEntity(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node, Ogre::Entity* entity);
void destroyNodeAndEntityByName(Ogre::SceneManager* sceneManager, const std::string& nodeName,
                                const std::string& entityName);
void destroyNodeAndManualObject(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node, Ogre::ManualObject* object);
// Detaches oldObject when it hangs on node; attaches newObject to node when it hangs nowhere.
void reparentManualObject(Ogre::SceneNode* node, Ogre::ManualObject* oldObject, Ogre::ManualObject* newObject);
