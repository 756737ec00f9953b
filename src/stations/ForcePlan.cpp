/*
 * Holds the wanted ship numbers of a base and picks the group for a new ship. fromDefinition fills
 * the plan from the library and load then overrides single fields, so load has to come second.
 * chooseGroup compares the ships on hand with the plan: the attack group is filled first, then the
 * defence group, and any surplus goes to attack again. Of all the fields, that choice uses just
 * fighters, capitalShips, defenseFighters and defenseCapitals.
 */
#include "stations/ForcePlan.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "ships/Ship.h"
#include "stations/Shipyard.h"

namespace {

struct GroupCount
{
    int fighters = 0;
    int capitals = 0;
};

// Fighters, and capital ships with destroyers counted twice; the shipyard's queued and running jobs count
// with the ships that exist.
GroupCount countGroup(const std::vector<Ship*>& group, const Shipyard* shipyard)
{
    auto count = [&](ShipClass shipClass) {
        const int code = shipClassCode(shipClass);
        int n = 0;
        for (const Ship* ship : group)
            if (ship->getShipClass() == code)
                ++n;
        if (shipyard)
            n += shipyard->countQueuedOfClass(code) + shipyard->countJobsOfClass(code);
        return n;
    };
    GroupCount counted;
    counted.fighters = count(ShipClass::Fighter);
    // One corvette, two frigates and one destroyer give 1 + 2 + 2 = 5.
    counted.capitals = count(ShipClass::Corvette) + count(ShipClass::Frigate) + 2 * count(ShipClass::Destroyer) +
                       count(ShipClass::Carrier);
    return counted;
}

} // namespace

ForcePlan ForcePlan::fromDefinition(const AsteroidBase_LibraryObject& definition)
{
    // The defence numbers are not taken from the definition and stay 0, so chooseGroup answers
    // Combat for every ship until load sets them.
    ForcePlan plan;
    plan.fighters = definition.fighters;
    plan.maxFighters = definition.maxFighters;
    plan.capitalShips = definition.capitalShips;
    plan.maxCapitalShips = definition.maxCapitalShips;
    plan.minCorvettes = definition.minCorvettes;
    plan.maxCorvettes = definition.maxCorvettes;
    plan.minFrigates = definition.minFrigates;
    plan.maxFrigates = definition.maxFrigates;
    plan.marineShips = definition.minMarine;
    plan.maxMarine = definition.maxMarine;
    plan.maxCarriers = definition.maxCarriers;
    plan.maxTransports = definition.maxTransports;
    return plan;
}

void ForcePlan::load(const XmlNode* element)
{
    if (!element)
        return;
    const std::pair<const char*, int*> keys[] = {
        {"fighters", &fighters},
        {"maxFighters", &maxFighters},
        {"capitalShips", &capitalShips},
        {"maxCapitalShips", &maxCapitalShips},
        {"minCorvettes", &minCorvettes},
        {"maxCorvettes", &maxCorvettes},
        {"minFrigates", &minFrigates},
        {"maxFrigates", &maxFrigates},
        {"marineShips", &marineShips},
        {"maxMarine", &maxMarine},
        {"maxCarriers", &maxCarriers},
        {"defenseFighters", &defenseFighters},
        {"defenseCapitals", &defenseCapitals},
    };
    for (const auto& [key, field] : keys)
        if (const XmlNode* saved = findChild(element, key))
            *field = readXmlInt(saved);
}

ForcePlan::Group ForcePlan::chooseGroup(const Ship& ship, const std::vector<Ship*>& combat,
                                        const std::vector<Ship*>& defense, const Shipyard* shipyard,
                                        bool underThreat) const
{
    if (underThreat)
        return Combat;
    // Each class other than Fighter is judged by the capital ship numbers.
    const bool fighter = shipClassOf(ship.getSizeClass()) == ShipClass::Fighter;
    const GroupCount attack = countGroup(combat, shipyard);
    // With capitalShips 4 and defenseCapitals 2, a frigate joins the attack group while that
    // counts below 4, then the defence group while that counts below 2, then the attack group
    // again.
    if (fighter ? (defenseFighters < 1 || attack.fighters < fighters)
                : (defenseCapitals < 1 || attack.capitals < capitalShips))
        return Combat;
    // No shipyard is passed, because its jobs were already counted for the attack group above.
    const GroupCount held = countGroup(defense, nullptr);
    if (fighter ? held.fighters < defenseFighters : held.capitals < defenseCapitals)
        return Defense;
    return Combat;
}
