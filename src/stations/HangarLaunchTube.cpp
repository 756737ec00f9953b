/*
 * Turns a launch tube's facing into geometry: the record's direction code becomes one of four
 * directions on construction, and the turn, the exit test and the docking direction are chosen
 * from it.
 */
#include "stations/HangarLaunchTube.h"

#include "data/Hangar_LibraryObject.h"

namespace {

// Direction codes of the direction name table that a tube may face; every other one is forward.
constexpr int rightCode = 2;
constexpr int leftCode = 3;
constexpr int backCode = 8;

HangarLaunchTube::Direction directionOf(int code)
{
    switch (code) {
    case rightCode:
        return HangarLaunchTube::Right;
    case leftCode:
        return HangarLaunchTube::Left;
    case backCode:
        return HangarLaunchTube::Back;
    default:
        return HangarLaunchTube::Forward;
    }
}

} // namespace

// The record is held by reference, so the launch tube entry must outlive this object.
HangarLaunchTube::HangarLaunchTube(const LaunchTube& record) : record(record), direction(directionOf(record.direction))
{}

Ogre::Quaternion HangarLaunchTube::getTurn() const
{
    // Indexed by Direction, so the order must match the enum; Right gives -90, turning a craft
    // that faces -Z towards +X, the axis hasLeft tests for it.
    const float degrees[] = {0, -90, 90, 180};
    return Ogre::Quaternion(Ogre::Degree(degrees[direction]), Ogre::Vector3::UNIT_Y);
}

bool HangarLaunchTube::hasLeft(const Ogre::Vector3& node) const
{
    const Ogre::Vector3& end = record.launchDeckEnd;
    switch (direction) {
    case Right:
        return node.x > end.x;
    case Left:
        return node.x < end.x;
    case Back:
        return node.z > end.z;
    default:
        return node.z < end.z;
    }
}

Ogre::Vector3 HangarLaunchTube::getDockDirection() const
{
    switch (direction) {
    case Right:
        return Ogre::Vector3::UNIT_Y;
    case Left:
        return Ogre::Vector3::NEGATIVE_UNIT_Y;
    case Back:
        return Ogre::Vector3::UNIT_Z;
    default:
        return Ogre::Vector3::NEGATIVE_UNIT_Z;
    }
}
