/*
 * Turns the flight to a base into an open-ended wait: the leg is stepped on every update, but the
 * command always reports that it is unfinished.
 */
#include "overworld/GoToBaseHiredOverworldCommand.h"

#include "overworld/MapOverworldObject.h"

#include "framework/XmlWrite.h"

GoToBaseHiredOverworldCommand::GoToBaseHiredOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                             MapOverworldObject* base)
    : GoToBaseOverworldCommand(overworld, ship, base, OverworldCommandType::GoToBaseHired)
{
    setDeactivateOnEnd(false);
    // The wait is kept at the base's own arrival distance rather than outside its extent.
    setBase(base);
}

bool GoToBaseHiredOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // Stepped even after arrival, which lets the ship keep up with a base that moves.
    stepLeg(frameTime);
    return false;
}

void GoToBaseHiredOverworldCommand::writeOwnXml(std::ostream& out) const
{
    // Without a base no name is written.
    if (const MapOverworldObject* base = getTargetObject())
        writeXmlString(out, "goToObject", base->getName(), 2);
}
