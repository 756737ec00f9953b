// One frame of a sector world of N moving, colliding bodies: the world's whole frame update (node sync,
// Bullet step at 1/60 s with at most 5 substeps, contact scan and rules, list walk) beside a bare Bullet
// world stepping the same bodies the same way. Both run headless (no window, no render system).
#include "data/Other_LibraryObject.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "objects/OtherPhysicalObject.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr float boxSize = 2;

Ogre::SceneManager* headlessScene()
{
    static Ogre::SceneManager* scene = [] {
        auto* logs = new Ogre::LogManager();
        logs->createLog("bench", true, false, true);
        auto* root = new Ogre::Root("", "", "");
        new Ogre::DefaultHardwareBufferManager();
        Ogre::MaterialManager::getSingleton().initialise();
        // Exact bounds, so that our bodies have the bare world's boxes and masses.
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0);
        Ogre::ManualObject box("builder");
        const float h = boxSize / 2;
        box.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        for (int i = 0; i < 8; ++i)
            box.position((i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h);
        const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                  {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (const auto& f : faces)
            box.triangle(f[0], f[1], f[2]);
        box.end();
        box.convertToMesh("benchBox.mesh");
        return root->createSceneManager();
    }();
    return scene;
}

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
    Ogre::SceneManager* scene = headlessScene();
    XmlDocument document;
    document.parse("<objectID value='benchBox'/>");
    Other_LibraryObject definition(&document.document());
    definition.meshName = "benchBox.mesh";
    definition.collisionShape = 0;
    definition.isMassInfinite = false;

    auto world = std::make_unique<WorldFactory>(scene, scene, nullptr, nullptr);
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

void stepBareBullet(benchmark::State& state)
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
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (const Start& start : starts(static_cast<int>(state.range(0)))) {
        states.push_back(std::make_unique<btDefaultMotionState>(
            btTransform(btQuaternion::getIdentity(), btVector3(start.position.x, start.position.y, start.position.z))));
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
}

} // namespace

// The same number of frames from the same start, so that both sides simulate the same scene.
BENCHMARK(stepOurWorld)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepBareBullet)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(120)->Unit(benchmark::kMicrosecond);
