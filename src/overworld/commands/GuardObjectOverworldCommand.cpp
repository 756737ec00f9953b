/*
 * Keeps a ship beside a map object by running an inner go-to-object leg every frame, and turns the
 * ship on the object's attackers whenever that leg reports arrival. The guarded pointer decides
 * whether the command lives, while the leg does the flying and supplies speed and way points.
 */
#include "overworld/commands/GuardObjectOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "overworld/objects/PhysicalOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"

GuardObjectOverworldCommand::GuardObjectOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                         MapOverworldObject* guarded)
    : OverworldCommand(overworld, ship, OverworldCommandType::GuardObject)
{
    setPrimary(true);
    setGuardedObject(guarded);
}

void GuardObjectOverworldCommand::setGuardedObject(MapOverworldObject* object)
{
    guarded = object;
    if (!leg)
        leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, object);
    else if (object)
        leg->setTargetObject(object);
    else
        leg->clearTarget();
    // An object of radius 50 gives an arrival distance of 40, so the ship counts as arrived inside
    // its edge.
    if (object)
        leg->setArrivalDistance(object->getRadius() * legArrivalShare);
}

bool GuardObjectOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!guarded)
        return true;
    // The leg's arrival does not finish the command; the leg is stepped again next frame and so
    // follows a moving object.
    if (leg && leg->update(frameTime))
        defendGuarded();
    return false;
}

void GuardObjectOverworldCommand::defendGuarded()
{
    auto* physical = dynamic_cast<PhysicalOverworldObject*>(guarded);
    if (!physical)
        return;
    defendTimer -= frameTime;
    if (defendTimer > 0.0f)
        return;
    // The timer restarts from the full period, also when nobody attacks. With frames of 0.3 s it
    // runs 0.7, 0.4, 0.1, -0.2, so the next look comes after 1.2 s.
    defendTimer = defendPeriod;
    std::vector<PhysicalOverworldObject*> attackers = physical->getAttackers();
    if (PhysicalOverworldObject* nearest = MapQueries::findNearestInList(attackers, ship.getPosition(), false))
        ship.orderAttack(*nearest);
}

void GuardObjectOverworldCommand::setSpeed(float speed)
{
    if (leg)
        leg->setSpeed(speed);
}

std::vector<Ogre::Vector3> GuardObjectOverworldCommand::getWaypoints() const
{
    return leg ? leg->getWaypoints() : std::vector<Ogre::Vector3>{};
}

bool GuardObjectOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != guarded)
        return false;
    // The leg was given the same object, so it goes together with the pointer.
    leg.reset();
    guarded = nullptr;
    return true;
}

void GuardObjectOverworldCommand::applyInSpace(bool entering)
{
    Ship* inSpace = ship.getShip();
    if (!inSpace || !guarded)
        return;
    if (PhysicalObject* guardedInSpace = guarded->getPhysicalObject()) {
        inSpace->addFriendlyGuard(guardedInSpace, false);
        return;
    }
    if (leg)
        leg->applyInSpace(entering);
}

void GuardObjectOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    checkMissionGreeting();
    reapplyWhenIdleInSpace();
}

void GuardObjectOverworldCommand::writeOwnXml(std::ostream& out) const
{
    // The name is all that is saved of its own; the reader looks the object up by it and passes it
    // to the constructor.
    if (guarded)
        writeXmlString(out, "guardObject", guarded->getName(), 2);
}
