/*
 * The constructor names the record and its kind before createVisual, which copies the kind onto
 * the node, then hangs the light on that node so that it moves with the marker.
 */
#include "editor/Light_Object.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {
constexpr float selectedScale = 1.2f;
}

Light_Object::Light_Object(const ObjectServices& services) : Object(services)
{
    data.name = "Sun";
    data.kind = ObjectType::Sun;
    pick = PickClass::Physical;
    createVisual("lightObject.mesh", "InstantAction/LightYellow");
    setPosition(Ogre::Vector3::ZERO);
    light = services.sceneManager->createLight(entity->getName() + " light");
    light->setType(Ogre::Light::LT_POINT);
    light->setDiffuseColour(Ogre::ColourValue::White);
    light->setSpecularColour(Ogre::ColourValue::White);
    node->attachObject(light);
}

Light_Object::~Light_Object()
{
    // Runs before the base destructor, which frees the node and the marker but not the light.
    services.sceneManager->destroyLight(light);
}

void Light_Object::select()
{
    Object::select();
    node->setScale(selectedScale, selectedScale, selectedScale);
}

void Light_Object::deselect()
{
    Object::deselect();
    node->setScale(Ogre::Vector3::UNIT_SCALE);
}
