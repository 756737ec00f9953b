/*
 * Computes where the turret must point for its shot to meet a target, taking both the target and
 * the owner to move in a straight line.
 */
#include "weapons/ProjectileTurret.h"

#include "objects/PhysicalObject.h"
#include "weapons/Hardpoint.h"

ProjectileTurret::ProjectileTurret(WorldFactory* world, PhysicalObject* owner, const std::string& name,
                                   const TurretMount& record, Turret_LibraryObject* definition)
    : Turret(world, owner, name, record, definition)
{
    yawNodeToRest();
}

Ogre::Vector3 ProjectileTurret::targetAimPoint(const Ogre::Vector3& ownerVelocity)
{
    Ogre::Vector3 point = target->getPosition() + worldAimOffset();
    const float speed = weapon ? weapon->getMunitionSpeed() : 0;
    // A weapon without a munition speed gets no lead.
    if (speed <= 0)
        return point;
    // At distance 1000 and munition speed 500 the lead covers 2 s plus one frame; a target moving
    // exactly with the owner gets none, as the two velocity terms cancel.
    const float flightTime = distanceToTarget / speed + frameTime;
    return point + target->getLinearVelocity() * flightTime - ownerVelocity * flightTime;
}
