/*
 * Builds bodies for scene nodes, adds them to one Bullet world under fixed filter pairs and keeps
 * them until they are removed or the world goes. Both create methods end in addBody, which makes
 * the motion state, body and record together; they differ in where the shape lives, in the shared
 * cache or in the body's own record. A body has to leave the Bullet world before its record is
 * destroyed, and both removal paths keep that order.
 */
#include "world/physics/DockedPhysics.h"

#include "platform/PhysicsMotionState.h"
#include "world/physics/CollisionShapes.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace {

struct DockedFilter
{
    int group;
    int mask;
};

// Bullet tests a pair only when each mask holds the other's group. A hangar mesh (group 8, mask 2)
// and the camera (group 2, mask 12) therefore meet, while two hangar meshes do not, since 8 & 2 is
// 0.
DockedFilter filterOf(int filterKind)
{
    switch (filterKind) {
    case DockedPhysics::FilterSpare:
        return {4, 2};
    case DockedPhysics::FilterCamera:
        return {2, 4 | 8};
    default:
        return {8, 2};
    }
}

} // namespace

DockedPhysics::DockedPhysics(Ogre::SceneManager* sceneManager) : bullet(sceneManager, "docked physics")
{
    resetGravity();
}

DockedPhysics::~DockedPhysics()
{
    // The world holds plain pointers to the bodies, so they are taken out before clear deletes
    // them.
    for (const BodyRecord& record : bodies)
        bullet.getWorld()->removeRigidBody(record.body.get());
    bodies.clear();
}

void DockedPhysics::resetGravity()
{
    bullet.getWorld()->setGravity(btVector3(0, -100, 0));
}

btRigidBody* DockedPhysics::addBody(Ogre::SceneNode* node, btCollisionShape* shape,
                                    std::unique_ptr<btCollisionShape> ownShape, int kind, float volume, bool noResponse,
                                    int filterKind, bool isStatic)
{
    auto motionState = std::make_unique<platform::PhysicsMotionState>(node, true);
    const float mass = bodyMass(volume, isStatic);
    std::unique_ptr<btRigidBody> body(
        makeRigidBody(mass, motionState.get(), shape, bodyInertia(shape, kind, mass), noResponse));
    const DockedFilter filter = filterOf(filterKind);
    bullet.getWorld()->addRigidBody(body.get(), filter.group, filter.mask);
    // The body never falls asleep, however long it rests.
    body->setActivationState(DISABLE_DEACTIVATION);
    btRigidBody* made = body.get();
    // The record takes ownership last; the raw pointer was saved first because the moves empty the
    // local owners.
    bodies.push_back({std::move(motionState), std::move(body), std::move(ownShape)});
    return made;
}

btRigidBody* DockedPhysics::createBodyFromEntity(Ogre::SceneNode* node, Ogre::Entity* entity, int kind, bool noResponse,
                                                 int filterKind, bool isStatic)
{
    std::string key = entity->getMesh()->getName();
    if (noResponse)
        key += "noResponse";
    // The builder runs only on a miss; on a hit the cached shape is used as it is.
    btCollisionShape* shape = shapes.findOrBuild(key, [&] {
        btCollisionShape* built = buildShapeFromEntity(entity, kind);
        applyShapeScale(built, 1);
        return built;
    });
    return addBody(node, shape, nullptr, kind, boundingVolume(entityBoundingSize(entity)), noResponse, filterKind,
                   isStatic);
}

btRigidBody* DockedPhysics::createBodyFromDimensions(Ogre::SceneNode* node, float a, float b, float c, int kind,
                                                     bool noResponse, int filterKind, bool isStatic)
{
    std::unique_ptr<btCollisionShape> shape(buildShapeFromDimensions(a, b, c, kind));
    // Taken before the move, which leaves the local owner null.
    btCollisionShape* raw = shape.get();
    // The product a * b * c is the volume whatever the kind: a 2 by 3 by 4 box weighs 24, or 0
    // when static.
    return addBody(node, raw, std::move(shape), kind, a * b * c, noResponse, filterKind, isStatic);
}

void DockedPhysics::removeBody(btRigidBody* body)
{
    auto record = std::find_if(bodies.begin(), bodies.end(),
                               [body](const BodyRecord& entry) { return entry.body.get() == body; });
    // A body this world did not make, or has already removed, is ignored.
    if (record == bodies.end())
        return;
    bullet.getWorld()->removeRigidBody(body);
    bodies.erase(record);
}

void DockedPhysics::step(float seconds)
{
    bullet.step(seconds);
    // Every body here moves its node, so none needs its spin cleared.
}
