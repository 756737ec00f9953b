/*
 * Runs one leg for a trading ship: an owned go-to-base order does the flying and the subclass
 * supplies the trade. Arrival may come through the stepped flight or through docking, and both
 * lead to the same trade. The leg counts as having a base only while its own pointer and the
 * flight's target are both set, so removals are passed to both.
 */
#include "overworld/commands/work/PlayerTradingShipOrder.h"

#include "overworld/Overworld.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "framework/Random.h"

#include <utility>

PlayerTradingShipOrder::PlayerTradingShipOrder(Overworld& overworld, ShipOverworldObject& ship,
                                               BaseOverworldObject* base, OverworldCommandType type)
    : OverworldCommand(overworld, ship, type), base(base),
      baseOrder(std::make_unique<GoToBaseOverworldCommand>(overworld, ship, base))
{}

bool PlayerTradingShipOrder::stepToBase(float frameTime)
{
    storeFrameTime(frameTime);
    return hasBase() && baseOrder->update(frameTime);
}

bool PlayerTradingShipOrder::onObjectRemoved(const MapOverworldObject& object)
{
    baseOrder->onObjectRemoved(object);
    if (&object != base)
        return false;
    base = nullptr;
    return true;
}

void PlayerTradingShipOrder::onShipDocked(BaseOverworldObject* dockedAt)
{
    if (!dockedAt)
        return;
    if (dockedAt != base) {
        dockedAt->queueForLaunch(ship);
        return;
    }
    tradeAtBase();
    base->relaunchIfInSpace(ship);
}

void PlayerTradingShipOrder::buyGoods(TradeRole role)
{
    std::vector<Commodity> goods = base->market().getResourcesWithCostType(role);
    // Shuffles from the back, so a small purse or hold is not spent on the same first commodity at
    // every visit.
    for (std::size_t left = goods.size(); left > 0; --left)
        std::swap(goods[left - 1], goods[static_cast<std::size_t>(randomIntBelow(static_cast<int>(left)))]);
    for (const Commodity commodity : goods) {
        const CargoPod_LibraryObject* pod = overworld.library().getCargoPodByType(static_cast<int>(commodity));
        if (!pod)
            continue;
        const int cost = base->market().prices(commodity).purchaseTotal(commodity, pod->cargoBay.maxAmount);
        // The comparison is strict: at cost 100 and with room to spare, credits of 250 buy two
        // pods and leave 50, while credits of 200 buy one and leave 100.
        while (cost < overworld.economy().getPlayerCredits() && ship.hasFreeCargoSpace()) {
            // A refused pod takes no credits, so without this break the loop could repeat forever.
            if (!ship.loadCargo(commodity, cost))
                break;
            overworld.economy().subtractPlayerCredits(cost);
        }
    }
}
