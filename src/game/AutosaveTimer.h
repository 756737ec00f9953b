#pragma once
// The autosave countdown of the strategic map: a save every 60 s; when the game may not be saved
// then (the player is in space), another try 10 s later. It waits while switched off or after the
// game is lost.
class AutosaveTimer
{
public:
    static constexpr float interval = 60.0f;
    static constexpr float retryDelay = 10.0f;

    // Switched on with a full interval (every per-game reset).
    void reset();
    void restart() { timeLeft = interval; }
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    float getTimeLeft() const { return timeLeft; }

    // Counts down; true when a save is due now (the countdown has then started again).
    bool step(float seconds, bool gameOver, bool saveAllowed);

private:
    bool enabled = true;
    float timeLeft = interval;
};
