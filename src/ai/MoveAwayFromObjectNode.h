#pragma once
// MoveAwayFromObjectNode: "move_away_from_object", a temporary order: backs off for 4 s to a point three times
// (five times from an asteroid base) the current separation beyond the ship, or, sitting inside a gate's
// span, escapes through the gate for 6 s. Completes when the time is up or the point is reached.

#include "ai/AINode.h"

#include <memory>

class ThrustAndTurnToPositionNode;

class MoveAwayFromObjectNode : public AINode
{
public:
    MoveAwayFromObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* awayFrom);
    ~MoveAwayFromObjectNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return awayFrom; }
    bool forgetObject(PhysicalObject* object) override;
    void retarget(PhysicalObject* object);
    Ogre::Vector3 computeAwayPoint();
    Ogre::Vector3 getTargetPosition() const override;
    float getTimer() const { return timer; }

private:
    std::unique_ptr<ThrustAndTurnToPositionNode> child;
    PhysicalObject* awayFrom = nullptr;
    float timer = 0;
};
