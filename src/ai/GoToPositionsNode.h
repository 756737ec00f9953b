#pragma once
// GoToPositionsNode: "go_to_positions": flies a route of waypoints in order, each leg ending within the ship's
// size of its point; completes at the last one. Persistent; idle unless a direct command.

#include "ai/AINode.h"

#include <deque>
#include <memory>
#include <vector>

class GoToPositionNode;

class GoToPositionsNode : public AINode
{
public:
    // The route must not be empty.
    GoToPositionsNode(WorldFactory* world, Ship* ship, const std::vector<Ogre::Vector3>& route);
    ~GoToPositionsNode() override;

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override { return "Following route"; }
    bool isIdle() const override { return !directCommand; }
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;

    std::vector<Ogre::Vector3> getPositions() const { return {route.begin(), route.end()}; }

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    std::deque<Ogre::Vector3> route;
    std::unique_ptr<GoToPositionNode> goToNode;
};
