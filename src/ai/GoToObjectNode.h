#pragma once
// GoToObjectNode: "go_to_object": flies to an object that may be moving; the goal is its current position each
// frame and the speed is chosen every 0.2 s from the distance and the object's own speed. Ends on arrival;
// removed with its object.

#include "ai/GoTowardPositionNode.h"

class GoToObjectNode : public GoTowardPositionNode
{
public:
    GoToObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object,
                   AINodeType nodeType = AINodeType::GoToObject);

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return targetObject; }
    bool isIdle() const override { return !directCommand; }
    bool forgetObject(PhysicalObject* object) override;

    void setTargetObject(PhysicalObject* object);
    // Points the node at another object as if it had been made for it, leaving the ship's target alone; the
    // arrival distance stays as its owner set it.
    void retarget(PhysicalObject* object);
    float distanceToTarget();

protected:
    // The steering keys and the target's name under objectKey.
    void saveKeys(std::ostream& stream, bool isActive) const override;
    virtual const char* objectKey() const { return "goToObject"; }
    // A loaded staged approach (docking, gate entry) in the middle of a leg (stage 3 or 5) goes back to the stage
    // that plans that leg (2 or 4).
    static int legPlannedAgain(int stage);
    void chooseSpeed() override;
    virtual bool steerToObject();

    PhysicalObject* targetObject;
    float speedMatchFactor = 1.25f;

private:
    // A tenth of the distance far off; near, the margin over the cruise speed or the target's fastest axis.
    float approachSpeed();
    // With long trips on, the first update after each start asks for a gravity-drive trip to the target.
    void askForLongTrip();

    bool longTripAsked = false;
};
