/*
 * Keeps two separate links for a ship: the formation it leads and the record of its place in one
 * it flies in. Commands meant for the led formation do nothing without one, while questions about
 * the leader and the slot go through the member record. A ship may hold both links at once, so one
 * cannot stand in for the other. The formations and records are owned elsewhere and are not
 * deleted here.
 */
#include "ships/ShipFormations.h"

#include "ai/Formation.h"
#include "ai/FormationList.h"
#include "ai/FormationMember.h"
#include "ai/ShipAIManager.h"
#include "data/FormationType.h"
#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesWeapons.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

ShipFormations::ShipFormations(Ship& ship, WorldFactory* world) : ship(ship), world(world) {}

Formation* ShipFormations::getMemberFormation() const
{
    // A held record without a formation counts as no membership, since isFormationMember asks this
    // method and not the pointer.
    return formationMember ? formationMember->getFormation() : nullptr;
}

void ShipFormations::setFormationMember(FormationMember* record)
{
    // Handing in the record already held must change nothing: going on would take the ship out of
    // the formation that record belongs to.
    if (record == formationMember)
        return;
    // Leaving clears formationMember, so the new record can be stored only afterwards.
    leaveFormation();
    formationMember = record;
}

void ShipFormations::createFormation(FormationType formationType)
{
    if (world && world->getFormations())
        formation = world->getShipServices().createFormation(&ship, formationType);
}

Ship* ShipFormations::getFormationLeader() const
{
    const Formation* joined = getMemberFormation();
    return joined ? joined->getLeadShip() : nullptr;
}

void ShipFormations::addToFormation(Ship* other)
{
    if (!other || other == &ship)
        return;
    // Creation can still leave the link null, for example without a world, so it is tested again
    // before addShip.
    if (!formation && ship.getShipDefinition())
        createFormation(getDefaultFormationType());
    other->setAIPosture(ship.getAIManager()->getPosture());
    other->weapons().setWeaponsHold(ship.weapons().isWeaponsHold());
    if (formation)
        formation->addShip(other);
}

int ShipFormations::getFormationMemberCount() const
{
    return formation ? static_cast<int>(formation->getMemberShips().size()) : 0;
}

FormationType ShipFormations::getFormationType() const
{
    return formation ? formation->getType() : FormationType::File;
}

void ShipFormations::setFormationType(FormationType type)
{
    if (formation)
        formation->setType(type);
}

bool ShipFormations::isInCustomFormation() const
{
    const Formation* joined = getMemberFormation();
    return joined && joined->getType() == FormationType::Custom;
}

bool ShipFormations::formationContains(const Ship* other) const
{
    return formation && formation->contains(other);
}

bool ShipFormations::isInSameFormation(const Ship* other) const
{
    // Asked from the leading ship's side: two wingmen that lead nothing get false from each other,
    // even under one leader.
    if (!other || !(other->formations().isFormationMember() || other->formations().hasFormation()))
        return false;
    return formationContains(other);
}

bool ShipFormations::sharesFormationLeader(const Ship* other) const
{
    // The other ship is known to be non-null here, so a ship without a leader cannot match through
    // two null pointers.
    return other && (getFormationLeader() == other || other->formations().getFormationLeader() == &ship);
}

Ogre::Vector3 ShipFormations::getFormationSlotWorldPosition() const
{
    const Formation* joined = getMemberFormation();
    return joined ? joined->getSlotPosition(&ship) : ship.getPosition();
}

void ShipFormations::setFormationSlotPosition(const Ogre::Vector3& offset)
{
    if (formationMember)
        formationMember->setSlot(offset);
}

void ShipFormations::setCustomFormationPosition(const Ogre::Vector3& worldPoint)
{
    if (formationMember)
        formationMember->setCustomSlot(worldPoint);
}

std::string ShipFormations::getFormationName() const
{
    const Formation* named = formation ? formation : getMemberFormation();
    return named ? formationTypeDisplayName(formationTypeCode(named->getType())) : "N/A";
}

void ShipFormations::setFormationOffset(const Ogre::Vector3& point)
{
    if (formation)
        formation->setOffset(point);
}

void ShipFormations::setFormationFlag(bool flag)
{
    if (formation)
        formation->setFlag(flag);
}

void ShipFormations::setFormationOption(bool option)
{
    if (formation)
        formation->setOption(option);
}

void ShipFormations::updateFormationOrders()
{
    if (formation)
        formation->reform();
}

void ShipFormations::passDriveTargetToFormation(PhysicalObject* destination)
{
    if (formation && destination)
        formation->gravityDriveTo(destination);
}

void ShipFormations::joinFormationOf(Ship* leader)
{
    // The formation this ship led stays as it is; the list hands it on or disbands it.
    formation = nullptr;
    ship.orderFormUp(leader);
}

void ShipFormations::rejoinFormation()
{
    if (isFormationMember())
        ship.getAIManager()->rejoinFormation();
}

bool ShipFormations::formationGravityDriveTo(PhysicalObject* object)
{
    ShipAIManager* ai = ship.getAIManager();
    return ai->isActive() && ai->formationGravityDriveTo(object);
}

void ShipFormations::leaveFormation()
{
    // The formation owns the record and may drop it during removeShip, so the record is not read
    // afterwards.
    if (formationMember)
        formationMember->getFormation()->removeShip(&ship);
    formationMember = nullptr;
}

void ShipFormations::leaveFormationIfMember()
{
    if (!formation)
        leaveFormation();
}

void ShipFormations::disbandFormation()
{
    // This only marks the formation; the ship's own link to it is not cleared here.
    if (formation)
        formation->markDisband();
}

void ShipFormations::passToFormation(const std::function<void(Ship&)>& command)
{
    // A member may lead a formation of its own that holds this ship: the command goes round once only.
    if (!formation || passingToFormation)
        return;
    // When A leads B and B leads A, a command that passes itself on goes from A to B and back to
    // A, where this flag ends the round.
    passingToFormation = true;
    for (Ship* member : formation->getMemberShips())
        command(*member);
    passingToFormation = false;
}

FormationType ShipFormations::getDefaultFormationType() const
{
    // A ship made without a definition answers a definition's default.
    const Ship_LibraryObject* definition = ship.getShipDefinition();
    // The fallback is not reached from addToFormation, which creates a formation only when the
    // ship has a definition.
    return definition ? definition->defaultFormationType : FormationType::Line;
}
