/*
 * Walks the map's trade list and returns the cargo of the first player-ship entry holding a ship.
 */
#include "docked/PlayerCargo.h"

#include "game/DockedMapLink.h"

std::vector<CargoPodTerms> playerShipCargo(DockedMapLink* link)
{
    if (!link)
        return {};
    for (const TradeListEntry& entry : link->tradeList())
        if (entry.group == TradeListGroup::PlayerShip && entry.ship)
            return entry.ship->cargo();
    return {};
}
