/*
 * Carries out a trip made of gravity-drive hops. The constructor plans the hops and readies a
 * drive node for the first; each update refreshes the route, then runs the drive node and hands it
 * the next hop when one completes. hopNode and currentHop together hold the mode: both set means
 * hopping, no node with a hop still set means flying on the engines, and neither means the order
 * is done.
 */
#include "ai/TravelToPositionNode.h"

#include "ai/GoToPositionNode.h"
#include "ai/GravityDriveNode.h"
#include "ai/ShipAIManager.h"
#include "ai/ShipMotion.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <algorithm>

std::vector<PhysicalObject*> TravelToPositionNode::planHopRoute(WorldFactory* world, const Ship* ship,
                                                                const Ogre::Vector3& destination)
{
    if (!world)
        return {};
    return world->getGravityHops().getGravityHopRoute(ship, destination);
}

TravelToPositionNode::TravelToPositionNode(WorldFactory* world, Ship* ship, const Ogre::Vector3& destination)
    : AINode(world, ship, AINodeType::TravelPosition), finalPosition(destination),
      finalNode(std::make_unique<GoToPositionNode>(world, ship, destination))
{
    finalNode->setArrivalDistance(finalLegArrival);
    const std::vector<PhysicalObject*> route = planHopRoute(world, ship, destination);
    hops.assign(route.begin(), route.end());
    currentHop = takeNextHop();
    if (currentHop)
        hopNode = std::make_unique<GravityDriveNode>(world, ship, currentHop);
}

// Defined here because the header only forward-declares the two node types that the unique_ptrs
// own.
TravelToPositionNode::~TravelToPositionNode() = default;

// Records the positions before removing the front, so they include the hop being taken: a route of
// A, B, C stores three positions, returns A and leaves B and C queued. An empty route returns null
// and keeps the old positions.
PhysicalObject* TravelToPositionNode::takeNextHop()
{
    if (hops.empty())
        return nullptr;
    hopPositions.clear();
    for (const PhysicalObject* hop : hops)
        hopPositions.push_back(hop->getPosition());
    PhysicalObject* next = hops.front();
    hops.pop_front();
    return next;
}

void TravelToPositionNode::refreshRoute()
{
    replanTimer -= dt;
    if (replanTimer > 0)
        return;
    // Restarted before the drive check, so a refresh skipped because the drive is engaged is tried
    // again 15 s later, not on the next frame.
    replanTimer = replanSeconds;
    if (motion().isGravityDriveEngaged())
        return;
    const std::vector<PhysicalObject*> route = planHopRoute(world, ship, finalPosition);
    hops.assign(route.begin(), route.end());
    if (hops.empty()) {
        // currentHop stays set here: update() reads it to tell a flight on the engines from a
        // finished order.
        hopNode.reset();
        return;
    }
    if (hops.front() == currentHop) {
        // The hop under way is still the first: it goes on.
        hops.pop_front();
        return;
    }
    currentHop = takeNextHop();
    if (hopNode)
        hopNode->setHopTarget(currentHop);
    else
        hopNode = std::make_unique<GravityDriveNode>(world, ship, currentHop);
    ship->setTargetDirect(currentHop);
}

bool TravelToPositionNode::update(float seconds)
{
    // refreshRoute() counts its timer down by dt, so dt has to be set first.
    dt = seconds;
    refreshRoute();
    if (!hopNode)
        return currentHop ? finalNode->update(seconds) : true;
    if (!hopNode->update(seconds))
        return false;
    currentHop = takeNextHop();
    if (!currentHop)
        return true;
    ship->setTargetDirect(currentHop);
    hopNode->setHopTarget(currentHop);
    return false;
}

void TravelToPositionNode::start()
{
    AINode::start();
    ship->getAIManager()->inheritNextOrderFlags();
    if (currentHop)
        ship->setTargetDirect(currentHop);
}

void TravelToPositionNode::load(const XmlNode* element)
{
    AINode::load(element);
    if (hopNode)
        hopNode->resyncAfterLoad();
}

void TravelToPositionNode::finish()
{
    running = false;
    if (hopNode)
        hopNode->finish();
}

PhysicalObject* TravelToPositionNode::getTargetObject() const
{
    return hopNode ? hopNode->getTargetObject() : nullptr;
}

bool TravelToPositionNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    hops.erase(std::remove(hops.begin(), hops.end(), object), hops.end());
    finalNode->forgetObject(object);
    if (hopNode)
        hopNode->forgetObject(object);
    if (object != currentHop)
        return false;
    currentHop = nullptr;
    return true;
}

void TravelToPositionNode::translate(const Ogre::Vector3& shift)
{
    if (hopNode)
        hopNode->translate(shift);
    finalNode->translate(shift);
    // These are copied positions, so they do not follow the hop objects by themselves.
    for (Ogre::Vector3& position : hopPositions)
        position += shift;
    finalPosition += shift;
}

void TravelToPositionNode::saveKeys(std::ostream& stream, bool) const
{
    writeXmlVector3(stream, "finalPosition", finalPosition, keyDepth);
}
