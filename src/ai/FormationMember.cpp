/*
 * Keeps the link between a formation's record and its ship matched on both sides, and passes slot,
 * lead and leaving requests on to the formation. Slots are stored as offsets in the lead's frame,
 * so the formation is asked whenever a world position is needed.
 */
#include "ai/FormationMember.h"

#include "ai/Formation.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"

#include <utility>

FormationMember::FormationMember(Formation* formation, Ship* ship) : formation(formation)
{
    setShip(ship);
}

void FormationMember::setShip(Ship* value)
{
    if (value == ship)
        return;
    ship = value;
    if (ship)
        ship->formations().setFormationMember(this);
}

void FormationMember::swapShip(FormationMember& other)
{
    // Both pointers change hands before either ship is told, so each record already holds its new
    // ship when the link is written; either side may be empty.
    std::swap(ship, other.ship);
    if (ship)
        ship->formations().setFormationMemberRecord(this);
    if (other.ship)
        other.ship->formations().setFormationMemberRecord(&other);
}

Ship* FormationMember::releaseShip()
{
    Ship* released = ship;
    ship = nullptr;
    // A ship that already refers to another record keeps that newer link.
    if (released && released->formations().getFormationMember() == this)
        released->formations().clearFormationMember();
    return released;
}

Ogre::Vector3 FormationMember::getSlotPosition() const
{
    return formation->slotPositionOf(*this);
}

void FormationMember::setSlot(const Ogre::Vector3& offset)
{
    slot = offset;
    formation->computeSizeAdjust(*this);
}

void FormationMember::setCustomSlot(const Ogre::Vector3& worldPoint)
{
    if (formation->getType() == FormationType::Custom)
        setSlot(formation->offsetInLeadFrame(worldPoint));
}

void FormationMember::leave()
{
    if (ship)
        formation->removeMember(ship);
}

void FormationMember::rejoin()
{
    if (ship)
        ship->formations().rejoinFormation();
}

void FormationMember::makeLead()
{
    if (ship)
        formation->setLead(ship, true, true);
}

int FormationMember::getShipClass() const
{
    return ship ? ship->getShipClass() : 2;
}
