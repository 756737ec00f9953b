#pragma once
// Gate activated: complete when the named gate reports that status on activation ("idle" by default and
// for a status name not in the table).
#include "missions/Objective.h"

class GateActivatedObjective : public Objective
{
public:
    GateActivatedObjective(ScriptedMissionManager& manager, XmlNode* element,
                           ObjectiveType type = ObjectiveType::GateActivated);

    bool onGateStatus(ObjectiveType kind, const std::string& name, int status) override;

private:
    std::string gateName;
    int gateStatus = 0;
};
