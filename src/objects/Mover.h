#pragma once
// Mover: an in-space object that flies under its own control (ships, missiles, mines, cargo pods, other
// objects). Callers (the player's controller, AI nodes, the kind's own logic) make requests during the
// frame; the kind's update then calls updateAngularMotion, updateSpeedControl and updateLinearMotion, in that
// order, which turn the requests into changes of the rigid body's velocities. Missiles fly the kinematic
// path instead (turnNodeToward, moveNodeByVelocity), which moves the scene node itself.
// - Local axes: X right, Y up, Z to the rear; forward is -Z, so a forward target speed is negative.
//   Positive angular velocity about X raises the nose, about Y turns it left, about Z rolls it left.
// - Request flags last one frame: linear ones are cleared by updateLinearMotion, angular ones by
//   updateAngularMotion. Locks and engines-off stay until cleared; suspensions run out by themselves.
// - The controls lock refuses direct thrust and strafe requests; speed control's own steps still hold the
//   target speed, so a locked mover keeps the speed it was given. Turn requests ignore the lock; with the
//   engines off no rotation is applied at all.
// - A time to maximum speed of 0 or less makes speed changes instant: each linear step is the whole maximum
//   speed, which speed control cuts to land on its target.
// - Without a body the per-frame steps change nothing but the mover's own bookkeeping.

#include "objects/PhysicalObject.h"

class Mover_LibraryObject;

class Mover : public PhysicalObject
{
public:
    // Every motion value starts at its default; the kinds set the rates afterwards.
    Mover(WorldFactory* world, const std::string& name, const std::string& displayName, ObjectType objectType,
          Mover_LibraryObject* definition, const Ogre::Vector3& position, const Ogre::Quaternion& orientation);

    // Maximum speed, time to it and the three turn rates from the definition, as every moving kind takes them.
    void applyMotionDefinition(const Mover_LibraryObject& motion);

    // Set-up. Rates are in degrees per second.
    void setYawRate(float degreesPerSecond);
    void setPitchRate(float degreesPerSecond);
    void setRollRate(float degreesPerSecond);
    void setMaxSpeed(float value) { maxSpeed = value; }
    // Seconds from rest to the maximum speed (store the maximum speed first).
    void setAcceleration(float seconds);
    void resetRates();
    void setThrustFactors(int forward, int backward, int strafe);
    void setBraking(bool on) { speedControl = on; }
    void lockControls(bool on) { controlsLocked = on; }
    void setSpeedLocked(bool on) { speedLocked = on; }
    void setEnginesOff(bool on) { enginesOff = on; }
    void setLinearControlOff(bool on) { linearControlOff = on; }
    void setTurnGain(float value) { turnGain = value; }

    // Speed target (raw local Z velocity; negative is forward). Ignored while the speed is locked, except
    // forceTargetSpeed, which owners use to take over a locked mover.
    void setTargetSpeed(float value);
    void forceTargetSpeed(float value) { targetSpeed = value; }
    void setForwardSpeed(float value) { setTargetSpeed(-value); }
    // A positive amount makes the mover faster forward.
    void decreaseTargetSpeed(float amount);
    void applyCruiseSpeed() { setForwardSpeed(maxSpeed); }

    // Linear requests: immediate for direct player and AI requests, false for speed control's own steps.
    void thrustForward(bool immediate);
    void thrustBackward(bool immediate);
    void thrustUp(bool immediate);
    void thrustDown(bool immediate);
    void strafeLeft(bool immediate);
    void strafeRight(bool immediate);

    // Turn requests; input is a strength (1 for a key, an axis value for a stick or mouse).
    void pitchUp(float input);
    void pitchDown(float input);
    void yawLeft(float input);
    void yawRight(float input);
    void rollLeft(float input);
    void rollRight(float input);
    // Relative angles in degrees toward a goal; true when yaw and pitch are within 0.25 degrees.
    virtual bool turnTowards(float yaw, float pitch, float roll);
    bool turnTowardsPoint(const Ogre::Vector3& point);
    // Yaw, pitch and roll in degrees that would turn the node to look at the point.
    Ogre::Vector3 getAnglesTo(const Ogre::Vector3& point) const;
    // One step toward zero pitch or roll; true once within a degree of level.
    bool levelPitch();
    bool levelRoll();

    // Per frame, in this order.
    void updateAngularMotion();
    void updateSpeedControl();
    virtual void updateLinearMotion();

    // Kinematic path.
    void turnNodeToward(const Ogre::Vector3& point);
    void moveNodeByVelocity();

    // Suspensions: nothing while more than limit seconds are left, else seconds are added.
    void suspendLinearControl(float seconds, float limit) override;
    void suspendAngularControl(float seconds, float limit) override;
    bool isLinearControlSuspended() const { return linearControlOff || linearSuspended; }
    // The engines-disabled switch alone, without the running suspensions.
    bool isLinearControlOff() const { return linearControlOff; }
    bool isAngularControlSuspended() const { return enginesOff || angularSuspended; }

    // Sets the body's velocity and refreshes the local velocity.
    void setLinearVelocity(const Ogre::Vector3& velocity) override;

