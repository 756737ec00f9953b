#pragma once
// A comms contact over an object in space, talked to from the player's ship (which may be missing: then
// the contact is neither hostile nor friendly to it and no order is given).
#include "docked/CommsContact.h"

class Ship;

class ObjectCommsContact : public CommsContact
{
public:
    ObjectCommsContact(PhysicalObject& contact, PhysicalObject* playerShip);

    PhysicalObject* object() const override { return &contact; }
    CommsContactFacts facts() const override;
    std::uint32_t factionHash() const override;
    const Character_LibraryObject* character() override;
    bool isFriendlyToPlayer() const override;
    bool flaggedHostileToPlayer() const override;
    bool deniedRansom() const override;
    bool factionTakesRansom() const override;
    bool wasRecentlyHit() const override;
    int factionScore() const override;

    void decrementFactionScore() override;
    bool tryImproveStanding() override;
    void setHostileToPlayer() override;
    void dropPlayerHostility() override;
    void addPlayerAsHostile() override;
    void orderOnPlayer() override;
    void setRefusedDemand() override;
    void handCargoToPlayer() override;
    void orderBeingRepairedByPlayer() override;
    void orderRepairOfPlayer() override;
    void showDockingArrows() override;

    // The facts of an object as a contact, seen from the player's ship (may be null).
    static CommsContactFacts factsOf(const PhysicalObject& object, const PhysicalObject* playerShip);

private:
    Ship* contactShip() const;

    PhysicalObject& contact;
    PhysicalObject* playerShip;
};
