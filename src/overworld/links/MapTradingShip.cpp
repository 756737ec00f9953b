/*
 * Presents one map ship to the docked market by forwarding each question or change to the ship it
 * was built with. It keeps no state besides that reference, so there is no second copy of the hold
 * to bring up to date.
 */
#include "overworld/links/MapTradingShip.h"

#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesObjects.h"
#include "overworld/Overworld.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

std::string MapTradingShip::displayName() const
{
    return ship.getDisplayName();
}

const Ship_LibraryObject* MapTradingShip::definition() const
{
    return &ship.getShipDefinition();
}

std::string MapTradingShip::classText() const
{
    return shipClassUpperText(ship.getShipClass());
}

std::vector<CargoPodTerms> MapTradingShip::cargo() const
{
    // The caller gets its own list; editing it leaves the hold as it was, so changes must go
    // through addCargoPod and removeCargoPod.
    return ship.hold().pods();
}

int MapTradingShip::cargoPodDocks() const
{
    return HoldLimits::of(ship.getShipDefinition(), ship.getOverworld().library()).podDocks;
}

bool MapTradingShip::isPlayerSide() const
{
    return ship.isPlayerSide();
}

bool MapTradingShip::isHiredByPlayer() const
{
    return ship.isHiredByPlayer();
}

int MapTradingShip::hirePrice() const
{
    return ship.getHireFee();
}

void MapTradingShip::addCargoPod(const CargoPodTerms& pod)
{
    ship.hold().addPod(pod);
}

bool MapTradingShip::removeCargoPod(Commodity commodity)
{
    return ship.hold().removeFirstPod(commodity);
}
