#pragma once
// The command set of the commands every in-game mode answers: 25 commands, key map "commonKeyMap.xml".
// Owned by the control mapping for the whole run.

#include "frontend/MappedCommandCommon.h"

class CommonCommands : public MappedCommandCommon
{
public:
    static constexpr int kind = 0;
    static constexpr int count = 25;

    // Builds the defaults, then applies the key map.
    explicit CommonCommands(const InputDevices& devices);
    ~CommonCommands() override;

    void fillDefaults() override;
    std::string commandName(int commandID) const override;
    int commandIdFromName(const std::string& name) const override;
};
