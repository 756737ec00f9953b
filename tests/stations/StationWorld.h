#pragma once
// A sector world for the station tests: headless Ogre made per test (as the hangar tests do, so the test
// program holds one Root at a time) with a tactical scene of its own, the shipped definition library (read
// once from content/Data), a box mesh for every shipped turret and ship mesh, and a world whose overworld
// knows three factions: "neutral" (type 3, the default), "player" (type 0) and "pirates" (type 8).

#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Faction.h"
#include "framework/Hash.h"
#include "support/HeadlessOgre.h"
#include "support/ScopedBaseFolder.h"
#include "world/OverworldLink.h"
#include "world/WorldFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace stationtest {

inline DataLibrary& shippedLibrary()
{
    static std::unique_ptr<DataLibrary> library = [] {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        return std::make_unique<DataLibrary>();
    }();
    return *library;
}

// A box of that size centred on the origin, made once per name.
inline void boxMesh(const std::string& name)
{
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return;
    Ogre::ManualObject box("box builder");
    box.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    for (int i = 0; i < 8; ++i)
        box.position((i & 1) ? 2.0f : -2.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 3.0f : -3.0f);
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        box.triangle(f[0], f[1], f[2]);
    box.end();
    box.convertToMesh(name);
}

class Factions : public OverworldLink
{
public:
    Factions()
    {
        factions.push_back(std::make_unique<Faction>(nullptr, 3, hashString("neutral")));
        factions.push_back(std::make_unique<Faction>(nullptr, 0, hashString("player")));
        factions.push_back(std::make_unique<Faction>(nullptr, 8, hashString("pirates")));
    }
    void setWorld(WorldFactory*) override {}
    Faction* findFaction(std::uint32_t hash) override
    {
        for (const auto& faction : factions)
            if (faction->getIdentifierHash() == hash)
                return faction.get();
        return nullptr;
    }
    Faction* getDefaultFaction() override { return factions.front().get(); }
    Faction* getPlayerFaction() override { return factions[1].get(); }
    bool isSimulator() const override { return true; }
    void payBounty(PhysicalObject*) override {}
    void onSpaceObjectUpdate(PhysicalObject*) override {}
    bool isSunLightPermitted() const override { return false; }
    int nextAsteroidNumber() override { return 1; }
    int nextCargoPodNumber() override { return 1; }
    int nextDebrisNumber() override { return 1; }
    void onPhysicalObjectRemoved(PhysicalObject*) override {}
    void onFactionTurnedOnPlayer(Faction&) override {}
    void onPlayerSideMadeHostile(Faction&) override {}
    void payPlayerForRepair(Faction&, float) override {}
    void chargePlayerForRepair(Faction&, float) override {}
    void onRaceStart(PhysicalObject*) override {}
    void onRaceGate(PhysicalObject*) override {}
    void onRaceEnd(PhysicalObject*) override {}

    std::vector<std::unique_ptr<Faction>> factions;
};

class StationWorld : public ::testing::Test
{
protected:
    StationWorld()
    {
        for (const auto& ship : library().ships)
            boxMesh(ship->meshName);
        for (const auto& turret : library().turrets)
            if (!turret->meshName.empty())
                boxMesh(turret->meshName);
        boxMesh("unitCube.mesh");
        world = std::make_unique<WorldFactory>(ogre.sceneManager(), tactical, nullptr, &overworld, &library());
    }
    ~StationWorld() override { world.reset(); }

    static DataLibrary& library() { return shippedLibrary(); }
    Ogre::SceneManager* shipScene() { return ogre.sceneManager(); }

    HeadlessOgre ogre{true}; // deaths and explosions make particle systems
    Ogre::SceneManager* tactical = ogre.root().createSceneManager();
    Factions overworld;
    std::unique_ptr<WorldFactory> world;
};

} // namespace stationtest
