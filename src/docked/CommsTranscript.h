#pragma once
// The text of the comms window: dialog entries typed out character by character into two columns, the
// contact's on the left and the player's on the right. Both columns always receive the same characters so
// that their lines stay level; the column of the other speaker gets them in a fully transparent colour.
// A plain value without windows: the comms handler copies the columns into its text windows.
//
// Cost: one character per step; a flush appends every queued line at once.
// Edge cases: a line's first character appears one interval after the line was taken; an entry without
// lines is skipped by next; "bClearAllText" empties both columns before its entry begins.
#include <deque>
#include <string>
#include <vector>

#include "game/MissionDialog.h"

class CommsTranscript
{
public:
    static constexpr float typingInterval = 1.0f / 120.0f;
    // Speaker codes of an entry.
    static constexpr int contactSpeaker = 0;
    static constexpr int playerSpeaker = 1;

    // What a typing step did.
    enum class Step {
        Nothing,
        LineTaken, // a queued line began (its typing cue plays)
        Character,
    };

    // Empties the entries, the current entry and the line being typed (not the columns).
    void reset();
    void clearColumns();
    void setTimer(float seconds) { typingTimer = seconds; }

    // The entries to come after the current one.
    void setEntries(std::vector<DialogEntry> dialog);
    // The current entry becomes this one and begins in the columns (its speaker's colour).
    void begin(DialogEntry entry);
    // Takes the first of the entries to come as the current one; false when there is none.
    bool takeNextEntry();
    void addLineToCurrent(const std::string& line) { current.lines.push_back(line); }

    Step typeStep(float seconds);
    // Writes the rest of the typed line and every queued line at once.
    void flush();
    // Appends the text and a line end to both columns.
    void appendLine(const std::string& text);

    // Neither a line being typed nor a queued line of the current entry.
    bool allTextOut() const { return typedText.empty() && current.lines.empty(); }
    bool hasEntriesLeft() const { return !entries.empty(); }
    bool isTyping() const { return !typedText.empty(); }
    const DialogEntry& currentEntry() const { return current; }
    int speaker() const { return current.speaker; }
    const std::string& leftColumn() const { return left; }
    const std::string& rightColumn() const { return right; }

private:
    void appendToColumns(const std::string& text);

    std::deque<DialogEntry> entries;
    DialogEntry current;
    std::string typedText;
    float typingTimer = 0.0f;
    std::string left;
    std::string right;
};
