// Shape builders, mass rule and rigid-body construction shared by both physics worlds.
// Shape kinds are the codes of the "collisionShape" name table: 0 box, 1 simple_convex, 2 convex,
// 3 mover_trimesh (built like 1), 4 trimesh, 5 sphere, 6 planet_sphere, 7 capsule.
#pragma once

#include <LinearMath/btVector3.h>
#include <OgreVector.h>

class btCollisionShape;
class btMotionState;
class btRigidBody;
namespace Ogre {
class Entity;
}

enum CollisionShapeKind {
    ShapeBox = 0,
    ShapeSimpleConvex = 1,
    ShapeConvex = 2,
    ShapeMoverTrimesh = 3,
    ShapeTrimesh = 4,
    ShapeSphere = 5,
    ShapePlanetSphere = 6,
    ShapeCapsule = 7,
};

// The entity's own bounding-box size in mesh space (before node scaling).
Ogre::Vector3 entityBoundingSize(const Ogre::Entity* entity);
float boundingVolume(const Ogre::Vector3& size);

// Builds a new shape for the kind from the entity's mesh or bounding box; unknown kinds give a box.
btCollisionShape* buildShapeFromEntity(const Ogre::Entity* entity, int kind);
// Builds a new shape from three lengths: 0 box of half extents (a/2, b/2, c/2), 5 sphere of radius a,
// 7 capsule of radius a and height b; any other kind gives the box.
btCollisionShape* buildShapeFromDimensions(float a, float b, float c, int kind);
// Uniform local scaling when scale > 0; otherwise the shape stays unscaled.
void applyShapeScale(btCollisionShape* shape, float scale);

// Mass 0 for static bodies, else the volume (one cubic unit weighs one unit).
float bodyMass(float volume, bool isStatic);
// Zero for triangle meshes, else the shape's own inertia for the mass.
btVector3 bodyInertia(btCollisionShape* shape, int kind, float mass);

// A rigid body with the given parts; no-response adds CF_NO_CONTACT_RESPONSE.
btRigidBody* makeRigidBody(float mass, btMotionState* motionState, btCollisionShape* shape, const btVector3& inertia,
                           bool noResponse);
