#pragma once
// The weapon that launches the ships its carrier holds in its ship docks and sends them at the carrier's
// hostile target (weapon type 8). It fires nothing and uses no magazine: every frame with the trigger down
// launches what the docks still hold. A definition with a self-destruct time above 1 s then counts down and
// kills its own carrier when the time is up; the countdown is saved with the game.
// - On an owner that is not a ship it does nothing and never counts down.

#include "weapons/Hardpoint.h"

class ReleaseAttachedShipWeapon_LibraryObject;

class ReleaseAttachedShipWeapon : public Hardpoint
{
public:
    ReleaseAttachedShipWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                              Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                              ReleaseAttachedShipWeapon_LibraryObject* definition, bool onTurret);

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    void load(const XmlNode* element) override;

    bool isSelfDestructing() const { return selfDestructing; }
    float getSelfDestructTimer() const { return selfDestructTimer; }

protected:
    void saveKindState(std::ostream& stream) const override;

private:
    bool selfDestructing = false;
    float selfDestructTimer;
};
