/*
 * Gives orders to ships and stations named in the mission file: an attack target, the cancelling
 * of orders, or one command of a chosen type. Names are resolved when a trigger runs, and
 * useUpNames pairs each lookup with the action for what it finds. The command trigger first
 * settles position and target, then passes its ships one by one to giveOrder, which picks the
 * matching call on the ship.
 */
#include "missions/ShipOrderTriggers.h"

#include "data/ObjectType.h"
#include "framework/NameTablesWeapons.h"
#include "missions/TriggerReading.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"

using namespace triggers;

SetTargetTrigger::SetTargetTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SetTarget), targetName(readStringIfPresent(&element, "targetName", "")),
      objectNames(readChildXmlStringList(&element, "objectName")),
      bDirectCommand(readBoolIfPresent(&element, "bDirectCommand", false)),
      bSortByDistance(readBoolIfPresent(&element, "bSortByDistance", false))
{}

void SetTargetTrigger::execute()
{
    const WorldQueries& queries = world.getQueries();
    PhysicalObject* targetObject = queries.findObjectByName(targetName);
    // Returning here leaves the object names unused, so a later run can still apply them once the
    // target exists.
    if (!targetObject)
        return;
    // The objects are gathered before any order is given, because sorting needs the complete list.
    std::vector<PhysicalObject*> objects;
    useUpNames(
        objectNames, [&](const std::string& name) { return queries.findObjectByName(name); },
        [&](PhysicalObject* object) { objects.push_back(object); });
    if (bSortByDistance)
        objects = WorldQueries::sortByDistanceFrom(objects, targetObject->getPosition());
    // Orders go out in list order, which is the sorted order when bSortByDistance is set. Objects
    // that are neither ship nor station get none.
    for (PhysicalObject* object : objects) {
        if (object->getObjectType() == ObjectType::Ship)
            static_cast<Ship*>(object)->orderOnObject(targetObject, bDirectCommand, false);
        else if (object->getObjectType() == ObjectType::Station)
            static_cast<Station*>(object)->setAttackTarget(targetObject, bDirectCommand);
    }
}

ShipClearOrdersTrigger::ShipClearOrdersTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ShipClearOrders), shipNames(readChildXmlStringList(&element, "shipName")),
      factionNames(readChildXmlStringList(&element, "factionName"))
{}

void ShipClearOrdersTrigger::execute()
{
    const WorldQueries& queries = world.getQueries();
    useUpNames(
        shipNames, [&](const std::string& name) { return queries.findShipByName(name); },
        [](Ship* ship) { ship->cancelOrders(); });
    // Factions come after the single ships, so a ship that is named and also belongs to a listed
    // faction has its orders cancelled twice. The cast below relies on the query returning ships
    // only.
    useUpNames(
        factionNames, [&](const std::string& name) { return world.findFactionByName(name, false); },
        [&](Faction* faction) {
            for (PhysicalObject* ship : queries.getShipsOfFaction(faction))
                static_cast<Ship*>(ship)->cancelOrders();
        });
}

// A missing "commandType" becomes NoOrder, which matches no case in giveOrder, so the ships get no
// order. The presence of "additionalPosition" is kept apart from its value, because the zero
// vector is also a valid position.
ShipCommandTrigger::ShipCommandTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ShipCommand), shipNames(readChildXmlStringList(&element, "shipName")),
      commandType(findChild(&element, "commandType")
                      ? static_cast<AINodeType>(aiNodeTypeFromText(readChildXmlString(&element, "commandType")))
                      : AINodeType::NoOrder),
      position(readVectorIfPresent(&element, "position", Ogre::Vector3::ZERO)),
      distance(readRealIfPresent(&element, "distance", 200.0f)),
      hasAdditionalPosition(findChild(&element, "additionalPosition") != nullptr),
      additionalPosition(readVectorIfPresent(&element, "additionalPosition", Ogre::Vector3::ZERO)),
      reletiveObject(readStringIfPresent(&element, "reletiveObject", "")),
      target(readStringIfPresent(&element, "target", "")),
      bDirectCommand(readBoolIfPresent(&element, "bDirectCommand", false)),
      bAddToQueue(readBoolIfPresent(&element, "bAddToQueue", false))
{}

