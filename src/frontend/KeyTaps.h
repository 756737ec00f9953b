#pragma once
// Presses of keys bound to held commands that the once-a-frame poll of the keyboard can miss: a key pressed and
// let go between two frames is down for no poll, so its buffered press is kept until the next poll, which counts
// the key as held for that one frame.

#include <vector>

class MappedCommandCommon;
struct CommandBinding;

class KeyTaps
{
public:
    // A key press event with the modifier down at that moment.
    void press(int key, int modifier);
    // The held commands of the keys down now, then those of the keys pressed since the last call and already let
    // go; the presses are forgotten.
    std::vector<CommandBinding*> take(const MappedCommandCommon& commands);

private:
    struct Press
    {
        int key;
        int modifier;
    };
    std::vector<Press> presses;
};
