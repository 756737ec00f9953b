#pragma once
// Flies the ship along a list of points in order: one leg (a go-to-position command) at a time, the next point
// taken from the list when the leg arrives; finished when the leg to the last point arrives.
// A command made with no points has no leg: it finishes at its first update, shows no way points, has speed 0
// and ignores a new speed and the hold order.

#include "overworld/commands/GoToPositionOverworldCommand.h"

#include <deque>
#include <memory>

class GoToPositionsOverworldCommand : public OverworldCommand
{
public:
    GoToPositionsOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                  const std::vector<Ogre::Vector3>& positions);

    bool update(float frameTime) override;
    // The leg's point, then every remaining point in order.
    std::vector<Ogre::Vector3> getWaypoints() const override;
    float getSpeed() const override { return leg ? leg->getSpeed() : 0.0f; }
    void setSpeed(float speed) override;

    void setWaypoints(const std::vector<Ogre::Vector3>& positions);
    // The leg flies to the first remaining point, which leaves the list.
    void startNextLeg();
    // The hold order: the remaining points are dropped and the leg stops just ahead.
    void stopAhead();

protected:
    void writeOwnXml(std::ostream& out) const override;
    void readOwnXml(XmlNode* element) override;

private:
    std::deque<Ogre::Vector3> remaining;
    std::unique_ptr<GoToPositionOverworldCommand> leg;
};
