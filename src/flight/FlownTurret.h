#pragma once
// FlownTurret: what the ship camera's turret and command views read from a turret of the flown ship,
// answered from a `Turret`. Made by the ship controller for the turrets it hands to the camera and
// dropped with its ship, before the turrets go.
#include "view/CameraTurret.h"

class Turret;

class FlownTurret : public CameraTurret
{
public:
    explicit FlownTurret(Turret& turret) : turret(turret) {}

    Ogre::Vector3 mountPosition() const override;
    int mountDirection() const override;
    float elevationLimitUp() const override;
    float elevationLimitDown() const override;
    Ogre::Quaternion bodyOrientation() const override;
    Ogre::Vector3 worldPosition() const override;
    Ogre::Vector3 yawNodeWorldPosition() const override;
    float range() const override;
    // The definition's view position.
    Ogre::Vector3 cameraOffset() const override;
    // The mount position plus the view position turned by the yaw node's own orientation.
    Ogre::Vector3 cameraPosition() const override;
    void setAimPoint(const Ogre::Vector3& point) override;

    Turret& getTurret() const { return turret; }

private:
    Turret& turret;
};
