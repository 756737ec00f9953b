#pragma once
// A stand-in for a ship's mover in AI tests and benchmarks: every command acts at once on the ship's rigid
// body. A turn sets an angular velocity toward the demands within the definition's turn rates (at least 90
// degrees a second, so that slow-turning test ships do not circle their goals) and, with speed control on,
// holds the commanded speed along the new heading, as a mover's speed control does each frame; a speed command
// sets the forward velocity (the sideways drift decays), and each thrust or strafe step adds one frame of the
// ship's acceleration along that axis. The world's physics step then moves the ship. It also counts the
// commands (afterburner requests only counted), so that tests can see what a node asked for.

#include "ai/ShipMotion.h"
#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"

#include <OgreMath.h>

#include <algorithm>
#include <cmath>

class KinematicMotion : public ShipMotion
{
public:
    static constexpr float frame = 1.0f / 60;
    static constexpr float turnGain = 4;
    static constexpr float driftKeep = 0.9f;
    static constexpr float minimumTurnRate = 90;

    // The ship's own mover is switched off: its damping and speed control would undo these commands.
    explicit KinematicMotion(Ship* ship) : ShipMotion(ship)
    {
        ship->setEnginesOff(true);
        ship->setLinearControlOff(true);
        ship->setBraking(false);
    }

    bool turnTowards(float yaw, float pitch, float) override
    {
        ++turns;
        lastYaw = yaw;
        lastPitch = pitch;
        const Ship_LibraryObject* definition = ship->getShipDefinition();
        const float yawRate = Ogre::Degree(std::max(definition ? definition->yaw : 0, minimumTurnRate)).valueRadians();
        const float pitchRate =
            Ogre::Degree(std::max(definition ? definition->pitch : 0, minimumTurnRate)).valueRadians();
        const float yawSpeed = clampRate(Ogre::Degree(yaw).valueRadians() * turnGain, yawRate);
        const float pitchSpeed = clampRate(Ogre::Degree(pitch).valueRadians() * turnGain, pitchRate);
        ship->setAngularVelocity(ship->getOrientation() * Ogre::Vector3(pitchSpeed, yawSpeed, 0));
        if (isSpeedControlOn())
            holdForwardSpeed(getCommandedSpeed());
        return std::fabs(yaw) <= turnDoneDegrees && std::fabs(pitch) <= turnDoneDegrees;
    }
    void setReverseSpeed(float v) override
    {
        recordSpeed(v);
        holdForwardSpeed(v);
    }
    void setSpeedControl(bool on) override { recordSpeedControl(on); }
    bool levelRoll() override { return true; }
    bool levelPitch() override { return true; }
    void holdForwardSpeed(float v)
    {
        Ogre::Vector3 local = ship->getLocalLinearVelocity();
        local.x *= driftKeep;
        local.y *= driftKeep;
        local.z = -v;
        ship->setLinearVelocity(ship->getOrientation() * local);
    }
    void accelerate() override { step(Ogre::Vector3::UNIT_Z); }
    void decelerate() override { step(Ogre::Vector3::NEGATIVE_UNIT_Z); }
    void strafeLeft() override { step(Ogre::Vector3::NEGATIVE_UNIT_X); }
    void strafeRight() override { step(Ogre::Vector3::UNIT_X); }
    void thrustUp(float) override { step(Ogre::Vector3::UNIT_Y); }
    void thrustDown() override { step(Ogre::Vector3::NEGATIVE_UNIT_Y); }
    void engageAfterburner() override { ++afterburns; }
    void holdAfterburner() override { ++heldAfterburns; }

    int turns = 0;
    int afterburns = 0;
    int heldAfterburns = 0;
    int steps = 0;
    float lastYaw = 0;
    float lastPitch = 0;
    Ogre::Vector3 lastStep = Ogre::Vector3::ZERO;

private:
    static float clampRate(float value, float limit) { return std::max(-limit, std::min(limit, value)); }
    void step(const Ogre::Vector3& axis)
    {
        ++steps;
        lastStep = axis;
        ship->addRelativeLinearVelocity(axis * getAccelerationRate() * frame);
    }
};

// Gives every ship of the list the kinematic stand-in for its mover.
template <class Ships>
void driveKinematically(const Ships& ships)
{
    for (Ship* ship : ships)
        ship->getAIManager()->setMotion(std::make_unique<KinematicMotion>(ship));
}
