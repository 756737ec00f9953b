#pragma once
// Services the world gives the stations and bases: the build events and interface cues of what they make, the
// build lists of bases new to the player's side, and the overworld's say on docking. Owned by the world, which
// forwards to it.

#include <cstdint>

class AsteroidBase;
class PhysicalObject;
class Station;
class WorldFactory;

class StationServices
{
public:
    explicit StationServices(WorldFactory& world) : world(world) {}

    // A station is finished: the missions hear a built event of a station with its definition and faction, and
    // the tactical mode gives it its tactical object when it has none.
    void announceStationBuilt(Station* station);
    // A base new to the player's side (made so, or taken), in this order: it offers the ships of the completed
    // research (onStationBuilt), then those of the applied ship rewards (onPlayerStationLost). Nothing for a base
    // of another side.
    void onStationBuilt(AsteroidBase* base);
    void onPlayerStationLost(AsteroidBase* base);
    // A cargo pod was launched for the faction: each of its asteroid bases queues a transport when it has fewer
    // than its plan allows.
    void orderTransportsForFaction(std::uint32_t factionIdHash);
    // The overworld decides whether the object may dock at the base; nothing docks without an overworld.
    bool canDockAtBase(PhysicalObject* object, PhysicalObject* base);
    // The overworld's handling of an event of the object (nothing without an overworld).
    void handleSpaceObjectEvent(PhysicalObject* object);
    // The interface cues of a ship and of a station built for the player's side (nothing without a game state).
    void playShipBuiltCue();
    void playPlatformBuiltCue();

private:
    WorldFactory& world;
};
