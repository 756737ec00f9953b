#include "ai/CarrierPatternNode.h"

#include "ai/CombatGoToObjectNode.h"
#include "ships/Ship.h"

bool CarrierPatternNode::update(float seconds)
{
    dt = seconds;
    // Ships have no hangars to launch from yet: the request is counted so that it can be seen.
    if (approachAndEngage())
        ++launchRequests;
    return false;
}

void CarrierPatternNode::setApproachDistance()
{
    approachNode->setArrivalDistance(ship->getEngageRange());
}
