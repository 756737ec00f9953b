/*
 * Sets each flag to a fixed value or adds a bit, so applying it to the same entity twice changes
 * nothing further.
 */
#include "view/ModelConventions.h"

#include <OgreEntity.h>
#include <OgreSubEntity.h>

#include "framework/SceneHelpers.h"

void applyModelConventions(Ogre::Entity* entity, int subEntityValue, bool edgeParameter)
{
    setQueryFlagsIgnored(entity);
    entity->setCastShadows(false);
    // The bit is added to the entity's flags, so visibility bits already set stay set.
    entity->addVisibilityFlags(previewVisibilityFlag);
    for (unsigned i = 0; i < entity->getNumSubEntities(); ++i) {
        Ogre::SubEntity* part = entity->getSubEntity(i);
        part->getUserObjectBindings().setUserAny(Ogre::Any(subEntityValue));
        if (edgeParameter)
            part->setCustomParameter(0, Ogre::Vector4(0.0f, 0.0f, 0.0f, 0.8f));
    }
}
