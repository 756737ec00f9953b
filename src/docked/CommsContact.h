#pragma once
// What a comms conversation reads of the object talked to and asks of it: its facts for the rules, its
// faction's standing, and the orders and flags that the replies change. ObjectCommsContact is the one over
// an object in space; the tests give their own.
#include <cstdint>

#include "docked/CommsRules.h"

class Character_LibraryObject;
class PhysicalObject;

class CommsContact
{
public:
    virtual ~CommsContact() = default;

    // The object in space (null for a contact without one).
    virtual PhysicalObject* object() const = 0;
    virtual CommsContactFacts facts() const = 0;
    virtual std::uint32_t factionHash() const = 0;
    virtual const Character_LibraryObject* character() = 0;
    virtual bool isFriendlyToPlayer() const = 0;
    virtual bool flaggedHostileToPlayer() const = 0;
    virtual bool deniedRansom() const = 0;
    virtual bool factionTakesRansom() const = 0;
    virtual bool wasRecentlyHit() const = 0;
    virtual int factionScore() const = 0;

    virtual void decrementFactionScore() = 0;
    // Standing +1 and true, except while the faction is hostile to the player (then mostly refused).
    virtual bool tryImproveStanding() = 0;
    virtual void setHostileToPlayer() = 0;
    virtual void dropPlayerHostility() = 0;
    // It turns on the player's ship.
    virtual void addPlayerAsHostile() = 0;
    // An order on the player's ship: an attack for a hostile contact.
    virtual void orderOnPlayer() = 0;
    virtual void setRefusedDemand() = 0;
    virtual void handCargoToPlayer() = 0;
    virtual void orderBeingRepairedByPlayer() = 0;
    virtual void orderRepairOfPlayer() = 0;
    virtual void showDockingArrows() = 0;
};
