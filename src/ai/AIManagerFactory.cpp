#include "ai/AIManagerFactory.h"

#include "ai/CaptureShipAIManager.h"
#include "ai/CombatShipAIManager.h"
#include "ai/FighterDroneAIManager.h"
#include "ai/FighterShipAIManager.h"
#include "ai/MiningShipAIManager.h"
#include "ai/OreDroneAIManager.h"
#include "ai/RepairShipAIManager.h"
#include "ai/SmallCapitalShipAIManager.h"
#include "ai/TransportShipAIManager.h"
#include "ai/TugShipAIManager.h"

std::unique_ptr<ShipAIManager> createAIManager(WorldFactory* world, Ship* ship, int shipClass)
{
    switch (shipClass) {
    case 0:
        return std::make_unique<OreDroneAIManager>(world, ship);
    case 1:
        return std::make_unique<FighterDroneAIManager>(world, ship);
    case 2:
    case 3:
        return std::make_unique<FighterShipAIManager>(world, ship);
    case 4:
    case 7:
        return std::make_unique<SmallCapitalShipAIManager>(world, ship);
    case 5:
        return std::make_unique<RepairShipAIManager>(world, ship);
    case 6:
        return std::make_unique<MiningShipAIManager>(world, ship);
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
        return std::make_unique<CombatShipAIManager>(world, ship);
    case 9:
        return std::make_unique<CaptureShipAIManager>(world, ship);
    case 10:
        return std::make_unique<TransportShipAIManager>(world, ship);
    case 11:
        return std::make_unique<TugShipAIManager>(world, ship);
    default:
        return std::make_unique<ShipAIManager>(world, ship);
    }
}
