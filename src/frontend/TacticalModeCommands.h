#pragma once
// The command set of the commands of tactical mode (commanding ships from the tactical map): 59 commands, key map
// "tacticalKeyMap.xml". Owned by the control mapping for the whole run.

#include "frontend/MappedCommandCommon.h"

class TacticalModeCommands : public MappedCommandCommon
{
public:
    static constexpr int kind = 2;
    static constexpr int count = 59;

    // Builds the defaults, then applies the key map.
    explicit TacticalModeCommands(const InputDevices& devices);
    ~TacticalModeCommands() override;

    void fillDefaults() override;
    std::string commandName(int commandID) const override;
    int commandIdFromName(const std::string& name) const override;
};
