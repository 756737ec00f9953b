/*
 * Answers the comms screens' questions about one object in space and carries out what the talk
 * decides. Questions go to the object itself, to its faction or, for ship details, to the object
 * as a ship. Orders are given only when the contact is a ship and the player's ship exists;
 * otherwise they quietly do nothing. The contact is held by reference and the player's ship by
 * plain pointer, neither owned, so both must outlive this adapter.
 */
#include "docked/ObjectCommsContact.h"

#include "data/Faction.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"

namespace {

// The type test is what makes the static_cast valid; null and other kinds of object give null. The
// const is cast away so that one helper serves both the read-only facts and the orders.
Ship* asShip(const PhysicalObject* object)
{
    if (!object || object->getObjectType() != ObjectType::Ship)
        return nullptr;
    return static_cast<Ship*>(const_cast<PhysicalObject*>(object));
}

// Fills the fields that only a ship has; for other objects they keep the defaults of
// CommsContactFacts.
void addShipFacts(CommsContactFacts& facts, const Ship& ship)
{
    facts.combatShip = ship.isCombatShip();
    facts.shipClass = static_cast<ShipClass>(ship.getShipClass());
    facts.sizeClass = static_cast<ShipClass>(ship.getSizeClass());
    facts.following = ship.isFollowing();
    facts.followers = ship.countFollowers();
    facts.carriesPods = ship.isCarryingPods();
}

} // namespace

ObjectCommsContact::ObjectCommsContact(PhysicalObject& contact, PhysicalObject* playerShip)
    : contact(contact), playerShip(playerShip)
{}

// Takes a snapshot: later changes to the object do not show in it. Being static, it also works for
// an object that has no contact built around it.
CommsContactFacts ObjectCommsContact::factsOf(const PhysicalObject& object, const PhysicalObject* playerShip)
{
    CommsContactFacts facts;
    facts.type = object.getObjectType();
    facts.commsOverride = object.isCommsOverridden();
    facts.healthFraction = object.getHealthFraction();
    facts.hostileToPlayer = playerShip && object.isHostileTo(playerShip);
    facts.factionType = object.getFactionType();
    // This fact is read from the object's paid-ransom flag, the same one setRefusedDemand sets, so
    // the two must be changed together.
    facts.refusedDemand = object.hasPaidRansom();
    facts.protectionPrice = object.getScaledCreditsOnKill();
    if (facts.type == ObjectType::Station)
        facts.stationType = static_cast<const Station&>(object).getStationType();
    if (const Ship* ship = asShip(&object))
        addShipFacts(facts, *ship);
    return facts;
}

CommsContactFacts ObjectCommsContact::facts() const
{
    return factsOf(contact, playerShip);
}

std::uint32_t ObjectCommsContact::factionHash() const
{
    return contact.getFactionIdHash();
}

const Character_LibraryObject* ObjectCommsContact::character()
{
    return contact.getFactionLook();
}

bool ObjectCommsContact::isFriendlyToPlayer() const
{
    return playerShip && contact.isFriendlyTo(playerShip);
}

// Asks the contact without naming the player's ship, so unlike the hostileToPlayer fact it can be
// true when that ship is missing.
bool ObjectCommsContact::flaggedHostileToPlayer() const
{
    return contact.isHostileToPlayer();
}

bool ObjectCommsContact::deniedRansom() const
{
    return contact.hasDeniedRansom();
}

bool ObjectCommsContact::factionTakesRansom() const
{
    const Faction* faction = contact.getFaction();
    return faction && faction->canPayRansom();
}

bool ObjectCommsContact::wasRecentlyHit() const
{
    return contact.wasRecentlyHit();
}

// A contact without a faction scores 0, the same as a faction whose score is 0.
int ObjectCommsContact::factionScore() const
{
    const Faction* faction = contact.getFaction();
    return faction ? faction->getScore() : 0;
}

void ObjectCommsContact::decrementFactionScore()
{
    if (Faction* faction = contact.getFaction())
        faction->decrementScore();
}

// False means either that there is no faction or that the faction did not improve.
bool ObjectCommsContact::tryImproveStanding()
{
    Faction* faction = contact.getFaction();
    return faction && faction->tryImproveStanding();
}

void ObjectCommsContact::setHostileToPlayer()
{
    contact.setHostileToPlayer(true);
}

void ObjectCommsContact::dropPlayerHostility()
{
    contact.dropPlayerHostility();
}

// Names the player's ship itself as an enemy and so needs it, while setHostileToPlayer sets a flag
// on the contact alone.
void ObjectCommsContact::addPlayerAsHostile()
{
    if (playerShip)
        contact.addHostile(playerShip);
}

void ObjectCommsContact::orderOnPlayer()
{
    if (Ship* ship = contactShip(); ship && playerShip)
        ship->orderOnObject(playerShip, false, false);
}

void ObjectCommsContact::setRefusedDemand()
{
    contact.setPaidRansom(true);
}

// The pod docks keep no owner of their own yet: the cargo stays where it is.
void ObjectCommsContact::handCargoToPlayer()
{
    if (Ship* ship = contactShip(); ship && playerShip)
        ship->getDocks().setCarriedPodsFaction(playerShip->getFaction());
}

// Here the contact is the ship being repaired; in orderOfRepairOfPlayer's counterpart below it
// does the repairing. Both orders go to the contact's ship, not the player's.
void ObjectCommsContact::orderBeingRepairedByPlayer()
{
    if (Ship* ship = contactShip(); ship && playerShip)
        ship->orderBeingRepaired(playerShip);
}

void ObjectCommsContact::orderRepairOfPlayer()
{
    if (Ship* ship = contactShip(); ship && playerShip)
        ship->orderRepair(playerShip, true);
}

void ObjectCommsContact::showDockingArrows()
{
    // The type test guards the cast; contacts of other types show no arrows.
    if (contact.getObjectType() == ObjectType::AsteroidBase)
        static_cast<AsteroidBase&>(contact).createDockingArrows();
}

// A const method can return a ship open to change because the contact is a reference member, and
// const does not extend to what it refers to.
Ship* ObjectCommsContact::contactShip() const
{
    return asShip(&contact);
}
