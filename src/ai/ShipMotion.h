#pragma once
// ShipMotion: the ship controls an AI node drives: turn demands, commanded forward speed and the strafe and
// thrust steps, and the values the nodes read (cruise speed, time till cruise, current speed). Every AI
// manager owns one and hands it to its nodes.
// - Commands go to the ship's mover (requests it carries out in the ship's update); the last speed command and
//   the speed-control switch are also kept here, so that they can be read back.
// - The angles to a point are measured here: yaw positive to the left, pitch positive upward, as the mover
//   turns. A test or benchmark double overrides the commands to act on the ship some other way.

#include <OgreVector.h>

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
    // One step turning the roll angle back toward 0.
    virtual void levelRoll();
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
};
