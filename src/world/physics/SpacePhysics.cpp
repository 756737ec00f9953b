/*
 * Runs the bodies and volumes of space: it builds them from game objects, files them by owner and
 * reports touching pairs after each step. Rigid bodies come from a pool and mostly use cached
 * shapes, while volumes are plain collision objects owned by their records. Node and body can
 * drive each other either way, as the motion state's flag says, so a step first copies node-driven
 * transforms in, then simulates, then scans contacts. Contacts find their game objects through the
 * user pointer set when a body or volume is made.
 */
#include "world/physics/SpacePhysics.h"

#include "framework/NameTablesObjects.h"
#include "objects/CollisionObject.h"
#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/physics/CollisionShapes.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <btBulletDynamicsCommon.h>

namespace {

// Where a volume waits until its owner places it.
const Ogre::Vector3 parkingPosition(-35555, 35555, -35555);

// Six significant digits: scales that differ only beyond them, such as 1 and 1.0000001, give the
// same text and so share a cached shape.
std::string scaleText(float scale)
{
    return Ogre::StringConverter::toString(scale, 6, 0, ' ');
}

std::string meshNameOf(const Ogre::Entity* entity)
{
    // Without an entity the name is empty and the key consists of its other parts alone.
    return entity ? entity->getMesh()->getName() : std::string();
}

void setSelectable(Ogre::Entity* entity)
{
    if (entity)
        entity->setQueryFlags(1);
}

} // namespace

SpacePhysics::SpacePhysics(WorldFactory* world, Ogre::SceneManager* sceneManager)
    : world(world), sceneManager(sceneManager), bullet(sceneManager, "space physics")
{
    resetGravity();
}

SpacePhysics::~SpacePhysics()
{
    btDiscreteDynamicsWorld* dynamics = bullet.getWorld();
    // Everything leaves the world while the world still exists. The body records hold plain
    // pointers, so draining them frees no body.
    bodies.drain([dynamics](const BodyRecord& record) { dynamics->removeRigidBody(record.body); });
    // The drained records are destroyed only after the whole walk, so each collision object
    // outlives its removal from the world.
    volumes.drain([dynamics](const VolumeRecord& record) { dynamics->removeCollisionObject(record.collision.get()); });
    // Untracked bodies (sub-objects) still in the world.
    bodyPool.forEachBody([dynamics](btRigidBody* body) { dynamics->removeRigidBody(body); });
}

// Gives the group a body belongs to and the mask of groups it accepts; Bullet tests a pair only if
// both sides accept each other. The default mask 254 is the low eight bits without the lowest one.
CollisionFilter SpacePhysics::getCollisionFilter(ObjectType objectKind)
{
    switch (objectKind) {
    case ObjectType::Sun:
    case ObjectType::Station:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
        return {GroupLargeStatic, GroupObject | GroupPlaceholder};
    case ObjectType::TurretPhysical:
        return {GroupTurretBody, GroupProjectileVolume | GroupObject | GroupPlaceholder};
    case ObjectType::PhysicalAttachment:
        return {GroupAttachment, GroupProjectileVolume | GroupObject | GroupPlaceholder};
    default:
        return {GroupObject, 254};
    }
}

btRigidBody* SpacePhysics::makeBody(PhysicalObject* object, Ogre::SceneNode* node, btCollisionShape* shape, int kind,
                                    float mass, bool noResponse, bool physicsDrivesNode)
{
    btRigidBody* body = bodyPool.make(node, physicsDrivesNode, mass, shape, bodyInertia(shape, kind, mass));
    if (noResponse)
        setNoContactResponse(body);
    // The cast to PhysicsObject comes before the pointer turns into void*, because scanContacts
    // casts it back to exactly that type; storing another type's address could yield a wrong
    // pointer there.
    body->setUserPointer(static_cast<PhysicsObject*>(object));
    return body;
}

