#pragma once
// GoTowardPositionNode: the steering core of every go-to, patrol and attack movement. Each step measures the
// distance to the goal (goToPosition + appendPosition), reports arrival inside the arrival distance, steers
// around an obstacle, turns toward the goal and commands the forward speed, stopping the engines while the turn
// is too sharp for the ship's class. Building one commands cruise speed; finishing it stops the engines.

#include "ai/AINode.h"

#include <memory>

class PathCheckNode;
class TurnToPositionNode;

class GoTowardPositionNode : public AINode
{
public:
    GoTowardPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& position,
                         AINodeType nodeType = AINodeType::GoTowardPosition);
    ~GoTowardPositionNode() override;

    bool update(float seconds) override;
    void finish() override;
    std::string getStatusText() const override { return "Going to position"; }
    void translate(const Ogre::Vector3& shift) override { goToPosition += shift; }
    Ogre::Vector3 getTargetPosition() const override { return goToPosition; }
    void setTargetPosition(const Ogre::Vector3& position) override { goToPosition = position; }
    void setArrivalDistance(float distance) override { goToDistance = distance; }
    bool forgetObject(PhysicalObject* object) override;
    // The steering keys; the commanded speed is the loaded one.
    void load(const XmlNode* element) override;

    // The core step; true on arrival.
    bool steerStep();
    // Commands the forward speed and turns speed control on.
    void setSpeed(float speed);
    float getSpeed() const { return goToSpeed; }
    void setPeriodicSpeedChoice(bool on);
    float getGoToDistance() const { return goToDistance; }
    void setAppendPosition(const Ogre::Vector3& offset) { appendPosition = offset; }
    Ogre::Vector3 getDestination() const { return goToPosition + appendPosition; }
    float getCurrentDistance() const { return currentDistance; }
    void setTightTurns(bool on) { tightTurns = on; }
    // Lets the node ask the ship's AI, once each time it starts, whether a gravity-drive trip beats flying there.
    void setLongTrips(bool on) { longTrips = on; }
    bool isTurned() const { return turned; }
    TurnToPositionNode& getTurnNode() const { return *turnNode; }
    PathCheckNode& getPathCheck() const { return *pathCheck; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    virtual void onSteeringStep() {}
    virtual void chooseSpeed();
    // Stops the engines and answers true while the yaw demand is beyond the ship's limit.
    bool isTurnTooSharp();
    bool periodicSpeedStep();

    Ogre::Vector3 goToPosition;
    Ogre::Vector3 appendPosition = Ogre::Vector3::ZERO;
    float goToDistance = 20;
    float currentDistance;
    bool turned = false;
    std::unique_ptr<TurnToPositionNode> turnNode;
    float goToSpeed = 0;
    bool periodicSpeedChoice = false;
    float speedTimer = 0;
    std::unique_ptr<PathCheckNode> pathCheck;
    bool tightTurns = false;
    bool longTrips = false;
};
