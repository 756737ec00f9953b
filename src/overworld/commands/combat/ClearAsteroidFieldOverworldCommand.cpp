/*
 * Sends the ship to a field and then sets it on the ships that belong there, one at a time. On the
 * map, update drives an owned go-to leg and, on arrival, a countdown that leads to a search and an
 * attack order. In space, applyInSpace queues orders on the whole list at once instead. Field and
 * leg are dropped together when the field is removed, so the methods test for null before using
 * them.
 */
#include "overworld/commands/combat/ClearAsteroidFieldOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/XmlWrite.h"
#include "ships/Ship.h"

ClearAsteroidFieldOverworldCommand::ClearAsteroidFieldOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                                       FieldOverworldObject* field)
    : OverworldCommand(overworld, ship, OverworldCommandType::ClearAsteroidField), field(field)
{
    setPrimary(true);
    leg = std::make_unique<GoToObjectOverworldCommand>(overworld, ship, field);
    // The leg is measured to the field's centre, so a field of radius 300 counts as reached 300
    // units out and the ship need not fly to the middle.
    if (field)
        leg->setArrivalDistance(field->getRadius());
}

bool ClearAsteroidFieldOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!field)
        return true;
    if (!leg->update(frameTime))
        return false;
    // Travel does not use up the timer, as this line is reached only on frames where the leg
    // reports arrival. With frames of 0.4 seconds it falls to 0.6, 0.2 and -0.2, so the third one
    // searches.
    searchTimer -= frameTime;
    if (searchTimer > 0.0f)
        return false;
    searchTimer = searchPeriod;
    // A ship found means an attack was ordered and the command must stay to search again
    // afterwards; none found finishes it.
    return !findNearestFieldShip();
}

bool ClearAsteroidFieldOverworldCommand::findNearestFieldShip()
{
    if (!field)
        return false;
    ShipOverworldObject* nearest = MapQueries::findNearestInList(field->getFieldShips(), ship.getPosition());
    if (!nearest)
        return false;
    ship.orderAttack(*nearest);
    return true;
}

void ClearAsteroidFieldOverworldCommand::setSpeed(float speed)
{
    if (leg)
        leg->setSpeed(speed);
}

std::vector<Ogre::Vector3> ClearAsteroidFieldOverworldCommand::getWaypoints() const
{
    return leg ? leg->getWaypoints() : std::vector<Ogre::Vector3>{};
}

bool ClearAsteroidFieldOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != field)
        return false;
    // The leg was built on the same field pointer, so it has to go along with it.
    leg.reset();
    field = nullptr;
    return true;
}

void ClearAsteroidFieldOverworldCommand::applyInSpace(bool entering)
{
    Ship* inSpace = ship.getShip();
    if (!inSpace || !field)
        return;
    // A copy on purpose: the loop below empties this list, and the field's own list must stay
    // whole.
    std::vector<ShipOverworldObject*> fieldShips = field->getFieldShips();
    if (fieldShips.empty()) {
        if (leg)
            leg->applyInSpace(entering);
        return;
    }
    // Nearest first, each taken out of the working list, so the AI works through them in that order.
    while (ShipOverworldObject* nearest = MapQueries::findNearestInList(fieldShips, ship.getPosition(), true)) {
        // A ship without a physical object is passed over, but it has already left the list, so
        // the loop still ends.
        if (PhysicalObject* target = nearest->getPhysicalObject())
            inSpace->orderOnObject(target, false, true);
    }
}

void ClearAsteroidFieldOverworldCommand::updateInSpace(float frameTime)
{
    storeFrameTime(frameTime);
    checkMissionGreeting();
    reapplyWhenIdleInSpace();
}

void ClearAsteroidFieldOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (field)
        writeXmlString(out, "fieldOverworldObject", field->getName(), 2);
}
