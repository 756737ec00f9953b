#pragma once
// A hit-scan gun: at the moment of firing a ray as long as the weapon's range runs from the barrel along the
// shot and the nearest thing that blocks projectiles takes the damage at once (weapon type 11). Its owner and
// the owner's shields are skipped. With a target the weapon aims at the target's position, whatever aim point
// its owner gives.
// - What a shot does by the struck kind: suns and planets take nothing and show no hit (they are still pushed);
//   asteroids take mining damage; mines, asteroid bases, sun keeps, turret bodies and attachments take none;
//   everything else takes the damage. Anything struck (a shield too) shows the hit explosion ("explosionID").
// - The fire sound fades whenever the weapon does not fire, also while the trigger is held during the refire.
// - A charge gun charges while its trigger is held and releases one shot whose damage, push and laser width
//   follow the charge (a full charge deals 1.1 times the damage); its magazine is a charge that refills
//   continuously. While charging its charge particles ("chargeParticleName", one per muzzle flash) run and its
//   charge sound plays; an empty charge held by the trigger plays the charged sound until the trigger is let go.

#include "weapons/Hardpoint.h"

class InstantWeapon_LibraryObject;

class InstantWeapon : public Hardpoint
{
public:
    InstantWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                  const std::vector<Ogre::Vector3>& barrels, InstantWeapon_LibraryObject* definition, bool onTurret);
    ~InstantWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    bool isReloading() const override { return !charging && reloading; }
    float getAimTolerance() const override { return 6.5f; }
    // The muzzle flash, then the explosion of the hits.
    void preloadEffects() override;
    void load(const XmlNode* element) override;

    bool isCharging() const { return charging; }
    // The length of the last shot: the range, or the distance to what it struck plus 1.2.
    float getLastShotLength() const { return lastShotLength; }
    const std::vector<platform::ParticleSystem*>& getChargeEffects() const { return chargeEffects; }

protected:
    void fireAll(const Ogre::Vector3& ownerVelocity) override;
    void fireNextBarrel(const Ogre::Vector3& ownerVelocity) override;
    // Casts the shot's ray and deals its damage; answers the shot's length.
    float hitScan(const Ogre::Quaternion& orientation);
    // Around each barrel's shot: before its aim, and after its hit scan with the shot's length.
    virtual void beforeShot(size_t) {}
    virtual void afterShot(size_t, float) {}
    // One barrel's aim, hit scan and the hooks around them.
    void shoot(size_t barrel);
    float jitteredRefire() const;
    void saveKindState(std::ostream& stream) const override;

    InstantWeapon_LibraryObject* instantDefinition;
    float damage;
    int push;
    float laserWidth;
    float lastShotLength = 0;

private:
    void chargeStep(bool fire);
    void releaseChargedShot();
    // One charge particle system on each muzzle flash's node, drawn out to twice the range.
    void createChargeEffects();
    void destroyChargeEffects();
    // What a struck object of its kind takes from the shot.
    void damageStruck(PhysicalObject& struck, const Ogre::Vector3& hitPoint, const Ogre::Quaternion& orientation);
    void playChargeSound(std::uint32_t soundId, const std::string& soundName);
    void fadeChargeSound(const std::string& soundName);
    std::string chargeSoundName() const { return name + "chargeSound"; }
    std::string chargedSoundName() const { return name + "chargedSound"; }

    bool chargeGun;
    bool charging = false;
    float chargeTime = 0;
    std::vector<platform::ParticleSystem*> chargeEffects;
    bool chargeSoundsMade = false;
};
