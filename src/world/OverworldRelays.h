#pragma once
// Thin relays to the overworld: standing scores, mission objectives, the events of docks, bases and pods, the
// player's permissions, the factions of followers and race tracks, and the questions the flight HUD and the
// sector ask of the map. Owned by the world, which forwards to it; each does nothing without an overworld.

#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

class Faction;
class PhysicalObject;
class Ship;
class Station;
class WorldFactory;

class OverworldRelays
{
public:
    explicit OverworldRelays(WorldFactory& world) : world(world) {}

    void addLinkedScore(std::uint32_t factionIdHash, int amount);
    void completeOverworldMission(const std::string& name);
    void reportStationEvent(PhysicalObject* object, PhysicalObject* station);
    void reportDebrisDocked(const std::string& name, PhysicalObject* object);
    void reportOreLaunched(PhysicalObject* object);
    void reportObjectRemoved(PhysicalObject* object);
    // The carrier's map object takes the pod's.
    void reportCargoPodTaken(PhysicalObject* carrier, PhysicalObject* pod);
    void refreshPlayerFactions();
    void setOverworldPermitted(bool permitted);
    void setShipChangePermitted(bool permitted);
    void setTacticalModePermitted(bool permitted);
    // Every ship following the leader takes the faction on the map.
    void setFactionOfFollowers(Ship* leader, Faction* faction);
    // A random faction of type 10 (hostile) or 13 (no faction) takes every race track; none: nothing changes.
    void setRaceTrackFaction(bool hostile);
    // Questions passed to the overworld unchanged: the running missions' status lines (none without it) and the
    // ore factor of bonus asteroids (1 without it).
    std::vector<std::string> getMissionStatusLines() const;
    float getPlayerEncounterFactor() const;

private:
    WorldFactory& world;
};
