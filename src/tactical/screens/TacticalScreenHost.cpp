/*
 * Joins two screens' hosts in one object: the shipyard screen asks it for shipyards, ship counts
 * and caps, the command ship screen for the focused ship and the transfer platforms. Lists are
 * gathered afresh from the sector world on each call and nothing is cached, so callers see the
 * present state. Camera and focus moves end in the controller, and shipyardHosts supplies the link
 * from a shipyard back to the object that carries it.
 */
#include "tactical/screens/TacticalScreenHost.h"

#include "data/StationType.h"
#include "game/SpaceHost.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/AsteroidBase.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "stations/TransferPlatform.h"
#include "tactical/Tactical.h"
#include "tactical/TacticalObject.h"
#include "view/MapCam.h"
#include "world/FleetCaps.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {
constexpr float shipyardMessageSeconds = 5.0f;
} // namespace

void TacticalScreenHost::playCue(InterfaceCue cue)
{
    host.playCue(cue);
}

void TacticalScreenHost::showMessage(const std::string& text)
{
    world.getMessages().set(WorldFactory::GuiLine, text, shipyardMessageSeconds);
}

void TacticalScreenHost::showShipModel(const Ship_LibraryObject& ship)
{
    tactical.showTargetModel(&ship);
}

std::vector<std::pair<PhysicalObject*, Shipyard*>> TacticalScreenHost::shipyardHosts() const
{
    const Faction* player = world.getPlayerFaction();
    std::vector<std::pair<PhysicalObject*, Shipyard*>> hosts;
    for (AsteroidBase* base : world.getAsteroidBases()) {
        // Removed objects can still be in the world's list, so they are filtered out before their
        // shipyard is offered as something to follow.
        if (!base->isRemoved() && base->getFaction() == player && base->getShipyard())
            hosts.emplace_back(base, base->getShipyard());
    }
    for (Station* station : world.getStations()) {
        if (!station->isRemoved() && station->getFaction() == player && station->getShipyard())
            hosts.emplace_back(station, station->getShipyard());
    }
    return hosts;
}

// The sector's bases, then (while the player's gate stands) those outside the sector, then the stations.
std::vector<Shipyard*> TacticalScreenHost::playerShipyards()
{
    return world.getLookups().getShipyardsOfFaction(world.getPlayerFaction());
}

Shipyard* TacticalScreenHost::findShipyardNearCamera()
{
    const Faction* player = world.getPlayerFaction();
    // The shipyard nearest to the camera wins. If the lookup finds none, the first entry of
    // playerShipyards is taken, and null comes back when that list is empty too.
    if (Shipyard* nearest = world.getLookups().getNearestShipyardOf(player, tactical.currentCamera().position()))
        return nearest;
    const std::vector<Shipyard*> shipyards = playerShipyards();
    return shipyards.empty() ? nullptr : shipyards.front();
}

int TacticalScreenHost::shipCountOfClass(int shipClass)
{
    return world.getFleet().getShipCountOfClass(shipClass);
}

int TacticalScreenHost::shipCapOfClass(int shipClass)
{
    return world.getShipCapOfClass(shipClass);
}

void TacticalScreenHost::selectBaseOfShipyard(Shipyard& shipyard)
{
    tactical.selectBaseOfShipyard(shipyard);
}

void TacticalScreenHost::followShipyard(Shipyard& shipyard)
{
    // Stays null when no asteroid base or station in the sector holds this shipyard, as with one
    // outside the sector; the controller is called in that case too.
    PhysicalObject* home = nullptr;
    for (const auto& [object, held] : shipyardHosts()) {
        if (held == &shipyard)
            home = object;
    }
    tactical.followManaged(home);
}

Ship* TacticalScreenHost::focusedShip()
{
    TacticalObject* focus = tactical.getFocusShip();
    // The focus is a proxy, so the ship is reached through its physical object. The result is null
    // without a focus or when that object is not a Ship.
    return focus ? dynamic_cast<Ship*>(focus->getPhysicalObject()) : nullptr;
}

std::vector<TransferPlatform*> TacticalScreenHost::playerTransferPlatforms()
{
    const std::uint32_t player = WorldFactory::getPlayerFactionIdHash();
    std::vector<TransferPlatform*> platforms;
    for (Station* station : world.getStations()) {
        // Platforms still under construction are left out along with removed ones and those of
        // other factions.
        if (station->isRemoved() || !station->isBuilt() || station->getFactionIdHash() != player ||
            station->getStationType() != StationType::TransferPlatform)
            continue;
        // The station type is only a value, so the cast confirms the class before the pointer is
        // used as a TransferPlatform.
        if (auto* platform = dynamic_cast<TransferPlatform*>(station))
            platforms.push_back(platform);
    }
    return platforms;
}

void TacticalScreenHost::focusCommandShip()
{
    // The command ship is the one the ability handler works for; without a handler the camera
    // stays where it is.
    if (ShipActiveUpgradeHandler* handler = tactical.getAbilityHandler())
        tactical.followObject(handler->getShip());
}

void TacticalScreenHost::focusPlayerShip()
{
    tactical.focusPlayerShip();
}
