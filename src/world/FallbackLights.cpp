/*
 * Builds and tears down a pair of point lights, entry 0 of the array for the ship scene and entry
 * 1 for the tactical scene. The create step fills both entries through make, and a null scene
 * leaves its entry empty. Clearing undoes the filled entries, after which create works again; the
 * destructor takes the same path, so both scene managers must still be alive then.
 */
#include "world/FallbackLights.h"

#include "framework/SceneHelpers.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

const char* const lightName = "lastResortSunLight";
constexpr float lightRange = 10000000;

} // namespace

FallbackLights::Pair FallbackLights::make(Ogre::SceneManager* scene, const Ogre::Vector3& position,
                                          const Ogre::Vector3& diffuse, const Ogre::Vector3& specular)
{
    if (!scene)
        return {};
    // Both scenes may be one scene manager (a headless run): the second light then takes a generated name.
    Ogre::Light* light = scene->hasLight(lightName) ? scene->createLight() : scene->createLight(lightName);
    light->setType(Ogre::Light::LT_POINT);
    light->setCastShadows(true);
    light->setDiffuseColour(diffuse.x, diffuse.y, diffuse.z);
    light->setSpecularColour(specular.x, specular.y, specular.z);
    setLightWithoutFalloff(light, lightRange);
    light->setLightMask(1);
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(position);
    node->attachObject(light);
    return {light, node};
}

void FallbackLights::create(Ogre::SceneManager* shipScene, Ogre::SceneManager* tacticalScene,
                            const Ogre::Vector3& position, const Ogre::Vector3& diffuse, const Ogre::Vector3& specular)
{
    // One light in either scene blocks a second create, so a scene that was null the first time
    // gets its light only after a clear.
    if (exists())
        return;
    lights[0] = make(shipScene, position, diffuse, specular);
    lights[1] = make(tacticalScene, position, diffuse, specular);
}

void FallbackLights::clear()
{
    for (Pair& pair : lights) {
        if (pair.light) {
            pair.light->detachFromParent();
            pair.light->_getManager()->destroyLight(pair.light);
        }
        if (pair.node)
            pair.node->getCreator()->destroySceneNode(pair.node);
        // The emptied pair makes a repeated clear, such as the destructor's, find nothing left to
        // destroy.
        pair = Pair{};
    }
}
