/*
 * Builds a Bullet dynamics world from its parts, steps it in fixed substeps and optionally draws
 * its wireframe. The debug flag is read after each step; without a scene manager there is no
 * drawer and drawing does nothing.
 */
#include "world/physics/BulletWorld.h"
#include "world/physics/IndexedDynamicsWorld.h"

#include "platform/PhysicsDebugDrawer.h"

#include <OgreSceneManager.h>
#include <btBulletDynamicsCommon.h>

BulletWorld::BulletWorld(Ogre::SceneManager* sceneManager, const std::string& drawerName)
{
    broadphase = std::make_unique<btDbvtBroadphase>();
    btDefaultCollisionConstructionInfo info;
    // With null pools Bullet makes its own, sized by the two 4096 limits below.
    info.m_persistentManifoldPool = nullptr;
    info.m_collisionAlgorithmPool = nullptr;
    info.m_defaultMaxPersistentManifoldPoolSize = 4096;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 4096;
    info.m_customCollisionAlgorithmMaxElementSize = 0;
    info.m_useEpaPenetrationAlgorithm = 1;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world =
        std::make_unique<IndexedDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    if (sceneManager)
        drawer =
            std::make_unique<platform::PhysicsDebugDrawer>(sceneManager->getRootSceneNode(), world.get(), drawerName);
}

BulletWorld::~BulletWorld()
{
    // The world goes first: it still refers to the drawer, the solver and the dispatcher.
    world.reset();
    solver.reset();
    dispatcher.reset();
    // The configuration owns the pools the dispatcher allocates from, so it must outlive the
    // dispatcher.
    configuration.reset();
    broadphase.reset();
    drawer.reset();
}

void BulletWorld::step(float seconds)
{
    // Bullet runs whole substeps up to mostSubsteps and carries the remainder over; time beyond
    // that limit is lost.
    world->stepSimulation(seconds, mostSubsteps, substep);
    if (debugDraw)
        drawDebug(btIDebugDraw::DBG_DrawWireframe);
}

void BulletWorld::drawDebug(int mode)
{
    if (!drawer)
        return;
    drawer->setDebugMode(mode);
    world->debugDrawWorld();
    drawer->step();
}

void BulletWorld::toggleDebugDraw()
{
    debugDraw = !debugDraw;
    // Once the flag is off, step no longer draws, so a last pass with mode 0 runs the drawer
    // without wireframes.
    if (!debugDraw)
        drawDebug(0);
}
