/*
 * Builds HUD quads on the shared screen-quad helper, checking the material name first so that the
 * helper is handed one that exists.
 */
#include "flight/HudQuad.h"

#include <OgreManualObject.h>

#include "framework/SceneHelpers.h"

std::string usableHudMaterial(const std::string& name)
{
    return materialExists(name) ? name : "BaseWhiteNoLighting";
}

Ogre::ManualObject* createHudQuad(Ogre::SceneManager* sceneManager, const std::string& name,
                                  const std::string& material, bool screenObject)
{
    Ogre::ManualObject* quad = createScreenQuadManualObject(sceneManager, name, usableHudMaterial(material),
                                                            Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    // Without this step the quad stays an ordinary scene object under the scene's own camera.
    if (screenObject)
        setupScreenManualObject(quad);
    return quad;
}
