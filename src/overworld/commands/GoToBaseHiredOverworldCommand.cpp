/*
 * Sends a hired ship to a base and keeps it waiting there. On the map it runs the same leg as an
 * ordinary base run but ignores arrival, so the command stays active and the ship follows a moving
 * base. In space it replaces the leg's docking order with a stop at a distance, and repeats that
 * order only when the AI has nothing to do.
 */
#include "overworld/commands/GoToBaseHiredOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "ai/AINodeType.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {

// How far off the station the waiting ship stops, in the station's largest extents.
constexpr float waitExtents = 2.5f;

} // namespace

GoToBaseHiredOverworldCommand::GoToBaseHiredOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                             MapOverworldObject* base)
    : GoToBaseOverworldCommand(overworld, ship, base, OverworldCommandType::GoToBaseHired)
{
    // Overrides the value the base constructor worked out from the ship's side and hire state, so
    // the ship stays on the map whatever that was.
    setDeactivateOnEnd(false);
    // The wait is kept at the base's own arrival distance rather than outside its extent.
    setBase(base);
}

bool GoToBaseHiredOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    // The leg's result is dropped, since true would end the wait on arrival.
    stepLeg(frameTime);
    return false;
}

void GoToBaseHiredOverworldCommand::applyInSpace(bool entering)
{
    Ship* inSpace = ship.getShip();
    MapOverworldObject* base = getTargetObject();
    if (!inSpace || !base)
        return;
    PhysicalObject* station = overworld.queries().getPhysicalObjectOf(*base);
    if (!station) {
        GoToBaseOverworldCommand::applyInSpace(entering);
        return;
    }
    // The stopping distance grows with the station: a largest extent of 200 gives 500.
    inSpace->orderGoToObject(station, true, station->getMaxExtent() * waitExtents, false);
}

// Does not call the leg's own in-space step, whose order would dock the ship instead of keeping it
// waiting.
void GoToBaseHiredOverworldCommand::updateInSpace(float frameTime)
{
    const Ship* inSpace = beginInSpaceStep(frameTime);
    if (!inSpace)
        return;
    const auto order = static_cast<AINodeType>(inSpace->getCurrentOrderType());
    // False marks a repeated order rather than an entry into space.
    if (order == AINodeType::Idle || order == AINodeType::NoOrder)
        applyInSpace(false);
}

void GoToBaseHiredOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (const MapOverworldObject* base = getTargetObject())
        writeXmlString(out, "goToObject", base->getName(), 2);
}
