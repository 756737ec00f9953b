/*
 * Counts step time down until a save falls due.
 */
#include "game/AutosaveTimer.h"

void AutosaveTimer::reset()
{
    enabled = true;
    timeLeft = interval;
}

bool AutosaveTimer::step(float seconds, bool gameOver, bool saveAllowed)
{
    if (!enabled || gameOver)
        return false;
    timeLeft -= seconds;
    if (timeLeft > 0.0f)
        return false;
    if (!saveAllowed) {
        timeLeft = retryDelay;
        return false;
    }
    // The overshoot is dropped: a step ending at -0.2 still restarts at 60.
    timeLeft = interval;
    return true;
}
