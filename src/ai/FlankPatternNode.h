#pragma once
// FlankPatternNode: closes to 1.5 weapon ranges, takes a place beside, above or below the target on the side
// the ship already is (opposite in height), burning the afterburner while facing it on the way, and holds it
// there firing until its time limit (10 s). A way to the place that takes longer than expected is cut short.

#include "ai/AttackPatternNode.h"

class GoToObjectNode;
class GoToPositionNode;
class MultiThrustToPositionNode;

class FlankPatternNode : public AttackPatternNode
{
public:
    FlankPatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target);
    ~FlankPatternNode() override;

    bool update(float seconds) override;
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;
    void retarget(PhysicalObject* newTarget) override;
    const Ogre::Vector3& getFlankPosition() const { return flankPosition; }
    // Draws the flank point for the ship's current distance to the target.
    virtual void computeFlankPosition();

protected:
    void savePatternKeys(std::ostream& stream) const override;
    void load(const XmlNode* element) override;
    // Draws the flank point: its horizontal distance q is the ship's distance to the target held between
    // nearest and farthest, then divided by 1.5; its height comes from up to heightExtents of the ship's
    // largest extent plus up to the target's height.
    void drawFlankPosition(float farthest, float nearest, float heightExtents);
    // Stage 2's clock: true once the way to the flank point has taken too long.
    virtual bool countDownApproach(float seconds);
    // Stage 3, each frame the ship is aimed at its target.
    virtual void onAimedOnFlank(float) {}

    Ogre::Vector3 flankPosition = Ogre::Vector3::ZERO;

private:
    // Reach the target, choose the flank point, fly to it, hold there and fire.
    enum class Step : int {
        Reach = 0,
        PlanFlank = 1,
        ApproachFlank = 2,
        HoldFlank = 3,
    };

    // Stage 0: closes to 1.5 weapon ranges; true on arrival.
    bool reachTarget(float seconds);
    // Stage 2: flies toward the flank point; on arrival or time-out the approach speed goes back to cruise and
    // the final stage's timer is armed.
    void approachFlank(float seconds);
    // Stage 3: keeps the ship on the flank point, firing; true when the time limit is over.
    bool holdOnFlank(float seconds);

    std::unique_ptr<GoToObjectNode> reachNode;
    std::unique_ptr<GoToPositionNode> moveNode;
    std::unique_ptr<MultiThrustToPositionNode> holdNode;
};
