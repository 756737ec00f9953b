/*
 * Turns real frame time into scaled time with a small phase machine that step() advances. Slowing
 * passes to Held by itself, and only setTimeScale() leads on to Recovering, whose end clears the
 * engaged flag. The field `left` counts down while slowing and up while recovering.
 */
#include "game/TimeDilation.h"

#include <algorithm>

bool TimeDilation::start(float rampLength, bool lock)
{
    if (isActive())
        return false;
    locked = lock;
    engaged = true;
    length = rampLength;
    left = rampLength;
    floor = startFloor;
    phase = Phase::Slowing;
    return true;
}

bool TimeDilation::setTimeScale(float hold, float rampLength, bool force)
{
    if (!force && locked)
        return false;
    locked = false;
    engaged = true;
    holdTime = hold;
    length = rampLength;
    left = 0.0f;
    phase = Phase::Recovering;
    return true;
}

void TimeDilation::hold()
{
    engaged = true;
    phase = Phase::Held;
}

void TimeDilation::reset()
{
    engaged = false;
    length = 0.0f;
    left = 0.0f;
    floor = resetFloor;
}

bool TimeDilation::isActive() const
{
    if (!engaged)
        return false;
    return phase != Phase::Recovering || holdTime > 0.0f;
}

TimeDilation::Step TimeDilation::step(float dt)
{
    Step out;
    out.scaledSeconds = dt;
    if (!engaged)
        return out;
    switch (phase) {
    case Phase::Slowing: {
        left -= dt;
        // With a length of 2 and 0.5 left the scale is 0.25, so a 0.02 s frame gives 0.005 s. A
        // zero length gives 0 and reaches the floor at once.
        const float scale = length > 0.0f ? std::max(left / length, 0.0f) : 0.0f;
        out.scaledSeconds = dt * scale;
        if (left <= 0.0f || scale <= floor) {
            phase = Phase::Held;
            out.reachedFloor = true;
        }
        break;
    }
    case Phase::Held:
        out.held = true;
        out.scaledSeconds = dt * floor;
        break;
    case Phase::Recovering:
        holdTime -= dt;
        // change() passes a hold of -1, so its first step already falls through to the ramp.
        if (holdTime > 0.0f) {
            out.held = true;
            out.scaledSeconds = dt * floor;
            break;
        }
        left += dt;
        out.scaledSeconds = length > 0.0f ? std::min(left / length, 1.0f) * dt : dt;
        if (length <= left) {
            engaged = false;
            out.recovered = true;
        }
        break;
    }
    return out;
}
