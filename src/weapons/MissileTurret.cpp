#include "weapons/MissileTurret.h"

void MissileTurret::updatePointDefense(const Ogre::Vector3& ownerVelocity)
{
    bool fire = keepTarget() && targetInRange();
    if (!fire)
        rescan();
    if (parentsFire)
        fire = true;
    parentsFire = false;
    fireWeapon(ownerVelocity, Ogre::Vector3::ZERO, filterFire(fire));
}

void MissileTurret::updateDefense(const Ogre::Vector3& ownerVelocity)
{
    fireOnRequest(ownerVelocity, defenseFire);
}

void MissileTurret::updateParentsTarget(const Ogre::Vector3& ownerVelocity)
{
    fireOnRequest(ownerVelocity, parentsFire);
}

// A shot asked for by the player or the owner is not held back, nor fired by a pending one-shot.
void MissileTurret::fireOnRequest(const Ogre::Vector3& ownerVelocity, bool& request)
{
    const bool fire = linkedPartsAllow(request);
    request = false;
    fireWeapon(ownerVelocity, Ogre::Vector3::ZERO, fire);
}
