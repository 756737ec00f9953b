#pragma once
// Darkened, blurred screen edges (compositor "DarkenBlur"), flickering slightly: every render adds a
// fresh random share to the darkness (up to 0.025) and to the blur (up to 2.5).
#include "view/ScreenCompositor.h"

class EdgeDarkenBlurr : public ScreenCompositor
{
public:
    explicit EdgeDarkenBlurr(CompositorHost& host) : ScreenCompositor(host) { attach("DarkenBlur", true); }

    void notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;

private:
    float darkness = 1.0f;
    float blur = 2.25f;
    float blurBias = 0.0f;
    float centerOffset = 1.0f;
};
