/*
 * Feeds queued dialog entries into the two columns. takeNextEntry() pops an entry and begin()
 * writes its colour tags; typeStep() then moves one line at a time from the entry into typedText,
 * and from there one character per interval into both columns. flush() does the same without
 * waiting.
 */
#include "docked/CommsTranscript.h"

namespace {

const char* const contactColour = "[colour='FFFFFF00']";
const char* const playerColour = "[colour='FFFFFFFF']";
const char* const plainColour = "[colour='FFFFFFFF']";
const char* const hiddenColour = "[colour='00000000']";

} // namespace

void CommsTranscript::reset()
{
    entries.clear();
    current = DialogEntry();
    typedText.clear();
}

void CommsTranscript::clearColumns()
{
    left.clear();
    right.clear();
}

void CommsTranscript::setEntries(std::vector<DialogEntry> dialog)
{
    entries.assign(dialog.begin(), dialog.end());
}

void CommsTranscript::begin(DialogEntry entry)
{
    // A line still in typedText is not dropped here, and its rest would go out in the new
    // speaker's colour, so the old entry has to be finished or flushed first.
    current = std::move(entry);
    if (current.bClearAllText)
        clearColumns();
    switch (current.speaker) {
    case contactSpeaker:
        left += contactColour;
        right += hiddenColour;
        break;
    case playerSpeaker:
        right += playerColour;
        left += hiddenColour;
        break;
    default:
        // Plain text, in the window's own colour: the column may still be transparent from a player's entry.
        left += plainColour;
        right += hiddenColour;
        break;
    }
}

bool CommsTranscript::takeNextEntry()
{
    if (entries.empty())
        return false;
    DialogEntry next = std::move(entries.front());
    entries.pop_front();
    begin(std::move(next));
    return true;
}

CommsTranscript::Step CommsTranscript::typeStep(float seconds)
{
    typingTimer -= seconds;
    if (typingTimer > 0.0f)
        return Step::Nothing;
    typingTimer = typingInterval;
    if (typedText.empty()) {
        if (current.lines.empty())
            return Step::Nothing;
        typedText = current.lines.front();
        current.lines.erase(current.lines.begin());
        return Step::LineTaken;
    }
    appendToColumns(typedText.substr(0, 1));
    typedText.erase(0, 1);
    // Closes the typed line. appendLine() adds a space of its own, so a typed "Hi" ends with two
    // spaces before the line break, a flushed one with a single space.
    if (typedText.empty())
        appendLine(" ");
    return Step::Character;
}

void CommsTranscript::flush()
{
    typingTimer = 0.0f;
    // typedText holds just the characters not yet written, so nothing appears twice.
    if (!typedText.empty())
        appendLine(typedText);
    typedText.clear();
    for (const std::string& line : current.lines)
        appendLine(line);
    current.lines.clear();
}

void CommsTranscript::appendLine(const std::string& text)
{
    appendToColumns(text + " \n");
}

void CommsTranscript::appendToColumns(const std::string& text)
{
    left += text;
    right += text;
}
