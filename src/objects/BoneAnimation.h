#pragma once
// The skeleton bones of one object's entity that its definition animates: rotators spin their bone for
// ever; movers swing their bone out toward a target offset and angles while a weapon fires or (combat
// movers) while the object was hit recently, hold it there 3.5 s after the last outward step, then ease it
// back to rest exponentially, never past it.
// - Made once after the entity exists; without a skeleton, or for a bone name the skeleton lacks, nothing is
//   made. The bones belong to the entity; nothing here is destroyed.
// - Angles and speeds are degrees (per second), turned into radians when applied.

#include "data/DefinitionSubRecords.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>
#include <vector>

namespace Ogre {
class Bone;
class Entity;
} // namespace Ogre

class BoneAnimation
{
public:
    struct Rotator
    {
        Ogre::Bone* bone;
        float rollSpeed;
        float yawSpeed;
        float pitchSpeed;
    };
    struct Mover
    {
        Ogre::Bone* bone;
        Ogre::Vector3 targetOffset;
        Ogre::Vector3 offset;
        // Pitch, yaw and roll in degrees: the targets and where the bone is now.
        Ogre::Vector3 targetAngles;
        Ogre::Vector3 angles;
        bool combat;
        bool travel;
        float holdTimer;
        float speed;
    };

    void createRotators(Ogre::Entity* entity, const std::vector<RotatingElementRecord>& entries);
    void createMovers(Ogre::Entity* entity, const std::vector<MovingElementRecord>& entries);
    void updateRotators(float seconds);
    // Combat movers step out while the owner was recently hit.
    void updateMovers(float seconds, bool recentlyHit);
    // One outward step of the first mover of that bone; true when it reached its end on some axis. False and
    // nothing changed for an unknown name.
    bool animateBoneByName(const std::string& boneName, float seconds);
    // How far the first rotator of that bone has turned it from its initial pose; identity for none.
    Ogre::Quaternion getBoneOrientation(const std::string& boneName) const;

    const std::vector<Rotator>& getRotators() const { return rotators; }
    const std::vector<Mover>& getMovers() const { return movers; }

private:
    static bool stepOut(Mover& mover, float seconds);
    static void pose(const Mover& mover);

    std::vector<Rotator> rotators;
    std::vector<Mover> movers;
};
