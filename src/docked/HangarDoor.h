#pragma once
// One animated hangar door: a skinned model whose two leaves (the bones "rightDoor" and "leftDoor") slide
// apart along the definition's opening vector, the right leaf along it and the left against it. Its
// opening is a DoorMotion; a proximity door follows the walking camera's distance, a bay door is opened
// and closed by the lift.
//
// The door's sound (its definition's "doorSoundID", made on first use as "door sound " and the door's name)
// plays while the leaves move and fades out over half a second when they stop.
//
// A physical door (its definition's "bPhysicalDoor") stands in the docked physics world as two static boxes,
// one at each leaf's centre (the bones "rightDoorCenter" and "leftDoorCenter"), each half the model's size and five
// and a half times as deep as that; they slide with the leaves, so the walking camera cannot pass a closed door.
//
// Edge cases: a model without a skeleton (or without the leaf bones) has nothing to move, so each of its
// movements completes in its first step, silently, and it has no collision boxes.
#include <OgreVector.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "docked/BayDoor.h"
#include "docked/DoorMotion.h"
#include "docked/SceneSoundMaker.h"

namespace Ogre {
class Bone;
class Entity;
class SceneManager;
class SceneNode;
} // namespace Ogre
class Door_LibraryObject;
class DockedPhysics;
class btRigidBody;

class HangarDoor : public BayDoor
{
public:
    struct Placement
    {
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        float yawDegrees = 0.0f;
        float pitchDegrees = 0.0f;
        float rollDegrees = 0.0f;
    };
    // The distance from a point to the docked camera.
    using CameraDistance = std::function<float(const Ogre::Vector3&)>;

    // Without a physics world (physics null) the door has no collision boxes.
    HangarDoor(Ogre::SceneManager* sceneManager, const std::string& name, const Door_LibraryObject& definition,
               const Placement& placement, CameraDistance distanceToCamera, SceneSoundMaker makeSound = {},
               DockedPhysics* physics = nullptr);
    ~HangarDoor();
    HangarDoor(const HangarDoor&) = delete;
    HangarDoor& operator=(const HangarDoor&) = delete;

    // BayDoor.
    void open() override { motion.open(); }
    void close() override { motion.close(); }
    void update(float frameTime) override;
    bool isOpen() const override { return motion.isOpen(); }

    void setVisible(bool visible);
    void fadeDoorSound();
    Ogre::Vector3 getPosition() const;
    const DoorMotion& getMotion() const { return motion; }
    bool hasSkeleton() const { return rightLeaf && leftLeaf; }
    Ogre::Entity* getEntity() const { return entity; }
    btRigidBody* getRightBody() const { return rightBody; }
    btRigidBody* getLeftBody() const { return leftBody; }
    const std::string& getName() const { return name; }

private:
    void takeBones();
    void createBodies();
    // Where a bone of the model stands in the world.
    Ogre::Vector3 boneWorldPosition(const char* bone) const;
    // The collision boxes follow the leaves' centres (they keep their turn).
    void syncBodies();
    void placeLeaves();
    void playDoorSound();

    Ogre::SceneManager* sceneManager;
    std::string name;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::Bone* rightLeaf = nullptr;
    Ogre::Bone* leftLeaf = nullptr;
    DockedPhysics* physics;
    Ogre::SceneNode* rightBodyNode = nullptr;
    Ogre::SceneNode* leftBodyNode = nullptr;
    btRigidBody* rightBody = nullptr;
    btRigidBody* leftBody = nullptr;
    Ogre::Vector3 openVector;
    DoorMotion motion;
    CameraDistance distanceToCamera;
    SceneSoundMaker makeSound;
    std::uint32_t soundId;
    std::unique_ptr<SceneSound> sound;
};
