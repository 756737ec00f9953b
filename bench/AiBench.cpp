// What the ship AI costs per frame for a few hundred ships (two hostile factions of gunned fighters, the pursue
// posture): the AI managers stepped alone (orders, target searches, attack patterns; no physics, so the ships
// hold still), and the world's whole frame with the AI on beside the same frame with every AI off.
#include "BattleSetup.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr int frames = 120;

// The AI benchmarks' run: count ships, frames steps of the given kind, nothing kept after them.
template <class Step>
void runBattle(benchmark::State& state, bool withAI, Step step)
{
    bench::runBattle(state, withAI, frames, step, [](WorldFactory&) {});
    state.counters["ships"] = static_cast<double>(state.range(0));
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
