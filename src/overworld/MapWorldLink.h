#pragma once
// The sector world's questions to the overworld, answered from the map's factions, lists and counters. Kept
// apart from the game state's face of the map so that either can change on its own.

#include "world/OverworldLink.h"

class MapFactions;
class MapFrame;
class MapNameCounters;
class MapObjectLists;
class MapObjectRegistry;
class MapQueries;

class MapWorldLink : public OverworldLink
{
public:
    MapWorldLink(MapObjectLists& lists, MapFactions& factions, MapNameCounters& names, MapFrame& frame,
                 MapObjectRegistry& registry, MapQueries& queries);

    void setWorld(WorldFactory* newWorld) override { world = newWorld; }
    WorldFactory* getWorld() const { return world; }
    void clearWorld() { world = nullptr; }

    Faction* findFaction(std::uint32_t factionIdHash) override;
    Faction* getDefaultFaction() override;
    Faction* getPlayerFaction() override;
    bool isSimulator() const override;
    void payBounty(PhysicalObject* object) override;
    void onSpaceObjectUpdate(PhysicalObject* object) override;
    bool isSunLightPermitted() const override;
    int nextAsteroidNumber() override;
    int nextCargoPodNumber() override;
    int nextDebrisNumber() override;
    void onPhysicalObjectRemoved(PhysicalObject* object) override;
    void onFactionTurnedOnPlayer(Faction& faction) override;
    void onPlayerSideMadeHostile(Faction& faction) override;
    void payPlayerForRepair(Faction& customer, float amount) override;
    void chargePlayerForRepair(Faction& repairer, float amount) override;
    void onRaceStart(PhysicalObject* station) override;
    void onRaceGate(PhysicalObject* station) override;
    void onRaceEnd(PhysicalObject* station) override;

    std::vector<std::string> getMissionStatusLines() override { return {}; }
    float getPlayerEncounterFactor() override { return 1.0f; }
    void fillEncounterLists(std::vector<Ogre::Vector3>& /*positions*/, std::vector<int>& /*codes*/) override {}
    void fillLandmarkLists(std::vector<Ogre::Vector3>& /*positions*/, std::vector<int>& /*codes*/) override {}
    std::vector<TurretMount> getFollowersOfPhysical(PhysicalObject* /*ship*/) override { return {}; }

private:
    MapObjectLists& lists;
    MapFactions& factions;
    MapNameCounters& names;
    MapFrame& frame;
    MapObjectRegistry& registry;
    MapQueries& queries;
    WorldFactory* world = nullptr;
};
