/*
 * Gives docked models their shared query, light and visibility settings, and sets the sky behind
 * them.
 */
#include "docked/SceneSettings.h"

#include <OgreSceneManager.h>

#include "framework/PreviewModelLook.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"

namespace {

constexpr Ogre::uint32 dockedLightMask = 1;
constexpr Ogre::uint32 dockedVisibilityFlag = 8;
const char* const dockedSky = "Space/DockedBackground";
constexpr float skyDistance = 5000.0f;

void showSky(Ogre::SceneManager& scene, const std::string& material)
{
    if (materialExists(material))
        scene.setSkyBox(true, material, skyDistance, true);
}

} // namespace

void applySceneSettings(Ogre::Entity& entity)
{
    setQueryFlagsIgnored(&entity);
    applyPreviewModelLook(entity, dockedLightMask, dockedVisibilityFlag);
}

void setDockedSkybox(Ogre::SceneManager& scene, const std::vector<std::string>& skies)
{
    // The default sky goes up first, so it remains when the list is empty or the drawn material
    // does not exist. Otherwise the second call replaces it.
    showSky(scene, dockedSky);
    if (!skies.empty())
        showSky(scene, skies[static_cast<std::size_t>(randomIntBelow(static_cast<int>(skies.size())))]);
}
