#pragma once
// What the comms dialog asks of the game state: the window's sheet and its closing, the player's ship,
// and the strategic map's side of a conversation (credits, pirate reputation, wanted time, bounty and
// escort missions, peace after a payment, follow and repair orders, docking). The game state answers
// what its map can; every other answer is "no" and every other change is none.
#include "data/DialogType.h"
#include "game/ModeHost.h"

class PhysicalObject;

class CommsHost : public virtual ModeHost
{
public:
    virtual void showCommsSheet() = 0;
    // The close button: the game returns to the mode under the window (and the window is closed).
    virtual void closeComms() = 0;
    // The ship the player flies; null outside space.
    virtual PhysicalObject* getControlledShip() const = 0;

    virtual int getPlayerCredits() const = 0;
    // Counted as credits made when `earned`.
    virtual void addPlayerCredits(int amount, bool earned) = 0;
    virtual void subtractPlayerCredits(int amount) = 0;
    virtual int getPlayerPirateReputation() const = 0;
    virtual void changePirateReputation(int change) = 0;
    virtual float getPlayerWantedLevel() const = 0;
    // Adds wanted time unless the timer is already above `unlessAbove` seconds.
    virtual void addPlayerWantedTime(float seconds, float unlessAbove) = 0;

    // The contact is the target of one of the player's bounty missions; `attack` when that mission lets it
    // turn on the player.
    virtual bool isBountyTarget(const PhysicalObject* contact) const = 0;
    virtual bool bountyTargetMayAttack(const PhysicalObject* contact) = 0;
    // What the contact would pay as a ransom (drawn anew on each call).
    virtual int ransomAmount(const PhysicalObject* contact) = 0;
    virtual bool hasPaidPlayer(const PhysicalObject* contact) const = 0;
    // The contact paid the player: it stops fighting the player's side and is listed as a payer.
    virtual void makePeaceAfterRansom(PhysicalObject* contact) = 0;
    // The player paid the contact's faction: it stops fighting the player's side for a while.
    virtual void makePeaceAfterPayment(PhysicalObject* contact) = 0;
    virtual bool hasEscortMissionFor(const PhysicalObject* contact) const = 0;
    // Creates, hands over and launches an escort mission for the contact; nothing when none can be made.
    virtual void startEscortMission(PhysicalObject* contact) = 0;
    // The distance the contact's map order still has to go (0 without one).
    virtual float remainingOrderDistance(const PhysicalObject* contact) const = 0;
    // The contact's map ship follows the player's: false when either is missing.
    virtual bool orderFollowPlayer(PhysicalObject* contact) = 0;
    // A station or base hands the player's ship to its repair platform.
    virtual void requestRepair(PhysicalObject* contact) = 0;
    virtual bool allowsDocking(PhysicalObject* base) = 0;
    // The base's answer to a docking request (yes, or the reason it refuses).
    virtual DialogType dockAnswer(PhysicalObject* base) = 0;

protected:
    ~CommsHost() = default;
};
