#pragma once
// Gate deactivated: as gate activated, on the gate's deactivation.
#include "missions/GateActivatedObjective.h"

class GateDeActivatedObjective : public GateActivatedObjective
{
public:
    GateDeActivatedObjective(ScriptedMissionManager& manager, XmlNode* element)
        : GateActivatedObjective(manager, element, ObjectiveType::GateDeactivated)
    {}
};
