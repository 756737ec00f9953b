#pragma once
// SideSwipePatternNode: dashes at 1.5 times cruise to a point beside the target, settles there on thrusters
// and fires for its time limit (3.5 s). Each stage also ends after its estimated travel time plus 3 s.

#include "ai/AttackPatternNode.h"

class GoTowardPositionNode;
class MultiThrustToPositionNode;

class SideSwipePatternNode : public AttackPatternNode
{
public:
    SideSwipePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~SideSwipePatternNode() override;

    bool update(float seconds) override;
    void setApproachDistance() override;
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;
    void retarget(PhysicalObject* newTarget) override;

protected:
    void savePatternKeys(std::ostream& stream) const override;
    // A dash or settling leg in flight gets its speed back.
    void load(const XmlNode* element) override;

private:
    // Choose the side point, dash to it, settle there, fire for the time limit.
    enum class Step : int {
        PlanSwipe = 0,
        Dash = 1,
        Settle = 2,
        Fire = 3,
    };

    std::unique_ptr<GoTowardPositionNode> dashNode;
    std::unique_ptr<MultiThrustToPositionNode> settleNode;
    Ogre::Vector3 sidePosition = Ogre::Vector3::ZERO;
};
