/*
 * Gives a turret a rigid body of its own and ties it to the turret's owner. The constructor
 * borrows the owner's definition and the turret's entity, makes the body from them and tries to
 * lock it to the owner. place, which update also uses, repeats that attempt and then copies the
 * turret's position and orientation.
 */
#include "objects/TurretPhysicalObject.h"

#include "weapons/Turret.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

namespace {
constexpr float turretBodyMass = 0.01f;
constexpr int turretMeshShape = 1;
} // namespace

TurretPhysicalObject::TurretPhysicalObject(Turret& turret)
    : PhysicalObject(turret.getWorld(), turret.getName() + " body", turret.getName(), ObjectType::TurretPhysical,
                     nullptr, turret.getWorldPosition(), turret.getBodyOrientation()),
      turret(turret)
{
    // The owner's definition gives the body its mass; the model stays the turret's and on the turret's node.
    PhysicalObject* owner = turret.getOwner();
    // The base was constructed with a null definition. It has to be set, like the entity, before
    // createTurretBody, which makes nothing without both.
    definition = owner ? owner->getDefinition() : nullptr;
    entity = turret.getEntity();
    setFactionPointer(owner ? owner->getFaction() : nullptr);
    // Held by its owner: the owner's own rays and contacts pass through it.
    if (owner)
        addAttachedObject(owner);
    createTurretBody();
    holdToOwner();
}

TurretPhysicalObject::~TurretPhysicalObject()
{
    // The constraint refers to this body, so it must be gone before the body is removed.
    constraint.reset();
    removeBody();
    // The turret deletes its own model.
    entity = nullptr;
}

void TurretPhysicalObject::createTurretBody()
{
    SpacePhysics* space = physics();
    if (!space || !entity || !definition)
        return;
    body = space->addBodyFromEntity(this, node, entity, turretMeshShape, false, 1, false, true);
    // A definition mass of 500 gives a body of 500 * 0.01 = 5.
    setMassMultiplier(turretBodyMass);
}

void TurretPhysicalObject::holdToOwner()
{
    PhysicalObject* owner = turret.getOwner();
    // An existing constraint ends the call, so it can be repeated every frame. While either body
    // is missing nothing is made, and a later call tries again.
    if (constraint || !body || !owner || !owner->getBody())
        return;
    constraint = LockedConstraint::make(owner, this, turret.getWorldPosition());
}

bool TurretPhysicalObject::update(float seconds)
{
    setFrameTime(seconds);
    place();
    // The result is false on every call, so it never reports this object as destroyed.
    return false;
}

void TurretPhysicalObject::place()
{
    holdToOwner();
    setPosition(turret.getWorldPosition());
    setOrientation(turret.getBodyOrientation());
}

void TurretPhysicalObject::takeDamage(float amount, bool doubled, PhysicalObject* attacker,
                                      const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                      PhysicalObject* aimedAt, WeaponType weaponType)
{
    if (PhysicalObject* owner = turret.getOwner())
        owner->takeDamage(amount, doubled, attacker, position, orientation, aimedAt, weaponType);
}
