#pragma once
// The flight HUD's comms strip as a value: one message at a time is typed out, stays ten seconds after
// its last character and is followed by two seconds of cooldown in which only the player's own messages
// are taken. A message that arrives while one shows is dropped, not queued. The comms handler draws it.
//
// Edge cases: a message with no line still shows for ten seconds; the cooldown frame does nothing else.
#include <string>

class CommsHudStrip
{
public:
    static constexpr float displaySeconds = 10.0f;
    static constexpr float cooldownSeconds = 2.0f;
    static constexpr float typingInterval = 1.0f / 120.0f;

    // What a step did.
    enum class Step {
        Nothing,
        Character, // one character appended to the text
        Waiting,   // all typed, counting down
        Hidden,    // the strip has just hidden itself
    };

    // Whether a message would be shown now.
    bool accepts(bool fromPlayer) const { return !showing && (!cooldown || fromPlayer); }
    // Shows a message: the text starts with the header, the line is typed after it.
    void show(const std::string& header, const std::string& line);
    Step step(float seconds);

    bool isShowing() const { return showing; }
    bool isCoolingDown() const { return cooldown; }
    const std::string& text() const { return shown; }

private:
    bool showing = false;
    bool cooldown = false;
    float displayTimer = 0.0f;
    float cooldownTimer = 0.0f;
    float typingTimer = 0.0f;
    std::string typedText;
    std::string shown;
};
