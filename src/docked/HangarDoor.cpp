/*
 * Joins a DoorMotion to an Ogre model, its sound and two Bullet bodies. Each update gives the
 * motion the camera's distance and takes one step; if the door moved, it then places the leaf
 * bones, brings the bodies after them and plays or fades the sound. The scene manager and the
 * physics world are borrowed and must outlive the door, whose destructor takes its objects out of
 * both.
 */
#include "docked/HangarDoor.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <btBulletDynamicsCommon.h>

#include "data/Door_LibraryObject.h"
#include "docked/SceneSettings.h"
#include "platform/PhysicsMotionState.h"
#include "world/physics/CollisionShapes.h"
#include "world/physics/DockedPhysics.h"

namespace {

constexpr float fadeSeconds = 0.5f;
// The collision boxes reach well in front of and behind the flat leaves.
constexpr float bodyDepthFactor = 5.5f;
const char* const rightCentreBone = "rightDoorCenter";
const char* const leftCentreBone = "leftDoorCenter";

Ogre::Bone* manualBone(Ogre::Entity* entity, const char* name)
{
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    if (!skeleton || !skeleton->hasBone(name))
        return nullptr;
    Ogre::Bone* bone = skeleton->getBone(name);
    // Manual control keeps Ogre's animation from overwriting the position that placeLeaves gives
    // the bone.
    bone->setManuallyControlled(true);
    return bone;
}

} // namespace

HangarDoor::HangarDoor(Ogre::SceneManager* sceneManager, const std::string& name, const Door_LibraryObject& definition,
                       const Placement& placement, CameraDistance distanceToCamera, SceneSoundMaker makeSound,
                       DockedPhysics* physics)
    : sceneManager(sceneManager), name(name), physics(physics), openVector(definition.translateMax),
      motion(definition.openTimeMultiplier, definition.bOpenOnProximity, false),
      distanceToCamera(std::move(distanceToCamera)), makeSound(std::move(makeSound)), soundId(definition.doorSoundID)
{
    node = sceneManager->getRootSceneNode()->createChildSceneNode(name, placement.position);
    // Each turn is about the node's own axes, so the order yaw, pitch, roll is part of the
    // placement's meaning.
    node->yaw(Ogre::Degree(placement.yawDegrees));
    node->pitch(Ogre::Degree(placement.pitchDegrees));
    node->roll(Ogre::Degree(placement.rollDegrees));
    entity = sceneManager->createEntity(name, definition.meshName);
    applySceneSettings(*entity);
    node->attachObject(entity);
    takeBones();
    // Whether the leaves can move is known only after takeBones, so the motion is built again here
    // with the real answer in place of the initialiser's false.
    motion = DoorMotion(definition.openTimeMultiplier, definition.bOpenOnProximity, hasSkeleton());
    if (definition.bPhysicalDoor)
        createBodies();
}

HangarDoor::~HangarDoor()
{
    sound.reset(); // before the node it stands on
    // The bodies go before the scene nodes they were made on.
    for (btRigidBody* body : {rightBody, leftBody})
        if (body)
            physics->removeBody(body);
    for (Ogre::SceneNode* bodyNode : {rightBodyNode, leftBodyNode})
        if (bodyNode)
            sceneManager->destroySceneNode(bodyNode);
    node->detachAllObjects();
    sceneManager->destroyEntity(entity);
    sceneManager->destroySceneNode(node);
}

void HangarDoor::takeBones()
{
    rightLeaf = manualBone(entity, "rightDoor");
    leftLeaf = manualBone(entity, "leftDoor");
}

void HangarDoor::createBodies()
{
    if (!physics || !hasSkeleton())
        return;
    // A model of 10 by 6 by 2 gives 5, 3 and 1 * 5.5 = 5.5.
    const Ogre::Vector3 half = entity->getBoundingBox().getHalfSize() * Ogre::Vector3(1.0f, 1.0f, bodyDepthFactor);
    // The node is handed back through the reference because the destructor has to destroy it
    // separately from the body.
    const auto box = [&](const char* bone, Ogre::SceneNode*& bodyNode) {
        bodyNode =
            sceneManager->getRootSceneNode()->createChildSceneNode(boneWorldPosition(bone), node->getOrientation());
        return physics->createBodyFromDimensions(bodyNode, half.x, half.y, half.z, ShapeBox, false,
                                                 DockedPhysics::FilterStatic, true);
    };
    rightBody = box(rightCentreBone, rightBodyNode);
    leftBody = box(leftCentreBone, leftBodyNode);
}

Ogre::Vector3 HangarDoor::boneWorldPosition(const char* bone) const
{
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    // Without the centre bone the box stands at the door's own position.
    if (!skeleton || !skeleton->hasBone(bone))
        return node->getPosition();
    // A leaf that just moved has not told the bones below it yet.
    skeleton->_updateTransforms();
    // The bone's position is in model space, so it is turned and shifted by the door's node. The
    // node hangs from the root, which makes its position a world position; its scale is not
    // applied.
    return node->getOrientation() * skeleton->getBone(bone)->_getDerivedPosition() + node->getPosition();
}

void HangarDoor::syncBodies()
{
    if (!rightBody || !leftBody)
        return;
    // The body's transform is written directly; its scene node is not moved here.
    rightBody->getWorldTransform().setOrigin(platform::toBullet(boneWorldPosition(rightCentreBone)));
    leftBody->getWorldTransform().setOrigin(platform::toBullet(boneWorldPosition(leftCentreBone)));
}

void HangarDoor::update(float frameTime)
{
    // A door without a distance function moves only through open and close.
    if (distanceToCamera)
        motion.checkProximity(distanceToCamera(getPosition()));
    const DoorMotion::Step step = motion.step(frameTime);
    if (step == DoorMotion::Step::Rest)
        return;
    placeLeaves();
    if (!hasSkeleton())
        return;
    if (step == DoorMotion::Step::Moved)
        playDoorSound();
    else
        fadeDoorSound();
}

void HangarDoor::playDoorSound()
{
    // Made on the first frame of movement and kept for later ones; with an empty maker the door
    // stays silent.
    if (!sound && makeSound)
        sound = makeSound(soundId, "door sound " + name, node);
    if (sound)
        sound->play();
}

void HangarDoor::fadeDoorSound()
{
    if (sound)
        sound->fadeOut(fadeSeconds);
}

void HangarDoor::placeLeaves()
{
    if (!hasSkeleton())
        return;
    const Ogre::Vector3 offset = openVector * motion.getFraction();
    // Going back to the binding pose first makes the offset absolute, so it does not add up over
    // the frames. With an opening vector of (4, 0, 0) and a fraction of 0.25, the right leaf
    // stands 1 to one side and the left leaf 1 to the other.
    rightLeaf->reset();
    rightLeaf->translate(offset, Ogre::Node::TS_PARENT);
    leftLeaf->reset();
    leftLeaf->translate(-offset, Ogre::Node::TS_PARENT);
    syncBodies();
}

void HangarDoor::setVisible(bool visible)
{
    entity->setVisible(visible);
}

Ogre::Vector3 HangarDoor::getPosition() const
{
    return node->getPosition();
}