btRigidBody* SpacePhysics::addBodyFromEntity(PhysicalObject* object, Ogre::SceneNode* node, Ogre::Entity* entity,
                                             int kind, bool isMassInfinite, float scale, bool noResponse, bool track)
{
    // Measured before scaling, so the scale does not change the mass: a 2 by 2 by 2 box weighs 8
    // at scale 1 and at scale 3.
    const float volume = boundingVolume(entityBoundingSize(entity));
    std::string key = meshNameOf(entity);
    if (noResponse)
        key += "noResponse";
    if (scale > 0)
        key += scaleText(scale);
    // The key has to name whatever changes the shape. For example, rock.mesh at scale 2 as a
    // simple_convex gives "rock.mesh2simple_convex", and "noResponse" goes before the scale when
    // set.
    key += collisionShapeToText(kind);
    // A mover with a triangle-mesh follower gets a reduced hull of its own.
    const int buildKind = kind == ShapeMoverTrimesh ? ShapeSimpleConvex : kind;
    btCollisionShape* shape = shapes.findOrBuild(key, [&] {
        btCollisionShape* built = buildShapeFromEntity(entity, buildKind);
        applyShapeScale(built, scale);
        return built;
    });
    const float mass = bodyMass(volume, isMassInfinite);
    // The object is given the same mass and inertia that its body is built with.
    object->setCollisionInfo(mass, platform::toOgre(bodyInertia(shape, buildKind, mass)));
    btRigidBody* body = makeBody(object, node, shape, buildKind, mass, noResponse, true);
    addToWorldByKind(object, body);
    body->setActivationState(DISABLE_DEACTIVATION);
    // An untracked body has no record, so removeObject cannot find it and the node-driven sync
    // passes it by; its caller removes it through destroyRigidBody.
    if (track)
        addBodyRecord(object, body, false);
    return body;
}

btRigidBody* SpacePhysics::addMover(PhysicalObject* object, int kind, bool isMassInfinite, float scale, bool noResponse,
                                    bool track)
{
    setSelectable(object->getEntity());
    Ogre::Entity* collisionEntity = object->getWireframeEntity();
    // The shape is built from what getWireframeEntity returns; destroyEntity follows only after
    // shape, size and mass have been taken.
    btRigidBody* body =
        addBodyFromEntity(object, object->getNode(), collisionEntity, kind, isMassInfinite, scale, noResponse, track);
    object->destroyEntity();
    return body;
}

btRigidBody* SpacePhysics::addBoxMover(PhysicalObject* object, float sizeX, float sizeY, float sizeZ, bool noResponse)
{
    setSelectable(object->getEntity());
    // Keyed by all three extents: boxes of equal volume but other proportions must not share a shape.
    std::string key = "box " + scaleText(sizeX) + " " + scaleText(sizeY) + " " + scaleText(sizeZ);
    if (noResponse)
        key += "noResponse";
    btCollisionShape* shape =
        shapes.findOrBuild(key, [&] { return buildShapeFromDimensions(sizeX, sizeY, sizeZ, ShapeBox); });
    // This mover has no infinite-mass option: its mass is the box volume, so sides of 2, 4 and 6
    // weigh 48.
    btRigidBody* body = makeBody(object, object->getNode(), shape, ShapeBox, sizeX * sizeY * sizeZ, noResponse, true);
    addToWorldByKind(object, body);
    body->setActivationState(DISABLE_DEACTIVATION);
    addBodyRecord(object, body, false);
    return body;
}

// Adds a second kind of body for an object, a triangle mesh of mass 0 that follows the object
// instead of being moved by the simulation. It has its own record under the same object, marked as
// a follower.
btRigidBody* SpacePhysics::addTrimeshFollower(PhysicalObject* object, Ogre::SceneNode* node, float scale)
{
    Ogre::Entity* entity = object->getEntity();
    std::string key = meshNameOf(entity);
    if (scale > 0)
        key += scaleText(scale);
    btCollisionShape* shape = shapes.findOrBuild(key, [&] {
        btCollisionShape* built = buildShapeFromEntity(entity, ShapeTrimesh);
        applyShapeScale(built, scale);
        return built;
    });
    // Mass 0 makes it static for Bullet, and the last false lets the node drive the body, which
    // syncNodeDrivenBodies relies on.
    btRigidBody* body = makeBody(object, node, shape, ShapeTrimesh, 0, false, false);
    addRigidBody(body, GroupFollower, GroupObject);
    body->setActivationState(DISABLE_DEACTIVATION);
    addBodyRecord(object, body, true);
    return body;
}

