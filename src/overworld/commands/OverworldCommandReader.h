#pragma once
// Rebuilds a ship's command from its element in a save ("currentOverworldCommand" or "storedOverworldCommand"):
// the "commandType" text chooses the class, the class's target is resolved by name, the command is made for the
// ship and then reads the element's keys. A type without a command class, a text not in the table, or a target
// that does not resolve gives no command, and the save loads on.
// A new command class adds one row to the table in the source: its type and how it is made from the element.

#include "overworld/commands/OverworldCommand.h"

#include <memory>

std::unique_ptr<OverworldCommand> readOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       XmlNode* element);
