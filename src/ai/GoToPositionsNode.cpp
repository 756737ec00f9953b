/*
 * Flies through a queue of points with a single inner node that is pointed at each one in turn.
 * The front of the queue is the current leg; it is removed on arrival, so the queue holds just
 * what is left to fly.
 */
#include "ai/GoToPositionsNode.h"

#include "ai/GoToPositionNode.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

GoToPositionsNode::GoToPositionsNode(WorldFactory* world, Ship* ship, const std::vector<Ogre::Vector3>& positions)
    : AINode(world, ship, AINodeType::GoToPositions), route(positions.begin(), positions.end()),
      goToNode(std::make_unique<GoToPositionNode>(world, ship, route.empty() ? ship->getPosition() : route.front()))
{
    persistent = true;
}

GoToPositionsNode::~GoToPositionsNode() = default;

bool GoToPositionsNode::update(float seconds)
{
    dt = seconds;
    if (route.empty())
        return true;
    if (!goToNode->update(seconds))
        return false;
    route.pop_front();
    if (route.empty())
        return true;
    // The next leg is only set here and flown from the next update on, so one frame passes at most
    // one point.
    goToNode->setTargetPosition(route.front());
    return false;
}

void GoToPositionsNode::start()
{
    AINode::start();
    clearShipTargetUnlessPreserved();
}

void GoToPositionsNode::finish()
{
    running = false;
    // The inner node stops the engines.
    goToNode->finish();
}

void GoToPositionsNode::translate(const Ogre::Vector3& shift)
{
    for (Ogre::Vector3& point : route)
        point += shift;
    // The inner node keeps its own goal, which has to move along with the queue.
    goToNode->translate(shift);
}

bool GoToPositionsNode::forgetObject(PhysicalObject* object)
{
    goToNode->forgetObject(object);
    return AINode::forgetObject(object);
}

void GoToPositionsNode::saveKeys(std::ostream& stream, bool) const
{
    // Points already reached are gone from the queue, so a saved route starts at the current leg.
    for (const Ogre::Vector3& point : route)
        writeXmlVector3(stream, "goToPosition", point, keyDepth);
}
