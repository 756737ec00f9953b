#pragma once
// The look of a model shown on its own in a preview scene (the docked hangar and stand, the map's object
// details): it casts no shadow, is lit only by the lights of the given mask, carries the given visibility flag
// and binds the integer 1 to each of its sub-entities. Whether it can be picked is the caller's choice.
#include <OgrePrerequisites.h>

void applyPreviewModelLook(Ogre::Entity& entity, Ogre::uint32 lightMask, Ogre::uint32 visibilityFlag);
