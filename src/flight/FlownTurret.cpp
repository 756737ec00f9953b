/*
 * Passes the camera's reads on to the turret as it stands at that moment, hands the aim point back
 * to it, and works out the camera's place from the mount, the yaw and the view offset.
 */
#include "flight/FlownTurret.h"

#include <OgreSceneNode.h>

#include "data/Turret_LibraryObject.h"
#include "weapons/Turret.h"

Ogre::Vector3 FlownTurret::mountPosition() const
{
    return turret.getMountPosition();
}

int FlownTurret::mountDirection() const
{
    return turret.getMountDirection();
}

float FlownTurret::elevationLimitUp() const
{
    return turret.getUpperPitchLimit();
}

float FlownTurret::elevationLimitDown() const
{
    return turret.getLowerPitchLimit();
}

Ogre::Quaternion FlownTurret::bodyOrientation() const
{
    return turret.getBodyOrientation();
}

Ogre::Vector3 FlownTurret::worldPosition() const
{
    return turret.getWorldPosition();
}

Ogre::Vector3 FlownTurret::yawNodeWorldPosition() const
{
    return turret.getWorldPosition();
}

float FlownTurret::range() const
{
    return turret.getRange();
}

Ogre::Vector3 FlownTurret::cameraOffset() const
{
    const Turret_LibraryObject* definition = turret.getDefinition();
    // A turret without a definition puts the camera at the mount itself.
    return definition ? definition->turretViewPos : Ogre::Vector3::ZERO;
}

Ogre::Vector3 FlownTurret::cameraPosition() const
{
    const Ogre::SceneNode* yawNode = turret.getYawNode();
    // Without a yaw node the offset is used unturned.
    const Ogre::Quaternion yaw = yawNode ? yawNode->getOrientation() : Ogre::Quaternion::IDENTITY;
    // The offset swings with the yaw while the mount stays put: mount (0, 2, 0) and offset (0, 0,
    // 1) at 90 degrees about Y give (1, 2, 0).
    return turret.getMountPosition() + yaw * cameraOffset();
}

void FlownTurret::setAimPoint(const Ogre::Vector3& point)
{
    turret.setAimPoint(point);
}
