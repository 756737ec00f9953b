#pragma once
// Ownership changes: an object taking another faction, a base's capture, the release of a base's stations, and
// the target scrambler that makes everyone let go of an object. Owned by the world, which forwards to it.

#include <cstdint>

class AsteroidBase;
class Base;
class Faction;
class PhysicalObject;
class UnlockManager;
class WorldFactory;

class OwnershipChanges
{
public:
    // The unlock manager may be null: a captured base is not unlocked.
    OwnershipChanges(WorldFactory& world, UnlockManager* unlocks) : world(world), unlocks(unlocks) {}

    // A new faction makes the object leave its formations and every holder let go of it; a ship coming to the
    // player's side draws a call sign when it needs a pilot name and takes the reduced damage of the difficulty.
    // Nothing happens when the faction is the one it has.
    void setObjectFaction(PhysicalObject* object, Faction* faction);
    // An identifier no faction carries changes nothing.
    void setObjectFactionById(PhysicalObject* object, std::uint32_t factionIdHash);
    // A base taken by the player's side is unlocked as playable and its cue plays; the missions hear of every
    // capture (base event 10 with the new faction's identifier).
    void onBaseCaptured(AsteroidBase* base, Faction* faction);
    // The game state and the overworld learn that the object changed sides.
    void onObjectFactionChanged(PhysicalObject* object);
    // Every station of the base, in list order, is released from it (Station::abandon).
    void releaseStationsOfBase(const Base* base);
    // The faction captured the object: its ships attacking the object drop that order, and its stations
    // targeting it let it go and set their turrets on new targets.
    void stopAttacksOnCaptured(PhysicalObject* object, const Faction* capturer);
    // Every missile and mine forgets the object; hostile ships targeting it drop their current order and
    // hostile stations their target, setting their turrets on new targets.
    void dropLocksOn(PhysicalObject* object);

private:
    WorldFactory& world;
    UnlockManager* unlocks;
};
