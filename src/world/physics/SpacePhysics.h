#pragma once
// The Bullet dynamics world of the flown sector. WorldFactory makes one in its constructor and deletes it
// in its destructor, and steps it once per frame before the object lists update. Objects register their
// rigid bodies (body records) and volumes their collision objects (volume records) here; every Bullet
// object carries its owner as PhysicsObject* user pointer. After each step the first penetrating point of
// each contact manifold goes to the contact rules. The world owns every body, motion state, volume and
// shape it makes; removed ones are freed at once, the shape cache lives as long as the world.

#include "data/ObjectType.h"
#include "world/physics/BodyPool.h"
#include "world/physics/BulletWorld.h"
#include "world/physics/KeyedRecordList.h"
#include "world/physics/ShapeCache.h"

#include <LinearMath/btVector3.h>
#include <OgreVector.h>

#include <memory>
#include <string>

class CollisionObject;
class Mine;
class Missile;
class PhysicalObject;
class PhysicsObject;
class Projectile;
class WorldFactory;
class btCollisionObject;
class btCollisionShape;
class btTransform;
class btDiscreteDynamicsWorld;
class btManifoldPoint;
class btPersistentManifold;
class btRigidBody;
namespace Ogre {
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
namespace platform {
class PhysicsDebugDrawer;
class PhysicsMotionState;
} // namespace platform

// Collision filter groups.
enum CollisionGroup {
    GroupProjectileVolume = 2,
    GroupVolume = 4,
    GroupObject = 8,
    GroupLargeStatic = 16,
    GroupAttachment = 32,
    GroupTurretBody = 64,
    GroupPlaceholder = 128,
    GroupFollower = 512,
};

struct CollisionFilter
{
    int group;
    int mask;
};

class SpacePhysics
{
public:
    // The ship-mode scene manager's root node carries the debug drawer; without a scene manager there is none.
    SpacePhysics(WorldFactory* world, Ogre::SceneManager* sceneManager);
    ~SpacePhysics();
    SpacePhysics(const SpacePhysics&) = delete;
    SpacePhysics& operator=(const SpacePhysics&) = delete;

    // Body makers.
    btRigidBody* addBodyFromEntity(PhysicalObject* object, Ogre::SceneNode* node, Ogre::Entity* entity, int kind,
                                   bool isMassInfinite, float scale, bool noResponse, bool track);
    btRigidBody* addMover(PhysicalObject* object, int kind, bool isMassInfinite, float scale, bool noResponse,
                          bool track);
    btRigidBody* addBoxMover(PhysicalObject* object, float sizeX, float sizeY, float sizeZ, bool noResponse);
    btRigidBody* addTrimeshFollower(PhysicalObject* object, Ogre::SceneNode* node, float scale);
    btCollisionObject* addShieldVolume(CollisionObject* volume, Ogre::Entity* entity, int kind);
    btCollisionObject* addCollisionObject(CollisionObject* volume, float sizeX, float sizeY, float sizeZ, int group);

    static CollisionFilter getCollisionFilter(ObjectType objectKind);
    void addRigidBody(btRigidBody* body, int group, int mask);
    void removeRigidBody(btRigidBody* body);
    void addToWorldByKind(PhysicalObject* object, btRigidBody* body);
    // Removes the first body record of the object (an object with a follower calls it twice).
    void removeObject(PhysicalObject* object);
    void removeCollisionObject(CollisionObject* volume);
    // Removes and frees an untracked body (a sub-object's).
    void destroyRigidBody(btRigidBody* body);

    // Places a Bullet object at once, bounds included, so that ray tests see it before the next step.
    void placeCollisionObject(btCollisionObject* collision, const btTransform& transform);

    void setSyncSuspended(PhysicalObject* object, bool physicsDrivesNode);
    static void setNoContactResponse(btRigidBody* body);
    static void clearCollisionFlags(btRigidBody* body);
    void setGravity(const Ogre::Vector3& gravity);
    void resetGravity();
    Ogre::Vector3 getGravity() const;

    void step(float seconds);
    void toggleDebugDraw() { bullet.toggleDebugDraw(); }
    bool isDebugDrawOn() const { return bullet.isDebugDrawOn(); }

    // Ray tests.
    PhysicalObject* rayTestAll(const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint,
                               Ogre::Vector3& hitNormal, PhysicalObject* exclude, bool& hit, bool ignoreShields);
    PhysicalObject* rayTestAllFiltered(const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint,
                                       Ogre::Vector3& hitNormal, PhysicalObject* exclude);
    PhysicalObject* rayTestAllPoint(const Ogre::Vector3& from, const Ogre::Vector3& to, PhysicalObject* exclude,
                                    Ogre::Vector3& hitPoint);
    PhysicalObject* rayTestProjectile(Projectile* projectile, Ogre::Vector3& hitPoint, Ogre::Vector3& hitNormal,
                                      bool& blocked);

    // Contact rules.
    void dispatchContact(PhysicsObject* a, PhysicsObject* b, const btManifoldPoint& point,
                         btPersistentManifold* manifold);
    void missileImpact(Missile* missile, PhysicalObject* target);
    void mineContact(Mine* mine, PhysicalObject* target);
    void asteroidStrikesStation(PhysicalObject* asteroid, PhysicalObject* station);

    btDiscreteDynamicsWorld* getDynamicsWorld() const { return bullet.getWorld(); }
    const ShapeCache& getShapeCache() const { return shapes; }
    size_t getBodyRecordCount() const { return bodies.size(); }
    size_t getVolumeRecordCount() const { return volumes.size(); }
    platform::PhysicsDebugDrawer* getDebugDrawer() const { return bullet.getDebugDrawer(); }

private:
    struct BodyRecord
    {
        PhysicalObject* object;
        platform::PhysicsMotionState* motionState;
        btRigidBody* body;
        // A follower body sits on its own node and is moved onto its object each step.
        bool follower = false;
    };
    // A volume record owns its collision object, and its shape when the shape is not cached.
    struct VolumeRecord
    {
        std::unique_ptr<btCollisionObject> collision;
        std::unique_ptr<btCollisionShape> shape;
    };

    btRigidBody* makeBody(PhysicalObject* object, Ogre::SceneNode* node, btCollisionShape* shape, int kind, float mass,
                          bool noResponse, bool physicsDrivesNode);
    btCollisionObject* makeVolume(CollisionObject* volume, btCollisionShape* shape, bool ownsShape,
                                  const Ogre::Vector3& position, int group, int mask);
    void addBodyRecord(PhysicalObject* object, btRigidBody* body, bool follower);
    void freeBody(btRigidBody* body);
    void kindRules(PhysicalObject* a, PhysicalObject* b);
    void scanContacts();
    void syncNodeDrivenBodies();
    static void followObject(const BodyRecord& record);
    void clearNodeDrivenSpin();

    WorldFactory* world;
    Ogre::SceneManager* sceneManager;
    // Declared before the Bullet world so that they outlive it: the world refers to bodies and shapes.
    KeyedRecordList<const CollisionObject*, VolumeRecord> volumes;
    KeyedRecordList<const PhysicalObject*, BodyRecord> bodies;
    ShapeCache shapes;
    // Every body made here, tracked or not.
    BodyPool bodyPool;
    BulletWorld bullet;
};
