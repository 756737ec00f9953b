#pragma once
// A continuous beam. While the trigger is held the beam runs through ramp-up, firing and ramp-down; at
// every tick of its 1/60 s timer (at most one a frame) each barrel traces a ray for the weapon's range and
// damages (or, for a repair beam, heals) the first object it meets in proportion to the time since the
// previous tick, pushes it, shows a hit effect there and draws the beam only as far as the hit.
// - The magazine is measured in seconds of fire: every tick takes the time since the previous tick. It
//   refills continuously once the beam has been idle for two ticks; a beam that ran dry stays silent until
//   it is full again.
// - Suns and planets stop the ray but take nothing and leave the beam drawn at full range; a missile of the
//   owner's faction stops the ray and takes nothing.
// - Chain beams grow from nothing on the way up and shrink on the way down, ticking meanwhile; particle
//   beams switch their systems on and off at once.
// - A beam on a turret never aims its barrels itself: the turret turns the mount node.
// - Starting to fire flashes the muzzles and plays the fire sound (Hardpoint's rule); each barrel's hit sound
//   (named after the weapon and the barrel) plays while the barrel hits and fades once it misses; finishing
//   fades the muzzles, the hit sounds and the fire sound.

#include "weapons/Hardpoint.h"

#include <string>
#include <vector>

class Beam_LibraryObject;
namespace Ogre {
class SceneManager;
}
namespace platform {
class ParticleSystem;
}

class BeamWeapon : public Hardpoint
{
public:
    // The definition's "beamType" codes; Basic makes no weapon at all.
    enum class Kind { Basic = 0, Single = 1, Multi = 2, Flame = 3, Particle = 4 };
    enum class State { Idle = 0, RampUp = 1, Firing = 2, RampDown = 3, Finishing = 4 };

    // The seconds between two ticks of every beam, whatever the definition's refire rate says.
    static constexpr float tickTime = 1.0f / 60.0f;
    // Beam effects stay drawn out to this many times the range.
    static constexpr float effectDistanceFactor = 3;

    ~BeamWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    float getAimTolerance() const override { return 7.5f; }
    // Turns each beam node with the mount's pitch and moves it with the mount's turn (turret barrels).
    void updateEffects(const Ogre::Quaternion& orientation) override;
    // The muzzle flash and the hit effect.
    void preloadEffects() override;

    State getState() const { return state; }
    Ogre::SceneNode* getBeamNode(size_t barrel) const { return barrelRecords.at(barrel).beamNode; }
    bool isHitEffectRunning(size_t barrel) const { return barrelRecords.at(barrel).hitEffectRunning; }

protected:
    BeamWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
               const std::vector<Ogre::Vector3>& barrels, Beam_LibraryObject* definition, bool onTurret);

    struct Barrel
    {
        Ogre::SceneNode* beamNode = nullptr;
        platform::ParticleSystem* hitEffect = nullptr;
        bool hitEffectRunning = false;
        Ogre::SceneNode* hitNode = nullptr;
        std::string hitSoundName;
        bool hitSoundMade = false;
        bool hitSoundPlaying = false;
    };

    virtual void beginFiring();
    virtual void updateRampUp(bool fire);
    virtual void updateFiring(bool fire);
    virtual void updateRampDown(bool fire);
    // Draws barrel's beam with the length its trace left, stretched past a dying object it met.
    virtual void showBeam(size_t barrel, float length, PhysicalObject* struck) = 0;
    // t is the fallen tick timer (0 or below): the tick covers the time since the previous one.
    void tick(float t);
    void aimBarrels();
    // While firing, a beam linked to a rotating element of its owner ("linkedRotatingElement") swings its barrels,
    // and their muzzle effects, round with that element.
    void followLinkedElement(bool fire);

    Beam_LibraryObject* beamDefinition;
    Ogre::SceneManager* scene;
    std::vector<Barrel> barrelRecords;
    State state = State::Idle;
    bool detachWhenIdle = true;
    bool repairs;
    bool dynamicRange;
    bool hitting = true;

private:
    void updateIdle(bool fire);
    void finishFiring();
    // Traces one barrel; shortens length to a counted hit and answers the object met.
    PhysicalObject* traceBarrel(size_t barrel, float& length);
    void strike(PhysicalObject* struck, const Ogre::Vector3& hitPoint);
    // Effects are made the first time they show: ships that never fire need no particle systems.
    void createHitEffect(size_t index);
    void showHit(Barrel& barrel, const Ogre::Vector3& hitPoint);
    void hideHit(Barrel& barrel);
    void playHitSound(Barrel& barrel);
};
