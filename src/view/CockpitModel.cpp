/*
 * Builds and tears down two meshes for the cockpit view, one on a child node of the ship node and
 * one attached straight to the ship node. The child node decides what works: create() does nothing
 * once it is there, while createActualMesh(), placeAt() and shake() do nothing until it is.
 */
#include "view/CockpitModel.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "view/ModelConventions.h"

void CockpitModel::create(Ogre::SceneNode* shipNode, const Ogre::Vector3& position, const std::string& meshName)
{
    if (node)
        return;
    node = shipNode->createChildSceneNode(position);
    // The node stays when the mesh is missing, so exists() is then true while getEntity() returns
    // null.
    if (!meshExists(meshName))
        return;
    entity = sceneManager->createEntity(node->getName(), meshName);
    node->attachObject(entity);
    applyModelConventions(entity, 1, true);
}

void CockpitModel::createActualMesh(Ogre::SceneNode* shipNode, const std::string& meshName)
{
    if (!node || !meshExists(meshName))
        return;
    destroyActualMesh();
    actualEntity = sceneManager->createEntity(node->getName() + "cockpit mesh actual", meshName);
    applyModelConventions(actualEntity, 1, true);
    shipNode->attachObject(actualEntity);
}

void CockpitModel::placeAt(const Ogre::Vector3& position)
{
    if (node)
        node->setPosition(position);
}

void CockpitModel::shake(const Ogre::Vector3& offset)
{
    // Offsets add up from call to call until placeAt() sets the position again.
    if (node)
        node->translate(offset, Ogre::Node::TS_PARENT);
}

void CockpitModel::destroyActualMesh()
{
    if (!actualEntity)
        return;
    if (actualEntity->isAttached())
        actualEntity->getParentSceneNode()->detachObject(actualEntity);
    sceneManager->destroyEntity(actualEntity);
    actualEntity = nullptr;
}

void CockpitModel::destroy()
{
    // The actual mesh hangs on the ship node, so detaching the model node's objects below would
    // not reach it.
    destroyActualMesh();
    if (!node)
        return;
    node->detachAllObjects();
    if (node->getParent())
        node->getParent()->removeChild(node);
    sceneManager->destroySceneNode(node);
    node = nullptr;
    if (entity)
        sceneManager->destroyEntity(entity);
    entity = nullptr;
}
