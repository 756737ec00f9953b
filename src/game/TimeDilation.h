#pragma once
// Time dilation: the simulated time of the map and the space modes slows along a straight ramp from normal
// time to a floor, holds there, and recovers along a second ramp, while the cameras and controls keep the
// real frame time. A value helper of the game state, which plays the cues each change asks for.
// - `start` does nothing while the time is slowing or held (or waits at the floor before recovering); during
//   the recovery ramp it restarts the slowing ramp from normal speed. A locked start refuses an end that is
//   not forced.
// - Every recovery ramp rises from a scale of 0.
// - The scale never goes below 0, also on a frame longer than the time left of the slowing ramp.
class TimeDilation
{
public:
    enum class Phase { Slowing = 0, Held = 1, Recovering = 2 };

    // What one step did, for the cues and the tactical view.
    struct Step
    {
        float scaledSeconds = 0.0f;
        bool held = false;         // a frame at the floor: the "slowed" cue plays
        bool reachedFloor = false; // the slowing ramp ended this frame
        bool recovered = false;    // the recovery ramp ended this frame
    };

    // True when it started (the slow cue plays).
    bool start(float length, bool lock);
    // True when accepted (the resume cue plays): wait `hold` seconds at the floor, then recover over `length`.
    bool setTimeScale(float hold, float length, bool force);
    bool change(float length, bool force) { return setTimeScale(-1.0f, length, force); }
    void hold();
    void setEngaged(bool value) { engaged = value; }
    // After a reset the floor is 0.01 until a start sets it to 0.05 again.
    void reset();
    Step step(float dt);

    bool isActive() const;
    bool isEngaged() const { return engaged; }
    Phase getPhase() const { return phase; }

private:
    static constexpr float startFloor = 0.05f;
    static constexpr float resetFloor = 0.01f;

    bool engaged = false;
    Phase phase = Phase::Slowing;
    float length = 0.0f;
    float left = 0.0f;
    float floor = startFloor;
    float holdTime = -1.0f;
    bool locked = false;
};
