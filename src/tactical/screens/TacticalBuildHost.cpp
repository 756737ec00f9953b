/*
 * Serves the build screen with three partners: the base screen's host for everything about bases,
 * the sector world for what a base may build and has built, and the controller for the preview
 * model and the placeholder. It holds no state of its own. A station is built in two steps:
 * placeStation starts the placement, then buildAtPlaceholder asks the controller to build where
 * the placeholder stands, with placementStatus to be read in between.
 */
#include "tactical/screens/TacticalBuildHost.h"

#include "data/Station_LibraryObject.h"
#include "stations/AsteroidBase.h"
#include "tactical/Tactical.h"
#include "tactical/screens/TacticalBaseHost.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

void TacticalBuildHost::playCue(InterfaceCue cue)
{
    bases.playCue(cue);
}

Base* TacticalBuildHost::getSelectionBase()
{
    return bases.getSelectionBase();
}

void TacticalBuildHost::selectBase(Base* base, bool withShipyard)
{
    bases.selectBase(base, withShipyard);
}

Base* TacticalBuildHost::findDefaultBase()
{
    return bases.findDefaultBase();
}

std::vector<Base*> TacticalBuildHost::playerBases(bool withOutOfSector)
{
    return bases.playerBases(withOutOfSector);
}

void TacticalBuildHost::leaveToMainScreen()
{
    bases.leaveToMainScreen();
}

void TacticalBuildHost::followSelectionBase()
{
    bases.followSelectionBase();
}

void TacticalBuildHost::showMessage(const std::string& text)
{
    bases.showMessage(text);
}

std::vector<const Station_LibraryObject*> TacticalBuildHost::buildableStations(Base& base)
{
    // The definitions hang on the asteroid object and not on the Base, hence the lookup by name. A
    // base without such an object gets an empty list.
    const AsteroidBase* asteroid = WorldQueries(world).findAsteroidBaseByName(base.getName());
    return asteroid ? asteroid->getFriendlyStationDefinitions() : std::vector<const Station_LibraryObject*>{};
}

int TacticalBuildHost::countBaseStations(Base& base, const Station_LibraryObject& definition)
{
    // Stations are matched by the definition's id hash, not by its address.
    return WorldQueries(world).countBaseStationsOfDefinition(&base, definition.objectIDHash);
}

void TacticalBuildHost::showStationModel(const Station_LibraryObject& definition)
{
    tactical.showTargetModel(&definition);
}

void TacticalBuildHost::placeStation(const Station_LibraryObject& definition, Base& base)
{
    tactical.startPlacement(definition, base);
}

std::optional<PlacementStatus> TacticalBuildHost::placementStatus()
{
    return tactical.placementStatus();
}

bool TacticalBuildHost::buildAtPlaceholder()
{
    return tactical.buildAtPlaceholder();
}
