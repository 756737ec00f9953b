#pragma once
// What the ship camera reads from and tells the flown ship. The flight mode answers it for the
// controlled `Ship`; tests answer it with a recording double. Angles of rates are as named; the
// ship's local frame has forward -Z, up +Y, right +X.
#include <OgreVector.h>

namespace Ogre {
class SceneNode;
}
class Cockpit_LibraryObject;
class Ship_LibraryObject;

class CameraShip
{
public:
    virtual ~CameraShip() = default;

    // The ship's scene node; the camera hangs on it.
    virtual Ogre::SceneNode* sceneNode() const = 0;
    // The size of the ship entity's bounding box.
    virtual Ogre::Vector3 boundingBoxSize() const = 0;
    virtual float maxExtent() const = 0;
    // The definition: the four view vectors, the cockpit position, mesh and display flags.
    virtual const Ship_LibraryObject& definition() const = 0;
    // The cockpit of the definition's "cockpitID" (the first cockpit when none has it); null when the
    // library holds no cockpit.
    virtual const Cockpit_LibraryObject* cockpit() const = 0;

    virtual bool hasPrimaryWeapons() const = 0;
    // The range of the primary weapons, 400 when there are none.
    virtual float weaponRangeOr400() const = 0;

    // Angular velocity in the ship's own axes, radians per second, and the ship's last time step.
    virtual Ogre::Vector3 localAngularVelocity() const = 0;
    virtual float lastTimeStep() const = 0;
    // The turn-rate limits in degrees per second: x pitch, y yaw, z roll.
    virtual Ogre::Vector3 turnRateLimits() const = 0;
    // The local z speed (negative while flying forward) and the cruise speed.
    virtual float forwardSpeed() const = 0;
    virtual float maxSpeed() const = 0;
    virtual bool isGravityDriveEngaged() const = 0;
    virtual void clearBoost() = 0;
    virtual Ogre::Vector3 localLinearVelocity() const = 0;
    virtual float deathTimer() const = 0;
    virtual void setDeathTimer(float seconds) = 0;

    // What the cockpit view shows of the ship itself.
    virtual void setHullVisible(bool visible) = 0;
    virtual void setWeaponEffectsVisible(bool visible) = 0;
    virtual void setEngineEffectsVisible(bool visible) = 0;
    virtual void setPropulsionVisible(bool visible) = 0;
    virtual void setTurretsVisible(bool visible) = 0;

    // The point the all-turrets view looks at, for the ship's formation.
    virtual void setFormationOffset(const Ogre::Vector3& point) = 0;
};
