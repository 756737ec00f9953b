/*
 * Flies a ship to a map object that may itself be moving. Each update copies the object's current
 * position into the inherited target position and then takes the ordinary flight step, so the
 * course is corrected every frame. The target pointer is not owned: it is cleared when the object
 * leaves the map, and the next update then reports the command as finished.
 */
#include "overworld/commands/GoToObjectOverworldCommand.h"

#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"

GoToObjectOverworldCommand::GoToObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       MapOverworldObject* target)
    : GoToPositionOverworldCommand(overworld, ship, Ogre::Vector3::ZERO)
{
    setType(OverworldCommandType::GoToObject);
    // The test is needed because setTargetObject dereferences the object. Called from a
    // constructor, it runs this class's version even when a derived class overrides it.
    if (target)
        setTargetObject(target);
}

void GoToObjectOverworldCommand::setTargetObject(MapOverworldObject* object)
{
    target = object;
    setArrivalDistance(object->getArrivalDistance());
}

bool GoToObjectOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!target)
        return true;
    setTargetPosition(target->getPosition());
    return stepToTarget();
}

bool GoToObjectOverworldCommand::hasArrived() const
{
    // Leaves out the allowance for the coming frame's flight that the base class makes, so the
    // ship must really be inside the distance. At 12 units with an arrival distance of 10, it
    // flies on.
    return ship.getPosition().distance(getTargetPosition()) < getArrivalDistance();
}

std::vector<Ogre::Vector3> GoToObjectOverworldCommand::getWaypoints() const
{
    if (!target)
        return {};
    return {target->getPosition()};
}

bool GoToObjectOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != target)
        return false;
    // Cleared so that no later update or save reads an object that has left the map.
    target = nullptr;
    return true;
}

void GoToObjectOverworldCommand::applyInSpace(bool /*entering*/)
{
    Ship* inSpace = ship.getShip();
    if (!inSpace || !target)
        return;
    PhysicalObject* targetInSpace = overworld.queries().getPhysicalObjectOf(*target);
    if (!targetInSpace) {
        // Without an in-space target to aim at, the map offset between the two is turned into a
        // point to fly to.
        inSpace->orderGoToPositions({overworld.queries().getSpaceOffsetBetween(*target, ship)}, false, false, false);
        return;
    }
    // The base test must come before the general order below, which would otherwise be given for
    // bases as well.
    if (targetInSpace->getObjectType() == ObjectType::AsteroidBase) {
        inSpace->orderDock(targetInSpace, false);
        return;
    }
    inSpace->orderOnObject(targetInSpace, true, false);
}

void GoToObjectOverworldCommand::updateInSpace(float frameTime)
{
    standardUpdateInSpace(frameTime);
}

void GoToObjectOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (target)
        writeXmlString(out, "goToObject", target->getName(), 2);
}
