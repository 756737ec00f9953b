#pragma once
// A tractor beam: takes hold of the owner's target and pulls it towards the first barrel for as long as the
// trigger is held, or for good once the object is fastened to it (attach). Its magazine holds seconds of
// beam: every firing frame takes the frame time, whether or not anything is held.
// - A plain-kind beam refuses ships of a larger size class than its limit; any kind refuses objects beyond
//   its distance (a distance below 1 reaches everywhere).
// - A held object keeps being pulled when the owner's target changes; letting go nearly stops it.
// - A removed held object leaves the beam idle; no pointer to it stays.

#include "weapons/Hardpoint.h"

#include <memory>

class ForceEffect;
class TractorBeamWeapon_LibraryObject;

class TractorBeamWeapon : public Hardpoint
{
public:
    TractorBeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                      const std::vector<Ogre::Vector3>& barrels, TractorBeamWeapon_LibraryObject* definition,
                      bool onTurret);
    ~TractorBeamWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    void onObjectRemoved(PhysicalObject* object) override;
    void releaseHolds() override { destroyForce(); }
    // Fastens an object to the beam: it stays held when the trigger is let go.
    void attach(PhysicalObject* object);

    PhysicalObject* getHeldObject() const { return held; }
    bool isHolding() const { return holding; }
    bool isAttached() const { return attached; }
    ForceEffect* getForce() const { return force.get(); }

private:
    void beamOn(PhysicalObject* aimedAt);
    void beamOff();
    void tryHold(PhysicalObject* object);
    bool isInRange(const PhysicalObject* object) const;
    void createForce();
    void destroyForce();
    void release();

    TractorBeamWeapon_LibraryObject* tractorDefinition;
    std::unique_ptr<ForceEffect> force;
    PhysicalObject* held = nullptr;
    bool holding = false;
    bool attached = false;
};
