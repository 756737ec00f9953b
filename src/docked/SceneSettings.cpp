#include "docked/SceneSettings.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include "framework/SceneHelpers.h"

namespace {

constexpr Ogre::uint32 dockedLightMask = 1;
constexpr Ogre::uint32 dockedVisibilityFlag = 8;

} // namespace

void applySceneSettings(Ogre::Entity& entity)
{
    setQueryFlagsIgnored(&entity);
    entity.setCastShadows(false);
    entity.setLightMask(dockedLightMask);
    entity.addVisibilityFlags(dockedVisibilityFlag);
    for (unsigned int i = 0; i < entity.getNumSubEntities(); ++i)
        entity.getSubEntity(i)->getUserObjectBindings().setUserAny(Ogre::Any(1));
}
