/*
 * Strikes ship classes off a list read from the mission file as ships pass one named gate, and
 * completes the objective once nothing is left to strike.
 */
#include "missions/ShipClassGateTravel.h"

#include "data/ObjectType.h"
#include "framework/NameTablesObjects.h"
#include "ships/Ship.h"

#include <algorithm>

ShipClassGateTravel::ShipClassGateTravel(ScriptedMissionManager& manager, XmlNode* element)
    : Objective(manager, ObjectiveType::ShipClassGateTravel)
{
    constexpr int unknownClass = 1;
    readCommonFields(element);
    gateName = readChildXmlString(element, "gateName");
    for (const std::string& name : readChildXmlStringList(element, "shipClass")) {
        const int shipClass = shipClassFromText(name);
        // A name the table does not hold still takes a slot, as class 1, so the list keeps its
        // length.
        shipClasses.push_back(shipClassNames.holds(shipClass) ? shipClass : unknownClass);
    }
}

bool ShipClassGateTravel::onObjectPair(ObjectiveType kind, PhysicalObject* gate, PhysicalObject* ship)
{
    if (kind != ObjectiveType::ShipClassGateTravel || !gate || gate->getName() != gateName || !ship)
        return false;
    if (ship->getObjectType() != ObjectType::Ship)
        return completed;
    const auto it = std::find(shipClasses.begin(), shipClasses.end(), static_cast<Ship*>(ship)->getShipClass());
    // Erases one match only: with 3, 3, 5 listed, a class 3 ship leaves 3, 5.
    if (it != shipClasses.end())
        shipClasses.erase(it);
    if (shipClasses.empty())
        setCompleted();
    return completed;
}
