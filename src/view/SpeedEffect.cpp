/*
 * Drives two shader values and writes them into the effect's material at setup and again at each
 * render. start and stop choose the direction, and update moves the values each frame. Once both
 * are back at 0, update calls reset, which ends the run.
 */
#include "view/SpeedEffect.h"

#include <algorithm>

void SpeedEffect::notifyMaterialSetup(Ogre::uint32, Ogre::MaterialPtr& material)
{
    setParameters(material);
}

void SpeedEffect::notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr& material)
{
    setParameters(material);
}

void SpeedEffect::setParameters(Ogre::MaterialPtr& material)
{
    setFragmentParameter(material, "uLineSpeed", lineSpeed);
    setFragmentParameter(material, "uBlurrSpeed", blurSpeed);
}

void SpeedEffect::update(float dt)
{
    if (!bActive)
        return;
    if (!bRampingDown) {
        lineSpeed = std::min(1.0f, lineSpeed + dt);
        blurSpeed = std::min(1.0f, blurSpeed + 2.0f * dt);
        return;
    }
    // Clamping at 0 makes the exact comparison below reliable: from 1, both values arrive at 0
    // after half a second.
    lineSpeed = std::max(0.0f, lineSpeed - 2.0f * dt);
    blurSpeed = std::max(0.0f, blurSpeed - 2.0f * dt);
    if (lineSpeed == 0.0f && blurSpeed == 0.0f)
        reset();
}

void SpeedEffect::start()
{
    // Cleared before the active check, so a start during the ramp-down climbs again from the
    // current values, say 0.4, instead of jumping to 0.
    bRampingDown = false;
    if (bActive)
        return;
    bActive = true;
    lineSpeed = blurSpeed = 0.0f;
    idleChanged();
}

void SpeedEffect::stop()
{
    if (bActive)
        bRampingDown = true;
}

void SpeedEffect::reset()
{
    bActive = false;
    bRampingDown = false;
    lineSpeed = blurSpeed = 0.0f;
    idleChanged();
}

void SpeedEffect::setLineSpeed(float value)
{
    lineSpeed = value;
    // isIdle depends on the speeds too, so a value set by hand can end or restore idleness without
    // start.
    idleChanged();
}

void SpeedEffect::setBlurSpeed(float value)
{
    blurSpeed = value;
    idleChanged();
}

bool SpeedEffect::isIdle() const
{
    return !bActive && lineSpeed == 0.0f && blurSpeed == 0.0f;
}
