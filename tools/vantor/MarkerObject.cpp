/*
 * Builds a marker's cube, and its light where the type asks for one, then keeps only the node's
 * name and the type code.
 */
#include "MarkerObject.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include "EditorScene.h"

namespace vantor {

namespace {
const char* const cubeMesh = "unitCube.mesh";
const char* const cubeMaterial = "Vantor/Wireframe";
} // namespace

MarkerObject::MarkerObject(Ogre::SceneManager* sceneManager, ObjectType type) : type(type)
{
    Ogre::SceneNode* node = EditorScene::createObjectNode(sceneManager, cubeMesh, type);
    // The cast holds only while createObjectNode attaches the mesh's entity as the node's first
    // object.
    static_cast<Ogre::Entity*>(node->getAttachedObject(0))->setMaterialName(cubeMaterial);
    name = node->getName();
    if (type != ObjectType::LightMarker)
        return;
    Ogre::Light* light = sceneManager->createLight(name + EditorScene::lightSuffix);
    light->setType(Ogre::Light::LT_POINT);
    light->setDiffuseColour(Ogre::ColourValue::White);
    light->setSpecularColour(Ogre::ColourValue::White);
    // Sharing the cube's node makes the light move with it.
    node->attachObject(light);
}

} // namespace vantor
