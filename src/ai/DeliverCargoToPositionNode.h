#pragma once
// DeliverCargoToPositionNode: the position delivery whose drop is: every carried cargo pod is launched into space, each
// to be destroyed once empty.

#include "ai/DeliverCarriedToPositionCommon.h"

class DeliverCargoToPositionNode : public DeliverCarriedToPositionCommon
{
public:
    DeliverCargoToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& position)
        : DeliverCarriedToPositionCommon(world, ship, position, AINodeType::DeliverCargoToPosition)
    {}

protected:
    void releaseCarried() override;
};
