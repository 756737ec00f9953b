#include "ai/OreDroneAIManager.h"

#include "objects/Asteroid.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

namespace {
constexpr int oreRockType = 1;
} // namespace

void OreDroneAIManager::lookForWork()
{
    Ship* parent = ship->getParentShip();
    if (!parent || !world)
        return;
    std::vector<PhysicalObject*> rocks = world->getQueries().getAsteroidsOfType(oreRockType, true);
    PhysicalObject* nearest = WorldQueries::getNearestInList(rocks, ship->getPosition(), false);
    if (!nearest || nearest->getPosition().distance(ship->getPosition()) >= rockSearchRange)
        return;
    static_cast<Asteroid*>(nearest)->setClaimed(true);
    orderOnAsteroid(nearest, false);
}

AINode* OreDroneAIManager::orderOnAsteroid(PhysicalObject* asteroid, bool flag)
{
    return orderCollideWith(asteroid, flag);
}
