/*
 * Runs mining as a cycle of child nodes: a pattern shoots while a timer counts toward the next
 * scan, a rock in reach replaces the pattern with a ramming course, and ore aboard diverts each
 * update to delivery. The child pointers that are set are the state of the cycle, which is why the
 * status text and getters read them directly. The pattern and the turrets' mining mode change
 * together, through startPattern and stopPattern.
 */
#include "ai/MineAsteroidNode.h"

#include "ai/CollideWithObjectNode.h"
#include "ai/DeliverToTransferNode.h"
#include "ai/DockWithObjectNode.h"
#include "ai/FlankPatternNode.h"
#include "ai/HoldPositionNode.h"
#include "ai/StopAndGoPatternNode.h"
#include "data/ShipClass.h"
#include "objects/Asteroid.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

MineAsteroidNode::MineAsteroidNode(WorldFactory* world, Ship* ship, PhysicalObject* asteroid)
    : AINode(world, ship, AINodeType::Mine), asteroid(asteroid),
      holdNode(std::make_unique<HoldPositionNode>(world, ship, Ogre::Vector3::ZERO, false))
{}

MineAsteroidNode::~MineAsteroidNode()
{
    // The mining mode is set on the ship and would outlast this node. The ship must therefore
    // still exist when a shooting node is destroyed.
    if (miningPattern)
        stopPattern();
}

float MineAsteroidNode::rockReach() const
{
    return rockReachRanges * ship->weapons().getWeaponRange();
}

void MineAsteroidNode::stopPattern()
{
    miningPattern.reset();
    ship->weapons().setPrimaryTurretsMining(false);
}

void MineAsteroidNode::startPattern()
{
    // A scan that finds no rock calls this each time, so a running pattern must be left
    // undisturbed.
    if (miningPattern)
        return;
    if (shipClassOf(ship->getSizeClass()) == ShipClass::Fighter)
        miningPattern = std::make_unique<FlankPatternNode>(world, ship, asteroid);
    else
        miningPattern = std::make_unique<StopAndGoPatternNode>(world, ship, asteroid);
    miningPattern->start();
    ship->weapons().setPrimaryTurretsMining(true);
}

void MineAsteroidNode::rockCheck()
{
    scanTimer = scanSeconds;
    PhysicalObject* rock = world ? world->getQueries().getNearestMinableAsteroid(asteroid->getPosition()) : nullptr;
    // The candidate is chosen by nearness to the asteroid, but its reach is measured from the
    // ship: with a weapon range of 1000, a rock 2100 from the ship is refused and shooting goes
    // on.
    if (!rock || rock->getPosition().distance(ship->getPosition()) > rockReach()) {
        startPattern();
        return;
    }
    stopPattern();
    // The claim takes the rock out of later searches for unclaimed rocks. The cast is unchecked,
    // so the query must return an Asteroid.
    static_cast<Asteroid*>(rock)->setClaimed(true);
    rockNode = std::make_unique<CollideWithObjectNode>(world, ship, rock);
    rockNode->start();
}

bool MineAsteroidNode::shootAndScan(float seconds)
{
    if (miningPattern)
        miningPattern->update(seconds);
    scanTimer -= seconds;
    // The timer has to fall below zero, not just reach it: from 2 in steps of 0.5 it stands at 0
    // after four updates and the fifth makes the scan due.
    return scanTimer < 0;
}

bool MineAsteroidNode::update(float seconds)
{
    dt = seconds;
    if (ship->isCarryingOre()) {
        deliveryStep(seconds);
        return false;
    }
    deliverNode.reset();
    // The rammed rock is caught by the ore dock, which the carrying test above then sees.
    if (rockNode)
        rockNode->update(seconds);
    else if (shootAndScan(seconds))
        rockCheck();
    return false;
}

void MineAsteroidNode::deliveryStep(float seconds)
{
    // A remaining rockNode marks the first delivery step after a catch. The hold point is set just
    // this once, so the fallback at the end stays at the place of the catch instead of following
    // the ship.
    if (rockNode) {
        rockNode.reset();
        holdNode->setHoldPosition(ship->getPosition());
    }
    // A chosen station is kept while its node exists; the search below runs only without one.
    if (deliverNode) {
        deliverNode->update(seconds);
        return;
    }
    const WorldQueries* queries = world ? &world->getQueries() : nullptr;
    // The nearest complete station of the side, as for transports, not only a transfer platform.
    std::vector<PhysicalObject*> stations =
        queries ? queries->getCompleteStationsOf(ship->getFaction()) : std::vector<PhysicalObject*>();
    if (PhysicalObject* station = WorldQueries::getNearestInList(stations, ship->getPosition(), false)) {
        // Stations are searched even while docking at a base, so one that becomes available takes
        // over and the docking is dropped.
        dockNode.reset();
        deliverNode = std::make_unique<DeliverToTransferNode>(world, ship, station);
        deliverNode->start();
        return;
    }
    if (dockNode) {
        dockNode->update(seconds);
        return;
    }
    if (PhysicalObject* base =
            queries ? queries->getNearestFriendlyBase(ship->getFaction(), ship->getPosition()) : nullptr)
        dockNode = std::make_unique<DockWithObjectNode>(world, ship, base);
    else
        holdNode->update(seconds);
}

std::string MineAsteroidNode::getStatusText() const
{
    if (miningPattern)
        return "Mining for ore...";
    if (rockNode)
        return "Picking up rock...";
    if (deliverNode || dockNode)
        return "Delivering rock...";
    return "Mining asteroid...";
}

PhysicalObject* MineAsteroidNode::getRock() const
{
    return rockNode ? rockNode->getTargetObject() : nullptr;
}

PhysicalObject* MineAsteroidNode::getDockingBase() const
{
    return dockNode ? dockNode->getTargetObject() : nullptr;
}

void MineAsteroidNode::forgetChildSteps(PhysicalObject* object)
{
    // Without rockNode the next update goes back to shootAndScan. The pattern was stopped when the
    // rock was claimed, so shooting resumes only once a scan calls startPattern.
    if (rockNode && rockNode->getTargetObject() == object)
        rockNode.reset();
    if (deliverNode && deliverNode->getTargetObject() == object)
        deliverNode.reset();
    if (dockNode && dockNode->getTargetObject() == object)
        dockNode.reset();
    holdNode->forgetObject(object);
}

bool MineAsteroidNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    if (object == asteroid)
        return true;
    forgetChildSteps(object);
    return false;
}

void MineAsteroidNode::translate(const Ogre::Vector3& shift)
{
    // The casts give the list a single element type; children that are not set come through as
    // null and are skipped.
    for (AINode* child : {static_cast<AINode*>(rockNode.get()), static_cast<AINode*>(miningPattern.get()),
                          static_cast<AINode*>(deliverNode.get()), static_cast<AINode*>(dockNode.get()),
                          static_cast<AINode*>(holdNode.get())})
        if (child)
            child->translate(shift);
}

void MineAsteroidNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "mineObject", asteroid);
}
