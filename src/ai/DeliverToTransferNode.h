#pragma once
// DeliverToTransferNode: "deliver_to_transfer", the delivery step of the mining order: the ship waits at a
// random point in front of the station's approach point (up to its largest extent plus 15, exclusive, on each
// axis), settles there for 5 s, then thrusts through the station's aim point, where a transfer platform takes the
// carried rock. A run that lasts more than 45 s is abandoned for a new waiting point. Never done by itself: the
// mining order ends it once no ore is carried, or when the station goes.

#include "ai/AINode.h"

#include <memory>

class HoldPositionNode;
class ThrustToPositionNode;
class TurnToPositionNode;

class DeliverToTransferNode : public AINode
{
public:
    static constexpr float settleSeconds = 5;
    static constexpr float approachSeconds = 45;
    static constexpr float waitSpread = 15;
    static constexpr float runOvershoot = 2.15f;

    DeliverToTransferNode(WorldFactory* world, Ship* ship, PhysicalObject* station);
    ~DeliverToTransferNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Delivering..."; }
    PhysicalObject* getTargetObject() const override { return station; }
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;

    bool isOnRun() const { return thrustNode != nullptr; }
    Ogre::Vector3 getWaitingPoint() const;

private:
    std::unique_ptr<HoldPositionNode> holdNode;
    float settleTimer = 3;
    float approachTimer = 20;
    std::unique_ptr<ThrustToPositionNode> thrustNode;
    std::unique_ptr<TurnToPositionNode> turnNode;
    PhysicalObject* station;
};
