// One frame of a sector world of N moving, colliding bodies: the world's whole frame update (node sync,
// Bullet step at 1/60 s with at most 5 substeps, contact scan and rules, list walk) beside a bare Bullet
// world stepping the same bodies the same way, once with plain motion states and once with motion states
// that move one Ogre scene node per body as ours do. Both run headless (no window, no render system).
#include "HeadlessBenchScene.h"
#include "data/Other_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/OtherPhysicalObject.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float frameTime = 1.0f / 60;
using bench::boxSize;

// What the world's motion states do for a moved body, done plainly: the body's transform goes onto a node.
class NodeMotionState : public btMotionState
{
public:
    NodeMotionState(Ogre::SceneNode* node, const btTransform& start) : node(node), transform(start) {}
    void getWorldTransform(btTransform& out) const override { out = transform; }
    void setWorldTransform(const btTransform& in) override
    {
        transform = in;
        const btVector3& p = in.getOrigin();
        const btQuaternion q = in.getRotation();
        node->setPosition(p.x(), p.y(), p.z());
        node->setOrientation(q.w(), q.x(), q.y(), q.z());
    }

private:
    Ogre::SceneNode* node;
    btTransform transform;
};

// Start positions and velocities: a cube of 2-unit boxes spaced 3 units apart flying at each other at up to
// 10 units/s per axis, so that neighbours meet within the first frames and keep colliding.
struct Start
{
    Ogre::Vector3 position;
    Ogre::Vector3 velocity;
};

std::vector<Start> starts(int count)
{
    seedRandom(1234);
    const int side = static_cast<int>(std::ceil(std::cbrt(static_cast<double>(count))));
    std::vector<Start> result;
    for (int i = 0; i < count; ++i) {
        const Ogre::Vector3 cell(static_cast<float>(i % side), static_cast<float>((i / side) % side),
                                 static_cast<float>(i / (side * side)));
        const Ogre::Vector3 velocity(static_cast<float>(randomInt(21) - 10), static_cast<float>(randomInt(21) - 10),
                                     static_cast<float>(randomInt(21) - 10));
        result.push_back({cell * 3.0f, velocity});
    }
    return result;
}

void stepOurWorld(benchmark::State& state)
{
    Ogre::SceneManager* scene = bench::headlessScene();
    XmlDocument document;
    document.parse("<objectID value='benchBox'/>");
    Other_LibraryObject definition(&document.document());
    definition.meshName = "benchBox.mesh";
    definition.collisionShape = 0;
    definition.isMassInfinite = false;

    auto world =
        std::make_unique<WorldFactory>(scene, scene, platform::ParticleSystemManager::getSingleton(), nullptr, nullptr);
    for (const Start& start : starts(static_cast<int>(state.range(0)))) {
        auto* object = new OtherPhysicalObject(world.get(), "box", "box", Ogre::Quaternion::IDENTITY, start.position,
                                               &definition, 0);
        object->createBody();
        object->setLinearVelocity(start.velocity);
        world->insertObject(object);
    }
    for (auto _ : state)
        world->update(frameTime);
    state.counters["bodies"] = static_cast<double>(world->getOtherObjects().size());
    state.counters["manifolds"] =
        static_cast<double>(world->getPhysics()->getDynamicsWorld()->getDispatcher()->getNumManifolds());
    world.reset();
}

// A bare Bullet world; with moveNodes its motion states also move one Ogre scene node per body.
void stepBare(benchmark::State& state, bool moveNodes)
{
    btDbvtBroadphase broadphase;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 4096;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 4096;
    info.m_useEpaPenetrationAlgorithm = 1;
    btDefaultCollisionConfiguration configuration(info);
    btCollisionDispatcher dispatcher(&configuration);
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, 0, 0));

    btBoxShape shape(btVector3(boxSize, boxSize, boxSize) * 0.5f);
    const float mass = boxSize * boxSize * boxSize;
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    Ogre::SceneManager* scene = bench::headlessScene();
    std::vector<std::unique_ptr<btMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (const Start& start : starts(static_cast<int>(state.range(0)))) {
        const btTransform placed(btQuaternion::getIdentity(),
                                 btVector3(start.position.x, start.position.y, start.position.z));
        if (moveNodes)
            states.push_back(std::make_unique<NodeMotionState>(
                scene->getRootSceneNode()->createChildSceneNode(start.position), placed));
        else
            states.push_back(std::make_unique<btDefaultMotionState>(placed));
        bodies.push_back(std::make_unique<btRigidBody>(mass, states.back().get(), &shape, inertia));
        world.addRigidBody(bodies.back().get(), 8, 254);
        bodies.back()->setActivationState(DISABLE_DEACTIVATION);
        bodies.back()->setLinearVelocity(btVector3(start.velocity.x, start.velocity.y, start.velocity.z));
    }
    for (auto _ : state)
        world.stepSimulation(frameTime, 5, frameTime);
    state.counters["bodies"] = static_cast<double>(bodies.size());
    state.counters["manifolds"] = static_cast<double>(dispatcher.getNumManifolds());
    for (auto& body : bodies)
        world.removeRigidBody(body.get());
    if (moveNodes)
        scene->clearScene();
}

void stepBareBullet(benchmark::State& state)
{
    stepBare(state, false);
}

void stepBareBulletMovingNodes(benchmark::State& state)
{
    stepBare(state, true);
}

// The same number of frames from the same start, so that both sides simulate the same scene. Each runs five
// times from a new world; on a shared machine the fastest run is the one least disturbed by other work, so
// compare the "_min" rows.
void frames(benchmark::internal::Benchmark* bench)
{
    bench->Arg(100)->Arg(1000)->Arg(5000)->Iterations(120)->Repetitions(5)->Unit(benchmark::kMicrosecond);
    bench->ComputeStatistics("min", [](const std::vector<double>& runs) {
        return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
    });
}

} // namespace

BENCHMARK(stepOurWorld)->Apply(frames);
BENCHMARK(stepBareBullet)->Apply(frames);
BENCHMARK(stepBareBulletMovingNodes)->Apply(frames);
