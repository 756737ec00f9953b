#pragma once
// What in-space objects report to the world, passed on upward or to the objects concerned: hostility toward the
// player's side, repair payments, race gates, the player's docking requests and the comms lines of
// objects. Owned by the world, which forwards to it; each upward call does nothing without its receiver.

class Faction;
class PhysicalObject;
class Ship;
class WorldFactory;

class ObjectNotices
{
public:
    explicit ObjectNotices(WorldFactory& world) : world(world) {}

    // An object's faction turned on the player's side: the overworld's faction records learn it.
    void reportHostility(Faction* faction);
    // Credits for a repair, settled through the overworld when the player's side is one of the two; nothing
    // once the repaired object is above 99 % of its health.
    void reportRepair(PhysicalObject* repairer, PhysicalObject* repaired, float amount);
    // The player's own ship entered the object's docking zone: without the object as its target, line 1 shows
    // "[colour='FFFF0000']Must target object to dock..." for 10 s; otherwise, unless the overworld refuses that
    // base, an asteroid base docks the player (dockPlayerAt) and any other kind does nothing.
    void requestDock(Ship* ship, PhysicalObject* object);
    // The overworld's side of docking at the base, then the docked mode from the next frame on.
    void dockPlayerAt(PhysicalObject* base);
    // The race gate of the station was passed: the cue plays and the race missions hear of it.
    void raceGatePassed(PhysicalObject* station);
    // Every race track's gate may be passed again (the overworld's race missions ask it).
    void resetRaceTracks();
    // The player's own ship hit the object, which is not hostile to it: one time in two, unless its comms are
    // overridden, the object answers on the comms.
    void onAttackedByPlayer(PhysicalObject* object, PhysicalObject* attacker);
    // A comms line of that message kind from the sender, passed to the game state. With the dying check, a
    // sender below 1 % of its health says nothing but its dying lines.
    void sendComms(PhysicalObject* sender, int messageKind, bool dyingCheck);

private:
    WorldFactory& world;
};
