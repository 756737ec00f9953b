/*
 * Runs a ship to a base by delegating movement, target and in-space orders to an owned leg. This
 * class adds what differs between kinds of run: the travel speed, the arrival distance and whether
 * the ship leaves the map at the end. The leg is a full command of its own, so it stores its own
 * frame time and its result decides when the run ends.
 */
#include "overworld/commands/GoToBaseOverworldCommand.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"

namespace {

// Shares of the ship's map speed: at a map speed of 80, a transport run flies at 40 and a patrol
// heading home at 20.
constexpr float transportSpeedShare = 0.5f;
constexpr float militaryPatrolSpeedShare = 0.25f;

} // namespace

GoToBaseOverworldCommand::GoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                   MapOverworldObject* base)
    : GoToBaseOverworldCommand(overworld, ship, base, OverworldCommandType::GoToBase)
{}

GoToBaseOverworldCommand::GoToBaseOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                   MapOverworldObject* base, OverworldCommandType type)
    : OverworldCommand(overworld, ship, type), leg(std::make_unique<GoToObjectOverworldCommand>(overworld, ship, base))
{
    setPrimary(true);
    setDeactivateOnEnd(!ship.isHiredByPlayer() && !ship.isPlayerSide());
    // Replaces the arrival distance the leg took from the base when it was built: an extent of 200
    // gives 205.
    if (base)
        leg->setArrivalDistance(base->getMaxExtent() * arrivalExtentFactor);
    // getTravelSpeed reads the command type, which the OverworldCommand constructor has already
    // set by now.
    leg->setBaseSpeed(getTravelSpeed());
}

bool GoToBaseOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    return stepLeg(frameTime);
}

void GoToBaseOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    // The greeting is checked on this command, not on the leg, and the frame time must be stored
    // on both.
    checkMissionGreeting();
    leg->updateInSpace(frameTime);
}

void GoToBaseOverworldCommand::setBase(MapOverworldObject* base)
{
    // setTargetObject dereferences its argument, so a null base has to go through clearTarget; the
    // next update then ends the run.
    if (base)
        leg->setTargetObject(base);
    else
        leg->clearTarget();
}

float GoToBaseOverworldCommand::getTravelSpeed() const
{
    const float mapSpeed = ship.getMapSpeed();
    switch (getType()) {
    case OverworldCommandType::TransportGoToBase:
        return mapSpeed * transportSpeedShare;
    case OverworldCommandType::MilitaryPatrolToBase:
        return mapSpeed * militaryPatrolSpeedShare;
    default:
        return mapSpeed;
    }
}

void GoToBaseOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (const MapOverworldObject* base = leg->getTargetObject())
        writeXmlString(out, "goToObject", base->getName(), 2);
    writeXmlReal(out, "currentSpeed", leg->getSpeed(), 2);
}

void GoToBaseOverworldCommand::readOwnXml(XmlNode* element)
{
    leg->setSpeed(readChildXmlReal(element, "currentSpeed"));
}
