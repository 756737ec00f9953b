#pragma once
// BeingRepairedNode: "being_repaired": the ship holds still where it was when the order was made while repair
// ships work on it. Every 2 s it checks whether it is whole (above 0.98 of its health) or has no repairer left;
// either ends the order. A repairer the world removes leaves the list; the order goes with the last one.

#include "ai/AINode.h"

#include <memory>
#include <vector>

class HoldPositionNode;

class BeingRepairedNode : public AINode
{
public:
    static constexpr float checkSeconds = 2;
    static constexpr float wholeFraction = 0.98f;

    BeingRepairedNode(WorldFactory* world, Ship* ship, PhysicalObject* repairer);
    ~BeingRepairedNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override { return "Awaiting repairs..."; }
    bool forgetObject(PhysicalObject* object) override;

    // Adds a ship working on this one, unless it is listed already.
    void addRepairer(PhysicalObject* repairer);
    const std::vector<PhysicalObject*>& getRepairers() const { return repairers; }

private:
    std::vector<PhysicalObject*> repairers;
    std::unique_ptr<HoldPositionNode> holdNode;
    float checkTimer = checkSeconds;
};
