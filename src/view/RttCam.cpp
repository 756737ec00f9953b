/*
 * Sets the yaw rate afresh before each orbit step, which would otherwise decay it.
 */
#include "view/RttCam.h"

namespace {

constexpr float rttTurnDegreesPerSecond = 10.0f;

} // namespace

void RttCam::update(float frameTime)
{
    dt = frameTime;
    if (mode != CameraMode::Orbit)
        return;
    velocity.x = rttTurnDegreesPerSecond;
    orbitStep();
}
