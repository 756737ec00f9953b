/*
 * Steers a ship through its repair as a small state machine. Each update asks whether the platform
 * can take the ship and runs either the fly-through or the outside step; both share the stage,
 * goToNode for the approach and the repaired() test. In the fly-through, passNode flies the legs
 * through the platform and gets a new goal at each change of stage.
 */
#include "ai/UseRepairPlatformNode.h"

#include "ai/GoToObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/ShipMotion.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "stations/RepairStation.h"

UseRepairPlatformNode::UseRepairPlatformNode(WorldFactory* world, Ship* ship, RepairStation* platform)
    : AINode(world, ship, AINodeType::UseRepairPlatform), platform(platform),
      goToNode(std::make_unique<GoToObjectNode>(world, ship, platform)),
      passNode(std::make_unique<GoToPositionNode>(world, ship, Ogre::Vector3::ZERO))
{
    // With a platform extent of 200 and a ship extent of 50 the reach is 2.5 * 200 + 2 * 50 = 600
    // units; a ship that does not fit arrives at 1100.
    goToNode->setArrivalDistance(passReach() + (fits() ? 0 : oversizeMargin));
}

UseRepairPlatformNode::~UseRepairPlatformNode() = default;

bool UseRepairPlatformNode::fits() const
{
    return platform->canRepair(ship);
}

float UseRepairPlatformNode::passReach() const
{
    return platformExtents * platform->getMaxExtent() + shipExtents * ship->getMaxExtent();
}

// More than a query: success takes the ship out of both queues, so call it only where the order
// may then end or move on to leaving.
bool UseRepairPlatformNode::repaired()
{
    if (ship->getHealthFraction() <= repairedFraction)
        return false;
    platform->leaveRepairQueue(ship);
    platform->leaveOversizeQueue(ship);
    return true;
}

void UseRepairPlatformNode::setPass(const Ogre::Vector3& goal, float arrival, bool tight)
{
    passNode->setTargetPosition(goal);
    passNode->setArrivalDistance(arrival);
    passNode->setTightTurns(tight);
}

bool UseRepairPlatformNode::update(float seconds)
{
    dt = seconds;
    return fits() ? flyThroughStep(seconds) : outsideStep(seconds);
}

bool UseRepairPlatformNode::flyThroughStep(float seconds)
{
    const Ogre::Vector3 dock = platform->getRepairPoint();
    const Ogre::Quaternion facing = platform->getOrientation();
    const float passArrival = passExtents * ship->getMaxExtent();
    switch (stage) {
    case Approach:
        if (repaired())
            return true;
        // goToNode is updated first on every Approach frame, so a ship that has arrived is still
        // steered while it waits for its turn; the queue is asked only after arrival.
        if (goToNode->update(seconds) && platform->isNextForRepair(ship)) {
            setPass(dock + facing * Ogre::Vector3(0, 0, passReach()), passArrival, false);
            stage = InLeg;
        }
        return false;
    case InLeg:
        if (repaired())
            return true;
        if (passNode->update(seconds)) {
            setPass(dock, ship->getMinExtent(), true);
            stage = Waiting;
        }
        return false;
    case Waiting:
        // The result is ignored: reaching the middle does not end the wait, only the repair does.
        passNode->update(seconds);
        if (repaired()) {
            setPass(dock + facing * Ogre::Vector3(0, 0, -passReach()), passArrival, false);
            stage = OutLeg;
        }
        return false;
    // OutLeg no longer tests the health; the order ends on reaching the far side.
    default:
        return passNode->update(seconds);
    }
}

bool UseRepairPlatformNode::outsideStep(float seconds)
{
    if (stage == Approach) {
        if (repaired())
            return true;
        if (goToNode->update(seconds) && platform->isNextForOversizeRepair(ship)) {
            // The stage change makes the hand-over happen once; afterwards goToNode keeps running
            // until the ship is repaired.
            platform->handOverShip(ship);
            stage = InLeg;
        }
        return false;
    }
    goToNode->update(seconds);
    return repaired();
}

void UseRepairPlatformNode::stop()
{
    const Ogre::Vector3 dock = platform->getRepairPoint();
    platform->joinRepairQueue(ship);
    ship->setOrientation(platform->getOrientation());
    ship->setPosition(dock);
    passNode->setTargetPosition(dock);
    passNode->setArrivalDistance(ship->getMinExtent() / 2);
    ship->setAngularVelocity(Ogre::Vector3::ZERO);
    ship->setLinearVelocity(Ogre::Vector3::ZERO);
    motion().setReverseSpeed(0);
    // From Waiting, a ship that fits and is already whole gets its way out on the next update,
    // which also takes it out of the queue joined above.
    stage = Waiting;
}

PhysicalObject* UseRepairPlatformNode::getTargetObject() const
{
    return platform;
}

bool UseRepairPlatformNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    goToNode->forgetObject(object);
    passNode->forgetObject(object);
    // platform still holds the old pointer, so the node must not be updated after this returns
    // true.
    return object == getTargetObject();
}

void UseRepairPlatformNode::translate(const Ogre::Vector3& shift)
{
    passNode->translate(shift);
}

Ogre::Vector3 UseRepairPlatformNode::getPassGoal() const
{
    return passNode->getTargetPosition();
}

float UseRepairPlatformNode::getApproachDistance() const
{
    return goToNode->getGoToDistance();
}

void UseRepairPlatformNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "repairPlatform", getTargetObject());
    writeXmlInt(stream, "stage", stage, keyDepth);
    if (stage == Approach)
        return;
    writeXmlVector3(stream, "goToPosition", passNode->getTargetPosition(), keyDepth);
    writeXmlReal(stream, "goToDistance", passNode->getGoToDistance(), keyDepth);
}

void UseRepairPlatformNode::load(const XmlNode* element)
{
    readKey(element, "stage", stage);
    // Starting from the current goal keeps it when the key is absent, as in a save made during
    // Approach.
    Ogre::Vector3 goal = passNode->getTargetPosition();
    readKey(element, "goToPosition", goal);
    passNode->setTargetPosition(goal);
    float distance = passNode->getGoToDistance();
    readKey(element, "goToDistance", distance);
    passNode->setArrivalDistance(distance);
    AINode::load(element);
}
