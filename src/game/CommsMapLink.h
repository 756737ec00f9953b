#pragma once
// What the comms dialog asks of the strategic map while the player talks to an object in space: the player's
// pirate reputation and wanted state, the bounty and escort missions that name the contact, ransoms, the
// contact's map orders and a base's answer to a docking request. The strategic map hands it out
// (StrategicMap::commsLink); contacts are objects in space, which the map matches to its own objects.
//
// Edge cases: without a player's map ship every answer is 0, false or DialogType::No and every change does
// nothing; the docked simulator freezes the reputation and the wanted time and makes every base answer "no";
// a contact without a map object has no missions and no map orders.
#include <string>

#include "data/DialogType.h"

class Faction;
class PhysicalObject;

class CommsMapLink
{
public:
    // -50..100.
    virtual int pirateReputation() const = 0;
    virtual void changePirateReputation(int change) = 0;
    virtual int wantedLevel() const = 0;
    // Whether the wanted timer runs, and its text for the flight panel (empty when nobody is wanted).
    virtual bool isWanted() const = 0;
    virtual std::string wantedText() const = 0;
    // Adds wanted time unless the timer is already above `unlessAbove` seconds.
    virtual void addWantedTime(float seconds, float unlessAbove) = 0;

    // One of the player's bounty missions names the contact's map object.
    virtual bool isBountyTarget(const PhysicalObject* contact) const = 0;
    // Whether the target of the first such mission turns on the player: never at difficulty 0, about half of
    // the time at difficulty 1 (drawn anew on each call), always above.
    virtual bool bountyTargetFights(const PhysicalObject* contact) = 0;

    // The faction stops fighting the object: its map ships drop their attacks on it and the object in space is
    // told. Another side's object is listed as covered by the faction's ransom; for the player's side the
    // player's hired ships nearby are covered too and the faction starts its paid period.
    virtual void payRansomFor(PhysicalObject* object, Faction& faction) = 0;

    virtual bool hasEscortMissionFor(const PhysicalObject* contact) const = 0;
    // Creates an escort mission for the contact's map ship, starts it for the player and marks the ship;
    // false when no mission could be made.
    virtual bool startEscortMission(PhysicalObject* contact) = 0;

    // The distance the contact's map order still has to go (0 without one).
    virtual float remainingOrderDistance(const PhysicalObject* contact) const = 0;
    // The contact's map ship follows the player's, in space too; false when either map ship is missing.
    virtual bool orderFollowPlayer(PhysicalObject* contact, PhysicalObject* playerShip) = 0;

    // A base's answer to a docking request: Yes, or the reason it refuses.
    virtual DialogType dockAnswer(const PhysicalObject* base) const = 0;

    // The player pays a contact (a demand, a protection price), docked or in space; the purse may go below 0.
    virtual void payCredits(int amount) = 0;

protected:
    ~CommsMapLink() = default;
};
