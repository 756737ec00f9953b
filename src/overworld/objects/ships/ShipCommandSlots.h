#pragma once
// The command slots of one map ship: the current command, a stored (suspended) primary command, and the
// commands that ended or were deleted since the ship's last command step.
//
// Why the last list: a command may end or replace itself from inside its own update (a new order given by
// the command, a target removed under it), so a command taken out of a slot is never freed at once. It is
// retired, kept alive until retireEnded() at the start of the ship's next command step, and then freed. So
// no command still running is ever deleted, and every command that leaves a slot, stored ones included, is
// freed exactly once. The slots free everything they hold when they are destroyed with their ship.
//
// Placing a new command (place): with replaceAll the current command ends and the stored one is dropped.
// Then a current command is suspended into the stored slot only when it is primary, the new one is not and
// the ship is not the player's; otherwise it ends. A stored command that a suspension replaces is retired.

#include "overworld/commands/OverworldCommand.h"

#include <memory>
#include <vector>

class ShipCommandSlots
{
public:
    OverworldCommand* current() const { return currentCommand.get(); }
    OverworldCommand* stored() const { return storedCommand.get(); }

    void place(std::unique_ptr<OverworldCommand> command, bool replaceAll, bool playerShip);
    // The current command leaves its slot (kept until the next command step); deleting it is the same.
    void endCurrentCommand();
    void deleteStoredCommand();
    // Frees the commands that left their slots since the last command step.
    void retireEnded() { ended.clear(); }
    // The stored command becomes current; a current command it replaces ends.
    void resumeStoredCommand();
    // A loaded save's commands take their slots as they are; commands already there end.
    void restore(std::unique_ptr<OverworldCommand> current, std::unique_ptr<OverworldCommand> stored);

    // Whether the current or the stored command matches.
    template <class Test>
    bool anyCommand(Test test) const
    {
        return (currentCommand && test(*currentCommand)) || (storedCommand && test(*storedCommand));
    }

private:
    void retire(std::unique_ptr<OverworldCommand>& slot);

    std::unique_ptr<OverworldCommand> currentCommand;
    std::unique_ptr<OverworldCommand> storedCommand;
    std::vector<std::unique_ptr<OverworldCommand>> ended;
};
