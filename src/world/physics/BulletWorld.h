#pragma once
// The Bullet parts both physics worlds build the same way: a dbvt broadphase, a default collision
// configuration with pools of 4096 manifolds and 4096 algorithms and the EPA penetration algorithm, a
// dispatcher, a sequential-impulse solver and a discrete dynamics world, plus a debug drawer on the scene
// manager's root node (none without a scene manager) and the debug-draw flag, off at start.

#include <memory>
#include <string>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
namespace Ogre {
class SceneManager;
}
namespace platform {
class PhysicsDebugDrawer;
}

class BulletWorld
{
public:
    BulletWorld(Ogre::SceneManager* sceneManager, const std::string& drawerName);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // The fixed substep and the most of them a step takes: time beyond five substeps is dropped.
    static constexpr float substep = 1.0f / 60.0f;
    static constexpr int mostSubsteps = 5;
    static constexpr float longestStep = mostSubsteps * substep;

    // At most five fixed substeps of 1/60 s, then the debug lines when drawing is on.
    void step(float seconds);
    // Off draws once more with mode 0, which clears the lines.
    void toggleDebugDraw();
    bool isDebugDrawOn() const { return debugDraw; }

    btDiscreteDynamicsWorld* getWorld() const { return world.get(); }
    btCollisionDispatcher* getDispatcher() const { return dispatcher.get(); }
    platform::PhysicsDebugDrawer* getDebugDrawer() const { return drawer.get(); }

private:
    void drawDebug(int mode);

    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<platform::PhysicsDebugDrawer> drawer;
    bool debugDraw = false;
};
