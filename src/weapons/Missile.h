#pragma once
// A guided missile: a mover of kind 9 launched by a missile weapon (or released by a splitting munition) that
// coasts until it becomes active, then homes on its target, or without one on a point that runs ahead along
// its launcher's facing. Missiles live in their definition's pool in the world: launch starts a fresh flight,
// update reports the missile finished once it expired or struck something, and finish takes it out of the
// scene and the physics world until its next launch.
// - Before activation a missile neither steers nor loses life; life is compared strictly (below 0 expires).
// - A missile that loses its target flies straight on from where it is (its launcher's facing no longer leads
//   it), unless its definition lets it pick a new one at once; one whose launcher leaves the world flies on
//   without it.
// - Plain, energy and area missiles fly on the kinematic path (the node moves itself); torpedoes fly their
//   rigid body and can be shot down by plain missiles.
// - A definition with a ribbon or a trail particle template gives the missile a trail node (at the mesh's
//   tail for the meshed kinds). The trail particles are made once and live as long as the missile; the ribbon
//   is taken from the world's shared trails at activation and handed back at finish, so a pooled missile holds
//   no ribbon chain and a reused one takes a fresh chain on its next flight.
// - Save, load and restore bring a flying missile back: load reads its own keys and the links by name,
//   restore places it and rebuilds its body and look. A missile saved while coasting keeps its timer; one
//   saved active is activated again at once.

#include "objects/Mover.h"

#include <iosfwd>
#include <memory>

class DamageCollisionObject;
class Missile_LibraryObject;
namespace Ogre {
class RibbonTrail;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}

class Missile : public Mover
{
public:
    // Missile types of the definition.
    enum MissileType { BasicMissile = 1, TorpedoMissile = 2, EnergyMissileType = 3, AreaMissile = 4 };

    // Draws the missile's own launch speed, initial life and top speed once, as every flight of it shares them.
    // Only the meshed kinds (plain and torpedo) keep the definition's mesh, seen to its "renderingDistance"
    // + 2000.
    Missile(WorldFactory* world, const std::string& name, Missile_LibraryObject* definition);
    ~Missile() override;

    // Starts a fresh flight from the launcher node's position (offset in the owner's axes): the owner's
    // faction, full health, a new life, inactive, and the owner's velocity plus the launch speed forward.
    // The velocity given is the launcher's world velocity; kinematic kinds take the owner's own when there is one.
    virtual void launch(PhysicalObject* owner, PhysicalObject* target, const Ogre::Vector3& launchVelocity,
                        const Ogre::Quaternion& orientation, Ogre::SceneNode* launcherNode,
                        const Ogre::Vector3& offset);
    // Re-creates a saved missile's flight: its faction by identifier, its life and local velocity, placed in
    // the scene with the saved orientation and position, its body rebuilt (the plain kind's from the
    // definition's collision shape) and moving at orientation x local velocity.
    void restore(const std::string& factionId, float savedLife, const Ogre::Vector3& localVelocity,
                 const Ogre::Quaternion& orientation, const Ogre::Vector3& position);
    // Writes the "missile" element: the common attributes and transform, "missileID", "life",
    // "timerTillActive" (while coasting), "noTargetOverridePosition", "parentName", "targetName" (not for a
    // missile target) and "momentumVector" (the local velocity).
    void save(std::ostream& stream) const;
    // Reads the missile's own keys back from a saved element; life and velocity come through restore. Names
    // found nowhere leave the parent or the target empty.
    void load(const XmlNode* element);
    // One frame of flight; true once the missile is finished and has left the scene.
    bool update(float seconds) override;
    void createBody() override;
    // A missile only finishes when it is destroyed: the explosion comes with finish.
    void onDestroyed() override { setFinished(); }

    Missile_LibraryObject* getMissileDefinition() const;
    int getMissileType() const;
    PhysicalObject* getParent() const { return parent; }
    std::string getParentName() const;
    PhysicalObject* getTarget() const override { return target; }
    std::string getTargetName() const;
    void clearTarget() override { target = nullptr; }
    // Null clears; else the target, with a fresh random aim point inside 0.6 of its size.
    void setTarget(PhysicalObject* value);
    // The best target of the definition's priority list within range, else a random hostile ship within range.
    void reacquireTarget();
    // Extra launch speed from the weapon: forward in the missile's own axes.
    virtual void addForwardSpeed(float amount);
    Ogre::Vector3 getLinearVelocity() const override;
    float getDamage() const;
    bool isAntiCapital() const;
    bool ignoresShields() const;
    float getHeatTimer() const;
    int getWeaponPush() const;
    float getLife() const { return life; }
    float getLaunchSpeed() const { return launchSpeed; }
    bool isMissileActive() const { return missileActive; }
    float getTimerTillActive() const { return timerTillActive; }
    const Ogre::Vector3& getNoTargetAimPoint() const { return noTargetAim; }
    Ogre::SceneNode* getTrailNode() const { return trailNode; }
    Ogre::RibbonTrail* getRibbonTrail() const { return ribbonTrail; }
    platform::ParticleSystem* getTrailParticles() const { return trailParticles; }

