#pragma once
// The ship's weapons: its hardpoints (primary and secondary lists) and turrets (primary, secondary and auto lists),
// made from the definition's mount records and owned here (deleted with the part: primary and secondary
// hardpoints, then auto, primary and secondary turrets), with the ranges, fire requests and turret switches.
// - Fire requests last one frame: update hands them to the hardpoints and turrets and clears them; a weapons hold
//   under the AI clears them first.
// - Ranges: the weapon range is the primary hangar's launch range, else the first primary weapon's, else the
//   offensive auto turrets'; the engage range is the larger of it and the defensive auto turrets' range (above 1),
//   300 when below 1.
// It keeps a reference to its ship: the hardpoints and turrets mount on the ship's body and aim with it, and a new
// weapon takes up the ship's target. Turret switches also reach the ships of the formation the ship leads.

#include "data/WeaponMounts.h"
#include "data/WeaponType.h"

#include <OgreVector.h>

#include <cstdint>
#include <vector>

class Faction;
class Hardpoint;
class PhysicalObject;
class Ship;
class ShipFormations;
class ShipHangars;
class Turret;
class WorldFactory;

class ShipWeapons
{
public:
    ShipWeapons(Ship& ship, WorldFactory* world, const ShipHangars& hangars, ShipFormations& formations);
    ~ShipWeapons();
    ShipWeapons(const ShipWeapons&) = delete;
    ShipWeapons& operator=(const ShipWeapons&) = delete;

    // One hardpoint per weapon record of the definition, then the turrets, then the aim tolerance.
    void createWeapons();
    Hardpoint* createHardpoint(const WeaponMount& record, bool recomputeRanges);
    Turret* createTurret(const TurretMount& record, bool recomputeRanges);
    // The world's records for this ship when it keeps any, else the definition's.
    std::vector<TurretMount> getTurretRecords() const;
    // The cockpit view shows the turrets whose records say so, with their muzzle effects; the turrets of a
    // fire group follow their records in order, and a record without the flag takes no turret's place.
    void updateWeaponCockpitState();
    void updateAimTolerance();
    // The effects of the primary and secondary hardpoints and turret weapons (auto turrets not included), in list
    // order, readied so that nothing stalls on first use.
    void preloadEffects();
    void updateRanges();
    float getOffenceTurretRange() const;
    float getDefenceTurretRange() const;

    // The frame step: hardpoints (primary, secondary), then auto, primary and secondary turrets, each turret
    // pulling its trigger by its group's request; the requests are cleared after. With the AI on, a weapons hold
    // clears them first.
    void update(float seconds, const Ogre::Vector3& velocity, const Ogre::Vector3& aimPoint, PhysicalObject* target,
                bool aiActive);
    // Hardpoints, then turrets, drop every pointer to the removed object.
    void onObjectRemoved(PhysicalObject* object);
    // Every weapon lets go of what it holds on other objects.
    void releaseHolds();
    // The ship's target reaches the secondary turrets and the auto turrets that follow it, and the primary
    // turrets too unless the AI runs; clearing reaches the primary and secondary turrets.
    void setTarget(PhysicalObject* object, bool aiActive);
    void clearTarget();
    // Auto, primary and secondary turret weapons and the hardpoints, in that order.
    void setPlayerControlled(bool flag);
    // Muzzle effects of the hardpoints and the turret weapons.
    void setEffectsHidden(bool hidden);
    // The turret bodies follow the ship's moved node.
    void syncTurretBodies();
    // The AI took over: triggers released, the turrets to point defence (an auto turret in the offence role keeps
    // it) and each checks its target. The AI let go: primary turrets follow the ship's target again.
    void onAIActivated();
    void onAIDeactivated();

