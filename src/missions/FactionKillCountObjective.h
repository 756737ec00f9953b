#pragma once
// Faction kill count: complete when enough objects of the faction (named when the file is read, without
// fallback) were destroyed; missiles, mines, debris and quiet removals do not count.
#include "missions/Objective.h"

class Faction;

class FactionKillCountObjective : public Objective
{
public:
    FactionKillCountObjective(ScriptedMissionManager& manager, XmlNode* element);

    bool onDestroyed(ObjectiveType kind, PhysicalObject* object) override;

private:
    const Faction* faction = nullptr;
    int currentKillCount = 0;
    int killCount = 0;
};
