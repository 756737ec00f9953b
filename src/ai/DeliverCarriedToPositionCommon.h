#pragma once
// DeliverCarriedToPositionCommon: the position deliveries: the ship flies to a point (arriving within twice its
// largest extent), stops, and once still drops everything it carries of the class's kind (releaseCarried); then
// done. A ship that carries nothing of the kind still completes once at rest.

#include "ai/AINode.h"

#include <memory>

class GoToPositionNode;
class IdleNode;

class DeliverCarriedToPositionCommon : public AINode
{
public:
    DeliverCarriedToPositionCommon(WorldFactory* world, Ship* ship, const Ogre::Vector3& position, AINodeType type);
    ~DeliverCarriedToPositionCommon() override;

    bool update(float seconds) override;
    std::string getStatusText() const override { return "Delivering..."; }
    void translate(const Ogre::Vector3& shift) override;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    virtual void releaseCarried() = 0;

private:
    std::unique_ptr<GoToPositionNode> goToNode;
    std::unique_ptr<IdleNode> waitNode;
    Ogre::Vector3 deliveryPosition;
};
