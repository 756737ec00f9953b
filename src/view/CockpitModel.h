#pragma once
// The cockpit interior of the ship camera's cockpit view: the cockpit model on an unnamed child of the
// ship node, and optionally the ship's own cockpit mesh on the ship node itself. Both exist only while
// the cockpit view is shown. A mesh that cannot be found is skipped.
#include <OgreVector.h>

#include <string>

namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre

class CockpitModel
{
public:
    explicit CockpitModel(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}
    ~CockpitModel() { destroy(); }
    CockpitModel(const CockpitModel&) = delete;
    CockpitModel& operator=(const CockpitModel&) = delete;

    bool exists() const { return node != nullptr; }
    // The model node at position under the ship node with the mesh on it; once only.
    void create(Ogre::SceneNode* shipNode, const Ogre::Vector3& position, const std::string& meshName);
    // The ship's own cockpit mesh, replacing an earlier one; needs the model node for its name.
    void createActualMesh(Ogre::SceneNode* shipNode, const std::string& meshName);
    // Puts the model node back at position (in the ship's space).
    void placeAt(const Ogre::Vector3& position);
    void shake(const Ogre::Vector3& offset);
    // Destroys the actual mesh, the model node and the model; nothing when there are none.
    void destroy();

    Ogre::SceneNode* getNode() const { return node; }
    Ogre::Entity* getEntity() const { return entity; }

private:
    void destroyActualMesh();

    Ogre::SceneManager* sceneManager;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::Entity* actualEntity = nullptr;
};
