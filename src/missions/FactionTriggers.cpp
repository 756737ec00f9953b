/*
 * Reads faction changes from mission XML and applies them through the world's ownership service.
 * Constructors keep faction identifiers as hashes, and the records are looked up on execution. A
 * lookup that finds no faction leaves the ownership of objects unchanged.
 */
#include "missions/FactionTriggers.h"

#include "framework/NameTablesObjects.h"
#include "missions/TriggerReading.h"
#include "world/WorldFactory.h"

using namespace triggers;

FactionAlignmentTrigger::FactionAlignmentTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::FactionType), firstFaction(readChildHash(&element, "firstFaction")),
      secondFaction(readChildHash(&element, "secondFaction")),
      factionAlignment(factionRelationFromText(readChildXmlString(&element, "factionAlignment"))),
      bOneWay(readChildXmlBool(&element, "bOneWay"))
{}

ObjectFactionTrigger::ObjectFactionTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ObjectFaction), objectNames(readChildXmlStringList(&element, "objectName")),
      faction(readChildHash(&element, "faction"))
{}

void ObjectFactionTrigger::execute()
{
    // The first function finds an object by name, the second acts on it. The faction is looked up
    // inside the action, so that happens for each object found.
    useUpNames(
        objectNames, [this](const std::string& name) { return world.getQueries().findObjectByName(name); },
        [this](PhysicalObject* object) {
            if (Faction* record = world.getFaction(faction, false))
                world.getOwnership().setObjectFaction(object, record);
        });
}

MassFactionSwapTrigger::MassFactionSwapTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::MassFactionSwap), originalFactionID(readChildHash(&element, "originalFactionID")),
      swapToFactionID(readChildHash(&element, "swapToFactionID"))
{}

void MassFactionSwapTrigger::execute()
{
    Faction* original = world.getFaction(originalFactionID, false);
    Faction* swapTo = world.getFaction(swapToFactionID, false);
    // Both records are needed before the first object moves, so one unknown identifier leaves the
    // whole fleet with its owner.
    if (!original || !swapTo)
        return;
    for (PhysicalObject* object : world.getQueries().getFactionAssets(original))
        world.getOwnership().setObjectFaction(object, swapTo);
}
