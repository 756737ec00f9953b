// What the ship AI costs per frame for a few hundred ships (two hostile factions of gunned fighters, the pursue
// posture): the AI managers stepped alone (orders, target searches, attack patterns; no physics, so the ships
// hold still), and the world's whole frame with the AI on beside the same frame with every AI off.
#include "BattleSetup.h"
#include "framework/Random.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr int frames = 120;

// One benchmark run: a fresh world of count ships, then frames steps of the given kind, timed.
template <class Step>
void runBattle(benchmark::State& state, bool withAI, Step step)
{
    const int count = static_cast<int>(state.range(0));
    DataLibrary& definitions = bench::battleLibrary();
    Ogre::SceneManager* scene = bench::headlessScene();
    for (auto _ : state) {
        state.PauseTiming();
        seedRandom(99);
        combat::QuietGameState gameState;
        combat::FactionsOverworld overworld;
        auto world = std::make_unique<WorldFactory>(scene, scene, &gameState, &overworld, &definitions);
        bench::fillBattle(*world, count, withAI);
        state.ResumeTiming();
        for (int frame = 0; frame < frames; ++frame)
            step(*world);
        state.PauseTiming();
        world.reset();
        bench::clearScene(scene);
        state.ResumeTiming();
    }
    state.counters["ships"] = count;
    state.SetItemsProcessed(state.iterations() * frames);
}

void aiManagersOnly(benchmark::State& state)
{
    runBattle(state, true, [](WorldFactory& world) {
        for (Ship* ship : world.getShips())
            ship->getAIManager()->update(frameTime);
    });
}

void worldFrameWithAI(benchmark::State& state)
{
    runBattle(state, true, [](WorldFactory& world) { world.update(frameTime); });
}

void worldFrameWithoutAI(benchmark::State& state)
{
    runBattle(state, false, [](WorldFactory& world) { world.update(frameTime); });
}

} // namespace

BENCHMARK(aiManagersOnly)->Arg(100)->Arg(300)->Arg(600)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(worldFrameWithAI)->Arg(100)->Arg(300)->Arg(600)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(worldFrameWithoutAI)->Arg(100)->Arg(300)->Arg(600)->Iterations(2)->Unit(benchmark::kMillisecond);
