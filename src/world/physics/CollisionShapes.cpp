/*
 * Turns an Ogre entity or three lengths into a Bullet shape and supplies the size, mass and
 * inertia a body needs. A caller builds a shape, may scale it, takes the mass from a bounding
 * volume and the inertia from shape and mass, then joins the parts in a body. Nothing is cached
 * here: the builders return new shapes that the caller has to own.
 */
#include "world/physics/CollisionShapes.h"

#include "platform/PhysicsMeshConverter.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreEntity.h>

#include <memory>

namespace {

// A hull of few points that keeps the mesh's outline: the full hull is reduced by btShapeHull and the
// reduced points are copied, in their order, into a new hull; the full hull is discarded.
btConvexHullShape* buildReducedHull(const Ogre::Entity* entity)
{
    std::unique_ptr<btConvexHullShape> full(platform::PhysicsMeshConverter(entity).createConvex());
    // The reducer only points at the full hull, so that hull must stay alive until buildHull has
    // run.
    btShapeHull reducer(full.get());
    reducer.buildHull(full->getMargin());
    auto* hull = new btConvexHullShape();
    // Passing false puts off the bounds update for each point; recalcLocalAabb below does it once,
    // and without it the hull would keep stale bounds.
    for (int i = 0; i < reducer.numVertices(); ++i)
        hull->addPoint(reducer.getVertexPointer()[i], false);
    hull->recalcLocalAabb();
    return hull;
}

float largest(const Ogre::Vector3& v)
{
    return std::max(v.x, std::max(v.y, v.z));
}

btCollisionShape* boxOf(const Ogre::Vector3& size)
{
    // Bullet boxes take half extents: a size of 4, 2, 6 becomes 2, 1, 3.
    return new btBoxShape(btVector3(size.x, size.y, size.z) * 0.5f);
}

} // namespace

Ogre::Vector3 entityBoundingSize(const Ogre::Entity* entity)
{
    // No entity gives size zero, hence volume 0 and mass 0, which Bullet treats as static.
    return entity ? entity->getBoundingBox().getSize() : Ogre::Vector3::ZERO;
}

float boundingVolume(const Ogre::Vector3& size)
{
    return size.x * size.y * size.z;
}

// A hull without points (no mesh, or one the reduction left empty) would send the collision test through an
// empty point list; the entity's box takes its place.
btCollisionShape* hullOrBox(btConvexHullShape* hull, const Ogre::Vector3& size)
{
    if (hull->getNumPoints() > 0)
        return hull;
    delete hull;
    return boxOf(size);
}

btCollisionShape* buildShapeFromEntity(const Ogre::Entity* entity, int kind)
{
    const Ogre::Vector3 size = entityBoundingSize(entity);
    switch (kind) {
    case ShapeSimpleConvex:
    case ShapeMoverTrimesh:
        return hullOrBox(buildReducedHull(entity), size);
    case ShapeConvex:
        return hullOrBox(platform::PhysicsMeshConverter(entity).createConvex(), size);
    case ShapeTrimesh:
        // A null result here means there is no usable mesh, so the box stands in, as it does for
        // empty hulls.
        if (btCollisionShape* mesh = platform::PhysicsMeshConverter(entity).createTrimesh())
            return mesh;
        return boxOf(size);
    case ShapeSphere:
        return new btSphereShape(largest(size) / 2);
    case ShapePlanetSphere:
        // Half the longest side, enlarged by half: a size of 4, 2, 6 gives radius 4.5, against 3
        // for the plain sphere.
        return new btSphereShape(largest(size) / 2 * 1.5f);
    case ShapeCapsule:
        return new btCapsuleShape(size.x / 2, size.y / 2);
    default:
        return boxOf(size);
    }
}

btCollisionShape* buildShapeFromDimensions(float a, float b, float c, int kind)
{
    switch (kind) {
    case ShapeSphere:
        return new btSphereShape(a);
    case ShapeCapsule:
        // Bullet's capsule height leaves out the round ends: a = 1 and b = 4 make a capsule 6 long
        // along y.
        return new btCapsuleShape(a, b);
    default:
        return boxOf(Ogre::Vector3(a, b, c));
    }
}

void applyShapeScale(btCollisionShape* shape, float scale)
{
    if (scale > 0)
        shape->setLocalScaling(btVector3(scale, scale, scale));
}

float bodyMass(float volume, bool isStatic)
{
    return isStatic ? 0.0f : volume;
}

btVector3 bodyInertia(btCollisionShape* shape, int kind, float mass)
{
    btVector3 inertia(0, 0, 0);
    // Bullet does not compute inertia for concave triangle meshes. The test goes by kind, so a
    // mesh that fell back to a box also keeps zero.
    if (kind != ShapeTrimesh)
        shape->calculateLocalInertia(mass, inertia);
    return inertia;
}

btRigidBody* makeRigidBody(float mass, btMotionState* motionState, btCollisionShape* shape, const btVector3& inertia,
                           bool noResponse)
{
    auto* body = new btRigidBody(mass, motionState, shape, inertia);
    // The flag is added to the existing ones, so the static flag Bullet sets for mass 0 survives.
    if (noResponse)
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return body;
}
