#include "docked/HangarDoor.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

#include "data/Door_LibraryObject.h"

namespace {

constexpr float fadeSeconds = 0.5f;

Ogre::Bone* manualBone(Ogre::Entity* entity, const char* name)
{
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    if (!skeleton || !skeleton->hasBone(name))
        return nullptr;
    Ogre::Bone* bone = skeleton->getBone(name);
    bone->setManuallyControlled(true);
    return bone;
}

} // namespace

HangarDoor::HangarDoor(Ogre::SceneManager* sceneManager, const std::string& name, const Door_LibraryObject& definition,
                       const Placement& placement, CameraDistance distanceToCamera, SceneSoundMaker makeSound)
    : sceneManager(sceneManager), name(name), openVector(definition.translateMax),
      motion(definition.openTimeMultiplier, definition.bOpenOnProximity, false),
      distanceToCamera(std::move(distanceToCamera)), makeSound(std::move(makeSound)), soundId(definition.doorSoundID)
{
    node = sceneManager->getRootSceneNode()->createChildSceneNode(name, placement.position);
    node->yaw(Ogre::Degree(placement.yawDegrees));
    node->pitch(Ogre::Degree(placement.pitchDegrees));
    node->roll(Ogre::Degree(placement.rollDegrees));
    entity = sceneManager->createEntity(name, definition.meshName);
    entity->setCastShadows(false);
    node->attachObject(entity);
    takeBones();
    motion = DoorMotion(definition.openTimeMultiplier, definition.bOpenOnProximity, hasSkeleton());
}

HangarDoor::~HangarDoor()
{
    sound.reset(); // before the node it stands on
    node->detachAllObjects();
    sceneManager->destroyEntity(entity);
    sceneManager->destroySceneNode(node);
}

void HangarDoor::takeBones()
{
    rightLeaf = manualBone(entity, "rightDoor");
    leftLeaf = manualBone(entity, "leftDoor");
}

void HangarDoor::update(float frameTime)
{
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
    rightLeaf->reset();
    rightLeaf->translate(offset, Ogre::Node::TS_PARENT);
    leftLeaf->reset();
    leftLeaf->translate(-offset, Ogre::Node::TS_PARENT);
}

void HangarDoor::setVisible(bool visible)
{
    entity->setVisible(visible);
}

Ogre::Vector3 HangarDoor::getPosition() const
{
    return node->getPosition();
}
