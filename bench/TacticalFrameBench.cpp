// One frame of a sector world of N ships with tactical mode on (the world's frame, then the tactical
// controller's: every proxy follows its ship and places its icons, the grid and the camera step) beside the
// same world's frame without tactical mode. Both headless; the ships fly in two facing grids under the
// kinematic stand-in, with their AI on or off. The ratio of the two is what tactical mode costs; the tactical
// benchmark also reports it from its own frames ("ratio": world and tactical steps timed apart).
#include "BattleSetup.h"
#include "platform/ParticleSystemManager.h"
#include "tactical/Tactical.h"

#include "../tests/support/RecordingSpaceHost.h"
#include "../tests/view/FixedCameraEnvironment.h"

#include <OGRE/OgreCamera.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
constexpr float frameTime = 1.0f / 60;
constexpr int frames = 30;

// The tactical map's own scene, as in the game: the proxies never share the world's scene.
Ogre::SceneManager* tacticalScene()
{
    static Ogre::SceneManager* scene = [] {
        bench::headlessScene();
        return Ogre::Root::getSingleton().createSceneManager();
    }();
    return scene;
}

// A tactical controller over the world with a proxy for every ship, entered from a ship camera above the
// battle.
struct TacticalView
{
    explicit TacticalView(WorldFactory& world)
        : host(bench::headlessScene(), tacticalScene()),
          tactical(host, world, Tactical::Services{environment, nullptr, 16.0f / 9.0f})
    {
        for (Ship* ship : world.getShips())
            tactical.addObject(ship);
        Ogre::SceneManager* scene = bench::headlessScene();
        shipCamera = scene->createCamera("bench ship camera");
        shipCamera->setAspectRatio(16.0f / 9.0f);
        scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 3000, 3000))->attachObject(shipCamera);
        tactical.enter(shipCamera, false);
    }
    ~TacticalView() { tactical.exit(); }

    FixedCameraEnvironment environment;
    RecordingSpaceHost host;
    Tactical tactical;
    Ogre::Camera* shipCamera = nullptr;
};

void worldFrame(benchmark::State& state, bool withAI)
{
    bench::runBattle(
        state, withAI, frames, [](WorldFactory& world) { world.update(frameTime); }, [](WorldFactory&) {});
}

void tacticalFrame(benchmark::State& state, bool withAI)
{
    const int count = static_cast<int>(state.range(0));
    DataLibrary& definitions = bench::battleLibrary();
    Ogre::SceneManager* scene = bench::headlessScene();
    double worldSeconds = 0;
    double tacticalSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        seedRandom(99);
        combat::QuietGameState gameState;
        combat::FactionsOverworld overworld;
        auto world = std::make_unique<WorldFactory>(scene, scene, platform::ParticleSystemManager::getSingleton(),
                                                    &gameState, &overworld, &definitions);
        bench::fillBattle(*world, count, withAI);
        auto view = std::make_unique<TacticalView>(*world);
        state.ResumeTiming();
        for (int frame = 0; frame < frames; ++frame) {
            const Clock::time_point start = Clock::now();
            world->update(frameTime);
            const Clock::time_point worldDone = Clock::now();
            view->tactical.update(frameTime);
            worldSeconds += std::chrono::duration<double>(worldDone - start).count();
            tacticalSeconds += std::chrono::duration<double>(Clock::now() - worldDone).count();
        }
        state.PauseTiming();
        view.reset();
        world.reset();
        bench::clearScene(scene);
        scene->destroyAllCameras();
        bench::clearScene(tacticalScene());
        tacticalScene()->destroyAllCameras();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * frames);
    // The frame with tactical mode over the world's own frame, both timed in the same frames: steadier than
    // the quotient of two benchmarks on a busy machine.
    state.counters["ratio"] = worldSeconds > 0 ? (worldSeconds + tacticalSeconds) / worldSeconds : 0;
}

void BM_WorldFrame(benchmark::State& state)
{
    worldFrame(state, false);
}
void BM_TacticalFrame(benchmark::State& state)
{
    tacticalFrame(state, false);
}
void BM_WorldFrameWithAI(benchmark::State& state)
{
    worldFrame(state, true);
}
void BM_TacticalFrameWithAI(benchmark::State& state)
{
    tacticalFrame(state, true);
}

BENCHMARK(BM_WorldFrame)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TacticalFrame)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldFrameWithAI)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TacticalFrameWithAI)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
