// One map hour of the shipped start map, stepped headless frame by frame: every base, field, platform and ship
// takes its map step. The time per iteration is the time per map hour (3600 s of map time in frames of 1/30 s),
// to be read against the hour it stands for.
#include "HeadlessBenchScene.h"

#include "data/DataLibrary.h"
#include "framework/FileHelpers.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/Overworld.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float frameTime = 1.0f / 30;
constexpr int framesPerMapHour = 3600 * 30;

void MapHourOfTheStartMap(benchmark::State& state)
{
    setBaseFolder(KESTRAVA_SOURCE_DIR "/content");
    static const DataLibrary library;
    seedRandom(42);
    Overworld map(library, bench::headlessScene());
    XmlDocument startFile;
    if (!startFile.load("Data/MainGame", "00-overworld.xml")) {
        state.SkipWithError("the start map could not be read");
        return;
    }
    map.loader().readXml(&startFile.document());
    map.loader().resolveReferencesAfterLoad();
    map.frame().setActive(true);
    for (auto _ : state)
        for (int frame = 0; frame < framesPerMapHour; ++frame)
            map.frame().update(frameTime, frameTime);
    state.counters["ships"] = static_cast<double>(map.lists().ships.size());
}
BENCHMARK(MapHourOfTheStartMap)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
