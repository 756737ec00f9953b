#pragma once
// AlignWithObjectNode: turns its ship to face the same way as another object ("align_object"); true once it
// does. Used by followers, rally points and formation members.

#include "ai/AINode.h"

#include <memory>

class TurnToPositionNode;

class AlignWithObjectNode : public AINode
{
public:
    AlignWithObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* alignObject);
    ~AlignWithObjectNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return alignObject; }
    bool forgetObject(PhysicalObject* object) override;
    void setAlignObject(PhysicalObject* object) { alignObject = object; }

private:
    PhysicalObject* alignObject;
    std::unique_ptr<TurnToPositionNode> turnNode;
};
