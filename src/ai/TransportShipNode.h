#pragma once
// TransportShipNode: "transport", a transport's route order: fetch the route's cargo at the supplier, then
// deliver it to the consumer; done when the delivery is. Persistent: the pick-ups its fetching half orders
// interrupt it, and at each restart the half of the current stage starts over. Either end removed from the world
// ends the route, whichever half runs. Not rebuilt from a save: the transport manager makes it again.

#include "ai/AINode.h"

#include <memory>
#include <vector>

class DeliverCargoNode;
class GetCargoFromObjectNode;

class TransportShipNode : public AINode
{
public:
    TransportShipNode(WorldFactory* world, Ship* ship, PhysicalObject* supplier, PhysicalObject* consumer);
    ~TransportShipNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override;
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;

    void setWantedCargo(const std::vector<int>& cargo);
    int getStage() const { return stage; }

private:
    enum Stage { Fetching = 0, Delivering = 1, Over = 2 };

    std::unique_ptr<GetCargoFromObjectNode> getNode;
    std::unique_ptr<DeliverCargoNode> deliverNode;
    int stage = Fetching;
};
