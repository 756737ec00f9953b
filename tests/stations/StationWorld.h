#pragma once
// A sector world for the station tests: headless Ogre made per test (as the hangar tests do, so the test
// program holds one Root at a time) with a tactical scene of its own, the shipped definition library (read
// once from content/Data), a box mesh for every shipped turret and ship mesh, and a world whose overworld
// knows three factions: "neutral" (type 3, the default), "player" (type 0) and "pirates" (type 8). The game state
// it reports to only counts what it hears (the interface cues among it).

#include "data/DataLibrary.h"
#include "support/CombatLinks.h"
#include "support/HeadlessOgre.h"
#include "support/ScopedBaseFolder.h"
#include "world/WorldFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace stationtest {

inline DataLibrary& shippedLibrary()
{
    static std::unique_ptr<DataLibrary> library = [] {
        ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
        return std::make_unique<DataLibrary>();
    }();
    return *library;
}

// A 4 x 2 x 6 box centred on the origin, made once per name.
inline void boxMesh(const std::string& name)
{
    combat::boxMesh(name, Ogre::Vector3(4, 2, 6));
}

class StationWorld : public ::testing::Test
{
protected:
    StationWorld()
    {
        combat::boxShippedMeshes(library());
        world = std::make_unique<WorldFactory>(ogre.sceneManager(), tactical, &gameState, &overworld, &library());
    }
    ~StationWorld() override { world.reset(); }

    static DataLibrary& library() { return shippedLibrary(); }
    Ogre::SceneManager* shipScene() { return ogre.sceneManager(); }

    HeadlessOgre ogre{true}; // deaths and explosions make particle systems
    Ogre::SceneManager* tactical = ogre.root().createSceneManager();
    combat::FactionsOverworld overworld;
    combat::QuietGameState gameState;
    std::unique_ptr<WorldFactory> world;
};

} // namespace stationtest
