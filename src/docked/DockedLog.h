#pragma once
// One line in the engine's log, prefixed "Docked: ", for what the player did while docked; nothing
// without a log manager.
#include <string>

void logDocked(const std::string& line);
