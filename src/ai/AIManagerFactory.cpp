/*
 * Picks a ship's AI manager from a table that pairs ship classes with maker functions.
 * createAIManager goes through the rows in order, calls the maker of the first match and hands the
 * new manager to the caller, who owns it. A class without a row gets the base manager, so a
 * forgotten row shows up as plain behaviour and not as an error.
 */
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
#include "data/ShipClass.h"

namespace {

using MakeManager = std::unique_ptr<ShipAIManager> (*)(WorldFactory*, Ship*);

// Every instantiation has the same signature whatever Manager is, so its address fits MakeManager
// and can sit in the table.
template <class Manager>
std::unique_ptr<ShipAIManager> make(WorldFactory* world, Ship* ship)
{
    return std::make_unique<Manager>(world, ship);
}

struct ManagerRow
{
    ShipClass shipClass;
    MakeManager make;
};

// Classes may share a maker, as Fighter and Gunship do; if a class were listed twice, the later
// row would not be reached.
constexpr ManagerRow managerRows[] = {
    {ShipClass::OreDrone, make<OreDroneAIManager>},         {ShipClass::FighterDrone, make<FighterDroneAIManager>},
    {ShipClass::Fighter, make<FighterShipAIManager>},       {ShipClass::Gunship, make<FighterShipAIManager>},
    {ShipClass::Corvette, make<SmallCapitalShipAIManager>}, {ShipClass::Shuttle, make<SmallCapitalShipAIManager>},
    {ShipClass::Repair, make<RepairShipAIManager>},         {ShipClass::Mining, make<MiningShipAIManager>},
    {ShipClass::Frigate, make<CombatShipAIManager>},        {ShipClass::Destroyer, make<CombatShipAIManager>},
    {ShipClass::Cruiser, make<CombatShipAIManager>},        {ShipClass::Carrier, make<CombatShipAIManager>},
    {ShipClass::Dreadnaught, make<CombatShipAIManager>},    {ShipClass::Capture, make<CaptureShipAIManager>},
    {ShipClass::Transport, make<TransportShipAIManager>},   {ShipClass::Tug, make<TugShipAIManager>},
};

} // namespace

std::unique_ptr<ShipAIManager> createAIManager(WorldFactory* world, Ship* ship, int shipClass)
{
    for (const ManagerRow& row : managerRows)
        if (row.shipClass == shipClassOf(shipClass))
            return row.make(world, ship);
    return make<ShipAIManager>(world, ship);
}