    void firePrimaryWeapons(bool on);
    void fireSecondaryWeapons(bool on);
    void setPrimaryTrigger(bool on) { primaryFire = on; }
    void setSecondaryTrigger(bool on) { secondaryFire = on; }
    bool getPrimaryTrigger() const { return primaryFire; }
    bool getSecondaryTrigger() const { return secondaryFire; }
    // Primary, then secondary, then auto turrets.
    std::vector<Turret*> getTurrets() const;
    void destroyTurrets();
    // Every magazine is full again at once: the primary and secondary hardpoints, then the auto, primary and
    // secondary turrets' weapons.
    void reloadWeapons();
    // Each of these reaches every turret (primary, secondary, auto) and then the ships of the formation the ship
    // leads.
    void aimTurretsAt(const Ogre::Vector3& point);
    // Stops, formation untold, at the first turret whose request already equals the flag.
    void setTurretsDefenseFire(bool on);
    // Only a change acts, and only on a ship with turrets: the defense role, or back to each standing role.
    void setTurretsDefensive(bool on);
    // Only a change acts: every turret holds (or frees) its fire.
    void setWeaponsHold(bool on);
    // The tactical view's weapons-hold box: the same as setWeaponsHold.
    void setTurretsFreeFire(bool hold);
    // With the flag set every turret's trigger is pulled for this frame; without it nothing happens.
    void setTurretsGroup(bool fire);
    // When the flag changes: every turret is put under (or released from) manual aim.
    void setTurretsManualAim(bool manual);
    bool isTurretsManualAim() const { return turretsManualAim; }
    void resetTurretTargets();
    void forgetFactionOnTurrets(const Faction* faction);
    const std::vector<Hardpoint*>& getPrimaryHardpoints() const { return primaryHardpoints; }
    const std::vector<Hardpoint*>& getSecondaryHardpoints() const { return secondaryHardpoints; }
    const std::vector<Turret*>& getPrimaryTurrets() const { return primaryTurrets; }
    const std::vector<Turret*>& getSecondaryTurrets() const { return secondaryTurrets; }
    const std::vector<Turret*>& getAutoTurrets() const { return autoTurrets; }
    bool hasAutoTurrets() const { return !autoTurrets.empty(); }
    // The turrets with a model, in getTurrets order.
    std::vector<Turret*> getArmedTurrets() const;
    // The armed turrets whose standing role (the one a reset restores) is parents_target.
    std::vector<Turret*> getParentsTargetTurrets() const;
    bool hasTurretWithEntity() const;
    // No primary hardpoint, some primary turret, and every primary turret mounted on the top or the bottom: the AI
    // picks its attack pattern by it.
    bool hasOnlyTopOrBottomTurrets() const;
    // A primary or secondary hardpoint that is a tractor beam.
    bool hasTractorBeam() const;
    // Every tractor beam of the secondary group fastens onto the object: a ship for the capture and tug orders,
    // an ore rock for a mining ship.
    void attachTractorTarget(PhysicalObject* target);
    // The primary turrets mine what they hit instead of damaging it, or go back to plain fire.
    void setPrimaryTurretsMining(bool on);
    // The offensive turret range, or the defensive one when that is below 1.
    float getHangarLaunchRange() const;
    // A munition of the definition came or went: the auto turrets, primary hardpoints, primary turrets and
    // secondary turrets hear of it, in that order; the secondary hardpoints do not.
    void onMunitionRemoved(std::uint32_t munitionId);
    void onMunitionAdded(std::uint32_t munitionId);
    float getWeaponRange() const { return weaponRange; }
    float getWeaponRangeOr400() const;
    float getEngageRange() const { return engageRange; }
    float getPrimaryRange() const;
    // The shortest range of the primary weapons (0 without any).
    float getMinWeaponRange() const;
    float getAimTolerance() const { return aimTolerance; }
    bool isWithinAimTolerance(float yawDegrees, float pitchDegrees) const;
    bool isWeaponsHold() const { return weaponsHold; }
    bool hasPrimaryWeapons() const;
    bool hasSecondaryWeapons() const;
    bool hasWeapons() const { return hasPrimaryWeapons() || hasSecondaryWeapons(); }
    Hardpoint* getPrimaryHardpoint() const;
    Hardpoint* getSecondaryHardpoint() const;
    // 11 (none) without primary weapons.
    WeaponType getPrimaryWeaponType() const;

private:
    std::vector<Hardpoint*>& hardpointListFor(int weaponFire);
    std::vector<Turret*>& turretListFor(int weaponFire);
    void createTurrets();
    void updateTurrets(float seconds, const Ogre::Vector3& velocity);
    void tellMunitionChange(void (Hardpoint::*toHardpoint)(std::uint32_t), void (Turret::*toTurret)(std::uint32_t),
                            std::uint32_t munitionId);
    // Clears the ship's target and sets it again, so that every weapon aims at it.
    void retarget();

    // What every frame's update reads comes first and together, within the object's first 128 bytes, so that it
    // shares as few cache lines as it can: a battle steps the weapons of every ship each frame.
    std::vector<Hardpoint*> primaryHardpoints;
    std::vector<Hardpoint*> secondaryHardpoints;
    std::vector<Turret*> autoTurrets;
    std::vector<Turret*> primaryTurrets;
    std::vector<Turret*> secondaryTurrets;
    bool primaryFire = false;
    bool secondaryFire = false;
    bool weaponsHold = false;
    Ship& ship;
    WorldFactory* world;
    const ShipHangars& hangars;
    ShipFormations& formations;
    int turretCounter = 0;
    float weaponRange = 0;
    float engageRange = 0;
    float aimTolerance = 0;
    bool hasTurretOverrides = false;
    std::vector<TurretMount> turretOverrides;
    bool turretsManualAim = false;
    bool turretsDefensive = false;
};
