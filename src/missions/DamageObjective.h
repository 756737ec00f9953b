#pragma once
// Damage: complete when no tracked object's health fraction is above the bar (0.99 by default, so any loss
// of health counts). Otherwise as repair.
#include "missions/RepairObjective.h"

class DamageObjective : public RepairObjective
{
public:
    DamageObjective(ScriptedMissionManager& manager, XmlNode* element)
        : RepairObjective(manager, element, ObjectiveType::Damage)
    {}

protected:
    bool healthMeets(float fraction) const override { return fraction <= healthPercent; }
};
