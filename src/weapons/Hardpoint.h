#pragma once
// One weapon mount, the base of every weapon kind. The carrier (a ship's primary or secondary list, or a
// turret) owns it and calls update once a frame with the frame time, its own velocity, the aim point, its
// target and whether to fire; the firing decision, the shots, the magazine and its reload, the refire and
// barrel-delay timers, the push on the owner, the recoil and the heat all happen inside.
// - The magazine is a float amount: shot weapons take 1 per shot and may go below 0 when several barrels
//   fire from the last shot; a reload always starts from an empty magazine.
// - An idle weapon tops its magazine up once its refire timer has fallen to minus twice the refire time.
// - Barrel positions are in the mount node's axes; a weapon always has at least one barrel (a carrier that
//   gives none gets one at the mount's origin, which never fires barrel by barrel).
// - A weapon on a turret never aims its barrels itself: the turret turns the mount node. It makes no muzzle
//   effects of its own either: the turret hangs them on its model's bones (attachMuzzleEffectToBone).
// - Muzzle effects ("muzzleFlashEffectID"): one particle system per barrel, on a child node of the mount node at
//   the barrel, started by each shot of that barrel unless effects are hidden; they go with the weapon. An
//   unknown effect makes none and the weapon fires without.
// - Each shot plays the fire sound (the definition's "fireSoundID", through the world's weapon sound link)
//   when the weapon is player controlled or the definition says "bAlwaysPlayFireSound"; the sound fades out
//   over 0.5 s when the trigger is released or a reload starts, and goes with the weapon.

#include "data/WeaponType.h"
#include "framework/XmlRead.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class Hardpoint_LibraryObject;
class PhysicalObject;
class SpacePhysics;
class WorldFactory;
namespace Ogre {
class Bone;
class Entity;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}
class Effect_LibraryObject;

// One muzzle flash: its node is null when the system hangs on a model bone.
struct MuzzleEffect
{
    Ogre::SceneNode* node = nullptr;
    platform::ParticleSystem* system = nullptr;
};

class Hardpoint
{
public:
    Hardpoint(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
              const std::vector<Ogre::Vector3>& barrels, Hardpoint_LibraryObject* definition, bool onTurret);
    virtual ~Hardpoint();
    Hardpoint(const Hardpoint&) = delete;
    Hardpoint& operator=(const Hardpoint&) = delete;

    // One frame of the weapon; the base does nothing.
    virtual void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                        PhysicalObject* target, bool fire);
    // False while reloading; less than one shot left starts a reload; else true when the refire timer is out.
    virtual bool isReady();
    // False while reloading; a magazine below 0 starts a reload; else true.
    virtual bool hasAmmo();
    virtual bool isLauncher() const { return false; }
    // The orientation a shot from that barrel leaves with; barrelPosition receives the (randomised) barrel
    // position the shot starts from.
    virtual Ogre::Quaternion aimBarrel(size_t barrel, Ogre::Vector3& barrelPosition, bool randomOffset);
    virtual Ogre::Quaternion aimBarrelExact(size_t barrel);
    // True when the target lies strictly inside the aim assist cone of the mount's facing.
    virtual bool canAim();
    virtual void onObjectRemoved(PhysicalObject* object);
    // Lets go of whatever the weapon holds on another object (a weld, a pull), while that object still exists.
    virtual void releaseHolds() {}
    virtual bool isReloading() const { return reloading; }
    // A munition of that definition left or joined the world for good; launchers that count theirs react.
    virtual void onMunitionRemoved(std::uint32_t) {}
    virtual void onMunitionAdded(std::uint32_t) {}
    // A turret turned the barrels by the orientation (its pitch joint's turn); only beam-drawing kinds follow it.
    virtual void updateEffects(const Ogre::Quaternion&) {}
    // Degrees within which the carrier counts its target as faced.
    virtual float getAimTolerance() const { return 5; }
    // Readies the particle systems the weapon's shots show, so that the first shot does not stall.
    virtual void preloadEffects();
    void save(std::ostream& stream) const;
    // Reads the "hardpoint" child of element back; nothing changes without one. A saved reload timer with a
    // magazine below capacity resumes the reload.
    virtual void load(const XmlNode* element);

    void resetMagazine();
    void startReload();

    float getRange() const { return range; }
    WeaponType getWeaponType() const { return weaponType; }
    std::uint32_t getDefinitionHash() const { return definitionHash; }
    Hardpoint_LibraryObject* getDefinition() const { return definition; }
    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    PhysicalObject* getOwner() const { return owner; }
    PhysicalObject* getTarget() const { return target; }
    float getAmmunition() const { return ammunition; }
    float getCapacity() const { return capacity; }
    float getRefireTimer() const { return refireTimer; }
    float getBarrelDelayTimer() const { return barrelDelayTimer; }
    size_t getNextBarrel() const { return nextBarrel; }
    bool isPerBarrelFiring() const { return perBarrelFiring; }
    float getMunitionSpeed() const { return munitionSpeed; }
    bool hasFiredThisFrame() const { return firedThisFrame; }
    bool isPlayerControlled() const { return playerControlled; }
    void setPlayerControlled(bool value) { playerControlled = value; }
    bool getTrigger() const { return trigger; }
    void setTrigger(bool value) { trigger = value; }
    void setEffectsHidden(bool value) { effectsHidden = value; }
    bool areEffectsHidden() const { return effectsHidden; }
    // Stores the delay; a positive delay on a weapon given barrels switches per-barrel firing on for good.
    void setBarrelDelay(float delay);
    // The mount node a turret turns (its weapon fires from it).
    void setMountNode(Ogre::SceneNode* node) { mountNode = node; }
    // One more muzzle effect on the model's bone (a turret's barrel); nothing for an empty or unknown bone or
    // without a muzzle effect definition.
    void attachMuzzleEffectToBone(Ogre::Entity* entity, const std::string& boneName);
    const std::vector<MuzzleEffect>& getMuzzleEffects() const { return muzzleEffects; }
    // The recoil bone of a turret's own model.
    void setupRecoilBone(Ogre::Entity* entity);
    const Ogre::Vector3& getRecoilRestPosition() const { return recoilRest; }

