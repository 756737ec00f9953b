#pragma once
// A mine launcher: drops the mine its definition names from each barrel (or barrel by barrel with a barrel
// delay), spread by a random angle and speed; every further barrel of a volley adds its turn and speed to
// the previous one's, so a volley fans out. A launcher given a live-mine counter (a mine-laying turret, the
// scenario editor) counts its mines there while they live.

#include "weapons/Hardpoint.h"

class Mine;
class Mine_LibraryObject;
class MineWeapon_LibraryObject;

class MineWeapon : public Hardpoint
{
public:
    // mountAngles: pitch, yaw and roll of the launch direction in the mount's axes, in degrees.
    MineWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
               const std::vector<Ogre::Vector3>& barrels, MineWeapon_LibraryObject* definition, bool onTurret,
               const Ogre::Vector3& mountAngles);
    ~MineWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    bool isLauncher() const override { return true; }
    float getAimTolerance() const override { return 30; }
    void onMunitionRemoved(std::uint32_t definitionHash) override;
    void onMunitionAdded(std::uint32_t definitionHash) override;
    // The counter is owned by whoever gives it; null leaves the mines outside any quota.
    void setMineCounter(int* counter) { mineCounter = counter; }
    Mine_LibraryObject* getMineDefinition() const { return mineDefinition; }

protected:
    void fireAll(const Ogre::Vector3& ownerVelocity) override;
    void fireNextBarrel(const Ogre::Vector3& ownerVelocity) override;

private:
    void spread(Ogre::Vector3& velocity, Ogre::Quaternion& orientation) const;
    void drop(size_t barrel, const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation);
    float jitteredRefire() const;

    MineWeapon_LibraryObject* mineWeaponDefinition;
    Mine_LibraryObject* mineDefinition;
    Ogre::SceneNode* launchNode = nullptr;
    int* mineCounter = nullptr;
};
