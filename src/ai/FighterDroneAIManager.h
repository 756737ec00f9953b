#pragma once
// FighterDroneAIManager: a drone first fights its parent ship's target (when it is of another faction and in
// range), falls back to the nearest hostile for its aggressive search, and with no work patrols or follows its
// parent.

#include "ai/CombatShipAIManager.h"

class FighterDroneAIManager : public CombatShipAIManager
{
public:
    using CombatShipAIManager::CombatShipAIManager;

    bool lookForClassWork() override;

protected:
    PhysicalObject* findAggressiveTarget() override;
    PhysicalObject* findDefensiveTarget() override;

private:
    PhysicalObject* parentTargetWithin(float range) const;
};
