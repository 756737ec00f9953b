/*
 * Looks up and loads one material, then listens to the material manager for one scheme and answers
 * with that material's first technique. The constructor and destructor must use the same scheme
 * name, or the listener would stay registered after its end.
 */
#include "view/HandleSchemeNotFound.h"

#include <OgreMaterial.h>
#include <OgreTechnique.h>

HandleSchemeNotFound::HandleSchemeNotFound(const std::string& materialName, const std::string& schemeName)
    : materialName(materialName), schemeName(schemeName),
      material(Ogre::MaterialManager::getSingleton().getByName(materialName))
{
    if (material)
        material->load();
    Ogre::MaterialManager::getSingleton().addListener(this, schemeName);
}

HandleSchemeNotFound::~HandleSchemeNotFound()
{
    Ogre::MaterialManager::getSingleton().removeListener(this, schemeName);
}

Ogre::Technique* HandleSchemeNotFound::handleSchemeNotFound(unsigned short, const Ogre::String&, Ogre::Material*,
                                                            unsigned short, const Ogre::Renderable*)
{
    // Null leaves the choice of technique to Ogre, as when the material name was not found.
    if (!material || material->getNumTechniques() == 0)
        return nullptr;
    return material->getTechnique(0);
}
