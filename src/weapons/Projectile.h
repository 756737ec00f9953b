#pragma once
// A shot of a projectile weapon. Projectiles live in their definition's pool in the world: fired from the
// idle list, stepped while active, and returned to the idle list when finished; they are never deleted
// during play. Each frame the segment flown since the last frame is tested against the sector.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class PhysicalObject;
class Projectile_LibraryObject;
class WorldFactory;

class Projectile
{
public:
    Projectile(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition);
    virtual ~Projectile() = default;
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // Life = the definition's life plus up to 14.9 % at random; velocity = shot orientation x (0, 0, -speed)
    // + the owner's velocity; placed at the mount position + mount orientation x muzzle offset.
    virtual void launch(PhysicalObject* owner, const Ogre::Vector3& ownerVelocity,
                        const Ogre::Quaternion& mountOrientation, const Ogre::Quaternion& shotOrientation,
                        const Ogre::Vector3& mountPosition, const Ogre::Vector3& muzzleOffset, PhysicalObject* target);
    // True when the projectile is finished (its life ran out or it hit something that stops it).
    virtual bool update(float seconds);

    PhysicalObject* getOwner() const { return owner; }
    void clearOwner() { owner = nullptr; }
    PhysicalObject* getTarget() const { return target; }
    void clearTarget() { target = nullptr; }
    const Ogre::Vector3& getPosition() const { return position; }
    const Ogre::Vector3& getPreviousPosition() const { return previousPosition; }
    // Places the projectile's segment directly (the next test runs from `from` to `to`).
    void setSegment(const Ogre::Vector3& from, const Ogre::Vector3& to);
    const std::string& getName() const { return name; }
    Projectile_LibraryObject* getDefinition() const { return definition; }

private:
    WorldFactory* world;
    std::string name;
    Projectile_LibraryObject* definition;
    PhysicalObject* owner = nullptr;
    PhysicalObject* target = nullptr;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Vector3 previousPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 velocity = Ogre::Vector3::ZERO;
    float life = 0;
};