void ShipCommandTrigger::execute()
{
    const WorldQueries& queries = world.getQueries();
    // An offset from the anchor object is turned into a position before any ship uses it. When no
    // anchor is named or found, the position is used as read.
    if (const PhysicalObject* anchor = reletiveObject.empty() ? nullptr : queries.findObjectByName(reletiveObject))
        position = fromAnchor(*anchor, position);
    PhysicalObject* targetObject = target.empty() ? nullptr : queries.findObjectByName(target);
    useUpNames(
        shipNames, [&](const std::string& name) { return queries.findShipByName(name); },
        [&](Ship* ship) {
            giveOrder(*ship, targetObject);
            // Raises the position for the next ship by the size of this one, so that they are not
            // all sent to the same point. Starting at y 0 with extents 50, 80 and 30, the ships
            // are ordered to y 0, 50 and 130.
            position.y += ship->getMaxExtent();
        });
}

// Works in two stages: the first switch holds the commands that can do without a target object,
// the second those that need one. A type found in neither gives no order.
void ShipCommandTrigger::giveOrder(Ship& ship, PhysicalObject* targetObject)
{
    const bool queue = bAddToQueue;
    const bool direct = bDirectCommand;
    switch (commandType) {
    case AINodeType::Idle:
        ship.orderIdle(queue);
        return;
    case AINodeType::Wait:
        // The element carries no wait time: the ship waits no longer than what it had left.
        ship.orderWait(0.0f, true, queue);
        return;
    case AINodeType::HoldPosition:
        ship.orderHoldPosition(position, queue);
        // Without this check, an element lacking the additional position would pass the origin as
        // the hold position.
        if (hasAdditionalPosition)
            ship.setHoldPosition(additionalPosition);
        return;
    case AINodeType::TurnPosition:
        ship.orderTurnToPosition(position, direct, true, queue);
        return;
    case AINodeType::GoToPosition:
        ship.orderGoToPosition(position, direct, true, queue);
        return;
    case AINodeType::ThrustToPosition:
        ship.orderThrustToPosition(position, direct, true, queue);
        return;
    case AINodeType::PatrolPosition:
        // The distance read from the element is not used here; only GoToObject takes it.
        ship.orderPatrolPosition(position, 500.0f, queue);
        return;
    case AINodeType::DeliverOreRockToPosition:
        ship.orderDeliverOreRock(position, queue);
        return;
    case AINodeType::DeliverCargoToPosition:
        ship.orderDeliverCargoToPosition(position, queue);
        return;
    case AINodeType::Retreat:
        ship.orderRetreat(queue);
        return;
    case AINodeType::ReturnToNeutral:
        ship.orderReturnToNeutral(true, false, queue);
        return;
    case AINodeType::Rally:
        // The launch position is asked for per ship and replaces the shared position, so the raise
        // added after the previous ship has no effect here. Without a target, the position is used
        // as it stands.
        if (targetObject)
            position = targetObject->getLaunchPosition(&ship);
        ship.orderRally(targetObject, position, queue);
        return;
    default:
        break;
    }
    // A target name that was not found counts as no target, so the ship gets no order from the
    // commands below.
    if (!targetObject)
        return;
    switch (commandType) {
    case AINodeType::GoToObject:
        ship.orderGoToObject(targetObject, direct, distance, queue);
        return;
    case AINodeType::DockWithObject:
        ship.orderDock(targetObject, queue);
        return;
    case AINodeType::EnterGate:
        ship.orderEnterGate(targetObject, direct, queue);
        return;
    case AINodeType::Follow:
    case AINodeType::FormationFollow:
        // Both follow kinds give the same order, and only behind another ship. The queue and
        // direct settings play no part in it.
        if (targetObject->getObjectType() == ObjectType::Ship)
            ship.orderFormUp(static_cast<Ship*>(targetObject));
        return;
    case AINodeType::PatrolObject:
        ship.orderPatrolObject(targetObject, queue);
        return;
    default:
        return;
    }
}
