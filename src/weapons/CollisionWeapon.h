#pragma once
// A contact weapon (ram, drill, cutter): while active a damage volume sits in front of the owner at its first
// barrel and hurts (or heals) whatever overlaps it, every second of activity costing one second of its
// magazine. An emptied magazine must refill to half before the weapon works again, and a weapon linked to moving
// parts of its owner ("linkedMovingElement") waits until they are out.
// - A touched object may have its engines and manoeuvring held back for a while.
// - A sticky weapon welds its owner to the ship or body it touches (never to suns, planets, stations, gates,
//   asteroid bases, missiles, mines or turret bodies, nor to a static body) until fire stops; it cannot stick
//   again for 2 s after letting go.
// - A drill spins its owner's drill bones while active and spins down after fire stops.

#include "weapons/Hardpoint.h"

#include <memory>
#include <vector>

class CollisionWeapon_LibraryObject;
class DamageCollisionObject;
class LockedConstraint;
namespace Ogre {
class Bone;
}
namespace platform {
class ParticleSystem;
}

class CollisionWeapon : public Hardpoint
{
public:
    enum class State { Ready = 0, Active = 1, Ending = 2 };

    CollisionWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner, Ogre::SceneNode* mountNode,
                    const std::vector<Ogre::Vector3>& barrels, CollisionWeapon_LibraryObject* definition,
                    bool onTurret);
    ~CollisionWeapon() override;

    void update(float frameTime, const Ogre::Vector3& ownerVelocity, const Ogre::Vector3& aimPoint,
                PhysicalObject* target, bool fire) override;
    void onObjectRemoved(PhysicalObject* object) override;
    void releaseHolds() override { releaseWeld(); }

    State getState() const { return state; }
    DamageCollisionObject* getVolume() const { return volume.get(); }
    bool isWelded() const { return weld != nullptr; }

protected:
    virtual void activate();
    virtual void activeStep(bool fire);
    virtual void deactivate();
    void placeVolume();
    void contactStep(bool contact);
    void hitEffectStep(bool contact);

    CollisionWeapon_LibraryObject* collisionDefinition;
    std::unique_ptr<DamageCollisionObject> volume;
    State state = State::Ready;

private:
    // False until an emptied magazine has refilled to half.
    bool readyAtHalfMagazine();
    void rechargeMagazine();
    void weldTo(PhysicalObject* object);
    void releaseWeld();

    Ogre::SceneNode* hitNode = nullptr;
    platform::ParticleSystem* hitEffect = nullptr;
    float hitEffectHold = 0;
    bool stopsEngines;
    bool stopsManoeuvring;
    float stickCooldown = 0;
    std::unique_ptr<LockedConstraint> weld;
    PhysicalObject* weldedTo = nullptr;
};

// Spins the owner's drill bones while active, and down again after fire stops, still cutting meanwhile.
class DrillCollisionWeapon : public CollisionWeapon
{
public:
    DrillCollisionWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                         Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                         CollisionWeapon_LibraryObject* definition, bool onTurret);

    float getSpinSpeed() const { return spinSpeed; }

protected:
    void activeStep(bool fire) override;
    void deactivate() override;

private:
    void turnBones();

    float spinSpeed = 0;
    std::vector<Ogre::Bone*> bones;
};

// Shows a particle effect of its own while active.
class ParticleEffectCollisionWeapon : public CollisionWeapon
{
public:
    ParticleEffectCollisionWeapon(WorldFactory* world, const std::string& name, PhysicalObject* owner,
                                  Ogre::SceneNode* mountNode, const std::vector<Ogre::Vector3>& barrels,
                                  CollisionWeapon_LibraryObject* definition, bool onTurret);
    ~ParticleEffectCollisionWeapon() override;

protected:
    void activate() override;
    void deactivate() override;

private:
    Ogre::SceneNode* effectNode = nullptr;
    platform::ParticleSystem* effect = nullptr;
};
