/*
 * Puts a sun on the map and lights the scene from its place. The constructor scales the sun's node
 * from its library definition and hangs a point light on a separate node, which the destructor
 * takes down again. Updates only refresh the objective and selection markers, so the light stays
 * where it was made.
 */
#include "tactical/SunTacticalObject.h"

#include "data/DataLibrary.h"
#include "data/Sun_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "objects/Sun.h"
#include "tactical/TacticalMap.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr float sunLightRange = 10000000;

} // namespace

SunTacticalObject::SunTacticalObject(TacticalMap& map, Sun& sun) : PhysicalTacticalObject(map, sun)
{
    if (entity && materialExists("Tactical/Sun"))
        entity->setMaterialName("Tactical/Sun");
    const DataLibrary* library = map.getWorld().getLibrary();
    // Without a library or a definition the node keeps the scale it already has.
    sunDefinition = library ? library->getSun(sun.getObjectIdHash()) : nullptr;
    if (node && sunDefinition)
        node->setScale(Ogre::Vector3(sunDefinition->scale));
    light = sceneManager->createLight();
    light->setType(Ogre::Light::LT_POINT);
    light->setCastShadows(true);
    light->setDiffuseColour(Ogre::ColourValue::White);
    light->setSpecularColour(Ogre::ColourValue::White);
    // Full strength at any distance within the range (a constant factor of 0 would light everything white).
    setLightWithoutFalloff(light, sunLightRange);
    // The light has its own node under the root, so the scale set on the sun's node does not reach
    // it.
    Ogre::SceneNode* lightNode = sceneManager->getRootSceneNode()->createChildSceneNode(getPosition());
    lightNode->attachObject(light);
    light->setVisible(true);
}

SunTacticalObject::~SunTacticalObject()
{
    // The parent is read before the light is detached; afterwards the light no longer knows its
    // node, which would stay in the scene.
    Ogre::SceneNode* lightNode = light->getParentSceneNode();
    light->detachFromParent();
    sceneManager->destroyLight(light);
    if (lightNode)
        sceneManager->destroySceneNode(lightNode);
}

void SunTacticalObject::update(float seconds, const Ogre::Matrix4& viewProjection)
{
    frameTime = seconds;
    updateObjectiveMarker(viewProjection);
    if (selected)
        updateSelectionMarker(viewProjection);
}
