#pragma once
// SmallCapitalShipAIManager: the AI of corvettes and shuttles: the combat manager without behaviour of its own.

#include "ai/CombatShipAIManager.h"

class SmallCapitalShipAIManager : public CombatShipAIManager
{
public:
    using CombatShipAIManager::CombatShipAIManager;
};
