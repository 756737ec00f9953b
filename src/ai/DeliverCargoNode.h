#pragma once
// DeliverCargoNode: "deliver_cargo", also the delivering half of a transport route. The ship flies to the
// destination, stops, turns to face it and hands its pods over one at a time, 5 s apart, in the order energy,
// food, ore, crew, weapons, narcotics; a destination that is a ship takes only energy and ore. Done when nothing
// is left to hand over; the pods the destination does not take stay aboard.
// - The turn faces the destination itself, and a handed-over pod is aimed at it, whatever the ship targets
//   meanwhile.
// - Removed with its destination.

#include "ai/AINode.h"

#include <memory>

class GoToObjectNode;
class IdleNode;
class TurnToPositionNode;

class DeliverCargoNode : public AINode
{
public:
    static constexpr float handOverSeconds = 5;

    DeliverCargoNode(WorldFactory* world, Ship* ship, PhysicalObject* destination);
    ~DeliverCargoNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Delivering..."; }
    PhysicalObject* getTargetObject() const override { return destination; }
    bool forgetObject(PhysicalObject* object) override;
    int getStage() const { return stage; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    enum Stage { SetOut = 0, Travelling = 1, HandingOver = 2 };

    // True when the step finished the delivery.
    bool stageStep();
    // One pod leaves the ship for the destination; false when there was none the destination takes.
    bool handOverOne();

    std::unique_ptr<GoToObjectNode> goToNode;
    std::unique_ptr<TurnToPositionNode> turnNode;
    std::unique_ptr<IdleNode> waitNode;
    PhysicalObject* destination;
    int stage = SetOut;
    float releaseTimer = 0;
};
