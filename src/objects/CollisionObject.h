#pragma once
// A non-solid volume: a box (or, for shields, a mesh) in the sector's physics world that reports what touches
// it and applies one rule to the touching object. Volumes are not sector objects: each is created, updated
// once a frame and deleted by the object or effect that owns it (ship, station, explosion, projectile,
// area-of-effect field, weapon, gate), and they sit in no list of the world.
// - The physics step hands every solid touching the volume to onContact; two volumes never touch.
// - update stores the frame time and clears the contact, so getContact tells what touched the volume since
//   the owner's last update.
// - A volume waits at the far parking position until it is placed; without a body its position is the
//   fixed "nowhere" point.

#include "objects/PhysicsObject.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

class PhysicalObject;
class WorldFactory;
class btCollisionObject;
namespace Ogre {
class Entity;
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
}

// The kind of a volume (2 covers both repair and transfer volumes).
enum class CollisionType {
    Gate = 0,
    Docking = 1,
    RepairTransfer = 2,
    Shield = 3,
    Placeholder = 4,
    Impact = 5,
    Damage = 6,
    Projectile = 7,
    Race = 8,
};

class CollisionObject : public PhysicsObject
{
public:
    // Where a volume without a body says it is.
    static const Ogre::Vector3 nowhere;

    CollisionObject(WorldFactory* world, PhysicalObject* owner, CollisionType collisionType);
    ~CollisionObject() override;
    CollisionObject(const CollisionObject&) = delete;
    CollisionObject& operator=(const CollisionObject&) = delete;

    CollisionType getCollisionType() const { return collisionType; }
    PhysicalObject* getOwner() const { return owner; }
    void setOwner(PhysicalObject* value) { owner = value; }
    WorldFactory* getWorld() const { return world; }

    // Shields stop shots; other volumes let them through unless a subclass says otherwise.
    bool blocksProjectiles() const override { return collisionType == CollisionType::Shield; }

    // Stores the frame time and forgets the contact.
    virtual void update(float seconds);
    virtual void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume);

    PhysicalObject* getContact() const { return contact; }
    // Collision weapons forget an object that leaves the world.
    void forgetContact(const PhysicalObject* object);
    const Ogre::Vector3& getContactPointOnVolume() const { return contactOnVolume; }
    bool isActive() const { return !inactive; }
    bool isInactive() const { return inactive; }
    void setActive(bool active) { inactive = !active; }
    float getFrameTime() const { return frameTime; }

    // The body's origin; nowhere without a body.
    Ogre::Vector3 getPosition() const;
    // Moves the volume's scene node (when it has one) and its body (when it has one).
    void setPosition(const Ogre::Vector3& position);
    // Turns the body only; the scene node keeps its orientation.
    void setOrientation(const Ogre::Quaternion& orientation);
    Ogre::Quaternion getBodyOrientation() const;
    Ogre::SceneNode* getNode() const { return node; }

    // A box body of the full extents in the group (4 zones, 2 projectile volumes, 128 placeholders), parked.
    void createBody(float sizeX, float sizeY, float sizeZ, int group);
    // A body shaped like the entity's mesh (shields).
    void createShieldBody(Ogre::Entity* entity, int kind);
    void removeBody();
    btCollisionObject* getCollisionObject() const { return collision; }

    // A particle effect on the volume, made once; started and stopped by the subclass's rules.
    void createEffects(const std::string& templateName);
    platform::ParticleSystem* getEffect() const { return effect; }

protected:
    // Owners of a scene node make it with this; it is destroyed with the volume.
    Ogre::SceneNode* createNode(Ogre::SceneNode* parent);
    // Box body, then placed at the owner's orientation x offset + owner position (the offset itself
    // without an owner).
    void placeBox(const Ogre::Vector3& offset, const Ogre::Vector3& size);
    void setContact(PhysicalObject* object) { contact = object; }
    void storeContactPoint(const Ogre::Vector3& onVolume);
    void setFrameTime(float seconds) { frameTime = seconds; }

private:
    void destroyEffects();

    WorldFactory* world;
    PhysicalObject* owner;
    CollisionType collisionType;
    float frameTime = 0;
    btCollisionObject* collision = nullptr;
    Ogre::SceneNode* node = nullptr;
    bool inactive = true;
    PhysicalObject* contact = nullptr;
    Ogre::Vector3 contactOnVolume = Ogre::Vector3::ZERO;
    platform::ParticleSystem* effect = nullptr;
    Ogre::SceneNode* effectNode = nullptr;
};
