#pragma once
// Flies a ship back to the fleet leader (the player's ship): on arrival the ship is handed to the map's deferred
// removals, which take it off the map into the leader's fleet after the walk, and the command ends. A primary
// order; it ends without a leader, and is dropped when the leader leaves the map.

#include "overworld/commands/GoToObjectOverworldCommand.h"

#include <memory>

class RejoinFleetOverworldCommand : public OverworldCommand
{
public:
    RejoinFleetOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, ShipOverworldObject* leader);

    bool update(float frameTime) override;
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    bool onObjectRemoved(const MapOverworldObject& object) override;
    MapOverworldObject* getTargetObject() const override;
    void clearTarget() override { leader = nullptr; }
    void applyInSpace(bool entering) override;
    // In space the ship is handed to the fleet at once, without the flight back to its leader.
    void updateInSpace(float frameTime) override;

protected:
    void writeOwnXml(std::ostream& out) const override;

private:
    ShipOverworldObject* leader;
    std::unique_ptr<GoToObjectOverworldCommand> leg;
};
