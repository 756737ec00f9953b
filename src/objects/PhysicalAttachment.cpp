/*
 * Keeps a mounted part in place on its parent and turns it into an independent object when the
 * bond ends. While the parent pointer is set, each update places the part anew from the parent's
 * transform, and pushes go to the parent. Death, removal of the parent and destruction all end in
 * detach, which clears the pointer, drops the constraint and starts the timer that update runs
 * down to restore the mass.
 */
#include "objects/PhysicalAttachment.h"

#include "data/PhysicalAttachment_LibraryObject.h"

#include <OgreSceneNode.h>

namespace {
constexpr float heldMass = 0.01f;
constexpr float looseDeathDelay = 0.5f;

// Top has no case of its own and gets the identity. Right takes the part's +Y axis to +X, Left
// takes it to -X, and Front takes it to -Z.
Ogre::Quaternion mountTurn(Direction direction)
{
    switch (direction) {
    case Direction::Bottom:
        return Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Z);
    case Direction::Right:
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Z);
    case Direction::Left:
        return Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    case Direction::Front:
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X);
    case Direction::Back:
        return Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
    default:
        return Ogre::Quaternion::IDENTITY;
    }
}
} // namespace

// With a parent, the position is an offset in the parent's frame and the orientation argument is
// ignored: a parent at (100, 0, 0) without rotation and an offset of (0, 5, 0) put the part at
// (100, 5, 0).
PhysicalAttachment::PhysicalAttachment(WorldFactory* world, const std::string& name, const std::string& displayName,
                                       PhysicalObject* parent, const Ogre::Quaternion& orientation,
                                       const Ogre::Vector3& position, PhysicalAttachment_LibraryObject* definition,
                                       std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::PhysicalAttachment, definition,
                     parent ? parent->getPosition() + parent->getOrientation() * position : position,
                     parent ? parent->getOrientation() : orientation),
      parent(parent), offset(position)
{
    setFactionById(factionId);
    setupSceneLook();
}

PhysicalAttachment::~PhysicalAttachment()
{
    detach();
}

const PhysicalAttachment_LibraryObject* PhysicalAttachment::attachmentDefinition() const
{
    return static_cast<const PhysicalAttachment_LibraryObject*>(definition);
}

void PhysicalAttachment::createBody()
{
    PhysicalObject::createBody();
    if (!parent || constraint)
        return;
    constraint = LockedConstraint::make(parent, this, parent->getPosition());
    // Needs the body made above. Mass and inertia are both scaled, so a definition mass of 200
    // becomes 2 while held.
    setMassMultiplier(heldMass);
}

bool PhysicalAttachment::update(float seconds)
{
    setFrameTime(seconds);
    // This can end in die and so in detach, after which followParent finds no parent and leaves
    // the part where it is.
    checkHealth();
    updateDying();
    followParent();
    if (lightMassTimerRunning) {
        lightMassTimer -= seconds;
        // At exactly zero the part is still light; the mass returns on the first frame that goes
        // below.
        if (lightMassTimer < 0) {
            clearMassMultiplier();
            lightMassTimerRunning = false;
        }
    }
    return isFinished();
}

void PhysicalAttachment::followParent()
{
    if (!parent)
        return;
    setPosition(parent->getPosition() + parent->getOrientation() * offset);
    // The mount turn stands on the right, so it acts in the part's own frame before the parent's
    // rotation.
    setOrientation(parent->getOrientation() * mountTurn(mountDirection));
}

void PhysicalAttachment::takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType weaponType)
{
    const PhysicalAttachment_LibraryObject* part = attachmentDefinition();
    // Tested before invulnerability, so a part with both flags still passes the hit on. Once
    // loose, a part with this flag drops the hit.
    if (part && part->bPassDamageToParent) {
        if (parent)
            parent->takeDamage(amount, doubled, attacker, position, orientation, aimedAt, weaponType);
        return;
    }
    if (part && part->bIsInvulerable)
        return;
    PhysicalObject::takeDamage(amount, doubled, attacker, position, orientation, aimedAt, weaponType);
}

void PhysicalAttachment::applyImpulse(const Ogre::Vector3& impulse, const Ogre::Vector3& position)
{
    if (parent)
        parent->applyImpulse(impulse, position);
    else
        PhysicalObject::applyImpulse(impulse, position);
}

void PhysicalAttachment::die()
{
    if (isDying())
        return;
    if (parent) {
        // Only a part that is still attached gets the extra time: a timer of 2 s becomes 2.5 s.
        setDeathTimer(getDeathTimer() + looseDeathDelay);
        detach();
    }
    startDying();
}

PhysicalObject* PhysicalAttachment::getMainSubObject() const
{
    return parent ? parent : PhysicalObject::getMainSubObject();
}

void PhysicalAttachment::onObjectRemoved(PhysicalObject* object)
{
    PhysicalObject::onObjectRemoved(object);
    if (!object || object != parent)
        return;
    // The velocities must be copied before detach, which clears the parent pointer.
    setLinearVelocity(parent->getLinearVelocity());
    setAngularVelocity(parent->getAngularVelocity());
    detach();
}

void PhysicalAttachment::detach()
{
    // The parent is let go even without a constraint (no body): no pointer to it may outlive it.
    parent = nullptr;
    // A repeated call stops here, so the mass timer is not started again.
    if (!constraint)
        return;
    constraint.reset();
    lightMassTimerRunning = true;
    lightMassTimer = lightMassSeconds;
}
