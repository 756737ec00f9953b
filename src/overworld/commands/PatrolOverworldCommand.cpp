/*
 * Keeps a ship on the move by driving one inner go-to order and giving it a new point whenever it
 * reports arrival. A map step flies first, then counts, then searches for a target, so the step
 * that ends the patrol does no search. The flight in space and the save read the point from that
 * same inner order, which therefore has to exist from construction on.
 */
#include "overworld/commands/PatrolOverworldCommand.h"

#include "overworld/MapQueries.h"
#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {

// The patrol's point lies this share, plus up to as much again, of the way from the ship beyond the base.
constexpr float beyondShare = 0.05f;
// Without a base the patrol heads for this share of its own position.
constexpr float homeShare = 0.1f;

} // namespace

PatrolOverworldCommand::PatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship)
    : PatrolOverworldCommand(overworld, ship, OverworldCommandType::Patrol, randomInt(5) + 5)
{}

PatrolOverworldCommand::PatrolOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                               OverworldCommandType type, int patrolCount)
    : OverworldCommand(overworld, ship, type), patrolCount(patrolCount)
{
    setPrimary(true);
    // Calls pointBeyond directly, because a virtual pickPatrolPoint would not reach a subclass's
    // override during this constructor; restartLeg lets the subclass replace the point afterwards.
    leg = std::make_unique<GoToPositionOverworldCommand>(overworld, ship,
                                                         pointBeyond(overworld.queries().pickRandomPatrolBase()));
}

bool PatrolOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (leg->update(frameTime)) {
        leg->setTargetPosition(pickPatrolPoint());
        --patrolCount;
        // A count of 0 still allows the flight under way: its arrival makes it -1 and ends the
        // patrol.
        if (patrolCount < 0)
            return true;
    }
    tickTargetSearch();
    return false;
}

void PatrolOverworldCommand::applyInSpace(bool /*entering*/)
{
    Ship* inSpace = ship.getShip();
    if (!inSpace)
        return;
    // Comes before the point is read below, or an arrived leg would hand over the point already
    // reached.
    if (leg->hasArrived())
        leg->setTargetPosition(pickPatrolPoint());
    inSpace->orderGoToPosition(overworld.queries().mapPointToSpace(ship, leg->getTargetPosition()), false, false,
                               false);
}

Ogre::Vector3 PatrolOverworldCommand::pickPatrolPoint() const
{
    return pointBeyond(overworld.queries().pickRandomPatrolBase());
}

Ogre::Vector3 PatrolOverworldCommand::pointBeyond(const MapOverworldObject* object) const
{
    const Ogre::Vector3 shipPosition = ship.getPosition();
    if (!object)
        return shipPosition * homeShare;
    const Ogre::Vector3 place = object->getPosition();
    // With the ship at x = 0 and the base at x = 100, the point falls between x = 105 and 110.
    return place + (place - shipPosition) * (beyondShare + randomReal(beyondShare));
}

void PatrolOverworldCommand::tickTargetSearch()
{
    // Uses the stored frame time, so update has to store it before calling this.
    searchTimer -= frameTime;
    if (searchTimer > 0.0f)
        return;
    searchTimer = searchPeriod;
    lookForTarget();
}

void PatrolOverworldCommand::lookForTarget()
{
    ShipOverworldObject* target = overworld.queries().findPatrolTarget(ship);
    if (target && MapQueries::isValidPatrolTarget(ship, *target))
        ship.orderAttackShip(*target);
}

void PatrolOverworldCommand::writeOwnXml(std::ostream& out) const
{
    writeXmlVector3(out, "goToPosition", leg->getTargetPosition(), 2);
    writeXmlReal(out, "currentSpeed", leg->getSpeed(), 2);
    writeXmlInt(out, "patrolCountDown", patrolCount, 2);
}

void PatrolOverworldCommand::readOwnXml(XmlNode* element)
{
    leg->setTargetPosition(readChildXmlVector3(element, "goToPosition"));
    leg->setSpeed(readChildXmlReal(element, "currentSpeed"));
    patrolCount = readChildXmlInt(element, "patrolCountDown");
}
