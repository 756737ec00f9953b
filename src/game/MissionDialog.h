#pragma once
// A mission's dialog as the comms window shows it: entries one after another, each with its lines, its
// speaker's side and portrait, and its clearing flags; closing the window tells the mission.
#include <string>
#include <vector>

class Character_LibraryObject;

struct DialogEntry
{
    std::vector<std::string> lines;
    // 0 the other side, 1 the player.
    int speaker = 0;
    const Character_LibraryObject* character = nullptr;
    bool bClearCharacter = false;
    bool bClearAllText = false;
    std::vector<std::string> checkIfExists;
};

class MissionDialog
{
public:
    virtual const std::vector<DialogEntry>& getDialog() const = 0;
    // The comms window was closed: the mission goes on past its dialog.
    virtual void skipDialog() = 0;

protected:
    ~MissionDialog() = default;
};
