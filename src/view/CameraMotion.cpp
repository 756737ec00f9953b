#include "view/CameraMotion.h"

#include <algorithm>
#include <cmath>

namespace cameraMotion {

namespace {

// Moves value toward 0 by step without crossing it.
void towardZero(float& value, float step)
{
    if (value > 0.0f)
        value = std::max(0.0f, value - step);
    else
        value = std::min(0.0f, value + step);
}

// A step that would cross minDistance is shortened by the factor dt until it no longer does. A factor
// of 1 or more would never shorten it: the step then ends on minDistance.
float stepShortOfMinimum(float distance, float step, float minDistance, float dt)
{
    if (dt >= 1.0f)
        return minDistance;
    while (distance + step < minDistance)
        step *= dt;
    return distance + step;
}

const int maxSlowdowns = 400;

} // namespace

void accelerateAxis(int input, float& value, float limit, float acceleration, float dt, bool& driven)
{
    if (input == 0)
        return;
    const float push = static_cast<float>(input) * acceleration * dt;
    if ((value > 0.0f && push < 0.0f) || (value < 0.0f && push > 0.0f))
        value = 0.0f;
    value = std::clamp(value + push, -limit, limit);
    driven = true;
}

void decayRate(float& value, float limit, float dt)
{
    const float step = limit * dt * 5.0f;
    if (std::fabs(value) <= 0.1f * step)
        value = 0.0f;
    else
        towardZero(value, step);
}

void decayZoom(float& rate, float zoomSpeed, float minDistance, float dt)
{
    const float step = zoomSpeed * dt * 10.0f;
    const float band = std::min(0.1f, minDistance);
    if (std::fabs(rate) <= band)
        rate = 0.0f;
    else
        towardZero(rate, step);
}

void decayAxis(float& value, float dt)
{
    const float step = 5.0f * std::fabs(value) * dt;
    if (std::fabs(value) <= std::fabs(value) * dt)
        value = 0.0f;
    else
        towardZero(value, step);
}

void applyWheel(int wheelDelta, float speed, float limit, float& rate, float distance, float minDistance, float dt)
{
    if (wheelDelta == 0)
        return;
    const float push = wheelDelta < 0 ? speed : -speed;
    // A push against the present zoom stops it rather than reversing it.
    if ((rate > 0.0f && push < 0.0f) || (rate < 0.0f && push > 0.0f))
        rate = 0.0f;
    else
        rate = std::clamp(rate + push, -limit, limit);
    if (rate >= -0.01f)
        return;
    if (distance < minDistance) {
        rate = 0.0f;
        return;
    }
    // Slowed by a tenth at a time until this frame's step stays outside minDistance; since distance is
    // not below it, the rate shrinks toward a step that does.
    for (int i = 0; i < maxSlowdowns && distance + rate * dt < minDistance; ++i)
        rate *= 0.9f;
    if (distance + rate * dt < minDistance)
        rate = 0.0f;
}

void stepDistance(float& distance, float& rate, float minDistance, float maxDistance, float dt)
{
    if (distance < minDistance) {
        distance = minDistance;
        rate = 0.0f;
        return;
    }
    if (distance > maxDistance) {
        distance = maxDistance;
        rate = 0.0f;
        return;
    }
    const float next = distance + rate * dt;
    if (next > minDistance && next < maxDistance)
        distance = next;
    else if (next >= maxDistance || next == minDistance)
        rate = 0.0f;
    else
        distance = stepShortOfMinimum(distance, next - distance, minDistance, dt);
}

} // namespace cameraMotion
