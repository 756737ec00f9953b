#pragma once
// Gives every material that lacks a material scheme the first technique of one material, so that a
// compositor pass rendering the scene in that scheme (the ambient-occlusion depth pass) draws every
// object with it. Registered with the material manager for that scheme while it lives.
#include <OgreMaterialManager.h>

#include <string>

class HandleSchemeNotFound : public Ogre::MaterialManager::Listener
{
public:
    HandleSchemeNotFound(const std::string& materialName, const std::string& schemeName);
    ~HandleSchemeNotFound() override;
    HandleSchemeNotFound(const HandleSchemeNotFound&) = delete;
    HandleSchemeNotFound& operator=(const HandleSchemeNotFound&) = delete;

    Ogre::Technique* handleSchemeNotFound(unsigned short schemeIndex, const Ogre::String& schemeName,
                                          Ogre::Material* originalMaterial, unsigned short lodIndex,
                                          const Ogre::Renderable* renderable) override;

private:
    std::string materialName;
    std::string schemeName;
    Ogre::MaterialPtr material;
};
