#pragma once
// An assault platform: it picks its own long-range targets (hostile stations, capital ships, hostile asteroid
// bases) for its direct-command turrets and leaves its other turrets to their roles.
// - Every 2 s while it wants a target it draws a number below 100 and picks at random within the largest
//   direct-command range: draws of 60 and above try hostile stations before capital ships, the others capital
//   ships only; draws below 10, and draws that found nothing, take a hostile asteroid base instead. A candidate
//   is taken only when some direct-command turret has a clear line of fire to it (else it tries again after 1 s).
// - A direct-command turret that starts reloading drops the target; a target the platform chose itself is
//   also dropped after 10 s during which a turret stood at its turning limit. A drop pauses the search 3 s.
// - Its frame runs only the turrets: no pod docks, repair volume or attacker bookkeeping.
// - Saves its turrets, "bAcquireNewTarget" and its two timers while they run.

#include "stations/Station.h"

#include <vector>

class AssaultStation : public Station
{
public:
    static constexpr float scanPeriod = 2.0f;
    static constexpr float blockedScanPeriod = 1.0f;
    static constexpr float retargetPause = 3.0f;
    static constexpr float patience = 10.0f;
    static constexpr int capitalFirstBelow = 60; // draws below this look at capital ships first
    static constexpr int basesFirstBelow = 10;   // draws below this look at asteroid bases first

    AssaultStation(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                   Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                   const Ogre::Vector3& position, std::uint32_t factionId);

    // Null, the station itself, the present target and its own faction are ignored.
    void setAttackTarget(PhysicalObject* object, bool direct) override;
    void forgetObject(PhysicalObject* object) override;

    bool wantsNewTarget() const { return bAcquireNewTarget; }
    float getMaxDirectRange() const { return maxDirectRange; }
    float getScanTimer() const { return scanForEnemiesTimer; }
    float getPatienceTimer() const { return targetAquiredTimer; }

protected:
    void onConstructionFinished() override;
    void operate(float seconds) override;
    void saveKind(std::ostream& stream) const override;
    void loadKind(XmlNode* element) override;

private:
    // Updates every turret and feeds the target to the direct-command ones; true when one stands at its limit.
    bool updateTurrets(float seconds);
    void retarget();
    void scanForTarget(float seconds);
    bool directTurretReloading() const;
    PhysicalObject* chooseCandidate();
    PhysicalObject* pickInRange(std::vector<PhysicalObject*> candidates) const;
    bool hasLineOfFire(PhysicalObject* candidate) const;

    bool bAcquireNewTarget = false;
    float maxDirectRange = 0;
    float scanForEnemiesTimer = 0;
    float targetAquiredTimer = 0;
};
