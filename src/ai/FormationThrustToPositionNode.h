#pragma once
// FormationThrustToPositionNode: keeps a formation member on its slot: matches the leader's heading, looks for
// obstacles, then thrusts along all three axes to the slot (set by the formation node every frame).

#include "ai/MultiThrustToPositionNode.h"

class AlignWithObjectNode;

class FormationThrustToPositionNode : public MultiThrustToPositionNode
{
public:
    FormationThrustToPositionNode(WorldFactory* world, Ship* ship, Ship* leader);
    ~FormationThrustToPositionNode() override;

    bool update(float seconds) override;
    bool forgetObject(PhysicalObject* object) override;
    void setLeader(Ship* leader);

private:
    std::unique_ptr<AlignWithObjectNode> alignNode;
};
