/*
 * Turns a held key into signed speed changes: hold returns the frame's change and rewinds the
 * release timer that update runs down, so a hold needs both in every frame.
 */
#include "flight/SpeedRamp.h"

#include <algorithm>

namespace {

constexpr float noShipStep = 5.0f;
constexpr float rampPeriod = 1.0f;
constexpr float releaseSeconds = 0.25f;
constexpr float growth = 1.5f;
constexpr float maxStep = 100.0f;

} // namespace

void SpeedRamp::reset(std::optional<float> cruiseSpeed)
{
    step = cruiseSpeed ? *cruiseSpeed * 0.5f : noShipStep;
    rampTimer = rampPeriod;
    releaseTimer = releaseSeconds;
    held = Held::None;
}

float SpeedRamp::hold(bool increase, std::optional<float> cruiseSpeed, float dt)
{
    const Held command = increase ? Held::Increase : Held::Decrease;
    if (held != command)
        reset(cruiseSpeed);
    // Set after reset, which clears it.
    held = command;
    releaseTimer = releaseSeconds;
    return increase ? step * dt : -step * dt;
}

void SpeedRamp::update(std::optional<float> cruiseSpeed, float dt)
{
    if (held == Held::None)
        return;
    releaseTimer -= dt;
    if (releaseTimer < 0.0f) {
        reset(cruiseSpeed);
        return;
    }
    rampTimer -= dt;
    if (rampTimer > 0.0f)
        return;
    rampTimer = rampPeriod;
    // A cruise speed of 40 gives steps of 20, 30, 45, 67.5, then 100 instead of 101.25.
    step = std::min(step * growth, maxStep);
}
