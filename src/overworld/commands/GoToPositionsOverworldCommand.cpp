/*
 * Chains single-point flights into a route by keeping the current point in one reused leg and the
 * points after it in a queue. Each arrival moves the front of the queue into the leg, so the two
 * together are the rest of the route.
 */
#include "overworld/commands/GoToPositionsOverworldCommand.h"

#include "framework/XmlWrite.h"

GoToPositionsOverworldCommand::GoToPositionsOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                             const std::vector<Ogre::Vector3>& positions)
    : OverworldCommand(overworld, ship, OverworldCommandType::GoToPositions)
{
    setWaypoints(positions);
}

// An empty list only empties the queue: a leg already under way keeps its point, which becomes the
// last one.
void GoToPositionsOverworldCommand::setWaypoints(const std::vector<Ogre::Vector3>& positions)
{
    remaining.assign(positions.begin(), positions.end());
    if (!remaining.empty())
        startNextLeg();
}

void GoToPositionsOverworldCommand::startNextLeg()
{
    if (remaining.empty())
        return;
    // The zero point is a placeholder that the next step overwrites. Later points reuse the leg,
    // so its speed and arrival distance carry over.
    if (!leg)
        leg = std::make_unique<GoToPositionOverworldCommand>(overworld, ship, Ogre::Vector3::ZERO);
    leg->setTargetPosition(remaining.front());
    remaining.pop_front();
}

bool GoToPositionsOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!leg)
        return true;
    if (!leg->update(frameTime))
        return false;
    if (remaining.empty())
        return true;
    // With points A, B and C, arriving at A aims the leg at B and leaves C queued; flying on
    // starts with the next update.
    startNextLeg();
    return false;
}

std::vector<Ogre::Vector3> GoToPositionsOverworldCommand::getWaypoints() const
{
    if (!leg)
        return {};
    std::vector<Ogre::Vector3> points{leg->getTargetPosition()};
    points.insert(points.end(), remaining.begin(), remaining.end());
    return points;
}

void GoToPositionsOverworldCommand::setSpeed(float speed)
{
    if (leg)
        leg->setSpeed(speed);
}

void GoToPositionsOverworldCommand::stopAhead()
{
    remaining.clear();
    if (leg)
        leg->shortenToAhead();
}

void GoToPositionsOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (!leg)
        return;
    writeXmlReal(out, "currentSpeed", leg->getSpeed(), 2);
    writeXmlVector3(out, "goToPosition", leg->getTargetPosition(), 2);
    for (const Ogre::Vector3& position : remaining)
        writeXmlVector3(out, "goToPosition", position, 1);
}

void GoToPositionsOverworldCommand::readOwnXml(XmlNode* element)
{
    // The constructor has already built the leg from the saved points, so the speed has somewhere
    // to go.
    setSpeed(readChildXmlReal(element, "currentSpeed"));
}
