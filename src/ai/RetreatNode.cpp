/*
 * Flies a ship home through an inner go-to order. Both start and forgetObject rebuild that order
 * in headHome from a fresh chooseDestination; without a destination there is no inner order, which
 * update reports as finished.
 */
#include "ai/RetreatNode.h"

#include "ai/GoToObjectNode.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

RetreatNode::RetreatNode(WorldFactory* world, Ship* ship) : AINode(world, ship, AINodeType::Retreat) {}

RetreatNode::~RetreatNode() = default;

bool RetreatNode::update(float seconds)
{
    dt = seconds;
    return !goToNode || goToNode->update(seconds);
}

void RetreatNode::start()
{
    AINode::start();
    headHome();
}

PhysicalObject* RetreatNode::chooseDestination() const
{
    PhysicalObject* parent = ship->getParentObject();
    // A parent already marked removed is passed over, so that forgetObject can't send the ship
    // back to it.
    if (parent && !parent->isRemoved())
        return parent;
    if (!world)
        return nullptr;
    const WorldQueries& queries = world->getQueries();
    if (PhysicalObject* base = queries.getNearestFriendlyBase(ship->getFaction(), ship->getPosition()))
        return base;
    return queries.getNearestGateOf(ship->getFaction(), ship->getPosition());
}

void RetreatNode::headHome()
{
    PhysicalObject* destination = chooseDestination();
    if (!destination) {
        goToNode.reset();
        return;
    }
    goToNode = std::make_unique<GoToObjectNode>(world, ship, destination);
    goToNode->setPeriodicSpeedChoice(false);
    goToNode->setReportsIdle(false);
    goToNode->setDirectCommand(true);
    ship->setTargetDirect(destination);
}

bool RetreatNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    // A retreat still queued has no inner order yet and stays. Otherwise the result is true only
    // when no home is left, and the manager then drops this order.
    if (!goToNode || goToNode->getTargetObject() != object)
        return false;
    // The world marks an object removed before it tells the orders, so the next choice is another one.
    headHome();
    return !goToNode;
}

PhysicalObject* RetreatNode::getDestination() const
{
    return goToNode ? goToNode->getTargetObject() : nullptr;
}
