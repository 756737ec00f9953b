#pragma once
// Holds one rigid body to another at a point: a six-degree-of-freedom constraint in the sector's physics
// world for as long as this object lives, with collisions between the two bodies off. Every axis is locked,
// or, for an object being pushed out of a dock, only the linear ones. make() answers null when either body
// is missing (an object without a body is carried without physics).

#include <OgreVector.h>

#include <memory>

class PhysicalObject;
class btDynamicsWorld;
class btGeneric6DofConstraint;

class LockedConstraint
{
public:
    enum class Axes { AllLocked, RotationFree };

    // Both frames sit at the world point, each in its own body's local space, linear limits referenced to
    // the carrier.
    static std::unique_ptr<LockedConstraint> make(PhysicalObject* carrier, PhysicalObject* carried,
                                                  const Ogre::Vector3& point, Axes axes = Axes::AllLocked);
    ~LockedConstraint();
    LockedConstraint(const LockedConstraint&) = delete;
    LockedConstraint& operator=(const LockedConstraint&) = delete;

    // Places both frames at the world point again (a carried object following an animated bone).
    void setPoint(const Ogre::Vector3& point);
    btGeneric6DofConstraint* get() const { return constraint.get(); }

private:
    LockedConstraint(btDynamicsWorld* world, std::unique_ptr<btGeneric6DofConstraint> constraint);

    btDynamicsWorld* world;
    std::unique_ptr<btGeneric6DofConstraint> constraint;
};
