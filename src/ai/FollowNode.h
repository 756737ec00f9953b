#pragma once
// FollowNode: "follow": keeps the ship at a fixed place behind the followed object, in that object's frame.
// Far away it flies there; within its close range it thrusts into place and matches the object's heading.
// Never completes; persistent and idle; removed with the followed object.

#include "ai/AINode.h"

#include <memory>

class AlignWithObjectNode;
class GoToPositionNode;
class ThrustToPositionNode;

class FollowNode : public AINode
{
public:
    FollowNode(WorldFactory* world, Ship* ship, PhysicalObject* followed);
    ~FollowNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return followed; }
    bool forgetObject(PhysicalObject* object) override;
    // The offset from the followed ship (zero when the element has none).
    void load(const XmlNode* element) override;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    PhysicalObject* followed;
    Ogre::Vector3 followOffset = Ogre::Vector3::ZERO;
    std::unique_ptr<GoToPositionNode> goToNode;
    std::unique_ptr<AlignWithObjectNode> alignNode;
    std::unique_ptr<ThrustToPositionNode> thrustNode;
    float closeRange;
};
