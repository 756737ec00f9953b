#pragma once
// TailPatternNode: closes to 1.5 weapon ranges, gets behind the target (or gives up after its estimate of
// distance / (1.5 x cruise) + 2 s), then chases it firing until its time limit (12 s) runs out.
// TailPatternHoldBehindNode holds the place behind the target instead of chasing.

#include "ai/AttackPatternNode.h"

class GoTowardPositionNode;

class TailPatternNode : public AttackPatternNode
{
public:
    TailPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~TailPatternNode() override;

    bool update(float seconds) override;
    void setApproachDistance() override;
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;
    const Ogre::Vector3& getBehindPosition() const { return behindPosition; }

protected:
    void savePatternKeys(std::ostream& stream) const override;
    // A leg behind the target or back toward it gets its speed back.
    void load(const XmlNode* element) override;
    // The distance behind the target, as a share of weapon range plus the target's size.
    virtual float behindDepth() const;
    // The last stage: chase (or hold); true when over.
    virtual bool finalStage(float seconds);

    std::unique_ptr<GoTowardPositionNode> behindNode;
    Ogre::Vector3 behindPosition = Ogre::Vector3::ZERO;

private:
    // Set the approach up, close in, choose the point behind, get behind, chase.
    enum class Step : int {
        Start = 0,
        Approach = 1,
        PlanBehind = 2,
        GetBehind = 3,
        Chase = 4,
    };
};
