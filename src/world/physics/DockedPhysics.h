#pragma once
// The Bullet world of the docked hangar scene. The docked mode makes it with its scene manager, steps it
// every frame and deletes it on leaving. It holds the hangar's static meshes, the doors and the camera's
// sphere (gravity 0, -100, 0); it has no game objects, no contact rules and no ray tests. It owns every body
// and motion state it makes; cached shapes live as long as the world.

#include "world/physics/BulletWorld.h"
#include "world/physics/ShapeCache.h"

#include <memory>
#include <vector>

class btCollisionShape;
class btRigidBody;
namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class PhysicsMotionState;
}

class DockedPhysics
{
public:
    // Filter kinds: 0 hangar meshes and doors, 1 unused, 2 the camera sphere.
    enum FilterKind { FilterStatic = 0, FilterSpare = 1, FilterCamera = 2 };

    explicit DockedPhysics(Ogre::SceneManager* sceneManager);
    ~DockedPhysics();
    DockedPhysics(const DockedPhysics&) = delete;
    DockedPhysics& operator=(const DockedPhysics&) = delete;

    // Shapes from entities are cached by mesh name (and the response flag) alone, built with scale 1.
    btRigidBody* createBodyFromEntity(Ogre::SceneNode* node, Ogre::Entity* entity, int kind, bool noResponse,
                                      int filterKind, bool isStatic);
    // Shapes from dimensions are new for every body.
    btRigidBody* createBodyFromDimensions(Ogre::SceneNode* node, float a, float b, float c, int kind, bool noResponse,
                                          int filterKind, bool isStatic);
    void removeBody(btRigidBody* body);

    void step(float seconds);
    void toggleDebugDraw() { bullet.toggleDebugDraw(); }
    bool isDebugDrawOn() const { return bullet.isDebugDrawOn(); }
    void resetGravity();

    btDiscreteDynamicsWorld* getDynamicsWorld() const { return bullet.getWorld(); }
    size_t getBodyCount() const { return bodies.size(); }
    const ShapeCache& getShapeCache() const { return shapes; }

private:
    struct BodyRecord
    {
        std::unique_ptr<platform::PhysicsMotionState> motionState;
        std::unique_ptr<btRigidBody> body;
        std::unique_ptr<btCollisionShape> ownShape; // shapes from dimensions
    };

    btRigidBody* addBody(Ogre::SceneNode* node, btCollisionShape* shape, std::unique_ptr<btCollisionShape> ownShape,
                         int kind, float volume, bool noResponse, int filterKind, bool isStatic);

    ShapeCache shapes;
    std::vector<BodyRecord> bodies;
    BulletWorld bullet;
};