// Makes a collision object that reports contacts but pushes nothing. Pass ownsShape only for a
// shape made for this volume alone: a cached shape belongs to the cache and would be deleted
// twice.
btCollisionObject* SpacePhysics::makeVolume(CollisionObject* volume, btCollisionShape* shape, bool ownsShape,
                                            const Ogre::Vector3& position, int group, int mask)
{
    auto collision = std::make_unique<btCollisionObject>();
    collision->setWorldTransform(btTransform(btQuaternion::getIdentity(), platform::toBullet(position)));
    collision->setCollisionShape(shape);
    collision->setUserPointer(static_cast<PhysicsObject*>(volume));
    collision->setActivationState(DISABLE_DEACTIVATION);
    collision->setCollisionFlags(collision->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    bullet.getWorld()->addCollisionObject(collision.get(), group, mask);
    btCollisionObject* made = collision.get();
    // The record is now the owner, so the raw pointer returned is valid only until
    // removeCollisionObject or the end of this world.
    volumes.add(volume, {std::move(collision), std::unique_ptr<btCollisionShape>(ownsShape ? shape : nullptr)});
    return made;
}

btCollisionObject* SpacePhysics::addShieldVolume(CollisionObject* volume, Ogre::Entity* entity, int kind)
{
    const std::string key = meshNameOf(entity) + collisionShapeToText(kind);
    // No scale is applied and none is in the key, so all volumes with the same mesh and kind share
    // one shape.
    btCollisionShape* shape = shapes.findOrBuild(key, [&] { return buildShapeFromEntity(entity, kind); });
    return makeVolume(volume, shape, false, volume->getPosition(), GroupVolume, GroupObject);
}

btCollisionObject* SpacePhysics::addCollisionObject(CollisionObject* volume, float sizeX, float sizeY, float sizeZ,
                                                    int group)
{
    btCollisionShape* shape = buildShapeFromDimensions(sizeX, sizeY, sizeZ, ShapeBox);
    // Placeholders also accept large statics and attachments; volumes of other groups accept
    // objects only.
    const int mask = group == GroupPlaceholder ? (GroupObject | GroupLargeStatic | GroupAttachment) : GroupObject;
    // The new box starts at the parking position, far from the origin, until placeCollisionObject
    // moves it.
    return makeVolume(volume, shape, true, parkingPosition, group, mask);
}

void SpacePhysics::addRigidBody(btRigidBody* body, int group, int mask)
{
    bullet.getWorld()->addRigidBody(body, group, mask);
}

void SpacePhysics::removeRigidBody(btRigidBody* body)
{
    bullet.getWorld()->removeRigidBody(body);
}

void SpacePhysics::addToWorldByKind(PhysicalObject* object, btRigidBody* body)
{
    const CollisionFilter filter = getCollisionFilter(object->getObjectType());
    addRigidBody(body, filter.group, filter.mask);
}

void SpacePhysics::addBodyRecord(PhysicalObject* object, btRigidBody* body, bool follower)
{
    // The cast requires that the body was made with a PhysicsMotionState, as makeBody's bodies
    // are.
    bodies.add(object, {object, static_cast<platform::PhysicsMotionState*>(body->getMotionState()), body, follower});
}

void SpacePhysics::freeBody(btRigidBody* body)
{
    bodyPool.release(body);
}

// Takes one record per call, the earliest still held. An object with both a mover and a follower
// needs two calls to lose both.
void SpacePhysics::removeObject(PhysicalObject* object)
{
    const std::optional<BodyRecord> record = bodies.take(object);
    if (!record)
        return;
    // The world has to let go of the body before the pool gets it back.
    removeRigidBody(record->body);
    freeBody(record->body);
}

// Meant for untracked bodies: it leaves the record list alone, so a tracked body would leave
// behind a record that later steps still walk.
void SpacePhysics::destroyRigidBody(btRigidBody* body)
{
    removeRigidBody(body);
    freeBody(body);
}

void SpacePhysics::removeCollisionObject(CollisionObject* volume)
{
    // The record frees the collision object as it goes, once the world no longer holds it.
    const std::optional<VolumeRecord> record = volumes.take(volume);
    if (record)
        bullet.getWorld()->removeCollisionObject(record->collision.get());
}

void SpacePhysics::placeCollisionObject(btCollisionObject* collision, const btTransform& transform)
{
    collision->setWorldTransform(transform);
    // The broadphase handle exists only while the object is in a world. There the bounds are
    // refreshed at once, so that the broadphase does not keep the old place.
    if (collision->getBroadphaseHandle())
        bullet.getWorld()->updateSingleAabb(collision);
}

void SpacePhysics::setSyncSuspended(PhysicalObject* object, bool physicsDrivesNode)
{
    // Only the object's earliest record is changed, and an object without one is ignored. False
    // makes the node drive the body from the next sync on.
    if (BodyRecord* record = bodies.findFirst(object))
        record->motionState->setPhysicsDrivesNode(physicsDrivesNode);
}

void SpacePhysics::setNoContactResponse(btRigidBody* body)
{
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void SpacePhysics::clearCollisionFlags(btRigidBody* body)
{
    // Clears all flags, including the static flag Bullet gives a body of mass 0, and not just the
    // no-response one.
    body->setCollisionFlags(0);
}

void SpacePhysics::setGravity(const Ogre::Vector3& gravity)
{
    // Bullet also copies this to the active non-static bodies, replacing a gravity set on one body
    // alone, such as a force effect's, until that is set again.
    bullet.getWorld()->setGravity(platform::toBullet(gravity));
}

void SpacePhysics::resetGravity()
{
    setGravity(Ogre::Vector3::ZERO);
}

Ogre::Vector3 SpacePhysics::getGravity() const
{
    return platform::toOgre(bullet.getWorld()->getGravity());
}

void SpacePhysics::syncNodeDrivenBodies()
{
    bodies.forEach([](const BodyRecord& record) {
        if (record.motionState->physicsDrivesNode())
            return;
        // A follower's node is moved onto its object first, because the next line reads the body's
        // transform from that node.
        if (record.follower)
            followObject(record);
        record.body->setWorldTransform(record.motionState->nodeTransform());
    });
}

void SpacePhysics::followObject(const BodyRecord& record)
{
    // The follower's own node sits under the scene root: it is moved onto the object it stands for.
    Ogre::SceneNode* node = record.motionState->getNode();
    if (!node)
        return;
    node->setPosition(record.object->getPosition());
    node->setOrientation(record.object->getOrientation());
}

// Drops the spin that contacts gave to node-driven bodies during the step, since their orientation
// comes from the node; linear velocity is left as it is.
void SpacePhysics::clearNodeDrivenSpin()
{
    bodies.forEach([](const BodyRecord& record) {
        if (!record.motionState->physicsDrivesNode())
            record.body->setAngularVelocity(btVector3(0, 0, 0));
    });
}

// Reports each manifold at most once, at its first penetrating point, so two bodies touching at
// four points do not cause four contacts from one manifold.
void SpacePhysics::scanContacts()
{
    btCollisionDispatcher* dispatcher = bullet.getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points that are close but not yet touching. With distances 0.02,
            // -0.1 and -0.3, the first is skipped, the second is reported and the third is not
            // looked at.
            if (point.getDistance() < 0) {
                auto* a = static_cast<PhysicsObject*>(manifold->getBody0()->getUserPointer());
                auto* b = static_cast<PhysicsObject*>(manifold->getBody1()->getUserPointer());
                // A contact needs a game object on both sides; without one the manifold is
                // dropped, as the break still applies.
                if (a && b)
                    dispatchContact(a, b, point, manifold);
                break;
            }
        }
    }
}

// The order matters: node-driven bodies must be in place before the simulation, contacts are read
// from the manifolds it leaves, and spin is cleared last, so contact handling still sees it.
void SpacePhysics::step(float seconds)
{
    syncNodeDrivenBodies();
    bullet.step(seconds);
    scanContacts();
    clearNodeDrivenSpin();
}