    // Striking a solid object ends the missile (the area missile's field does its work instead).
    virtual void onImpactStep();
    // Meeting another missile: a missile shoots down a torpedo and is spent.
    virtual void onMissileContact(Missile* other);
    // A hit from a weapon or a field. Only hits meant for this missile count; without an attacker the hit is
    // taken at the missile's own position.
    virtual void takeHit(float damage, bool antiCapital, PhysicalObject* attacker, PhysicalObject* victim);
    void onObjectRemoved(PhysicalObject* object) override;
    // The generations a splitting munition may still split into; kept from the salvo that released it.
    int getGenerationCounter() const { return generationCounter; }
    void setGenerationCounter(int value) { generationCounter = value; }

protected:
    // The kind's own launch step once the missile stands at its start: a mesh kind takes its material and its
    // picking, a glowing kind starts its particle system.
    virtual void prepareFlight();
    // The body a restored missile flies with: the definition's collision shape for a meshed missile, the
    // convex body of its size otherwise.
    virtual void createRestoredBody();
    // Runs each active frame after the turn; the area missile keeps its damage volume on itself here.
    virtual void updateAttachedVolume() {}
    // The faction's plain material and light mask 2 with the bare-bones setting on, else the definition's
    // material and light mask 1.
    void applyMissileMaterial();
    // A meshless kind's glow: made once from the definition's "missileParticleName" (none when that is empty),
    // started at every launch and stopped at finish.
    void startGlow(const std::string& suffix);
    // A glow has no mesh: its body takes the definition's "missileSize".
    void dropMesh();
    void stopGlow();
    // An active frame: full speed ahead, the death timer, the life, then the turn toward the aim point.
    void flyActive();
    // The kinds' motion steps: thrust after speed control (the body's kinds only), the turn toward a point,
    // and every frame's last step (the node moves by the local velocity).
    virtual void thrust() {}
    virtual void steer(const Ogre::Vector3& point);
    virtual void moveOn();
    // The target's aim point, or the no-target point advanced along the launcher's facing.
    Ogre::Vector3 currentAimPoint();
    // Puts the no-target point ahead of the missile's own heading, so that it flies straight on.
    void aimStraightOn();
    // Sets the flight's starting velocity once the missile stands at its start, facing its way.
    virtual void setLaunchVelocity(const Ogre::Vector3& launcherVelocity);
    void activate();
    void expire();
    void releaseSubmunitions();
    virtual void finish();

private:
    void destroyGlow();
    void setUpMesh(const Missile_LibraryObject& missile);
    void createTrail(const Missile_LibraryObject& missile);
    // Puts the node (and the trail node on it) into the scene at the given placement.
    void joinScene(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    void attachRibbonTrail();
    void releaseRibbonTrail();
    void detachTrail();
    void destroyTrail();
    PhysicalObject* findByName(const std::string& objectName) const;

    PhysicalObject* parent = nullptr;
    PhysicalObject* target = nullptr;
    Ogre::Vector3 noTargetAim = Ogre::Vector3::ZERO;
    Ogre::Vector3 aimOffset = Ogre::Vector3::ZERO;
    float life = 0;
    float launchSpeed = 0;
    float initialLife = 0;
    bool missileActive = false;
    float timerTillActive = 0;
    bool splitOnExpiry = false;
    // The target left the world and none replaced it: the aim point stays ahead of the missile's own heading.
    bool lostTarget = false;
    int generationCounter = 0;
    platform::ParticleSystem* glow = nullptr;
    Ogre::SceneNode* trailNode = nullptr;
    Ogre::RibbonTrail* ribbonTrail = nullptr;
    platform::ParticleSystem* trailParticles = nullptr;
};

// A torpedo flies its rigid body, takes a quarter of hits meant for others and is shot down by plain missiles.
class Torpedo : public Missile
{
public:
    using Missile::Missile;
    void onMissileContact(Missile* other) override;
    void takeHit(float damage, bool antiCapital, PhysicalObject* attacker, PhysicalObject* victim) override;
    Ogre::Vector3 getLinearVelocity() const override;
    void addForwardSpeed(float amount) override;
    void createBody() override;

protected:
    void createRestoredBody() override;
    void thrust() override;
    void steer(const Ogre::Vector3& point) override;
    void moveOn() override;
    void setLaunchVelocity(const Ogre::Vector3& launcherVelocity) override;
    void prepareFlight() override;
};

// An energy missile is a meshless glow: no material step, its particle system shows it in flight.
class EnergyMissile : public Missile
{
public:
    using Missile::Missile;

protected:
    void prepareFlight() override;
    void finish() override;
};

// An area-of-effect missile does nothing when it strikes; a damage volume of 100 units a side, dealing the
// definition's damage per second to everything it touches but the missile itself, does the work. The volume
// is made at the first launch (or restore) where the missile stands and follows it only in active frames, so
// it stays at the launch point while the missile coasts.
class AreaOfEffectMissile : public Missile
{
public:
    using Missile::Missile;
    ~AreaOfEffectMissile() override;
    void onImpactStep() override {}
    DamageCollisionObject* getDamageVolume() const { return volume.get(); }

protected:
    void prepareFlight() override;
    void updateAttachedVolume() override;
    void finish() override;

private:
    std::unique_ptr<DamageCollisionObject> volume;
};
