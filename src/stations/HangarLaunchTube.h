#pragma once
// One launch tube of a hangar: the deck a launched craft slides along, the dock a returning craft is given,
// and whether the tube is free. The docking volume exists while a craft has been given the tube. A tube whose
// record names a particle template has a launch effect, made and destroyed by its hangar.

#include "objects/DockingCollisionObject.h"

#include <OgreVector.h>

#include <memory>

class Ship;
struct LaunchTube;
namespace Ogre {
class SceneNode;
} // namespace Ogre
namespace platform {
class ParticleSystem;
} // namespace platform

class HangarLaunchTube
{
public:
    enum Direction { Forward, Right, Left, Back };

    explicit HangarLaunchTube(const LaunchTube& record);

    // The tube turns the launched craft about the owner's vertical axis by its direction.
    Ogre::Quaternion getTurn() const;
    // The craft has left the tube once the node (in the owner's space) has passed the deck's end.
    bool hasLeft(const Ogre::Vector3& nodePosition) const;
    // The way a docking craft comes in, in the owner's space.
    Ogre::Vector3 getDockDirection() const;

    const LaunchTube& record;
    Direction direction;
    Ship* dockingCraft = nullptr;
    std::unique_ptr<DockingCollisionObject> dockingVolume;
    bool releasePending = false;
    bool ready = true;
    Ogre::SceneNode* particleNode = nullptr;
    platform::ParticleSystem* particleSystem = nullptr;
};
