#pragma once
// One animated hangar door: a skinned model whose two leaves (the bones "rightDoor" and "leftDoor") slide
// apart along the definition's opening vector, the right leaf along it and the left against it. Its
// opening is a DoorMotion; a proximity door follows the walking camera's distance, a bay door is opened
// and closed by the lift.
//
// The door's sound (its definition's "doorSoundID", made on first use as "door sound " and the door's name)
// plays while the leaves move and fades out over half a second when they stop.
//
// Edge cases: a model without a skeleton (or without the leaf bones) has nothing to move, so each of its
// movements completes in its first step, silently.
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

    HangarDoor(Ogre::SceneManager* sceneManager, const std::string& name, const Door_LibraryObject& definition,
               const Placement& placement, CameraDistance distanceToCamera, SceneSoundMaker makeSound = {});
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
    const std::string& getName() const { return name; }

private:
    void takeBones();
    void placeLeaves();
    void playDoorSound();

    Ogre::SceneManager* sceneManager;
    std::string name;
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    Ogre::Bone* rightLeaf = nullptr;
    Ogre::Bone* leftLeaf = nullptr;
    Ogre::Vector3 openVector;
    DoorMotion motion;
    CameraDistance distanceToCamera;
    SceneSoundMaker makeSound;
    std::uint32_t soundId;
    std::unique_ptr<SceneSound> sound;
};
