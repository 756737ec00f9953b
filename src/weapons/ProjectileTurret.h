#pragma once
// A turret with a projectile weapon: it leads its target by the flight time of its shots and, once aimed,
// looks exactly at the lead point for the shot.

#include "weapons/Turret.h"

class ProjectileTurret : public Turret
{
public:
    ProjectileTurret(WorldFactory* world, PhysicalObject* owner, const std::string& name, const TurretMount& record,
                     Turret_LibraryObject* definition);

protected:
    Ogre::Vector3 targetAimPoint(const Ogre::Vector3& ownerVelocity) override;
    bool looksAtAimPoint() const override { return true; }
};
