#pragma once
// A hit-scan gun that shows each shot as a short-lived laser: per barrel one laser node holding four
// billboard chains (seen from any side they make one beam of length 1 along -Z), scaled to the laser width and
// the shot's length when the barrel fires, narrowing every frame and taken off the mount once its display time
// ("visualTimer") has run out. A laser aims where its barrel's shot went; the turret it sits on may also turn
// the lasers with its barrels (updateEffects).

#include "weapons/InstantWeapon.h"

namespace Ogre {
class BillboardChain;
}

class ChainInstantWeapon : public InstantWeapon
{
public:
    ChainInstantWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                       const std::vector<Ogre::Vector3>& barrels, InstantWeapon_LibraryObject* definition,
                       bool onTurret);
    ~ChainInstantWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    Ogre::Quaternion aimBarrelExact(size_t barrel) override;
    // Turns every laser by the barrels' orientation (mount axes) and places it at its turned barrel.
    void updateEffects(const Ogre::Quaternion& orientation) override;

    Ogre::SceneNode* getLaserNode(size_t barrel) const { return lasers.at(barrel).node; }
    bool isLaserShown(size_t barrel) const { return lasers.at(barrel).shown; }
    float getLaserTimer(size_t barrel) const { return lasers.at(barrel).timer; }

protected:
    void beforeShot(size_t barrel) override;
    void afterShot(size_t barrel, float shotLength) override;

private:
    struct Laser
    {
        Ogre::SceneNode* node = nullptr;
        std::vector<Ogre::BillboardChain*> chains;
        bool shown = false;
        float timer = 0;
    };

    void createLaser(size_t barrel);
    void updateLasers();

    std::vector<Laser> lasers;
};
