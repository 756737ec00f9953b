/*
 * Moves a ship's commands between the current slot, the stored slot and the list of ended ones.
 * Each command taken out of use goes through retire(), which empties its slot, so the slot can be
 * refilled at once while the old command lives on.
 */
#include "overworld/objects/ships/ShipCommandSlots.h"

void ShipCommandSlots::place(std::unique_ptr<OverworldCommand> command, bool replaceAll, bool playerShip)
{
    if (replaceAll) {
        endCurrentCommand();
        deleteStoredCommand();
    }
    if (currentCommand) {
        // After replaceAll the current slot is already empty, so this is not reached and a running
        // primary order is not suspended.
        const bool suspend = !playerShip && !command->isPrimary() && currentCommand->isPrimary();
        if (suspend) {
            retire(storedCommand);
            storedCommand = std::move(currentCommand);
        } else {
            endCurrentCommand();
        }
    }
    currentCommand = std::move(command);
}

void ShipCommandSlots::endCurrentCommand()
{
    retire(currentCommand);
}

void ShipCommandSlots::deleteStoredCommand()
{
    retire(storedCommand);
}

void ShipCommandSlots::resumeStoredCommand()
{
    if (!storedCommand)
        return;
    retire(currentCommand);
    currentCommand = std::move(storedCommand);
}

void ShipCommandSlots::restore(std::unique_ptr<OverworldCommand> current, std::unique_ptr<OverworldCommand> stored)
{
    retire(currentCommand);
    retire(storedCommand);
    currentCommand = std::move(current);
    storedCommand = std::move(stored);
}

void ShipCommandSlots::retire(std::unique_ptr<OverworldCommand>& slot)
{
    if (slot)
        ended.push_back(std::move(slot));
}
