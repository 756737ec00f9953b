/*
 * Builds, turns and removes an owner's rotating parts, keeping the node, entity and rigid body of
 * a part together in one list. create fills the list from the given entries, update turns each
 * node and then hands its orientation to the body, and destroy empties the list. The physics world
 * given to create is kept for the other two, so it must outlive the parts.
 */
#include "objects/RotatingParts.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

RotatingParts::~RotatingParts()
{
    destroy();
}

void RotatingParts::create(PhysicalObject& owner, SpacePhysics* physicsWorld,
                           const std::vector<PhysicalRotatingElementRecord>& entries)
{
    Ogre::SceneNode* ownerNode = owner.getNode();
    if (!ownerNode || !physicsWorld)
        return;
    // update and destroy use this pointer without a test; that holds because no part can be in the
    // list before it is set.
    physics = physicsWorld;
    Ogre::SceneManager* scene = ownerNode->getCreator();
    PhysicalObject_LibraryObject* definition = owner.getDefinition();
    for (const PhysicalRotatingElementRecord& entry : entries) {
        if (!meshExists(entry.meshName))
            continue;
        // The list size is the number, so a skipped entry leaves no gap: with the second of three
        // meshes unknown, the names end in 0 and 1.
        const std::string name = owner.getName() + "rotating part" + std::to_string(parts.size());
        // The owner's pose is copied once. The node is not a child of the owner's node, and update
        // only turns it, so it does not follow an owner that moves.
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(name, ownerNode->_getDerivedPosition(),
                                                                                ownerNode->_getDerivedOrientation());
        // These turns are about the node's own axes, so their order matters: the same three angles
        // in another order give a different starting attitude.
        node->roll(Ogre::Degree(entry.initialRoll));
        node->pitch(Ogre::Degree(entry.initialPitch));
        node->yaw(Ogre::Degree(entry.initialYaw));
        Ogre::Entity* entity = scene->createEntity(name, entry.meshName);
        node->attachObject(entity);
        owner.applyFactionMaterial(entity);
        owner.setupEntityQueryFlags(entity);
        // The physics world stores the mass of the body it makes in the owner's definition; a part's fixed
        // body must not overwrite the owner's own.
        const float mass = definition ? definition->mass : 0;
        const Ogre::Vector3 inertia = definition ? definition->localInertia : Ogre::Vector3::ZERO;
        btRigidBody* body =
            physics->addBodyFromEntity(&owner, node, entity, entry.collisionShape, true, 1, false, false);
        owner.setCollisionInfo(mass, inertia);
        parts.push_back({node, entity, body, entry.rollSpeed, entry.pitchSpeed, entry.yawSpeed});
    }
}

void RotatingParts::update(float seconds)
{
    for (const Part& part : parts) {
        part.node->yaw(Ogre::Degree(part.yawSpeed * seconds));
        part.node->pitch(Ogre::Degree(part.pitchSpeed * seconds));
        part.node->roll(Ogre::Degree(part.rollSpeed * seconds));
        // Only the rotation is replaced; the body keeps the origin it already had.
        btTransform transform = part.body->getWorldTransform();
        transform.setRotation(platform::toBullet(part.node->_getDerivedOrientation()));
        physics->placeCollisionObject(part.body, transform);
    }
}

void RotatingParts::destroy()
{
    for (const Part& part : parts) {
        physics->destroyRigidBody(part.body);
        destroySceneNodeAndEntity(part.node->getCreator(), part.node, part.entity);
    }
    // The pointers in the list are dead by now. Emptying it makes a second call, such as the
    // destructor's after an explicit destroy, do nothing.
    parts.clear();
}