protected:
    // The common firing cycle of the shot kinds: fire when triggered and ready, else run timers and reload. The
    // fire sound fades in a frame without fire; with fadeWhileHeld also while the trigger waits for the weapon.
    void runFiringCycle(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                        PhysicalObject* target, bool fire, bool fadeWhileHeld = false);
    // A kind's volley of every barrel, and its one next barrel in per-barrel firing.
    virtual void fireAll(const Ogre::Vector3&) {}
    virtual void fireNextBarrel(const Ogre::Vector3&) {}

    // Stores the frame's values and clears the fired flag.
    void beginFrame(float frameTime, const Ogre::Vector3& aimPoint, PhysicalObject* target);
    void updateTimers();
    void updateReload();
    void updateContinuousReload();
    void updateRecoilAnimation();
    // While fire is held, each bone mover of the owner named by "linkedMovingElement" takes a step out; the fire
    // is held back (false) until every one of them is out, and a name the owner has no mover for holds it for good.
    bool driveLinkedMovingElements(bool fire);
    // The post-fire step: sound, push on the owner, recoil, heat, fired flag and full-magazine latch.
    void onFired();
    void playFireSound();
    void fadeFireSound();
    void fadeFireSound(float seconds);
    // Per-barrel bookkeeping after one barrel fired: the delay, one shot, the next barrel; true after the last
    // barrel, when the caller sets the refire timer.
    bool advanceBarrel();
    // A kind's own saved values, written inside the "hardpoint" element after the shared ones.
    virtual void saveKindState(std::ostream&) const {}
    // One muzzle effect per barrel on child nodes of the mount node; the kinds call it unless on a turret.
    void createMuzzleEffects();
    // The barrel's muzzle effect starts, unless effects are hidden or it has none.
    void startMuzzleEffect(size_t barrel);
    void destroyMuzzleEffects();
    // The particle system of the effect definition is preloaded through the world; nothing when unknown.
    void preloadEffect(std::uint32_t effectId);
    // The particle system of the explosion definition is preloaded; nothing when unknown.
    void preloadExplosion(std::uint32_t explosionId);
    float perShotReloadTime(float reloadTime) const;
    float reloadRate(float reloadTime) const;
    // Orientation of a node moved by offset (mount axes) and turned to look at the aim point.
    Ogre::Quaternion lookFromOffset(const Ogre::Vector3& offset);

    WorldFactory* world;
    SpacePhysics* physics;
    // What every frame of the firing cycle reads and writes comes first and together, within the object's first 128
    // bytes, so that it shares as few cache lines as it can: a battle steps every weapon of every ship each frame.
    float frameTime = 0;
    float capacity;
    float ammunition;
    float refireTimer = 0;
    float refireTime;
    float reloadTimer = 0;
    float reloadStep = 0;
    float barrelDelayTimer = 0;
    bool reloading = false;
    bool fireFullLatch = false;
    bool perBarrelFiring = false;
    bool firedThisFrame = false;
    bool recoilEnabled = false;
    bool fireSoundMade = false;
    bool trigger = false;
    Ogre::Vector3 aimPoint = Ogre::Vector3::ZERO;
    PhysicalObject* target = nullptr;
    PhysicalObject* owner;
    Hardpoint_LibraryObject* definition;
    std::string name;
    Ogre::SceneNode* mountNode;
    WeaponType weaponType;
    std::uint32_t definitionHash;
    float range = 0;
    std::string displayName;
    float munitionSpeed = 0;
    std::vector<Ogre::Vector3> barrels;
    bool barrelsGiven;
    float barrelDelay = 0;
    size_t nextBarrel = 0;
    bool onTurret;
    Ogre::Bone* recoilBone = nullptr;
    Ogre::Vector3 recoilRest = Ogre::Vector3::ZERO;
    float recoilKickTimer = 0;
    float recoilKickTime;
    float recoilReturnTimer = 0;
    float recoilReturnTime = 0;
    float parentPush;
    bool playerControlled = false;
    bool effectsHidden = false;

private:
    std::string fireSoundName() const { return name + "fireSound"; }
    const Effect_LibraryObject* findEffect(std::uint32_t effectId) const;
    // A muzzle flash system of the effect named name + the template + index, drawn out to the effect's distance.
    platform::ParticleSystem* makeMuzzleSystem(const Effect_LibraryObject& effect, size_t index);

    std::vector<MuzzleEffect> muzzleEffects;
};
