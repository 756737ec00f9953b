#pragma once
// CombatGoToObjectNode: the attack approach: closes to 0.8 of weapon range and, once inside weapon range,
// steers for the lead point of its guns and pulls the trigger whenever the aim is inside the firing arc.

#include "ai/GoToObjectNode.h"

class CombatGoToObjectNode : public GoToObjectNode
{
public:
    CombatGoToObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object);

    bool update(float seconds) override;
    void start() override;
};
