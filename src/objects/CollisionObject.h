#pragma once
// A non-solid volume (docking, repair, transfer, gate, race, damage and shield zones, projectile and
// placeholder volumes). It registers a Bullet collision object with the sector's physics and is told, every
// frame it touches a solid object, of that object and the two contact points. The volume's owner (a shield's
// ship, a zone's station) may be none.

#include "objects/PhysicsObject.h"

#include <OgreVector.h>

class PhysicalObject;
class WorldFactory;
class btCollisionObject;
namespace Ogre {
class Entity;
}

class CollisionObject : public PhysicsObject
{
public:
    enum CollisionType { Zone = 0, Shield = 3 };

    CollisionObject(WorldFactory* world, PhysicalObject* owner, int collisionType);
    ~CollisionObject() override;

    int getCollisionType() const { return collisionType; }
    PhysicalObject* getOwner() const { return owner; }
    void setOwner(PhysicalObject* value) { owner = value; }
    WorldFactory* getWorld() const { return world; }

    // Zones let shots through; shields stop them.
    bool blocksProjectiles() const override { return collisionType == Shield; }

    virtual void onContact(PhysicalObject* solid, const Ogre::Vector3& onSolid, const Ogre::Vector3& onVolume);

    // Where the volume is: its own placed position, else its owner's.
    Ogre::Vector3 getPosition() const;
    void setPosition(const Ogre::Vector3& position);

    // A box volume of the given size filed under the group (4 zones, 2 projectile volumes, 128 placeholders).
    void createBody(float sizeX, float sizeY, float sizeZ, int group);
    // A volume shaped like the entity's mesh (shields).
    void createShieldBody(Ogre::Entity* entity, int kind);
    void removeBody();
    btCollisionObject* getCollisionObject() const { return collision; }

private:
    WorldFactory* world;
    PhysicalObject* owner;
    int collisionType;
    btCollisionObject* collision = nullptr;
    bool placed = false;
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
};
