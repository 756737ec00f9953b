#pragma once
// The ramp of the held speed keys: a hold changes the target speed by half the cruise speed a second at
// first, and each further second of the same hold by half as much again, up to 100 a second. A key let go
// for a quarter of a second, or the other speed key, starts the ramp over.

#include <optional>

class SpeedRamp
{
public:
    // A new ramp for a ship of that cruise speed (none: 5 a second).
    void reset(std::optional<float> cruiseSpeed);
    // One frame of a held key (increase or decrease, by the flag): the change of the target speed, signed.
    float hold(bool increase, std::optional<float> cruiseSpeed, float dt);
    // Every frame: the release and the growth of the ramp.
    void update(std::optional<float> cruiseSpeed, float dt);

private:
    enum class Held { None, Increase, Decrease };

    float step = 5.0f;
    float rampTimer = 1.0f;
    float releaseTimer = 0.25f;
    Held held = Held::None;
};
