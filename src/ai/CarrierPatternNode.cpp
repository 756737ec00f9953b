#include "ai/CarrierPatternNode.h"

#include "ai/CombatGoToObjectNode.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

bool CarrierPatternNode::update(float seconds)
{
    dt = seconds;
    // Every hangar is asked each frame; each launches by its own rules.
    if (approachAndEngage())
        ship->launchFighter(false);
    return false;
}

void CarrierPatternNode::setApproachDistance()
{
    const float engage = ship->weapons().getEngageRange();
    const float launch = ship->weapons().getHangarLaunchRange();
    approachNode->setArrivalDistance(launch > 0 && launch < engage ? launch : engage);
}
