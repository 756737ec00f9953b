#pragma once
// The pulsing edge glow of the tactical map (compositor "GlowOutline"): its pass 4 gets an outline
// intensity of 1.05 to 1.30 that follows |sin(time)|.
#include "view/ScreenCompositor.h"

class TacticalEdgeGlow : public ScreenCompositor
{
public:
    static constexpr Ogre::uint32 outlinePass = 4;

    explicit TacticalEdgeGlow(CompositorHost& host) : ScreenCompositor(host) { attach("GlowOutline", true); }

    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    float outlineIntensity() const;

private:
    float baseIntensity = 1.05f;
    float pulse = 0.25f;
};
