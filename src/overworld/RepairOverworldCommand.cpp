/*
 * Sends a ship to a target and repairs it there. Each update drives the travel leg first and
 * repairs only in frames where the leg reports arrival. A temporary repair finishes once the
 * target is healthy enough or gone, while a lasting one never reports itself finished. The target
 * is not owned, so onObjectRemoved must be told when it leaves the map.
 */
#include "overworld/RepairOverworldCommand.h"

#include "overworld/PhysicalOverworldObject.h"
#include "overworld/ShipOverworldObject.h"

#include "data/Faction.h"
#include "framework/XmlWrite.h"

RepairOverworldCommand::RepairOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                               PhysicalOverworldObject* target, bool temporary)
    : OverworldCommand(overworld, ship, OverworldCommandType::Repair), target(target), temporary(temporary)
{
    if (target)
        leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, target);
}

bool RepairOverworldCommand::update(float frameTime)
{
    // Stored before anything else because repairStep scales its work by this frame time.
    storeFrameTime(frameTime);
    if (!target || !leg)
        return temporary;
    if (leg->update(frameTime) && repairStep())
        return temporary;
    return false;
}

bool RepairOverworldCommand::repairStep()
{
    if (!target)
        return false;
    target->repair(repairRate() * frameTime * repairPerRateSecond);
    // The cast is valid only for the Ship kind; other targets are repaired without being told who
    // does it.
    if (target->getKind() == MapObjectKind::Ship)
        static_cast<ShipOverworldObject*>(target)->acceptRepairer(ship);
    return target->getHealthFraction() > repairedFraction;
}

float RepairOverworldCommand::repairRate()
{
    // The rate is asked for again only when the ship's definition changes. Anything else that is
    // to alter the rate must also reset rateDefinition.
    const Ship_LibraryObject* definition = &ship.getShipDefinition();
    if (definition != rateDefinition) {
        rateDefinition = definition;
        rate = ship.getRepairRate();
    }
    return rate;
}

std::vector<Ogre::Vector3> RepairOverworldCommand::getWaypoints() const
{
    if (!target)
        return {};
    return {target->getPosition()};
}

MapOverworldObject* RepairOverworldCommand::getTargetObject() const
{
    return target;
}

bool RepairOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != target)
        return false;
    // The leg was built on the same target, so it goes too; from then on update stops at its first
    // check.
    leg.reset();
    target = nullptr;
    return true;
}

bool RepairOverworldCommand::recheckHostility()
{
    if (!target)
        return true;
    if (target->getFactionType() != FactionType::Player)
        return false;
    if (!ship.isHostileTo(*target))
        return false;
    target = nullptr;
    return true;
}

void RepairOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (target)
        writeXmlString(out, "toBeRepairedObject", target->getName(), 2);
    if (temporary)
        writeXmlInt(out, "bTemporaryRepair", 1, 2);
}
