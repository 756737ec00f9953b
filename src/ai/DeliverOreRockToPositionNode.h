#pragma once
// DeliverOreRockToPositionNode: the position delivery whose drop is: every ore dock that holds a rock pushes it out.

#include "ai/DeliverCarriedToPositionCommon.h"

class DeliverOreRockToPositionNode : public DeliverCarriedToPositionCommon
{
public:
    DeliverOreRockToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& position)
        : DeliverCarriedToPositionCommon(world, ship, position, AINodeType::DeliverOreRockToPosition)
    {}

protected:
    void releaseCarried() override;
};
