// Loading a sector file into a world (parse, settings, every object through its factory with its scene node,
// entity and body, and the finishing pass) beside a bare rapidxml parse of the same text, at 250, 500 and
// 1,000 objects cut from the shipped large sector.

#include "HeadlessBenchScene.h"
#include "data/DataLibrary.h"
#include "framework/FileHelpers.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <fstream>
#include <malloc.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

const std::string contentFolder = KESTRAVA_SOURCE_DIR "/content";

// Freed memory stays with the process, as it does in a game that has loaded once: otherwise the C library
// hands the parse buffers and pools back to the system after each iteration and takes them again in the
// next, and both sides measure the kernel's page faults (slow and erratic on a shared virtual machine)
// more than their own work.
[[maybe_unused]] const bool memoryKept = [] {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    return true;
}();

// The large sector's settings and its first `objects` object elements (one element opens and closes on lines
// of their own in that file).
std::string sectorWithObjects(int objects)
{
    std::ifstream file(contentFolder + "/Data/MainGame/largeSector.xml");
    std::string text;
    int closed = 0;
    for (std::string line; closed < objects && std::getline(file, line);) {
        text += line + "\n";
        if (line.rfind("</", 0) == 0 && line.find("_Object>") != std::string::npos)
            ++closed;
    }
    return text;
}

DataLibrary& shippedLibrary()
{
    static DataLibrary* library = [] {
        setBaseFolder(contentFolder);
        return new DataLibrary();
    }();
    return *library;
}

void LoadSectorIntoWorld(benchmark::State& state)
{
    Ogre::SceneManager* scene = bench::headlessScene();
    DataLibrary& library = shippedLibrary();
    const std::string text = sectorWithObjects(static_cast<int>(state.range(0)));
    size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<WorldFactory>(scene, scene, platform::ParticleSystemManager::getSingleton(),
                                                    nullptr, nullptr, &library);
        state.ResumeTiming();
        XmlDocument document;
        document.parse(text, "largeSector.xml");
        world->getLoader().loadSector(document.document(), "largeSector.xml");
        world->getLoader().finishSectorLoad();
        state.PauseTiming();
        objects = world->getShips().size() + world->getAsteroids().size() + world->getCargoPods().size() +
                  world->getDebris().size() + world->getOtherObjects().size() + world->getSuns().size();
        world.reset();
        scene->clearScene();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

// Deleting a world that holds the loaded sector (clearAll and the rest of the destructor), beside a bare Ogre
// scene clear of the same scene nodes and entities.
void DeleteLoadedWorld(benchmark::State& state)
{
    Ogre::SceneManager* scene = bench::headlessScene();
    DataLibrary& library = shippedLibrary();
    const std::string text = sectorWithObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<WorldFactory>(scene, scene, platform::ParticleSystemManager::getSingleton(),
                                                    nullptr, nullptr, &library);
        XmlDocument document;
        document.parse(text, "largeSector.xml");
        world->getLoader().loadSector(document.document(), "largeSector.xml");
        world->getLoader().finishSectorLoad();
        state.ResumeTiming();
        world.reset();
        state.PauseTiming();
        scene->clearScene();
        state.ResumeTiming();
    }
}

void BareParseOfTheSameText(benchmark::State& state)
{
    const std::string text = sectorWithObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string buffer = text;
        rapidxml::xml_document<char> document;
        document.parse<0>(buffer.data());
        benchmark::DoNotOptimize(document.first_node());
    }
}

} // namespace

BENCHMARK(LoadSectorIntoWorld)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteLoadedWorld)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BareParseOfTheSameText)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
