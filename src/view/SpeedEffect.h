#pragma once
// Speed lines and blur (compositor "Speed"): started, the line speed ramps up to 1 in a second and the
// blur in half a second; stopped, both ramp down at twice that rate and the effect resets at 0. At rest
// (inactive, both speeds 0) the effect is idle.
#include "view/ScreenCompositor.h"

class SpeedEffect : public ScreenCompositor
{
public:
    explicit SpeedEffect(CompositorHost& host) : ScreenCompositor(host) { attach("Speed", true); }

    void notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    void update(float dt) override;

    void start();
    void stop();
    void reset();
    void setLineSpeed(float value);
    void setBlurSpeed(float value);

    bool isActive() const { return bActive; }
    bool isRampingDown() const { return bRampingDown; }
    float getLineSpeed() const { return lineSpeed; }
    float getBlurSpeed() const { return blurSpeed; }

private:
    bool isIdle() const override;
    void setParameters(Ogre::MaterialPtr& material);

    float lineSpeed = 0.0f;
    float blurSpeed = 0.0f;
    bool bActive = false;
    bool bRampingDown = false;
};
