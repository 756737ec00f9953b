/*
 * Runs a subclass's action on objects named in the mission XML. The names are resolved at
 * execution, so an object created after the trigger was read is found too, and the subclass
 * supplies just apply(), which gets a reference to an existing object.
 */
#include "missions/ListTriggers.h"

#include "missions/TriggerReading.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

using namespace triggers;

ObjectListTrigger::ObjectListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type,
                                     std::string_view listName)
    : Trigger(context, type), names(readChildXmlStringList(&element, listName))
{}

void ObjectListTrigger::execute()
{
    useUpNames(
        names, [this](const std::string& name) { return world.getQueries().findObjectByName(name); },
        [this](PhysicalObject* object) { apply(*object); });
}

ShipListTrigger::ShipListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type,
                                 std::string_view listName)
    : Trigger(context, type), names(readChildXmlStringList(&element, listName))
{}

void ShipListTrigger::execute()
{
    // Searches ships only, so the name of another kind of object counts as not found and is
    // skipped.
    useUpNames(
        names, [this](const std::string& name) { return world.getQueries().findShipByName(name); },
        [this](Ship* ship) { apply(*ship); });
}
