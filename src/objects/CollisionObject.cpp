#include "objects/CollisionObject.h"

#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

CollisionObject::CollisionObject(WorldFactory* world, PhysicalObject* owner, int collisionType)
    : PhysicsObject(Volume), world(world), owner(owner), collisionType(collisionType)
{}

CollisionObject::~CollisionObject()
{
    removeBody();
}

void CollisionObject::onContact(PhysicalObject*, const Ogre::Vector3&, const Ogre::Vector3&) {}

Ogre::Vector3 CollisionObject::getPosition() const
{
    if (placed || !owner)
        return position;
    return owner->getPosition();
}

void CollisionObject::setPosition(const Ogre::Vector3& value)
{
    position = value;
    placed = true;
    if (!collision)
        return;
    btTransform transform = collision->getWorldTransform();
    transform.setOrigin(platform::toBullet(value));
    world->getPhysics()->placeCollisionObject(collision, transform);
}

void CollisionObject::createBody(float sizeX, float sizeY, float sizeZ, int group)
{
    if (world && !collision)
        collision = world->getPhysics()->addCollisionObject(this, sizeX, sizeY, sizeZ, group);
}

void CollisionObject::createShieldBody(Ogre::Entity* entity, int kind)
{
    if (world && !collision)
        collision = world->getPhysics()->addShieldVolume(this, entity, kind);
}

void CollisionObject::removeBody()
{
    if (!collision)
        return;
    world->getPhysics()->removeCollisionObject(this);
    collision = nullptr;
}
