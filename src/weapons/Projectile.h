#pragma once
// A shot of a projectile weapon. Projectiles live in their definition's pool in the world: fired from the
// idle list, stepped while active, and returned to the idle list when finished; they are never deleted
// during play. Each frame the projectile moves in a straight line and casts a closest-hit ray (group and
// mask 124) from where it was to where it is; a hit on its own owner is ignored. A hit damages the struck
// object with weapon type 11 (none) and pushes it when the definition's "weaponPush" is above 1.
// The owner and the target are dropped by the world when they leave it: a projectile whose owner is gone
// flies on and hits without an attacker.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class PhysicalObject;
class Projectile_LibraryObject;
class WorldFactory;
namespace Ogre {
class SceneNode;
}

class Projectile
{
public:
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
    float getLifeTimer() const { return lifeTimer; }
    bool isStuck() const { return stuck; }
    bool hasStruck() const { return struck; }
    bool isShieldPiercing() const;
    Ogre::SceneNode* getNode() const { return node; }

protected:
    // What a struck object takes; true when the hit test is to end there (suns and planets).
    bool onHitObject(PhysicalObject* object, const Ogre::Vector3& hitPoint);
    void hitTest();
    void moveStep();
    // Ends the flight: the projectile leaves the scene.
    virtual void finish();
    void show();

    WorldFactory* world;
    std::string name;
    Projectile_LibraryObject* definition;
    Ogre::SceneNode* node = nullptr;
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
};
