#pragma once
// What the ship camera's turret views read from and tell a turret of the flown ship. The flight mode
// answers it for the ship's turrets; tests answer it with a double.
#include <OgreQuaternion.h>
#include <OgreVector.h>

class CameraTurret
{
public:
    virtual ~CameraTurret() = default;

    // The mount in the ship's space: its position and its direction code (the direction name table:
    // 0 "top", 1 "bottom", 2 "right", 3 "left", ...).
    virtual Ogre::Vector3 mountPosition() const = 0;
    virtual int mountDirection() const = 0;
    // Elevation limits in degrees, up and down.
    virtual float elevationLimitUp() const = 0;
    virtual float elevationLimitDown() const = 0;

    virtual Ogre::Quaternion bodyOrientation() const = 0; // world
    virtual Ogre::Vector3 worldPosition() const = 0;
    virtual Ogre::Vector3 yawNodeWorldPosition() const = 0;
    virtual float range() const = 0;
    // The circling camera's offset: y its height, z its radius.
    virtual Ogre::Vector3 cameraOffset() const = 0;
    // The sight camera's position in the ship's space.
    virtual Ogre::Vector3 cameraPosition() const = 0;

    virtual void setAimPoint(const Ogre::Vector3& point) = 0;
};
