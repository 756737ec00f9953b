/*
 * Ties a pirate's patrol to one map object. pickPatrolPoint scatters the points around it, update
 * finishes once it is gone, and shouldResume tells when a chase has led too far away. They share
 * the patrolObject pointer, which onObjectRemoved clears.
 */
#include "overworld/commands/combat/PiratePatrolMapObjectOverworldCommand.h"

#include "overworld/objects/ships/ShipOverworldObject.h"

#include "framework/Random.h"
#include "framework/XmlWrite.h"

PiratePatrolMapObjectOverworldCommand::PiratePatrolMapObjectOverworldCommand(Overworld& overworld,
                                                                             ShipOverworldObject& ship,
                                                                             MapOverworldObject* patrolObject)
    : PiratePatrolMapObjectOverworldCommand(overworld, ship, patrolObject, OverworldCommandType::PiratePatrolMapObject,
                                            leaveFactor)
{}

PiratePatrolMapObjectOverworldCommand::PiratePatrolMapObjectOverworldCommand(Overworld& overworld,
                                                                             ShipOverworldObject& ship,
                                                                             MapOverworldObject* patrolObject,
                                                                             OverworldCommandType type,
                                                                             float leaveRadii)
    : PiratePatrolOverworldCommand(overworld, ship, type, 0), patrolObject(patrolObject),
      leaveDistanceFactor(leaveRadii)
{
    // The base constructor has already started a leg, but at that time neither this class's
    // pickPatrolPoint nor patrolObject was in place. This second call starts the leg around the
    // object.
    restartLeg();
    // Replaces the count of 0 that was handed to the base constructor.
    setPatrolCount(randomInt(10) + 15);
}

Ogre::Vector3 PiratePatrolMapObjectOverworldCommand::pickPatrolPoint() const
{
    if (!patrolObject)
        return ship.getPosition();
    // The cast cuts off the fraction, and x and z are drawn separately, so the points fill a
    // square rather than a circle. With a radius of 250.7 each offset is at most 249, and a corner
    // lies about 352 units from the centre.
    const int reach = static_cast<int>(patrolObject->getRadius());
    const float x = static_cast<float>(randomSign() * randomInt(reach));
    const float z = static_cast<float>(randomSign() * randomInt(reach));
    return patrolObject->getPosition() + Ogre::Vector3(x, 0.0f, z);
}

bool PiratePatrolMapObjectOverworldCommand::update(float frameTime)
{
    storeFrameTime(frameTime);
    if (!patrolObject)
        return true;
    return PiratePatrolOverworldCommand::update(frameTime);
}

bool PiratePatrolMapObjectOverworldCommand::onObjectRemoved(const MapOverworldObject& object)
{
    if (&object != patrolObject)
        return false;
    // Cleared so that no later call reaches a removed object.
    patrolObject = nullptr;
    return true;
}

bool PiratePatrolMapObjectOverworldCommand::shouldResume(float frameTime)
{
    // Tested before the countdown, so the timer stands still while the override holds.
    if (getOverrideResumeStoredCommandCheck())
        return false;
    resumeCheckTimer -= frameTime;
    if (resumeCheckTimer > 0.0f)
        return false;
    resumeCheckTimer = resumeCheckPeriod;
    // The null test must come first, because hasStrayed uses patrolObject unchecked.
    return patrolObject && hasStrayed();
}

bool PiratePatrolMapObjectOverworldCommand::hasStrayed() const
{
    // With a radius of 100 and a factor of 4.5 the limit is 450. A ship 460 from the object has
    // strayed; so has one only 300 away whose target is 500 from the ship, since the second test
    // measures from ship to target, not from the object.
    const float leaveDistance = patrolObject->getRadius() * leaveDistanceFactor;
    if (ship.getPosition().distance(patrolObject->getPosition()) > leaveDistance)
        return true;
    const MapOverworldObject* chased = ship.getCurrentTarget();
    return chased && chased->getPosition().distance(ship.getPosition()) > leaveDistance;
}

void PiratePatrolMapObjectOverworldCommand::writeOwnXml(std::ostream& out) const
{
    if (patrolObject)
        writeXmlString(out, "goToObject", patrolObject->getName(), 2);
    PiratePatrolOverworldCommand::writeOwnXml(out);
}
