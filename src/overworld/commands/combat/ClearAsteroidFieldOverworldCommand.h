#pragma once
// Clears a field of its ships: the ship flies into the field (arrived within the field's radius), and there, once
// a second, attacks the field's ship nearest to itself. A primary command: the attack it starts suspends it, and it
// finishes once the field holds no ship, or when the field leaves the map.
//
// In space the in-space ship is handed the field's ships that stand in the encounter, nearest first, as a queue
// of orders; without any ship left it flies to the field.
//
// Edge cases: the first search comes a second after the ship arrives (the search timer starts at 1); the field's
// rocks are never targets.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class FieldOverworldObject;

class ClearAsteroidFieldOverworldCommand : public OverworldCommand
{
public:
    static constexpr float searchPeriod = 1.0f;

    ClearAsteroidFieldOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, FieldOverworldObject* field);

    bool update(float frameTime) override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    void setSpeed(float speed) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    bool onObjectRemoved(const MapOverworldObject& object) override;
    void applyInSpace(bool entering) override;
    void updateInSpace(float frameTime) override;

    // Attacks the field's ship nearest to the ship; false when the field holds none.
    bool findNearestFieldShip();

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    FieldOverworldObject* field = nullptr;
    std::unique_ptr<GoToObjectOverworldCommand> leg;
    float searchTimer = searchPeriod;
};
