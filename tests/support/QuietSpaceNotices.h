#pragma once
// The world's questions and notices that a map double leaves unanswered: no faction by name but through its own
// lookup, no player object or markers in space, and nothing done for captures, side changes, pods, rocks,
// stations or repairs. The doubles that stand for the whole map derive from it and answer the rest.
#include "framework/Hash.h"
#include "world/OverworldLink.h"

class QuietSpaceNotices : public OverworldLink
{
public:
    Faction* findFactionByName(const std::string& name) override { return findFaction(hashString(name)); }
    PhysicalObject* getPlayerPhysicalObject() override { return nullptr; }
    void onShipCaptured(Faction&, PhysicalObject*) override {}
    void registerSpaceObject(PhysicalObject*) override {}
    void addSpaceShipToMap(PhysicalObject*) override {}
    bool requestRepairInSpace(PhysicalObject*, PhysicalObject*) override { return false; }
    std::vector<MapMarker> getMapObjectMarkers() const override { return {}; }
    std::vector<MapMarker> getMissionMarkers() const override { return {}; }
    void handleSpaceObjectEvent(PhysicalObject*) override {}
    Faction* getRandomFactionOfType(int) override { return nullptr; }
    void setFactionOf(PhysicalObject*, Faction*) override {}
    void addLinkedScore(std::uint32_t, int) override {}
    void onStationEvent(PhysicalObject*, PhysicalObject*) override {}
    void onObjectAtStation(PhysicalObject*, PhysicalObject*) override {}
    void onSpaceObjectEvent(const std::string&, PhysicalObject*) override {}
    void onSpaceObjectRemoved(PhysicalObject*) override {}
};
