#pragma once
// The objects the designer places in the tool's scene, and the selection among them. Every object
// is one entity on one scene node directly below the scene root, the node named exactly like the
// entity and carrying two user values: its ObjectType and whether a particle system hangs on it
// (named the node's name + "psys", at most one per node). Owned by the Editor, which turns panel
// events and clicks into these calls; nothing here touches the GUI.
// Promises: a mesh is accepted only as a plain file name of a mesh in the resource group
// "General" that the engine can read and that has something to draw; a refused mesh, material or
// particle template changes nothing; destroying an object destroys its entity, its light and its
// particle system with the node, so a name can be used again. The camera rig must not hang below
// a node that is destroyed (the Editor releases it first).
#include <OGRE/OgreVector.h>

#include <string>
#include <vector>

#include "MarkerObject.h"
#include "ObjectType.h"

namespace Ogre {
class Ray;
class RaySceneQuery;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace vantor {

class EditorScene
{
public:
    static const char* const noSelection;    // "NONE"
    static const char* const lightSuffix;    // " light"
    static const char* const particleSuffix; // "psys"

    explicit EditorScene(Ogre::SceneManager* sceneManager);
    ~EditorScene();

    EditorScene(const EditorScene&) = delete;
    EditorScene& operator=(const EditorScene&) = delete;

    // The mesh files the tool offers, sorted: every "*.mesh" of the resource group "General".
    static std::vector<std::string> offeredMeshes();
    static bool isOfferedMesh(const std::string& fileName);
    // Why the mesh cannot be added, for the designer; empty when it can (it is then loaded).
    static std::string meshRefusal(const std::string& fileName);
    // A note on a mesh that was added but draws without some of its materials; empty when all exist.
    static std::string materialWarning(const std::string& fileName);

    // A node below the root with an entity from the mesh, both of the given name (engine-made when
    // empty); the main model stands at the origin, everything else at (0, 0, -50).
    static Ogre::SceneNode* createObjectNode(Ogre::SceneManager* sceneManager, const std::string& meshFile,
                                             ObjectType type, const std::string& name = "");
    static ObjectType getType(const Ogre::SceneNode* node);
    static bool hasParticleSystem(const Ogre::SceneNode* node);

    // Replaces the main model (a selection on the old one is dropped); it stands at the origin.
    // False, changing nothing, when the mesh is refused.
    bool addMainModel(const std::string& meshFile);
    // A mesh in the solid look at (0, 0, -50); false, changing nothing, when the mesh is refused.
    bool addMesh(const std::string& meshFile);
    // A marker at (0, 0, -50), sized to be seen next to the main model: a twentieth of the model's
    // largest extent, never below 1.
    const MarkerObject& addMarker(ObjectType type);
    // The largest extent of the main model's own box; 0 without a main model.
    float mainModelExtent() const;
    const std::vector<MarkerObject>& getMarkers() const { return markers; }
    Ogre::SceneNode* getMainModel() const { return mainModel; }

    // The entity under the ray with the smallest own bounding box (of equal ones the farther), among
    // the 10 nearest hits; noSelection when none.
    std::string pickObject(const Ogre::Ray& ray);
    // Drops the selection and the shown bounding boxes, selects what the ray picks and shows its box.
    // True when the new selection may be dragged: something other than the main model.
    bool selectAt(const Ogre::Ray& ray);
    const std::string& getSelection() const { return selection; }
    bool hasSelection() const { return selection != noSelection; }
    Ogre::SceneNode* getSelectedNode() const;
    void clearSelection();

    // The node whose position a mount point records: the selection's, but the rig's for the main
    // model or when nothing is selected.
    Ogre::SceneNode* recordedNode(Ogre::SceneNode* rig) const;

    // Moves the selection by the mouse: across the ground (dx, 0, dy), or up and down (0, -dy, 0)
    // with ctrl, turned like the camera's heading and scaled by the frame time.
    void dragSelection(float dx, float dy, bool vertical, const Ogre::Quaternion& heading, float seconds);
    void rotateSelection(const Ogre::Vector3& localAxis, float degrees);
    void scaleSelection(float scale);
    // False, changing nothing, when no material of that name exists.
    bool setSelectionMaterial(const std::string& material);
    // Replaces the selection's particle system by one from the template, started and never picked.
    // False, changing nothing, when nothing is selected or the template does not exist.
    bool attachParticleSystem(const std::string& templateName);
    void startParticleSystem();
    void stopParticleSystem();

    void deleteSelection();
    void destroyObjectNode(Ogre::SceneNode* node);

private:
    void showBoundingBox(const std::string& name, bool shown);

    Ogre::SceneManager* sceneManager;
    Ogre::RaySceneQuery* rayQuery;
    std::string selection = noSelection;
    Ogre::SceneNode* mainModel = nullptr;
    std::vector<MarkerObject> markers;
};

} // namespace vantor
