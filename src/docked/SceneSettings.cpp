#include "docked/SceneSettings.h"

#include "framework/PreviewModelLook.h"
#include "framework/SceneHelpers.h"

namespace {

constexpr Ogre::uint32 dockedLightMask = 1;
constexpr Ogre::uint32 dockedVisibilityFlag = 8;

} // namespace

void applySceneSettings(Ogre::Entity& entity)
{
    setQueryFlagsIgnored(&entity);
    applyPreviewModelLook(entity, dockedLightMask, dockedVisibilityFlag);
}
