#pragma once
// A speed boost: while active the ship is boosting (its speed control does not brake) and is pushed at its
// maximum speed, forward or in reverse, with particle effects at its aft or fore engines. It ends early when
// the gravity drive engages or the ship is attached to a carrier or disabled. Switching it off by a second
// activation also finds it recharging, which is refused with the deny cue.
// - Each activation plays the boost sound ("ab-01", named the ship's name + the ability's name + " speed boost
//   sound") at the first engine effect of the ship, or at the ship without one; switching off fades it.

#include "ships/ShipActiveUpgrade.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <utility>
#include <vector>

namespace Ogre {
class SceneNode;
}
namespace platform {
class ParticleSystem;
}

class SpeedBoostSAU : public ShipActiveUpgrade
{
public:
    ~SpeedBoostSAU() override;

    void updateActive(float frameTime) override;
    void activate(bool check) override;
    void deactivate() override;

    size_t getEffectCount() const { return effects.size(); }
    platform::ParticleSystem* getEffect(size_t index) const { return effects.at(index).first; }

protected:
    // The boost goes along the ship's propulsion effects of that direction code.
    SpeedBoostSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition, float speedValue,
                  int direction, const Ogre::Quaternion& effectOrientation);

private:
    void createEffects(int direction, const Ogre::Quaternion& orientation);
    Ogre::SceneNode* boostSoundNode() const;

    std::vector<std::pair<platform::ParticleSystem*, Ogre::SceneNode*>> effects;
    float speedValue;
    OwnedSound boostSound;
};

class ForwardThrustSAU : public SpeedBoostSAU
{
public:
    ForwardThrustSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition);
};

class ReverseThrustSAU : public SpeedBoostSAU
{
public:
    ReverseThrustSAU(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition);
};
