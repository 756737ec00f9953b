#pragma once
// The solid body of a turret (object kind 13): a rigid body shaped like the turret's model, held to the
// turret's owner by a locked constraint at the turret's mount and almost weightless (0.01 of the owner's
// definition's mass), so that shots and rams meet the turret and not empty space. Every hit on it is the
// owner's. It lives exactly as long as its turret, in no world list; the turret keeps its model (the body only
// borrows it). Bodies come with the owner's: the constraint is made once both bodies exist.

#include "objects/LockedConstraint.h"
#include "objects/PhysicalObject.h"

#include <memory>

class Turret;

class TurretPhysicalObject : public PhysicalObject
{
public:
    explicit TurretPhysicalObject(Turret& turret);
    ~TurretPhysicalObject() override;

    // Follows the turret's mount and aim, with the frame time stored.
    bool update(float seconds) override;
    // The same without a frame time: the owner was moved or turned directly.
    void place();
    // Passed whole to the turret's owner; the body never loses health.
    void takeDamage(float amount, bool doubled, PhysicalObject* attacker, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orientation, PhysicalObject* aimedAt, WeaponType weaponType) override;
    bool isHeldToOwner() const { return constraint != nullptr; }

private:
    void createTurretBody();
    void holdToOwner();

    Turret& turret;
    std::unique_ptr<LockedConstraint> constraint;
};
