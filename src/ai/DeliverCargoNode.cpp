/*
 * Carries cargo to an object and releases it pod by pod. Stages run from setting out through
 * travelling to handing over, and finishing returns to the first so that the delivery can be
 * repeated. After each release a timer suspends the stages while an idle node runs, which spaces
 * the pods out. The destination is a plain pointer used in every stage, so the node has to go when
 * forgetObject reports it lost.
 */
#include "ai/DeliverCargoNode.h"

#include "ai/GoToObjectNode.h"
#include "ai/IdleNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnNodeFactory.h"
#include "ai/TurnToPositionNode.h"
#include "data/CargoType.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"

#include <array>

namespace {

struct HandOverRule
{
    CargoType type;
    bool toShips;
};

// The order of the rows is the order of release.
constexpr std::array<HandOverRule, 6> handOverOrder{{
    {CargoType::Energy, true},
    {CargoType::Food, false},
    {CargoType::Ore, true},
    {CargoType::Crew, false},
    {CargoType::Weapons, false},
    {CargoType::Narcotics, false},
}};

} // namespace

DeliverCargoNode::DeliverCargoNode(WorldFactory* world, Ship* ship, PhysicalObject* destination)
    : AINode(world, ship, AINodeType::DeliverCargo),
      goToNode(std::make_unique<GoToObjectNode>(world, ship, destination)),
      turnNode(createTurnNodeForShip(ship, world, Ogre::Vector3::ZERO)),
      waitNode(std::make_unique<IdleNode>(world, ship)), destination(destination)
{}

DeliverCargoNode::~DeliverCargoNode() = default;

void DeliverCargoNode::start()
{
    AINode::start();
    stage = SetOut;
}

bool DeliverCargoNode::update(float seconds)
{
    dt = seconds;
    // Only a value below zero lets the stages run. The timer begins at 0, so the very first update
    // just waits for one frame.
    if (releaseTimer < 0)
        return stageStep();
    waitNode->update(seconds);
    releaseTimer -= seconds;
    return false;
}

bool DeliverCargoNode::stageStep()
{
    switch (stage) {
    case SetOut:
        goToNode->setTargetObject(destination);
        stage = Travelling;
        return false;
    case Travelling:
        ship->setLocalMessage("Heading for destination " + destination->getName());
        if (goToNode->update(dt)) {
            // Stops the ship before the next stage starts turning it.
            motion().setReverseSpeed(0);
            stage = HandingOver;
        }
        return false;
    default:
        ship->setLocalMessage("Delivering cargo to " + destination->getName());
        // Faces the destination itself: the ship's target may have changed since the approach set it.
        turnNode->setTargetPosition(destination->getPosition());
        // Checked before every pod, so a ship that has drifted off its heading during the wait
        // turns back first.
        if (!turnNode->update(dt))
            return false;
        if (handOverOne())
            return false;
        stage = SetOut;
        return true;
    }
}

bool DeliverCargoNode::handOverOne()
{
    const bool toShip = destination->getObjectType() == ObjectType::Ship;
    // Each call starts again from the top, so a later kind waits while an earlier one still
    // qualifies. For a ship destination with energy, food and ore aboard, energy goes first, food
    // is skipped and ore follows.
    for (const HandOverRule& rule : handOverOrder) {
        const int code = cargoCode(rule.type);
        // A kind needs both a cargo amount above zero and a dock holding its pod; lacking either,
        // it is passed over and cannot hold up the delivery.
        if ((toShip && !rule.toShips) || ship->getCargoAmount(code) <= 0 || !ship->getPodDockOfKind(code))
            continue;
        // The released pod takes the ship's target as its own: that must be the destination.
        if (ship->getTarget() != destination)
            ship->setTargetDirect(destination);
        ship->releasePodOfKind(code, true);
        releaseTimer = handOverSeconds;
        return true;
    }
    return false;
}

bool DeliverCargoNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    goToNode->forgetObject(object);
    // Losing any other object leaves the delivery running.
    return object == destination;
}

void DeliverCargoNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "destination", destination);
}
