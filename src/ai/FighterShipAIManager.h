#pragma once
// FighterShipAIManager: the AI of fighters and gunships: the combat manager without behaviour of its own.

#include "ai/CombatShipAIManager.h"

class FighterShipAIManager : public CombatShipAIManager
{
public:
    using CombatShipAIManager::CombatShipAIManager;
};
