// The ship's place in formations: the one it leads (its formation link) and the one it flies in as a member (the
// member record it holds, owned by that formation, which clears it when the record goes).

#include "ships/Ship.h"

#include "ai/Formation.h"
#include "ai/FormationList.h"
#include "ai/FormationMember.h"
#include "ai/ShipAIManager.h"
#include "framework/NameTablesWeapons.h"
#include "world/WorldFactory.h"

Formation* Ship::getMemberFormation() const
{
    return formationMember ? formationMember->getFormation() : nullptr;
}

void Ship::setFormationMember(FormationMember* record)
{
    if (record == formationMember)
        return;
    leaveFormation();
    formationMember = record;
}

void Ship::createFormation(int formationType)
{
    if (world && world->getFormations())
        formation = world->createFormation(this, formationType);
}

Ship* Ship::getFormationLeader() const
{
    const Formation* joined = getMemberFormation();
    return joined ? joined->getLeadShip() : nullptr;
}

void Ship::addToFormation(Ship* other)
{
    if (!other || other == this)
        return;
    if (!formation && definition)
        createFormation(getDefaultFormationType());
    other->setAIPosture(aiManager->getPosture());
    other->setWeaponsHold(weaponsHold);
    if (formation)
        formation->addShip(other);
}

int Ship::getFormationMemberCount() const
{
    return formation ? static_cast<int>(formation->getMemberShips().size()) : 0;
}

int Ship::getFormationType() const
{
    return formation ? formation->getType() : 0;
}

void Ship::setFormationType(int type)
{
    if (formation)
        formation->setType(type);
}

bool Ship::isInCustomFormation() const
{
    const Formation* joined = getMemberFormation();
    return joined && joined->getType() == static_cast<int>(FormationType::Custom);
}

bool Ship::formationContains(const Ship* other) const
{
    return formation && formation->contains(other);
}

bool Ship::isInSameFormation(const Ship* other) const
{
    if (!other || !(other->isFormationMember() || other->hasFormation()))
        return false;
    return formationContains(other);
}

bool Ship::sharesFormationLeader(const Ship* other) const
{
    return other && (getFormationLeader() == other || other->getFormationLeader() == this);
}

Ogre::Vector3 Ship::getFormationSlotWorldPosition() const
{
    const Formation* joined = getMemberFormation();
    return joined ? joined->getSlotPosition(this) : getPosition();
}

void Ship::setFormationSlotPosition(const Ogre::Vector3& offset)
{
    if (formationMember)
        formationMember->setSlot(offset);
}

void Ship::setCustomFormationPosition(const Ogre::Vector3& worldPoint)
{
    if (formationMember)
        formationMember->setCustomSlot(worldPoint);
}

void Ship::setTurretsFreeFire(bool hold)
{
    setWeaponsHold(hold);
}

std::string Ship::getFormationName() const
{
    const Formation* named = formation ? formation : getMemberFormation();
    return named ? formationTypeDisplayName(named->getType()) : "N/A";
}

void Ship::setFormationOffset(const Ogre::Vector3& point)
{
    if (formation)
        formation->setOffset(point);
}

void Ship::setFormationFlag(bool flag)
{
    if (formation)
        formation->setFlag(flag);
}

void Ship::setFormationOption(bool option)
{
    if (formation)
        formation->setOption(option);
}

void Ship::updateFormationOrders()
{
    if (formation)
        formation->reform();
}

void Ship::passDriveTargetToFormation(PhysicalObject* destination)
{
    if (formation && destination)
        formation->gravityDriveTo(destination);
}

void Ship::joinFormationOf(Ship* leader)
{
    // The formation this ship led stays as it is; the list hands it on or disbands it.
    formation = nullptr;
    orderFormUp(leader);
}

void Ship::rejoinFormation()
{
    if (isFormationMember())
        aiManager->rejoinFormation();
}

bool Ship::formationGravityDriveTo(PhysicalObject* object)
{
    return aiManager->isActive() && aiManager->formationGravityDriveTo(object);
}

void Ship::leaveFormation()
{
    if (formationMember)
        formationMember->getFormation()->removeShip(this);
    formationMember = nullptr;
}

void Ship::leaveFormationIfMember()
{
    if (!formation)
        leaveFormation();
}

void Ship::disbandFormation()
{
    if (formation)
        formation->markDisband();
}
