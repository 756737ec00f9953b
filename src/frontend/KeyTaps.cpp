/*
 * Adds buffered key presses to the polled list of held commands; call take once per frame, as it
 * empties the buffer.
 */
#include "frontend/KeyTaps.h"

#include "frontend/MappedCommandCommon.h"

#include <algorithm>

void KeyTaps::press(int key, int modifier)
{
    presses.push_back({key, modifier});
}

std::vector<CommandBinding*> KeyTaps::take(const MappedCommandCommon& commands)
{
    std::vector<CommandBinding*> held = commands.getHeldCommands();
    const std::vector<int> down = commands.getPressedKeys();
    for (const Press& tap : presses) {
        // Commands of a key still down are already in held, so adding them would list them twice.
        if (std::find(down.begin(), down.end(), tap.key) != down.end())
            continue;
        const std::vector<CommandBinding*> tapped = commands.getHeldCommandsOfKey(tap.key, tap.modifier);
        held.insert(held.end(), tapped.begin(), tapped.end());
    }
    presses.clear();
    return held;
}
