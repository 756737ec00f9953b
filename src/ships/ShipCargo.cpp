// The ship's answers about what it carries and its pod releases: each is its docks' own (ShipDocks), so the
// AI, the panels and the stations ask the ship.

#include "ships/Ship.h"

#include "ships/ShipDocks.h"

bool Ship::hasCargoBays() const
{
    return docks->hasCargoBays();
}

bool Ship::hasPodDocks() const
{
    return docks->hasPodDocks();
}

bool Ship::hasCargoCapacity() const
{
    return docks->hasCargoCapacity();
}

int Ship::getCargoAmount(int cargoType) const
{
    return docks->getCargoAmount(cargoType);
}

int Ship::getOreLoad() const
{
    return docks->getOreLoad();
}

int Ship::getPodDockCount() const
{
    return static_cast<int>(docks->getPodDocks().size());
}

PodDock* Ship::getPodDockOfKind(int cargoType) const
{
    return docks->getPodDockOfKind(cargoType);
}

bool Ship::isCarryingPods() const
{
    return docks->isCarryingPods();
}

bool Ship::isCarryingOre() const
{
    return docks->isCarryingOre();
}

bool Ship::isCarryingShips() const
{
    return docks->isCarryingShips();
}

bool Ship::hasEmptyPodDock() const
{
    return docks->hasEmptyPodDock();
}

bool Ship::hasRoomInPodDocks() const
{
    return docks->hasRoomInPodDocks();
}

CargoPod* Ship::releasePodOfKind(int cargoType, bool handOver)
{
    return docks->releasePodOfKind(cargoType, handOver);
}

CargoPod* Ship::releaseFromPodDock(PodDock& dock, bool handOver)
{
    return docks->releaseFromPodDock(dock, handOver);
}

bool Ship::collectOreFromAsteroid(Asteroid* asteroid)
{
    return docks->collectOreFromAsteroid(asteroid);
}
