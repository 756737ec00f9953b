/*
 * Chooses an ore drone's next order: dock with the parent when loaded, otherwise collide with the
 * nearest ore rock in range.
 */
#include "ai/OreDroneAIManager.h"

#include "objects/Asteroid.h"
#include "objects/OreDock.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
constexpr int oreRockType = 1;
} // namespace

void OreDroneAIManager::lookForWork()
{
    // The parent is whatever launched the drone: a carrier, a hangar station or an asteroid base.
    PhysicalObject* parent = ship->getParentObject();
    if (!parent || !world)
        return;
    // The load is checked first, so a drone with one filled dock goes home even if its other docks
    // are empty.
    if (isCarryingOre()) {
        orderDock(parent, false);
        return;
    }
    std::vector<PhysicalObject*> rocks = world->getQueries().getAsteroidsOfType(oreRockType, true);
    PhysicalObject* nearest = WorldQueries::getNearestInList(rocks, ship->getPosition(), false);
    if (!nearest || nearest->getPosition().distance(ship->getPosition()) >= rockSearchRange)
        return;
    // Claiming the rock along with the order keeps a later search for unclaimed rocks from sending
    // a second drone to it.
    static_cast<Asteroid*>(nearest)->setClaimed(true);
    orderOnAsteroid(nearest, false);
}

bool OreDroneAIManager::isCarryingOre() const
{
    const auto& docks = ship->getDocks().getOreDocks();
    return std::any_of(docks.begin(), docks.end(), [](const auto& dock) { return !dock->isEmpty(); });
}

AINode* OreDroneAIManager::orderOnAsteroid(PhysicalObject* asteroid, bool flag)
{
    return orderCollideWith(asteroid, flag);
}
