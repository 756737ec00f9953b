#pragma once
// The command set of the commands of ship mode (flying one ship from the chase or cockpit view): 61 commands, key map
// "shipKeyMap.xml". Owned by the control mapping for the whole run.

#include "frontend/MappedCommandCommon.h"

class ShipModeCommands : public MappedCommandCommon
{
public:
    static constexpr int kind = 1;
    static constexpr int count = 61;

    // Builds the defaults, then applies the key map.
    explicit ShipModeCommands(const InputDevices& devices);
    ~ShipModeCommands() override;

    void fillDefaults() override;
    std::string commandName(int commandID) const override;
    int commandIdFromName(const std::string& name) const override;
};
