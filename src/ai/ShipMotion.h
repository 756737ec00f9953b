#pragma once
// ShipMotion: the ship controls an AI node drives: turn demands, commanded forward speed and the strafe and
// thrust steps, and the values the nodes read (cruise speed, time till cruise, current speed). Every AI
// manager owns one and hands it to its nodes.
// - Commands go to the ship's mover (requests it carries out in the ship's update); the last speed command and
//   the speed-control switch are also kept here, so that they can be read back.
// - The angles to a point are measured here: yaw positive to the left, pitch positive upward, as the mover
//   turns. A test or benchmark double overrides the commands to act on the ship some other way.
// - Afterburner and gravity-drive requests go to the ship's own afterburner and drive, which refuse them by
//   their own rules; a ship without one ignores them. The AI's drive permission (cleared by the gravity-drive
//   node while it runs a hop) is kept here.

#include <OgreVector.h>

class PhysicalObject;
class Ship;

class ShipMotion
{
public:
    // Yaw and pitch within this many degrees count as a finished turn.
    static constexpr float turnDoneDegrees = 0.25f;

    explicit ShipMotion(Ship* ship) : ship(ship) {}
    virtual ~ShipMotion() = default;
    ShipMotion(const ShipMotion&) = delete;
    ShipMotion& operator=(const ShipMotion&) = delete;

    Ship* getShip() const { return ship; }

    // Degrees from the ship toward a world point: yaw positive to the left (about +Y), pitch positive upward
    // (about +X), roll the ship's own roll angle away from level.
    void getAnglesTo(const Ogre::Vector3& point, float& yaw, float& pitch, float& roll) const;
    // The ship's roll angle in degrees (the Z angle of its yaw-pitch-roll decomposition).
    float getRollDegrees() const;

    // Stores the demands and starts turning; true when yaw and pitch are both within 0.25 degrees.
    virtual bool turnTowards(float yaw, float pitch, float roll);
    // One step turning the roll angle back toward 0; true when level within 1 degree.
    virtual bool levelRoll();
    // One step turning the pitch angle back toward 0; true when level within 1 degree.
    virtual bool levelPitch();
    // Commanded forward speed v (the mover keeps it negated: forward is -Z).
    virtual void setReverseSpeed(float v);
    virtual void setSpeedControl(bool on);
    // One speed step along +Z (accelerate) or -Z (decelerate), one strafe step to -X or +X, one vertical step.
    virtual void accelerate();
    virtual void decelerate();
    virtual void strafeLeft();
    virtual void strafeRight();
    virtual void thrustUp(float strength);
    virtual void thrustDown();

    // One afterburner request (a burn lasts while requests keep coming).
    virtual void engageAfterburner();
    // A burn held on as a pilot holds the afterburner key.
    virtual void holdAfterburner();
    // The ship has an afterburner filled beyond 0.9 of its capacity.
    bool isAfterburnerCharged() const;
    // The ship has an enabled drive and the AI may use it.
    bool canUseGravityDrive() const;
    void setGravityDrivePermitted(bool on) { gravityDrivePermitted = on; }
    bool isGravityDrivePermitted() const { return gravityDrivePermitted; }
    // With a drive, not attached and not disabled: starts it toward the object; false when refused.
    virtual bool startGravityDrive(PhysicalObject* destination);
    // A drive still spooling up is cancelled; a travelling one drops out.
    virtual void toggleGravityDrive();
    // The drive carries the ship (enabled and past its spool-up) / is still spooling up.
    virtual bool isGravityDriveEngaged() const;
    virtual bool isGravityDriveStarting() const;
    // The speed the ship spools up to (twice cruise) with a drive, else cruise speed.
    float getGravityDriveSpeed() const;
    // The speed of the drive's travel, or cruise speed without a drive.
    float getGravityTravelSpeed() const;
    // Where the drive's run ends; zero without a drive.
    virtual Ogre::Vector3 getGravityHopPosition() const;

    float getCommandedSpeed() const { return -reverseSpeed; }
    void recordSpeed(float v) { reverseSpeed = -v; }
    void recordSpeedControl(bool on) { speedControl = on; }
    bool isSpeedControlOn() const { return speedControl; }
    // The mover's maximum (cruise) speed and time to reach it, their quotient (0 when that time is 0), and the
    // ship's signed speed along its forward axis (negative while moving forward).
    virtual float getCruiseSpeed() const;
    virtual float getTimeTillCruise() const;
    float getAccelerationRate() const;
    float getCurrentSpeed() const;

protected:
    Ship* ship;
    float reverseSpeed = 0;
    bool speedControl = false;
    bool gravityDrivePermitted = true;
};
