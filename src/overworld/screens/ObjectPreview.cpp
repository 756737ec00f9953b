/*
 * Builds and removes a composite model in a scene that belongs to the caller: one main model on a
 * node under the root, and parts on child nodes of that node. showMainModel has to succeed before
 * addPart can add anything. The preview keeps each node and entity it creates and destroys them
 * together, so the scene must outlive it or the preview be cleared first.
 */
#include "overworld/screens/ObjectPreview.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/PreviewModelLook.h"
#include "overworld/scene/MapSceneFlags.h"

namespace {

const char* const modelName = "objectDetailsModel";
const char* const partName = "objectDetailsPart";

void prepareModel(Ogre::Entity& model)
{
    // Zero query flags keep the model out of the results of scene queries.
    model.setQueryFlags(0);
    applyPreviewModelLook(model, ObjectPreview::lightMask, ObjectPreview::visibilityFlag);
}

} // namespace

ObjectPreview::ObjectPreview(Ogre::SceneManager& sceneManager) : sceneManager(sceneManager) {}

ObjectPreview::~ObjectPreview()
{
    clearPreview();
}

Ogre::Entity* ObjectPreview::createModel(const std::string& meshName, const std::string& materialName)
{
    // Checked up front because Ogre throws when an entity is created from a mesh it cannot find.
    // Null lets the callers skip the model instead.
    if (!MapSceneFlags::meshAvailable(meshName))
        return nullptr;
    Ogre::Entity* model = sceneManager.createEntity(MapSceneFlags::uniqueSceneName(sceneManager, modelName), meshName);
    // An empty name keeps the materials that the mesh brings along.
    if (!materialName.empty())
        model->setMaterialName(materialName);
    prepareModel(*model);
    return model;
}

bool ObjectPreview::showMainModel(const PhysicalObject_LibraryObject& definition)
{
    // Clearing comes first, so a failed call leaves the preview empty and not showing the previous
    // object.
    clearPreview();
    mainModel = createModel(definition.meshName, "");
    if (!mainModel)
        return false;
    objectNode = sceneManager.getRootSceneNode()->createChildSceneNode(mainModel->getName());
    objectNode->attachObject(mainModel);
    // These go through addPart and so need objectNode to be set already. An element whose mesh is
    // unavailable is left out, and the call still succeeds.
    for (const PhysicalRotatingElementRecord& element : definition.physicalRotatingElements)
        addPart(element.meshName, "", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    return true;
}

// Position and orientation are relative to the main model's node. The caller may turn the returned
// node but must not destroy it, as clearPreview does that.
Ogre::SceneNode* ObjectPreview::addPart(const std::string& meshName, const std::string& materialName,
                                        const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    if (!objectNode)
        return nullptr;
    Ogre::Entity* part = createModel(meshName, materialName);
    if (!part)
        return nullptr;
    Ogre::SceneNode* node =
        objectNode->createChildSceneNode(MapSceneFlags::uniqueSceneName(sceneManager, partName), position, orientation);
    node->attachObject(part);
    parts.emplace_back(node, part);
    return node;
}

// Parts go before the main model because their nodes are children of its node. Each entity is
// detached before it is destroyed. A second call finds nothing and returns early.
void ObjectPreview::clearPreview()
{
    for (auto& [node, part] : parts) {
        node->detachAllObjects();
        sceneManager.destroyEntity(part);
        node->getParent()->removeChild(node);
        sceneManager.destroySceneNode(node);
    }
    parts.clear();
    if (!objectNode)
        return;
    objectNode->detachAllObjects();
    sceneManager.destroyEntity(mainModel);
    mainModel = nullptr;
    // The node goes with its model: only taking it off the root would leave one node behind per opening.
    sceneManager.destroySceneNode(objectNode);
    objectNode = nullptr;
}
