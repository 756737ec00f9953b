/*
 * Types out and times one message: show() loads it, then step() advances at most one phase per
 * call, whether typing, display or cooldown, so it has to be called every frame.
 */
#include "docked/CommsHudStrip.h"

void CommsHudStrip::show(const std::string& header, const std::string& line)
{
    shown = header;
    typedText = line;
    typingTimer = typingInterval;
    displayTimer = displaySeconds;
    showing = true;
    cooldown = false;
}

CommsHudStrip::Step CommsHudStrip::step(float seconds)
{
    if (cooldown) {
        cooldownTimer -= seconds;
        if (cooldownTimer < 0.0f)
            cooldown = false;
        return Step::Nothing;
    }
    if (!showing)
        return Step::Nothing;
    if (!typedText.empty()) {
        typingTimer -= seconds;
        if (typingTimer > 0.0f)
            return Step::Nothing;
        // Restarting the full interval caps typing at one character a step: at 60 steps a second
        // the text runs at 60 characters a second, not 120.
        typingTimer = typingInterval;
        shown += typedText.front();
        typedText.erase(0, 1);
        return Step::Character;
    }
    displayTimer -= seconds;
    if (displayTimer > 0.0f)
        return Step::Waiting;
    showing = false;
    cooldown = true;
    cooldownTimer = cooldownSeconds;
    return Step::Hidden;
}
