/*
 * Drives single bones by hand. Rotators turn their bone a little further each frame, while movers
 * keep their own offset and angles and rebuild the bone's pose from them. Outward steps come from
 * updateMovers or, by bone name, from animateBoneByName; in both cases updateMovers is what puts
 * the numbers on the bone, so it must run each frame.
 */
#include "objects/BoneAnimation.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>

#include <algorithm>

namespace {

constexpr float holdSeconds = 3.5f;

Ogre::Bone* findBone(Ogre::Entity* entity, const std::string& name)
{
    if (!entity || !entity->hasSkeleton() || !entity->getSkeleton()->hasBone(name))
        return nullptr;
    Ogre::Bone* bone = entity->getSkeleton()->getBone(name);
    // Ogre's skeletal animation would otherwise reset the bone and wipe out the pose set here.
    bone->setManuallyControlled(true);
    return bone;
}

// Moves the value by the step toward its target and stops it there; true when it was stopped.
bool approach(float& value, float target, float step)
{
    value += step;
    // With target -10, a value of -9.5 and a step of -1 overshoot to -10.5, which is set back to
    // -10. Landing exactly on the target is not reported until the next step. A target of 0 gets
    // steps of 0 and never reports.
    if ((target > 0 && value > target) || (target < 0 && value < target)) {
        value = target;
        return true;
    }
    return false;
}

} // namespace

void BoneAnimation::createRotators(Ogre::Entity* entity, const std::vector<RotatingElementRecord>& entries)
{
    for (const RotatingElementRecord& entry : entries)
        if (Ogre::Bone* bone = findBone(entity, entry.boneName))
            rotators.push_back({bone, entry.rollSpeed, entry.yawSpeed, entry.pitchSpeed});
}

void BoneAnimation::createMovers(Ogre::Entity* entity, const std::vector<MovingElementRecord>& entries)
{
    for (const MovingElementRecord& entry : entries) {
        Ogre::Bone* bone = findBone(entity, entry.boneName);
        if (!bone)
            continue;
        // The values follow the field order of Mover. The hold timer starts at -1, so a new mover
        // is not holding.
        movers.push_back({bone, entry.translateAmount, Ogre::Vector3::ZERO,
                          Ogre::Vector3(entry.pitch, entry.yaw, entry.roll), Ogre::Vector3::ZERO, entry.bCombat,
                          entry.bTravel, -1, entry.speedMultiplier});
    }
}

void BoneAnimation::updateRotators(float seconds)
{
    for (const Rotator& rotator : rotators) {
        rotator.bone->pitch(Ogre::Degree(rotator.pitchSpeed * seconds));
        rotator.bone->yaw(Ogre::Degree(rotator.yawSpeed * seconds));
        rotator.bone->roll(Ogre::Degree(rotator.rollSpeed * seconds));
    }
}

bool BoneAnimation::stepOut(Mover& mover, float seconds)
{
    // Steps are a share of the full swing, so all axes arrive together: at speed 2 a swing from
    // rest takes 0.5 s, and a 0.1 s frame moves a 30 degree target by 6.
    const float share = mover.speed * seconds;
    bool limited = false;
    for (int axis = 0; axis < 3; ++axis) {
        // The |= form calls approach for each axis even once one has reached its end; a
        // short-circuiting test would leave the others standing.
        limited |= approach(mover.offset[axis], mover.targetOffset[axis], mover.targetOffset[axis] * share);
        limited |= approach(mover.angles[axis], mover.targetAngles[axis], mover.targetAngles[axis] * share);
    }
    mover.holdTimer = holdSeconds;
    return limited;
}

void BoneAnimation::pose(const Mover& mover)
{
    // Offset and angles are measured from the rest pose, so the bone goes back there first;
    // otherwise they would add up frame after frame.
    mover.bone->reset();
    mover.bone->translate(mover.offset, Ogre::Node::TS_PARENT);
    mover.bone->pitch(Ogre::Degree(mover.angles.x));
    mover.bone->yaw(Ogre::Degree(mover.angles.y));
    mover.bone->roll(Ogre::Degree(mover.angles.z));
}

void BoneAnimation::updateMovers(float seconds, bool recentlyHit)
{
    for (Mover& mover : movers) {
        if (mover.combat && recentlyHit) {
            stepOut(mover, seconds);
        } else if (mover.holdTimer > 0) {
            mover.holdTimer -= seconds;
        } else {
            // A long frame must not swing the bone past its rest pose.
            const float share = std::min(mover.speed * seconds, 1.0f);
            // At speed 2 and 0.1 s the share is 0.2: an offset of 10 becomes 8, then 6.4.
            mover.offset -= mover.offset * share;
            mover.angles -= mover.angles * share;
        }
        pose(mover);
    }
}

bool BoneAnimation::animateBoneByName(const std::string& boneName, float seconds)
{
    for (Mover& mover : movers)
        if (mover.bone->getName() == boneName)
            return stepOut(mover, seconds);
    return false;
}

Ogre::Quaternion BoneAnimation::getBoneOrientation(const std::string& boneName) const
{
    for (const Rotator& rotator : rotators)
        if (rotator.bone->getName() == boneName)
            return rotator.bone->getInitialOrientation().Inverse() * rotator.bone->getOrientation();
    return Ogre::Quaternion::IDENTITY;
}
