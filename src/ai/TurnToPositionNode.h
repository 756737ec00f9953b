#pragma once
// TurnToPositionNode: turns its ship toward a world point through the mover's turn demands ("turn_position").
// Owners set the point every frame; as an order it completes once the mover reports the turn done. With the
// aim check on it also answers whether the point lies inside the ship's firing arc (a frame whose point is a
// detour never counts as aimed). The capital and frigate kinds strafe vertically instead of pitching steeply.

#include "ai/AINode.h"

class TurnToPositionNode : public AINode
{
public:
    TurnToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& targetPosition);

    bool update(float seconds) override;
    std::string getStatusText() const override { return "Rotating"; }
    void translate(const Ogre::Vector3& shift) override { targetPosition += shift; }
    Ogre::Vector3 getTargetPosition() const override { return targetPosition; }
    void setTargetPosition(const Ogre::Vector3& position) override { targetPosition = position; }
    virtual bool checkAim();

    void setNoRoll(bool on) { suppressRoll = on; }
    void setBankWithDefinitionRoll(bool on) { bankWithDefinitionRoll = on; }
    void setAimCheck(bool on) { aimCheck = on; }
    bool hasAimCheck() const { return aimCheck; }
    void setDetourThisFrame() { detourThisFrame = true; }
    bool isTurned() const { return turned; }
    bool isAimed() const { return aimed; }
    float getYawDemand() const { return yaw; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    void computeDemands();
    // Thrusts up or down toward the point instead of pitching, and levels the pitch.
    void verticalStrafeStep();
    // The pitch limits of big ships: a pitch demand beyond steepPitch or, after the no-pitch rule, beyond
    // maxPitch becomes a vertical strafe; no pitch at all while the yaw demand exceeds noPitchYaw.
    void limitPitch(float steepPitch, float noPitchYaw, float maxPitch);

    Ogre::Vector3 targetPosition;
    bool turned = false;
    bool levelRollWhenTurned = true;
    bool bankWithDefinitionRoll = false;
    bool suppressRoll = false;
    bool aimed = false;
    bool aimCheck = false;
    bool detourThisFrame = false;
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
};
