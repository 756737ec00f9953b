#pragma once
// Flies the ship to a point of the map; the movement step that every moving command uses.
//
// Each frame: the ship has arrived when its distance to the point, less the last frame's speed times the frame
// time, is below the arrival distance (1 unless a subclass sets another). Otherwise it turns to face the point
// and flies at its speed: the speed given at creation (the ship's map speed), a tenth of the ship's map speed
// inside the radius of a landmark, and 5 % of it while under attack once it already moves faster than that.
// A step that would carry the ship past the point lands it on the point, which counts as arrival.

#include "overworld/commands/OverworldCommand.h"

class GoToPositionOverworldCommand : public OverworldCommand
{
public:
    GoToPositionOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, const Ogre::Vector3& position);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override { return {targetPosition}; }
    float getSpeed() const override { return currentSpeed; }
    void setSpeed(float speed) override { currentSpeed = speed; }

    virtual bool hasArrived() const;
    // True when the ship has arrived or landed on the point this frame.
    bool stepToTarget();
    // Turns to the point and flies one frame; true when it landed on the point.
    bool moveStep();
    float computeSpeed() const;
    // The hold order: the point moves ahead of the ship, at most a quarter of its map speed away.
    void shortenToAhead();

    void setArrivalDistance(float distance) { arrivalDistance = distance; }
    float getArrivalDistance() const { return arrivalDistance; }
    void setBaseSpeed(float speed) { baseSpeed = speed; }
    void setTargetPosition(const Ogre::Vector3& position) { targetPosition = position; }
    Ogre::Vector3 getTargetPosition() const { return targetPosition; }

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    Ogre::Vector3 targetPosition;
    float currentSpeed = 0.0f;
    float baseSpeed;
    float arrivalDistance = 1.0f;
};
