/*
 * Answers the base screen's requests by passing them to the mode host, the sector world or the
 * controller. The selection base is the one piece of state kept here: selectBase sets it,
 * followSelectionBase reads it and onObjectRemoved clears it. A Base and the asteroid object that
 * carries it are separate objects, so camera and shipyard work first goes from one to the other by
 * name, through asteroidBaseOf. Both base lists start from playerAsteroidBases, which leaves out
 * removed bases and those of other factions.
 */
#include "tactical/screens/TacticalBaseHost.h"

#include "game/SpaceHost.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "tactical/Tactical.h"
#include "tactical/screens/ShipyardScreen.h"
#include "view/MapCam.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {
constexpr float baseMessageSeconds = 5.0f;
} // namespace

void TacticalBaseHost::playCue(InterfaceCue cue)
{
    host.playCue(cue);
}

void TacticalBaseHost::showMessage(const std::string& text)
{
    world.getMessages().set(WorldFactory::GuiLine, text, baseMessageSeconds);
}

std::vector<AsteroidBase*> TacticalBaseHost::playerAsteroidBases() const
{
    const Faction* player = world.getPlayerFaction();
    std::vector<AsteroidBase*> bases;
    for (AsteroidBase* base : world.getAsteroidBases()) {
        if (!base->isRemoved() && base->getFaction() == player)
            bases.push_back(base);
    }
    return bases;
}

AsteroidBase* TacticalBaseHost::asteroidBaseOf(const Base& base) const
{
    return WorldQueries(world).findAsteroidBaseByName(base.getName());
}

void TacticalBaseHost::selectBase(Base* base, bool withShipyard)
{
    // Choosing the current base again ends here, so its shipyard is not selected anew even when
    // withShipyard is set.
    if (base == selectionBase)
        return;
    selectionBase = base;
    if (!withShipyard || !base || !tactical.getShipyardScreen())
        return;
    // When no asteroid base is found for the name, the new selection base stands but the shipyard
    // screen is not told of a shipyard.
    if (AsteroidBase* asteroid = asteroidBaseOf(*base))
        tactical.getShipyardScreen()->selectShipyard(asteroid->getShipyard(), false);
}

Base* TacticalBaseHost::findDefaultBase()
{
    std::vector<PhysicalObject*> objects;
    for (AsteroidBase* base : playerAsteroidBases())
        objects.push_back(base);
    if (objects.empty())
        return nullptr;
    // The downcast holds because the list was filled from playerAsteroidBases alone.
    auto* nearest =
        static_cast<AsteroidBase*>(WorldQueries::getNearestInList(objects, tactical.currentCamera().position(), false));
    return nearest ? &nearest->getBase() : nullptr;
}

std::vector<Base*> TacticalBaseHost::playerBases(bool withOutOfSector)
{
    std::vector<Base*> bases;
    for (AsteroidBase* base : playerAsteroidBases())
        bases.push_back(&base->getBase());
    // Sector bases come first in the list, and the bases outside the sector are added behind them.
    if (!withOutOfSector)
        return bases;
    const Faction* player = world.getPlayerFaction();
    for (OutOfSectorBase* base : world.getOutOfSectorBases()) {
        if (base->getFaction() == player)
            bases.push_back(&base->getBase());
    }
    return bases;
}

void TacticalBaseHost::leaveToMainScreen()
{
    tactical.cancelOrderMode(true, false);
}

void TacticalBaseHost::followSelectionBase()
{
    if (selectionBase)
        tactical.followManaged(asteroidBaseOf(*selectionBase));
}

PhysicalObject* TacticalBaseHost::findBaseObject(const Base& base)
{
    return asteroidBaseOf(base);
}

void TacticalBaseHost::onObjectRemoved(const PhysicalObject* object)
{
    const auto* asteroid = dynamic_cast<const AsteroidBase*>(object);
    if (asteroid && selectionBase == &asteroid->getBase())
        selectionBase = nullptr;
}
