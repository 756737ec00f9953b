#pragma once
// A missile launcher: a weapon that launches pooled missiles of its ammunition from each barrel through the
// world, following the common firing cycle of Hardpoint. Its range is the missile's (or, for a missile that
// splits into further missiles, the sub-missile's flight); it counts its target as faced within 30 degrees,
// since missiles steer themselves. With "bNoTarget" its missiles always leave without a target.
// - Missiles leave facing the launch node: a child of the mount node turned by the mount's angles, so that a
//   launcher mounted sideways or upward sends its missiles that way before they turn toward their target.

#include "weapons/Hardpoint.h"

class MissileWeapon_LibraryObject;
class Missile_LibraryObject;

class MissileWeapon : public Hardpoint
{
public:
    // mountAngles: pitch, yaw and roll of the launch direction in the mount's axes, in degrees.
    MissileWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                  const std::vector<Ogre::Vector3>& barrels, MissileWeapon_LibraryObject* definition, bool onTurret,
                  const Ogre::Vector3& mountAngles);
    ~MissileWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    bool isLauncher() const override { return true; }
    float getAimTolerance() const override;
    // The muzzle flash, the missile's explosion and its mesh.
    void preloadEffects() override;

    Missile_LibraryObject* getMissileDefinition() const { return missileDefinition; }
    Ogre::SceneNode* getLaunchNode() const { return launchNode; }

protected:
    void fireAll(const Ogre::Vector3& ownerVelocity) override;
    void fireNextBarrel(const Ogre::Vector3& ownerVelocity) override;

private:
    void launchFrom(const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& barrel);
    // The refire time plus 0 to 0.045 s at random, so that launchers fired together drift apart.
    float jitteredRefire() const;

    MissileWeapon_LibraryObject* weaponDefinition;
    Missile_LibraryObject* missileDefinition;
    Ogre::SceneNode* launchNode = nullptr;
};
