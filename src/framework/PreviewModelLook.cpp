/*
 * Replaces the entity's light mask but adds to its visibility flags, then walks the sub-entities
 * by index to bind the mark.
 */
#include "framework/PreviewModelLook.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

void applyPreviewModelLook(Ogre::Entity& entity, Ogre::uint32 lightMask, Ogre::uint32 visibilityFlag)
{
    entity.setCastShadows(false);
    entity.setLightMask(lightMask);
    entity.addVisibilityFlags(visibilityFlag);
    for (unsigned int i = 0; i < entity.getNumSubEntities(); ++i)
        entity.getSubEntity(i)->getUserObjectBindings().setUserAny(Ogre::Any(1));
}
