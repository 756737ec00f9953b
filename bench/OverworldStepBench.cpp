// One map step of the strategic map with N ships moving under orders among 20 landmarks: three in four fly to
// far points, every fourth escorts the ship before it. Beside it, a bare Ogre scene turning and moving the same number
// of nodes the same way, the least a map step that moves ships could do. Both run headless (no window, no render
// system).
#include "HeadlessBenchScene.h"

#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Faction_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/Overworld.h"
#include "overworld/objects/MiscOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr float mapSpeed = 20.0f;
// Ships start on a square grid this many map units apart and fly this far, so none arrives while timed.
constexpr float spacing = 30.0f;
constexpr float tripLength = 1.0e6f;
// Landmarks (bases, fields, gates...) of a start map: every ship's speed depends on whether it is inside one.
constexpr int landmarkCount = 20;
constexpr float landmarkRadius = 50.0f;

// The definitions the ships are made from, made once for the program.
struct BenchDefinitions
{
    BenchDefinitions()
    {
        auto civilians = std::make_unique<Faction_LibraryObject>();
        civilians->objectID = "benchTraders";
        civilians->objectIDHash = hashString(civilians->objectID);
        civilians->factionType = static_cast<int>(FactionType::Civilian);
        library.factions.insert(library.factions.begin(), std::move(civilians));
        XmlDocument document;
        document.parse("<objectID attr1='benchShip'/>");
        ship = std::make_unique<Ship_LibraryObject>(&document.document());
        ship->shipClass = 2;
        ship->cruiseSpeed = mapSpeed;
        ship->health = 100;
    }

    DataLibrary library;
    std::unique_ptr<Ship_LibraryObject> ship;
};

BenchDefinitions& definitions()
{
    static BenchDefinitions made;
    return made;
}

Ogre::Vector3 gridPosition(int index, int count)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    return Ogre::Vector3(static_cast<float>(index % side), 0.0f, static_cast<float>(index / side)) * spacing;
}

Ogre::Vector3 farPoint()
{
    const Ogre::Radian heading(static_cast<float>(randomInt(360)) * Ogre::Math::PI / 180.0f);
    return Ogre::Vector3(Ogre::Math::Sin(heading), 0.0f, Ogre::Math::Cos(heading)) * tripLength;
}

void stepOverworld(benchmark::State& state)
{
    BenchDefinitions& made = definitions();
    Overworld map(made.library, bench::headlessScene());
    Faction* traders = map.factions().findExactFaction(hashString("benchTraders"));
    seedRandom(1234);
    const int count = static_cast<int>(state.range(0));
    for (int index = 0; index < landmarkCount; ++index) {
        auto* landmark = new MiscOverworldObject(MapObjectParams{
            map, "landmark" + std::to_string(index), "landmark", traders, made.ship.get(),
            gridPosition(index * count / landmarkCount, count), Ogre::Quaternion::IDENTITY, MapObjectKind::Misc});
        landmark->setRadius(landmarkRadius);
        map.lists().miscObjects.push_back(landmark);
    }
    for (int index = 0; index < count; ++index) {
        auto* ship = new ShipOverworldObject(MapObjectParams{map, "ship" + std::to_string(index), "ship", traders,
                                                             nullptr, gridPosition(index, count),
                                                             Ogre::Quaternion::IDENTITY, MapObjectKind::Ship},
                                             *made.ship);
        map.lists().ships.push_back(ship);
        if (index % 4 == 3)
            ship->orderEscort(*map.lists().ships[index - 1]);
        else
            ship->orderGoToPosition(ship->getPosition() + farPoint(), true);
    }
    map.frame().setActive(true);
    for (auto _ : state)
        map.frame().update(frameTime, frameTime);
    state.counters["ships"] = static_cast<double>(map.lists().ships.size());
    state.SetComplexityN(count);
}

// The same number of nodes, each turned to its far point and moved by its speed in its own axes every step.
void stepBareNodes(benchmark::State& state)
{
    Ogre::SceneManager* scene = bench::headlessScene();
    seedRandom(1234);
    const int count = static_cast<int>(state.range(0));
    std::vector<std::pair<Ogre::SceneNode*, Ogre::Vector3>> nodes;
    for (int index = 0; index < count; ++index) {
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(gridPosition(index, count));
        nodes.emplace_back(node, node->getPosition() + farPoint());
    }
    for (auto _ : state) {
        for (auto& [node, target] : nodes) {
            node->lookAt(target, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
            node->translate(Ogre::Vector3(0.0f, 0.0f, -mapSpeed * frameTime), Ogre::Node::TS_LOCAL);
            benchmark::DoNotOptimize(node->_getDerivedPosition());
        }
    }
    for (auto& entry : nodes)
        scene->destroySceneNode(entry.first);
    state.SetComplexityN(count);
}

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(stepOverworld)->Apply(sizes);
BENCHMARK(stepBareNodes)->Apply(sizes);
