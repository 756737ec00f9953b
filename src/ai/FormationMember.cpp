#include "ai/FormationMember.h"

#include "ai/Formation.h"
#include "ships/Ship.h"

Ogre::Vector3 FormationMember::getSlotPosition() const
{
    return formation->slotPositionOf(*this);
}

int FormationMember::getShipClass() const
{
    return ship ? ship->getShipClass() : 2;
}
