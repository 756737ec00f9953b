/*
 * Ties two rigid bodies together at a world point with a Bullet constraint. make builds both
 * frames from the bodies' present transforms, adds the constraint to the physics world and hands
 * the caller an object that owns it. setPoint moves the frames later, and destroying the object
 * takes the constraint out of the world again.
 */
#include "objects/LockedConstraint.h"

#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofConstraint.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace {
// Expresses a world point as a frame in the body's own space, with axes along the world's. An
// unturned body at (10, 0, 0) and a point at (12, 0, 0) give a local origin of (2, 0, 0).
btTransform constraintFrameAt(const btRigidBody& body, const Ogre::Vector3& point)
{
    btTransform world(btQuaternion::getIdentity(), platform::toBullet(point));
    return body.getWorldTransform().inverse() * world;
}
} // namespace

std::unique_ptr<LockedConstraint> LockedConstraint::make(PhysicalObject* carrier, PhysicalObject* carried,
                                                         const Ogre::Vector3& point, Axes axes)
{
    btRigidBody* a = carrier->getBody();
    btRigidBody* b = carried->getBody();
    SpacePhysics* physics = carrier->getWorld() ? carrier->getWorld()->getPhysics() : nullptr;
    if (!a || !b || !physics)
        return nullptr;
    // Both frames describe the same place and axes in the world, so they coincide at creation and
    // the bodies are held where they are now, without a jerk.
    auto constraint = std::make_unique<btGeneric6DofConstraint>(*a, *b, constraintFrameAt(*a, point),
                                                                constraintFrameAt(*b, point), true);
    if (axes == Axes::RotationFree) {
        // A lower limit above the upper one leaves an axis free.
        constraint->setAngularLowerLimit(btVector3(1, 1, 1));
        constraint->setAngularUpperLimit(btVector3(-1, -1, -1));
    }
    constraint->setLinearLowerLimit(btVector3(0, 0, 0));
    constraint->setLinearUpperLimit(btVector3(0, 0, 0));
    btDynamicsWorld* world = physics->getDynamicsWorld();
    world->addConstraint(constraint.get(), true);
    // The constructor is private, which make_unique could not reach. Moving the pointer leaves the
    // constraint at the address the physics world has just been given.
    return std::unique_ptr<LockedConstraint>(new LockedConstraint(world, std::move(constraint)));
}

LockedConstraint::LockedConstraint(btDynamicsWorld* world, std::unique_ptr<btGeneric6DofConstraint> constraint)
    : world(world), constraint(std::move(constraint))
{}

// The constraint leaves the world before the member frees it, as the world holds a bare pointer to
// it. The world must therefore outlive this object.
LockedConstraint::~LockedConstraint()
{
    world->removeConstraint(constraint.get());
}

// The frames are worked out anew from where the bodies are now, so the bodies' present placement
// becomes the one that is held. The call itself moves neither body.
void LockedConstraint::setPoint(const Ogre::Vector3& point)
{
    constraint->setFrames(constraintFrameAt(constraint->getRigidBodyA(), point),
                          constraintFrameAt(constraint->getRigidBodyB(), point));
}
