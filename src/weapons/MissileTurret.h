#pragma once
// A turret with a missile weapon: it never turns (the missiles steer themselves) and fires along its mount.
// On its own it fires while it keeps a target within range and looks for another one otherwise; the player's
// and the owner's fire requests fire it too. Its own shots pass the one-shot and hold filters; requested ones
// wait only for the owner's linked parts.

#include "weapons/Turret.h"

class MissileTurret : public Turret
{
public:
    using Turret::Turret;

protected:
    void updatePointDefense(const Ogre::Vector3& ownerVelocity) override;
    void updateDefense(const Ogre::Vector3& ownerVelocity) override;
    void updateParentsTarget(const Ogre::Vector3& ownerVelocity) override;

private:
    // Fires on the request, which is then cleared.
    void fireOnRequest(const Ogre::Vector3& ownerVelocity, bool& request);
};
