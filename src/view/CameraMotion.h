#pragma once
// The per-frame arithmetic shared by every camera rig: accelerating an axis from input, the decays
// of undriven rates, the wheel's effect on the zoom rate and the orbit distance step between its
// limits. Rates are in units (or degrees) per second, dt in seconds. None of them loops without
// bound, whatever dt is.

namespace cameraMotion {

// Input i accelerates value by i * acceleration * dt, from 0 when the push is against its sign, and
// clamps it to -limit..limit; driven is set. Nothing happens for no input.
void accelerateAxis(int input, float& value, float limit, float acceleration, float dt, bool& driven);

// Linear decay of an orbit rate: a step of limit * dt * 5 toward 0, and 0 within a tenth of a step.
void decayRate(float& value, float limit, float dt);

// Linear decay of the zoom rate: a step of zoomSpeed * dt * 10 toward 0, and 0 within a band of 0.1
// (or minDistance when that is smaller).
void decayZoom(float& rate, float zoomSpeed, float minDistance, float dt);

// Proportional decay of a free-movement axis: 5 * |v| * dt toward 0; a step of a second or more stops it.
void decayAxis(float& value, float dt);

// The wheel turns the zoom rate: out (negative delta) by +speed, in by -speed, clamped to -limit..limit;
// a push against the present rate stops it. Zooming in is slowed so that it does not cross minDistance
// this frame, and stopped when the distance already is below it.
void applyWheel(int wheelDelta, float speed, float limit, float& rate, float distance, float minDistance, float dt);

// Moves distance by rate * dt within minDistance..maxDistance; reaching or starting outside a limit
// stops the rate, and a step below minDistance ends on it.
void stepDistance(float& distance, float& rate, float minDistance, float maxDistance, float dt);

} // namespace cameraMotion
