#pragma once
// ThrustToPositionNode: moves its ship to a nearby point without turning, by strafe and forward or backward
// thrust in the ship's own axes ("thrust_to_position"). The plain node thrusts along one axis a frame (up/down
// first, then sideways, then fore and aft) and stops thrusting along an axis where it would overshoot; it
// completes in a frame without thrust once inside its arrival distance. The multi-axis kinds thrust along all
// three axes at once and complete on distance alone.

#include "ai/AINode.h"

#include <memory>

class PathCheckNode;

class ThrustToPositionNode : public AINode
{
public:
    ThrustToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& targetPosition);
    ~ThrustToPositionNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override { return "Using thrusters..."; }
    void translate(const Ogre::Vector3& shift) override { targetPosition += shift; }
    Ogre::Vector3 getTargetPosition() const override { return targetPosition; }
    void setTargetPosition(const Ogre::Vector3& position) override { targetPosition = position; }
    void setArrivalDistance(float distance) override { arrivalDistance = distance; }
    void setArrivalTolerance(float tolerance) override;
    bool forgetObject(PhysicalObject* object) override;
    void setOvershootFactor(float factor) { overshootFactor = factor; }
    // The obstacle check never counts that object as an obstacle.
    void setIgnoredObject(PhysicalObject* object);
    float getArrivalTolerance() const { return arrivalTolerance; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    // +1, -1 or 0: the command along one axis for the offset and the velocity along it.
    int axisCommand(float offset, float velocity) const;
    bool wouldOvershoot(float distance, float velocity) const;
    void obstacleStep();
    // Local offset of the working target and local velocity.
    Ogre::Vector3 localOffset() const;
    void thrustAllAxes();
    bool isWithinArrival() const;

    Ogre::Vector3 targetPosition;
    Ogre::Vector3 workingTarget;
    float arrivalDistance;
    float overshootFactor = 1.0f;
    float arrivalTolerance;
    std::unique_ptr<PathCheckNode> pathCheck;
};
