#pragma once
// Upgrade: would complete when the upgrade of that identifier is bought; no event reports upgrades, so it
// never completes by itself.
#include "missions/Objective.h"

class UpgradeObjective : public Objective
{
public:
    UpgradeObjective(ScriptedMissionManager& manager, XmlNode* element) : Objective(manager, ObjectiveType::Upgrade)
    {
        readCommonFields(element);
    }
};
