/*
 * Flies to a target through an owned leg, then heals it step by step on the map, or hands the
 * repair to the in-space ship while an encounter runs. The constructor builds the leg only for a
 * given target, and a null target means there is nothing to repair. The temporary flag decides
 * whether a repaired or missing target ends the map update.
 */
#include "overworld/commands/work/RepairOverworldCommand.h"

#include "overworld/objects/PhysicalOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/Faction.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

RepairOverworldCommand::RepairOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                               PhysicalOverworldObject* target, bool temporary)
    : OverworldCommand(overworld, ship, OverworldCommandType::Repair), target(target), temporary(temporary)
{
    if (target)
        leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, target);
}

bool RepairOverworldCommand::update(float frameTime)
{
    // Stored first, because repairStep takes the time from the command and not from a parameter.
    storeFrameTime(frameTime);
    // A permanent repair answers false here, so it stays in place idle instead of ending.
    if (!target || !leg)
        return temporary;
    // The leg answers true on arrival, so repairStep is skipped while the ship is still flying. A
    // permanent repair answers false even above the threshold and goes on healing at the next
    // step.
    if (leg->update(frameTime) && repairStep())
        return temporary;
    return false;
}

bool RepairOverworldCommand::repairStep()
{
    if (!target)
        return false;
    // With a rate of 2, a step of 0.1 s and the factor 5, this restores 2 * 0.1 * 5 = 1 health.
    target->repair(repairRate() * frameTime * repairPerRateSecond);
    if (target->getKind() == MapObjectKind::Ship)
        static_cast<ShipOverworldObject*>(target)->acceptRepairer(ship);
    return target->getHealthFraction() > repairedFraction;
}

float RepairOverworldCommand::repairRate()
{
    const Ship_LibraryObject* definition = &ship.getShipDefinition();
    // Definitions are compared by address; the first call differs from the initial null, so the
    // rate is fetched before it is used.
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
    // The leg was built for the same object, so it goes together with the pointer and cannot be
    // stepped towards something removed.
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

void RepairOverworldCommand::applyInSpace(bool entering)
{
    if (!target)
        return;
    // Until the leg has arrived, the encounter gets the flight order; a missing leg goes straight
    // to the repair.
    if (leg && !leg->hasArrived()) {
        leg->applyInSpace(entering);
        return;
    }
    Ship* inSpace = ship.getShip();
    PhysicalObject* repaired = target->getPhysicalObject();
    if (!inSpace || !repaired)
        return;
    inSpace->orderRepair(repaired, temporary);
    // Placed only as the encounter starts; doing it on a later reapply would make the ship jump.
    if (entering)
        placeBeside(*inSpace, *repaired);
}

void RepairOverworldCommand::placeBeside(Ship& repairer, const PhysicalObject& repaired)
{
    const Ogre::Vector3 targetSize = repaired.getSize();
    const Ogre::Vector3 ownSize = repairer.getSize();
    // Each draw in its own statement: the order of calls within one expression is not fixed.
    const auto share = [] {
        const float sign = static_cast<float>(randomSign());
        return sign * (1.1f + randomReal(0.5f));
    };
    Ogre::Vector3 offset;
    for (int axis = 0; axis < 3; ++axis) {
        const float offTarget = share() * targetSize[axis];
        offset[axis] = offTarget + share() * ownSize[axis];
    }
    // The offset is measured along the repaired object's own axes, so its orientation turns it
    // into world directions before it is added.
    repairer.setPosition(repaired.getPosition() + repaired.getOrientation() * offset);
}

void RepairOverworldCommand::updateInSpace(float frameTime)
{
    if (!beginInSpaceStep(frameTime))
        return;
    const PhysicalObject* repaired = target ? target->getPhysicalObject() : nullptr;
    // A missing in-space object does not end the command while the target exists, since there is
    // no health to judge here.
    if (!target || (repaired && repaired->getHealthFraction() > repairedFraction)) {
        // Ended last: nothing of this command is used after the ship lets it go.
        ship.endCurrentCommand();
        return;
    }
    reapplyWhenIdleInSpace();
}
