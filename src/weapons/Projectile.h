#pragma once
// A shot of a projectile weapon. Projectiles live in their definition's pool in the world: fired from the
// idle list, stepped while active, and returned to the idle list when finished; they are never deleted
// during play. Each frame the projectile moves in a straight line and casts a closest-hit ray (group and
// mask 124) from where it was to where it is; a hit on its own owner is ignored. A hit damages the struck
// object with weapon type 11 (none) and pushes it when the definition's "weaponPush" is above 1.
// - This class draws nothing of its own (a tracer): only its ribbon trail and trail particles, when the
//   definition names them. Projectile_Billboard, Projectile_Entity and Projectile_ParticleUniverse add a body;
//   the world's projectile factory picks the class by the definition's "projectileType" (0 to 3).
// - A struck object, a shield or a body that blocks projectiles ends the flight with a hit explosion at rest;
//   the struck object also gets one moving with it. A flight that struck nothing shows its expiry explosion,
//   and a canister bursts into its sub-projectiles as it ends.
// - The owner and the target are dropped by the world when they leave it: a projectile whose owner is gone
//   flies on and hits without an attacker.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class PhysicalObject;
class ProjectileCollisionObject;
class Projectile_LibraryObject;
class WorldFactory;
namespace Ogre {
class RibbonTrail;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}

class Projectile
{
public:
    // The node (named like the projectile) waits out of the scene; the trail node and trail particles are
    // made when the definition names a ribbon trail or a trail particle template.
    Projectile(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition);
    virtual ~Projectile();
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // Life = the definition's life plus 0 to 14.9 % at random; velocity = aim orientation x (0, 0, -speed)
    // + the owner's velocity; placed at the mount position + mount orientation x barrel offset.
    virtual void launch(PhysicalObject* owner, const Ogre::Vector3& ownerVelocity,
                        const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& aimOrientation,
                        const Ogre::Vector3& mountPosition, const Ogre::Vector3& barrelOffset, PhysicalObject* target);
    // Places a projectile without a weapon.
    virtual void init(const Ogre::Vector3& velocity, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                      float life);
    // Moves, hit-tests and ages the projectile; true when the flight is over.
    virtual bool update(float seconds);
    void expire() { finished = true; }

    PhysicalObject* getOwner() const { return owner; }
    void clearOwner() { owner = nullptr; }
    PhysicalObject* getTarget() const { return target; }
    void clearTarget() { target = nullptr; }
    const Ogre::Vector3& getPosition() const { return position; }
    const Ogre::Quaternion& getOrientation() const { return orientation; }
    const Ogre::Vector3& getPreviousPosition() const { return previousPosition; }
    const Ogre::Vector3& getVelocity() const { return velocity; }
    void setPosition(const Ogre::Vector3& value);
    // Places the projectile's segment directly (the next test runs from `from` to `to`).
    void setSegment(const Ogre::Vector3& from, const Ogre::Vector3& to);
    const std::string& getName() const { return name; }
    Projectile_LibraryObject* getDefinition() const { return definition; }
    Ogre::Vector3 getSize() const;
    float getLifeTimer() const { return lifeTimer; }
    bool isStuck() const { return stuck; }
    bool hasStruck() const { return struck; }
    bool isCanister() const { return canister; }
    bool isShieldPiercing() const;
    Ogre::SceneNode* getNode() const { return node; }
    Ogre::SceneNode* getTrailNode() const { return trailNode; }
    platform::ParticleSystem* getTrailParticles() const { return trailParticles; }
    Ogre::RibbonTrail* getRibbonTrail() const { return ribbonTrail; }
    ProjectileCollisionObject* getCollisionVolume() const { return volume; }

protected:
    // The kinds' own steps: at launch and placement (the tracer starts its trail particles), before each
    // move (the billboard kind shows its billboards), as the flight ends and when it leaves the scene.
    virtual void onLaunch();
    virtual void onInit() {}
    virtual void beforeMove() {}
    virtual void onFinish() {}
    virtual void hide();

    // What a struck object takes; true when the hit test is to end there (suns and planets).
    bool onHitObject(PhysicalObject* object, const Ogre::Vector3& hitPoint);
    void hitTest();
    void moveStep();
    // Ends the flight: explosions, canister burst, area of effect and trails, then out of the scene.
    void finish();
    void show();
    void spawnHitExplosion(const Ogre::Vector3& point, const Ogre::Vector3& hitVelocity) const;
    void startTrailParticles();
    float getSpeed() const { return speed; }
    float getFrameTime() const { return frameTime; }
    WorldFactory* getWorld() const { return world; }

private:
    void attachRibbonTrail();
    void detachRibbonTrail();
    void destroyVolume();
    void showExpiry();
    void releaseCanister();
    Ogre::Quaternion aimCanister() const;
    void releaseSubProjectiles(const Ogre::Vector3& from, Ogre::Quaternion turn, int count);

    WorldFactory* world;
    std::string name;
    Projectile_LibraryObject* definition;
    Ogre::SceneNode* node = nullptr;
    Ogre::SceneNode* trailNode = nullptr;
    platform::ParticleSystem* trailParticles = nullptr;
    Ogre::RibbonTrail* ribbonTrail = nullptr;
    ProjectileCollisionObject* volume = nullptr;
    PhysicalObject* owner = nullptr;
    PhysicalObject* target = nullptr;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Vector3 previousPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 velocity = Ogre::Vector3::ZERO;
    float frameTime = 0;
    float speed;
    float life;
    float lifeTimer = 0;
    bool stuck = false;
    bool struck = false;
    bool finished = false;
    bool hitEffectShown = false;
    bool canister = false;
};
