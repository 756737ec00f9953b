#pragma once
// Ship class gate travel: complete when ships of every listed class (a class listed twice needs two ships)
// went through the named gate.
#include "missions/Objective.h"

class ShipClassGateTravel : public Objective
{
public:
    ShipClassGateTravel(ScriptedMissionManager& manager, XmlNode* element);

    bool onObjectPair(ObjectiveType kind, PhysicalObject* gate, PhysicalObject* ship) override;

private:
    std::string gateName;
    std::vector<int> shipClasses;
};
