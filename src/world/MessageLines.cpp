/*
 * Keeps three independent timed texts, with one selector behind both reading and writing, and one
 * countdown applied to each line per frame.
 */
#include "world/MessageLines.h"

WorldMessage& MessageLines::of(Line line)
{
    switch (line) {
    case GuiLine:
        return guiMessage;
    case CombatLine:
        return combatMessage;
    default:
        return economyMessage;
    }
}

void MessageLines::set(Line line, const std::string& text, float seconds)
{
    of(line) = WorldMessage{text, seconds};
}

const WorldMessage& MessageLines::get(Line line) const
{
    // Dropping const lets both paths share the selector, which changes nothing; the result is
    // const again for the caller.
    return const_cast<MessageLines*>(this)->of(line);
}

void MessageLines::clear()
{
    guiMessage = combatMessage = economyMessage = WorldMessage();
}

void MessageLines::update(float frameTime)
{
    countDown(guiMessage, frameTime);
    countDown(combatMessage, frameTime);
    countDown(economyMessage, frameTime);
}

void MessageLines::countDown(WorldMessage& message, float frameTime)
{
    // Tested before subtracting: 0.01 seconds left minus a 0.02 frame gives -0.01, and the text
    // stays until the next update.
    if (message.secondsLeft > 0) {
        message.secondsLeft -= frameTime;
        return;
    }
    message = WorldMessage();
}
