/*
 * Links one collision volume to an optional Bullet body that detects touches, an optional scene
 * node and an optional particle effect. The body is made once through the world's physics, and
 * later moves and turns are pushed to it there. A touch is kept as a plain pointer that update
 * clears, so an onContact override has to set it again after the update for getContact to report
 * it. The three parts come and go independently, which is why the methods test for a part before
 * using it.
 */
#include "objects/CollisionObject.h"

#include "objects/PhysicalObject.h"
#include "platform/ParticleSystemManager.h"
#include "platform/PhysicsMotionState.h"
#include "world/WorldFactory.h"
#include "world/physics/SpacePhysics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

const Ogre::Vector3 CollisionObject::nowhere(35555, -35555, 35555);

CollisionObject::CollisionObject(WorldFactory* world, PhysicalObject* owner, CollisionType collisionType)
    : PhysicsObject(Volume), world(world), owner(owner), collisionType(collisionType)
{}

CollisionObject::~CollisionObject()
{
    removeBody();
    // The effect node may be a child of node, so it is destroyed while its parent still exists.
    destroyEffects();
    if (node)
        node->getCreator()->destroySceneNode(node);
}

void CollisionObject::update(float seconds)
{
    frameTime = seconds;
    contact = nullptr;
}

void CollisionObject::onContact(PhysicalObject*, const Ogre::Vector3&, const Ogre::Vector3&) {}

void CollisionObject::forgetContact(const PhysicalObject* object)
{
    if (contact == object)
        contact = nullptr;
}

void CollisionObject::storeContactPoint(const Ogre::Vector3& onVolume)
{
    contactOnVolume = onVolume;
}

Ogre::Vector3 CollisionObject::getPosition() const
{
    return collision ? platform::toOgre(collision->getWorldTransform().getOrigin()) : nowhere;
}

void CollisionObject::setPosition(const Ogre::Vector3& value)
{
    if (node)
        node->setPosition(value);
    if (!collision)
        return;
    // Starting from the current transform changes the origin alone, so a rotation set earlier is
    // kept.
    btTransform transform = collision->getWorldTransform();
    transform.setOrigin(platform::toBullet(value));
    world->getPhysics()->placeCollisionObject(collision, transform);
}

void CollisionObject::setOrientation(const Ogre::Quaternion& orientation)
{
    if (!collision)
        return;
    btTransform transform = collision->getWorldTransform();
    transform.setRotation(platform::toBullet(orientation));
    world->getPhysics()->placeCollisionObject(collision, transform);
}

Ogre::Quaternion CollisionObject::getBodyOrientation() const
{
    return collision ? platform::toOgre(collision->getWorldTransform().getRotation()) : Ogre::Quaternion::IDENTITY;
}

void CollisionObject::createBody(float sizeX, float sizeY, float sizeZ, int group)
{
    // A second call keeps the first body and ignores the new sizes; removeBody has to come first
    // to change them.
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
    // Clearing the pointer makes a repeated call do nothing, lets createBody build a new body and
    // sends getPosition back to nowhere.
    collision = nullptr;
}

void CollisionObject::placeBox(const Ogre::Vector3& offset, const Ogre::Vector3& size)
{
    // The body must exist before the calls below, because setOrientation and setPosition skip a
    // missing one.
    createBody(size.x, size.y, size.z, GroupVolume);
    Ogre::Vector3 position = offset;
    if (owner) {
        setOrientation(owner->getOrientation());
        // The offset is turned into the owner's frame before the position is added. With offset
        // (0, 0, 10) and an owner at (100, 0, 0) turned 90 degrees about Y, the box lands at (110,
        // 0, 0).
        position = owner->getOrientation() * offset + owner->getPosition();
    }
    setPosition(position);
}

Ogre::SceneNode* CollisionObject::createNode(Ogre::SceneNode* parent)
{
    if (!node && parent)
        node = parent->createChildSceneNode();
    return node;
}

void CollisionObject::createEffects(const std::string& templateName)
{
    Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr;
    if (effect || templateName.empty() || !scene)
        return;
    if (!effectNode) {
        // Scene names must be unique: the world's running suffix keeps every volume's effect apart.
        const std::string name = "collisionEffect" + world->getFactories().makeUniqueSuffix();
        // Under node the effect moves along with the volume. Under the root it stays where the
        // volume was at this moment, since setPosition moves only node and the body.
        effectNode = node ? node->createChildSceneNode(name)
                          : scene->getRootSceneNode()->createChildSceneNode(name, getPosition());
    }
    effect = world->particles().createParticleSystem(effectNode->getName() + "coll particle obj", templateName, scene);
    // When no particle system could be made, effectNode stays and a later call tries again on the
    // same node.
    if (effect)
        effectNode->attachObject(effect->getOgreSystem());
}

void CollisionObject::destroyEffects()
{
    if (!effectNode)
        return;
    // The scene manager is fetched first because it is still needed after the particle system is
    // gone, to destroy the node itself.
    Ogre::SceneManager* scene = effectNode->getCreator();
    if (effect)
        world->particles().destroyParticleSystem(effect, scene);
    effect = nullptr;
    scene->destroySceneNode(effectNode);
    effectNode = nullptr;
}