    // Queries.
    Ogre::Vector3 getLocalAngularVelocity() const;
    float getPitchAngle() const;
    const Ogre::Vector3& getLocalVelocity() const { return localVelocity; }
    float getTargetSpeed() const { return targetSpeed; }
    float getMaxSpeed() const { return maxSpeed; }
    float getAcceleration() const { return acceleration; }
    float getAccelerationTime() const { return accelerationTime; }
    float getYawRate() const { return yawAxis.rate; }
    float getPitchRate() const { return pitchAxis.rate; }
    float getRollRate() const { return rollAxis.rate; }
    int getForwardThrustFactor() const { return forwardThrustFactor; }
    int getBackwardThrustFactor() const { return backwardThrustFactor; }
    int getStrafeFactor() const { return strafeFactor; }
    bool isBraking() const { return speedControl; }
    bool areControlsLocked() const { return controlsLocked; }
    bool isSpeedLocked() const { return speedLocked; }
    bool areEnginesOff() const { return enginesOff; }
    const Ogre::Vector3& getRequestedLinearChange() const { return requestedLinear; }
    // A kind's own forward push of this frame (afterburner, speed boosts): the Z change, as forward input.
    void setRequestedForwardChange(float change)
    {
        requestedLinear.z = change;
        forwardInput = true;
    }
    void markForwardInput() { forwardInput = true; }
    const Ogre::Vector3& getRequestedAngularChange() const { return requestedAngular; }
    const Ogre::Vector3& getLastTurnDemand() const { return lastTurnDemand; }
    float getStepThreshold() const { return stepThreshold; }

    // Flags read (and cleared) by the kinds.
    bool hasForwardChanged() const { return forwardChanged; }
    bool hasStrafeChanged() const { return strafeChanged; }
    void clearChangeFlags() { forwardChanged = strafeChanged = false; }
    bool hasTurnedThisFrame() const { return turnedThisFrame; }
    void clearTurnedThisFrame() { turnedThisFrame = false; }
    bool isForwardInput() const { return forwardInput; }
    bool isBackwardInput() const { return backwardInput; }
    bool isLeftInput() const { return leftInput; }
    bool isRightInput() const { return rightInput; }
    bool isUpInput() const { return upInput; }
    bool isDownInput() const { return downInput; }

protected:
    // The velocity change of one step; kinds with engines that fade with speed override them.
    virtual float computeSpeedStep(float currentSpeed, float rate, int factor, bool& inputFlag);
    virtual float computeStrafeStep(float currentSpeed, float rate, int factor, bool& inputFlag);
    bool turnTowardsImpl(float yaw, float pitch, float roll, bool immediate);
    // Kinds that move their own node (missiles) set their velocity in their own axes directly.
    void setLocalVelocity(const Ogre::Vector3& value) { localVelocity = value; }
    // The change flags, for kinds whose step computations mark them.
    bool& forwardChangedFlag() { return forwardChanged; }
    bool& strafeChangedFlag() { return strafeChanged; }

private:
    // One rotation axis: its local index (0 pitch about X, 1 yaw about Y, 2 roll about Z), its rate in degrees
    // per second and the rate in radians, which limits both node turns and angular speed.
    struct TurnAxis
    {
        int index;
        float rate = 0;
        float nodeTurnLimit = 0;
        float accelerationLimit = 0;
        bool driven = false;
    };

    void setAxisRate(TurnAxis& axis, float degreesPerSecond);
    float axisSpeed(const TurnAxis& axis) const;
    void markDriven(TurnAxis& axis);
    void fullPositiveStep(TurnAxis& axis);
    void fullNegativeStep(TurnAxis& axis);
    void turnAxisPositive(TurnAxis& axis, float wanted, bool immediate);
    void turnAxisNegative(TurnAxis& axis, float wanted, bool immediate);
    void positiveEntry(TurnAxis& axis, float wanted, bool immediate);
    void negativeEntry(TurnAxis& axis, float wanted, bool immediate);
    void dampAxis(TurnAxis& axis);
    // A strafe step on one local axis (0 X, 1 Y) with the direction's sign and input flag.
    void strafeStep(int index, float sign, bool& inputFlag, bool immediate);
    void speedStep(float sign, int factor, bool& inputFlag, bool immediate);
    // Runs a suspension's count-down; true while the control stays suspended this frame.
    bool countSuspension(bool& suspended, float& timeLeft);

    bool speedControl = false;
    bool forwardChanged = false;
    bool strafeChanged = false;
    bool forwardInput = false;
    bool backwardInput = false;
    bool leftInput = false;
    bool rightInput = false;
    bool upInput = false;
    bool downInput = false;
    float targetSpeed = 0;
    float stepThresholdFactor = 0.25f;
    float stepThreshold = 0;
    Ogre::Vector3 requestedLinear = Ogre::Vector3::ZERO;
    Ogre::Vector3 localVelocity = Ogre::Vector3::ZERO;
    TurnAxis pitchAxis{0};
    TurnAxis yawAxis{1};
    TurnAxis rollAxis{2};
    Ogre::Vector3 lastTurnDemand = Ogre::Vector3::ZERO; // yaw, pitch, roll
    Ogre::Vector3 requestedAngular = Ogre::Vector3::ZERO;
    bool controlsLocked = false;
    bool speedLocked = false;
    float maxSpeed = 0;
    float accelerationTime = 0;
    float acceleration = 0;
    bool instantAcceleration = false;
    int forwardThrustFactor = 1;
    int backwardThrustFactor = 1;
    int strafeFactor = 1;
    bool turnedThisFrame = false;
    bool enginesOff = false;
    bool linearControlOff = false;
    bool linearSuspended = false;
    float linearSuspensionLeft = 0;
    bool angularSuspended = false;
    float angularSuspensionLeft = 0;
    float turnGain = 2.5f;
};
