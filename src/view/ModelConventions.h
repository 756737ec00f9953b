#pragma once
// The look of the models that cameras show up close (cockpits, previews): excluded from picking, no
// shadows, the preview visibility bit added to their flags, and on each sub-entity a user value
// ("subEntityValue", an int the materials' schemes read) and, when asked, the edge shader's custom
// parameter 0 = (0, 0, 0, 0.8).
#include <OgreCommon.h>

#include "framework/SceneHelpers.h"

#include <string>

namespace Ogre {
class Entity;
class SceneManager;
} // namespace Ogre

constexpr Ogre::uint32 previewVisibilityFlag = 1u << 8;

void applyModelConventions(Ogre::Entity* entity, int subEntityValue, bool edgeParameter);
