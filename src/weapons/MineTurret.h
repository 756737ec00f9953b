#pragma once
// A turret with a mine launcher: it never turns and keeps no target of its own. On its own it lays mines
// whenever fewer than its quota of them are alive; the owner's and the player's fire requests lay them too, and
// in the offense role only a one-shot request does. Its launcher counts the live mines in the turret.

#include "weapons/Turret.h"

class MineTurret : public Turret
{
public:
    MineTurret(WorldFactory* world, PhysicalObject* owner, const std::string& name, const TurretMount& record,
               Turret_LibraryObject* definition);

    int getLiveMines() const { return liveMines; }
    int getMineQuota() const { return mineQuota; }

protected:
    void updatePointDefense(const Ogre::Vector3& ownerVelocity) override;
    void updateDefense(const Ogre::Vector3& ownerVelocity) override;
    void updateParentsTarget(const Ogre::Vector3& ownerVelocity) override;
    void updateOffense(const Ogre::Vector3& ownerVelocity) override;

private:
    // Lays on the request, which is then cleared; no filter applies.
    void layOnRequest(const Ogre::Vector3& ownerVelocity, bool& request);

    int mineQuota;
    int liveMines = 0;
};
