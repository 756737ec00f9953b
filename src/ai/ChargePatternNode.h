#pragma once
// ChargePatternNode: runs in on the target, then breaks away at 1.5 times cruise to a random point about 1.1
// weapon ranges from it; done on reaching that point or after the time limit (10 s). Fighters (size class 2)
// roll through about half of their approaches.

#include "ai/AttackPatternNode.h"

class GoTowardPositionNode;

class ChargePatternNode : public AttackPatternNode
{
public:
    ChargePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~ChargePatternNode() override;

    bool update(float seconds) override;
    void setApproachDistance() override;
    void translate(const Ogre::Vector3&) override {}
    bool forgetObject(PhysicalObject* object) override;

protected:
    void savePatternKeys(std::ostream& stream) const override;
    // A stage that was flying a leg plans it again.
    void load(const XmlNode* element) override;

private:
    // Set the approach up, close in, plan the break-away, break away.
    enum class Step : int {
        Start = 0,
        Approach = 1,
        PlanBreak = 2,
        Break = 3,
    };

    std::unique_ptr<GoTowardPositionNode> breakNode;
    bool barrelRoll;
};
