/*
 * Replaces the inherited update with one that ends on full pod docks, gives a rock being rammed
 * the whole step, and otherwise lets the rock count decide at each due scan.
 */
#include "ai/MiningShipNode.h"

#include "ai/CollideWithObjectNode.h"
#include "data/CargoType.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

bool MiningShipNode::update(float seconds)
{
    dt = seconds;
    if (ship->getDocks().arePodDocksFull(cargoCode(CargoType::Ore)))
        return true;
    if (rockNode) {
        rockNode->update(seconds);
        return false;
    }
    // shootAndScan stands first so that the pattern runs even without a world.
    if (!shootAndScan(seconds) || !world)
        return false;
    const WorldQueries& queries = world->getQueries();
    const int rocks = queries.countAsteroidsInRange(ship->getPosition(), rockReach());
    if (rocks > rammingRocks)
        rockCheck();
    else
        startPattern();
    // This is separate from the choice above: 11 rocks lead to rockCheck and the tractor, 2 to 10
    // to shooting and the tractor, fewer to shooting alone.
    if (rocks > tractorRocks)
        if (PhysicalObject* rock = queries.getNearestMinableAsteroid(asteroid->getPosition()))
            ship->weapons().attachTractorTarget(rock);
    // startPattern does not touch the timer, so without this line every following update would
    // scan.
    scanTimer = scanSeconds;
    return false;
}

bool MiningShipNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    if (object == asteroid) {
        // The pattern was built for the old asteroid; the next scan that calls startPattern builds
        // one for the replacement.
        stopPattern();
        // The world marks the asteroid removed before it tells the orders, so it is not chosen again.
        asteroid = world ? world->getQueries().getNearestAsteroid(ship->getPosition()) : nullptr;
        if (!asteroid)
            return true;
    }
    forgetChildSteps(object);
    return false;
}
