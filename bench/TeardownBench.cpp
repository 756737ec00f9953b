// Tearing a sector down: a world of N fighting ships (each a scene node with an entity, weapons, a body and
// attack orders after a few frames) deleted whole, beside a bare Ogre scene clear of N nodes with an entity each.
// A linear teardown grows like the bare clear.
// Each timed part starts from memory, not from the caches: right after its build and frames, a world of 250
// ships is still largely in them and one of 2,000 is not, so a warm start measures how much of the world the
// caches hold rather than how the teardown grows (from a warm start the bare clear alone grows as n^1.25).
#include "BattleSetup.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr int framesBeforeTeardown = 5;

// Writes a buffer larger than the last-level cache this machine reports, a line at a time, so that what was
// touched before is out of the caches.
void evictCaches()
{
    constexpr std::size_t bufferBytes = std::size_t{768} << 20;
    constexpr std::size_t lineBytes = 64;
    static std::vector<char> buffer(bufferBytes);
    for (std::size_t at = 0; at < buffer.size(); at += lineBytes)
        buffer[at] = static_cast<char>(buffer[at] + 1);
    benchmark::DoNotOptimize(buffer.data());
}

void worldTeardown(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    DataLibrary& definitions = bench::battleLibrary();
    Ogre::SceneManager* scene = bench::headlessScene();
    for (auto _ : state) {
        state.PauseTiming();
        seedRandom(99);
        combat::QuietGameState gameState;
        combat::FactionsOverworld overworld;
        auto world = std::make_unique<WorldFactory>(scene, scene, platform::ParticleSystemManager::getSingleton(),
                                                    &gameState, &overworld, &definitions);
        bench::fillBattle(*world, count, true);
        for (int frame = 0; frame < framesBeforeTeardown; ++frame)
            world->update(frameTime);
        evictCaches();
        state.ResumeTiming();
        world.reset();
        state.PauseTiming();
        bench::clearScene(scene);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void bareSceneClear(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Ogre::SceneManager* scene = bench::headlessScene();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("bare " + std::to_string(i));
            node->attachObject(scene->createEntity("bare " + std::to_string(i), "benchBox.mesh"));
        }
        evictCaches();
        state.ResumeTiming();
        bench::clearScene(scene);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(worldTeardown)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(bareSceneClear)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(3)->Unit(benchmark::kMillisecond);
