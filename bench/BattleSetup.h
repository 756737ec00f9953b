#pragma once
// The AI benchmarks' battle: the shipped definitions with a box mesh for every mesh they name (loaded once),
// and N gunned fighters in two hostile factions facing each other in two grids 1200 units apart, 60 units
// between ships, flown by the kinematic mover stand-in.
#include "HeadlessBenchScene.h"
#include "ai/ShipAIManager.h"
#include "data/AIPosture.h"
#include "data/DataLibrary.h"
#include "data/Ship_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include "../tests/support/CombatLinks.h"
#include "../tests/support/KinematicMotion.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

namespace bench {

inline DataLibrary& battleLibrary()
{
    static std::unique_ptr<DataLibrary> loaded = [] {
        headlessScene();
        setBaseFolder(KESTRAVA_SOURCE_DIR "/content");
        auto made = std::make_unique<DataLibrary>();
        combat::boxShippedMeshes(*made);
        return made;
    }();
    return *loaded;
}

// Ship i of n.
inline Ogre::Vector3 battlePlace(int i, int n)
{
    const int half = n / 2;
    const int index = i % half;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(half))));
    const float z = i < half ? -600.0f : 600.0f;
    return Ogre::Vector3(60.0f * static_cast<float>(index % side), 60.0f * static_cast<float>(index / side), z);
}

// Files the n ships in the world; with withAI each gets its AI switched on in the pursue posture.
inline void fillBattle(WorldFactory& world, int n, bool withAI)
{
    Ship_LibraryObject* hornet = battleLibrary().getShip(hashString("hornet"));
    for (int i = 0; i < n; ++i) {
        const bool first = i < n / 2;
        const Ogre::Quaternion facing(Ogre::Degree(first ? 180.0f : 0.0f), Ogre::Vector3::UNIT_Y);
        auto* ship = new Ship(&world, "ship " + std::to_string(i), "ship", hornet, false, facing, battlePlace(i, n),
                              hashString(first ? "neutral" : "pirates"));
        ship->createBody();
        world.insertObject(ship);
        ship->getAIManager()->setMotion(std::make_unique<KinematicMotion>(ship));
        if (!withAI)
            continue;
        ship->setAIActive(true);
        ship->getAIManager()->setPosture(AIPosture::Pursue);
    }
}

// Empties the shared scene after a world is gone.
inline void clearScene(Ogre::SceneManager* scene)
{
    scene->destroyAllEntities();
    scene->getRootSceneNode()->removeAndDestroyAllChildren();
}

// One benchmark run per iteration: a fresh seeded world of state.range(0) ships, then frames calls of step,
// timed; finish sees the world after its frames, untimed, before it is torn down.
template <class Step, class Finish>
void runBattle(benchmark::State& state, bool withAI, int frames, Step step, Finish finish)
{
    const int count = static_cast<int>(state.range(0));
    DataLibrary& definitions = battleLibrary();
    Ogre::SceneManager* scene = headlessScene();
    for (auto _ : state) {
        state.PauseTiming();
        seedRandom(99);
        combat::QuietGameState gameState;
        combat::FactionsOverworld overworld;
        auto world = std::make_unique<WorldFactory>(scene, scene, platform::ParticleSystemManager::getSingleton(),
                                                    &gameState, &overworld, &definitions);
        fillBattle(*world, count, withAI);
        state.ResumeTiming();
        for (int frame = 0; frame < frames; ++frame)
            step(*world);
        state.PauseTiming();
        finish(*world);
        world.reset();
        clearScene(scene);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

} // namespace bench
