#pragma once
// HoldPositionNode: "hold_position": flies back to a point, then sits on it on thrusters, optionally turned to
// face a fixed point. Never completes; the ship counts as idle while it holds.

#include "ai/AINode.h"

#include <memory>

class GoToPositionNode;
class ThrustToPositionNode;
class TurnToPositionNode;

class HoldPositionNode : public AINode
{
public:
    // The approach ends this many of the ship's max extents from the point.
    static constexpr float approachExtents = 6;

    HoldPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& holdPosition, bool keepFacing);
    ~HoldPositionNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Holding position"; }
    bool isIdle() const override { return true; }
    void translate(const Ogre::Vector3& shift) override;
    Ogre::Vector3 getTargetPosition() const override { return holdPosition; }
    void setTargetPosition(const Ogre::Vector3& position) override { setHoldPosition(position); }
    bool forgetObject(PhysicalObject* object) override;

    void setKeepFacing(bool on);
    void setHoldPosition(const Ogre::Vector3& position);
    void setFacingPoint(const Ogre::Vector3& point);
    // The facing child's point, or a point 10000 ahead of the ship without one.
    Ogre::Vector3 getFacingPoint() const;
    bool isInPlace() const { return inPlace; }
    void setApproachDistance(float distance);

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    Ogre::Vector3 holdPosition;
    std::unique_ptr<GoToPositionNode> goToNode;
    std::unique_ptr<ThrustToPositionNode> thrustNode;
    std::unique_ptr<TurnToPositionNode> facingNode;
    bool inPlace = false;
};
