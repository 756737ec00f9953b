/*
 * Presents a map ship as a trading partner by passing each question on to the ship, its hold or
 * its definition. Adding and removing pods changes the ship's own hold at once, since no copy is
 * kept here.
 */
#include "overworld/MapTradingShip.h"

#include <algorithm>

#include "data/Ship_LibraryObject.h"
#include "framework/NameTablesObjects.h"
#include "overworld/ShipOverworldObject.h"

namespace {

constexpr int podDockType = 0;

} // namespace

std::string MapTradingShip::displayName() const
{
    return ship.getDisplayName();
}

std::string MapTradingShip::classText() const
{
    return shipClassUpperText(ship.getShipClass());
}

std::vector<CargoPodTerms> MapTradingShip::cargo() const
{
    return ship.hold().pods();
}

int MapTradingShip::cargoPodDocks() const
{
    const std::vector<DockRecord>& docks = ship.getShipDefinition().docks;
    // Counts docks, not pods carried: dock types 0, 1, 0 give 2, whatever the hold contains.
    return static_cast<int>(
        std::count_if(docks.begin(), docks.end(), [](const DockRecord& dock) { return dock.dockType == podDockType; }));
}

bool MapTradingShip::isPlayerSide() const
{
    return ship.isPlayerSide();
}

bool MapTradingShip::isHiredByPlayer() const
{
    return ship.isHiredByPlayer();
}

void MapTradingShip::addCargoPod(const CargoPodTerms& pod)
{
    ship.hold().addPod(pod);
}

bool MapTradingShip::removeCargoPod(Commodity commodity)
{
    return ship.hold().removeFirstPod(commodity);
}
