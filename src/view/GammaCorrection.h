#pragma once
// Gamma correction (compositor "GammaCorrection"): the shader raises each colour channel to a power.
#include "view/ScreenCompositor.h"

class GammaCorrection : public ScreenCompositor
{
public:
    explicit GammaCorrection(CompositorHost& host) : ScreenCompositor(host) { attach("GammaCorrection", true); }

    void notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr& material) override
    {
        setFragmentParameter(material, "uGammaSettings", gammaSettings);
    }
    void setGamma(float gamma) { gammaSettings = Ogre::Vector4(gamma, gamma, gamma, gamma); }
    const Ogre::Vector4& getGammaSettings() const { return gammaSettings; }

private:
    Ogre::Vector4 gammaSettings{1.0f, 1.0f, 1.0f, 1.0f};
};
