#pragma once
// PickUpObjectNode: "pick_up_object": flies to an object such as a cargo pod, then thrusts into it until the two
// touch and the ship's docks take it. Done at the first update after the approach at which the latest contact
// reported is with the object; contacts with other objects count toward giving way, contacts with the object do
// not. Removed with its object (its target).

#include "ai/AINode.h"

#include <memory>

class GoToObjectNode;
class ThrustToPositionNode;

class PickUpObjectNode : public AINode
{
public:
    // Clearance added to the two extents for the approach's end.
    static constexpr float approachClearance = 100;

    PickUpObjectNode(PhysicalObject* object, WorldFactory* world, Ship* ship);
    ~PickUpObjectNode() override;

    bool update(float seconds) override;
    void start() override;
    void onCollision(PhysicalObject* other) override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return object; }
    bool isIdle() const override { return false; }
    bool forgetObject(PhysicalObject* removed) override;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    std::unique_ptr<GoToObjectNode> goToNode;
    std::unique_ptr<ThrustToPositionNode> thrustNode;
    PhysicalObject* object;
    PhysicalObject* lastTouched = nullptr;
};
