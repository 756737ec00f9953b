/*
 * Loads the depth material before attaching the compositor; a material that is not found is
 * skipped.
 */
#include "view/MagicTheatre.h"

#include <OgreMaterial.h>
#include <OgreMaterialManager.h>

MagicTheatre::MagicTheatre(CompositorHost& host) : ScreenCompositor(host)
{
    if (Ogre::MaterialPtr depth = Ogre::MaterialManager::getSingleton().getByName("MagicTheatre/Depth"))
        depth->load();
    attach("MagicTheatre", false);
}
