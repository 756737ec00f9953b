// A battle of N AI ships in two hostile factions fighting with guns: the world's whole frame (AI managers and
// their attack nodes, weapons and projectiles, Bullet step, contacts) for a fixed number of frames, beside a
// bare Bullet world stepping the same number of bodies. Ships are gunned fighters flown by the kinematic mover
// stand-in; the target search runs only for idle ships, once a second each, so no frame searches all pairs.
#include "BattleSetup.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr int battleFrames = 120;

void battle(benchmark::State& state)
{
    bench::runBattle(
        state, true, battleFrames, [](WorldFactory& world) { world.update(frameTime); },
        [&state](WorldFactory& world) { state.counters["ships left"] = static_cast<double>(world.getShips().size()); });
    state.counters["frames"] = battleFrames;
}

// A bare Bullet world stepping the same number of boxes placed the same way for the same frames.
void bareBullet(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        btDbvtBroadphase broadphase;
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity(btVector3(0, 0, 0));
        btBoxShape shape(btVector3(2, 1, 3));
        btVector3 inertia;
        shape.calculateLocalInertia(24, inertia);
        std::vector<std::unique_ptr<btDefaultMotionState>> states;
        std::vector<std::unique_ptr<btRigidBody>> bodies;
        for (int i = 0; i < count; ++i) {
            const Ogre::Vector3 p = bench::battlePlace(i, count);
            states.push_back(std::make_unique<btDefaultMotionState>(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z))));
            bodies.push_back(std::make_unique<btRigidBody>(24, states.back().get(), &shape, inertia));
            bodies.back()->setActivationState(DISABLE_DEACTIVATION);
            bodies.back()->setLinearVelocity(btVector3(0, 0, i < count / 2 ? 160.0f : -160.0f));
            world.addRigidBody(bodies.back().get());
        }
        state.ResumeTiming();
        for (int frame = 0; frame < battleFrames; ++frame)
            world.stepSimulation(frameTime, 5, frameTime);
        state.PauseTiming();
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * battleFrames);
}

} // namespace

BENCHMARK(battle)->Arg(100)->Arg(500)->Arg(1000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(bareBullet)->Arg(100)->Arg(500)->Arg(1000)->Iterations(2)->Unit(benchmark::kMillisecond);
