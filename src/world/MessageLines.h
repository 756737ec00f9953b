#pragma once
// The world's three timed status lines: 1 the interface line, 2 the combat line, 3 the economy line. A line
// set with some seconds counts them down frame by frame and is cleared on the first frame after they ran out;
// a cleared line reads " " with 0 seconds.

#include <string>

// One of the world's timed status lines.
struct WorldMessage
{
    std::string text = " ";
    float secondsLeft = 0;
};

class MessageLines
{
public:
    enum Line { GuiLine = 1, CombatLine = 2, EconomyLine = 3 };

    void set(Line line, const std::string& text, float seconds);
    const WorldMessage& get(Line line) const;
    void clear();
    // One frame of every line's countdown.
    void update(float frameTime);

private:
    WorldMessage& of(Line line);
    static void countDown(WorldMessage& message, float frameTime);

    WorldMessage guiMessage;
    WorldMessage combatMessage;
    WorldMessage economyMessage;
};
