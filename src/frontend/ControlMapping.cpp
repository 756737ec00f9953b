#include "frontend/ControlMapping.h"

#include "framework/NameTablesControls.h"

template <>
ControlMapping* Ogre::Singleton<ControlMapping>::msSingleton = nullptr;

ControlMapping::ControlMapping(const InputDevices& devices)
    : commonCommands(std::make_unique<CommonCommands>(devices)),
      shipCommands(std::make_unique<ShipModeCommands>(devices)),
      tacticalCommands(std::make_unique<TacticalModeCommands>(devices))
{}

ControlMapping::~ControlMapping() = default;

void ControlMapping::setMenuState(ControlMappingOwner* state)
{
    menuState = state;
    handOwnersToSets();
}

void ControlMapping::setGameState(ControlMappingOwner* state)
{
    gameState = state;
    handOwnersToSets();
}

void ControlMapping::handOwnersToSets()
{
    commonCommands->setOwners(menuState, gameState);
    shipCommands->setOwners(menuState, gameState);
    tacticalCommands->setOwners(menuState, gameState);
}

void ControlMapping::saveAll() const
{
    commonCommands->writeKeyMap();
    shipCommands->writeKeyMap();
    tacticalCommands->writeKeyMap();
}

const MappedCommandCommon* ControlMapping::setOfType(int commandType) const
{
    switch (commandType) {
    case CommonCommands::kind:
        return commonCommands.get();
    case ShipModeCommands::kind:
        return shipCommands.get();
    case TacticalModeCommands::kind:
        return tacticalCommands.get();
    default:
        return nullptr;
    }
}

std::string ControlMapping::getCommandKeyText(const std::string& commandType, const std::string& commandName) const
{
    const MappedCommandCommon* set = setOfType(commandTypeFromText(commandType));
    return set ? set->getCommandKeyText(commandName) : std::string();
}
