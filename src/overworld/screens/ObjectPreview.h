#pragma once
// The 3D models of the object details screen in its own scene: the object's main model on a node under the
// scene root, and the parts shown with it (turrets, carried cargo pods, extra meshes) on child nodes of that
// node. Every model is kept out of scene queries and shadows, lit by light mask 1 only, carries visibility
// flag 8 and binds the integer 1 to each of its sub-entities.
//
// Cost and edge cases: clearPreview destroys every part, the main model and the object node itself, so that
// opening the screen again and again leaves the scene as it was; showing a new object clears the old one first;
// a mesh that cannot be made (none loaded or declared under that name) gives no model: no main model means no
// parts and nothing left in the scene; a part without a mesh is skipped.
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>
#include <utility>
#include <vector>

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class PhysicalObject_LibraryObject;

class ObjectPreview
{
public:
    static constexpr unsigned int lightMask = 1;
    static constexpr unsigned int visibilityFlag = 8;

    explicit ObjectPreview(Ogre::SceneManager& sceneManager);
    ~ObjectPreview();
    ObjectPreview(const ObjectPreview&) = delete;
    ObjectPreview& operator=(const ObjectPreview&) = delete;

    // The main model of the definition's mesh at the origin and its extra meshes; false when the main model
    // could not be made.
    bool showMainModel(const PhysicalObject_LibraryObject& definition);
    // A part on a new child of the object node; the material is kept from the mesh when empty. Null when there
    // is no main model or the mesh cannot be made.
    Ogre::SceneNode* addPart(const std::string& meshName, const std::string& materialName,
                             const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void clearPreview();

    Ogre::Entity* getMainModel() const { return mainModel; }
    Ogre::SceneNode* getObjectNode() const { return objectNode; }
    const std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>>& getParts() const { return parts; }

private:
    Ogre::Entity* createModel(const std::string& meshName, const std::string& materialName);

    Ogre::SceneManager& sceneManager;
    Ogre::Entity* mainModel = nullptr;
    Ogre::SceneNode* objectNode = nullptr;
    std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>> parts;
};
