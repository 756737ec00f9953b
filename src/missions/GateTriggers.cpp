/*
 * Applies mission-scripted changes to gates that are found by name in the world. The constructors
 * read the settings out of the mission XML, and the execute() of the list base later resolves
 * gateNames and passes each gate found to the subclass's apply(). Since that uses the names up, a
 * list trigger has work for one execution, while the link trigger keeps its single name and can
 * run again.
 */
#include "missions/GateTriggers.h"

#include "missions/TriggerReading.h"
#include "objects/Gate.h"
#include "world/WorldFactory.h"

using namespace triggers;

GateListTrigger::GateListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type)
    : Trigger(context, type), gateNames(readChildXmlStringList(&element, "gateName"))
{}

void GateListTrigger::execute()
{
    // Names are looked up when the trigger runs, not when it is read, so a gate that came into the
    // world in between is found. A name without a gate is skipped, which is why apply() can take a
    // reference.
    useUpNames(
        gateNames, [this](const std::string& name) { return world.getQueries().findGateByName(name); },
        [this](Gate* gate) { apply(*gate); });
}

ActivateGateTrigger::ActivateGateTrigger(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::ActivateGate),
      timeTillSpawn(readRealIfPresent(&element, "timeTillSpawn", 240.0f))
{}

void ActivateGateTrigger::apply(Gate& gate) const
{
    // The delay is 240 when the element has no "timeTillSpawn", and each gate of the list gets the
    // same one.
    gate.scheduleInbound(timeTillSpawn);
}

DeActivateGateTrigger::DeActivateGateTrigger(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::DeactivateGate), bSafe(readBoolIfPresent(&element, "bSafe", false))
{}

void DeActivateGateTrigger::apply(Gate& gate) const
{
    // Without "bSafe" in the XML the gate is turned off; only an explicit true takes the gentler
    // path of shortening the activation.
    if (bSafe)
        gate.shortenActivation();
    else
        gate.turnOff();
}

ActivateGateTravelTrigger::ActivateGateTravelTrigger(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::ActivateGateTravel),
      bTriggerSound(readBoolIfPresent(&element, "bTriggerSound", true))
{}

void ActivateGateTravelTrigger::apply(Gate& gate) const
{
    gate.activate(bTriggerSound);
}

GateSpawnListTrigger::GateSpawnListTrigger(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::GateSpawnList)
{
    // The ship IDs sit one level deeper, as "shipID" children of this element. Without it the pool
    // stays empty, and apply() still hands that empty pool to the gate.
    if (XmlNode* list = findChild(&element, "possibleShipsToSpawn"))
        possibleShipsToSpawn = readChildXmlStringList(list, "shipID");
    rules.targetName = readStringIfPresent(&element, "spawnTarget", "");
    rules.attackShips = readChildXmlInt(&element, "attackShips");
    rules.maxAttackShips = readChildXmlInt(&element, "maxAttackShips");
    // Must follow the read of attackShips, which it falls back on. With attackShips 4 and a
    // maximum of 0 the maximum becomes 4, while a maximum of 3 stays 3, because only values below
    // 1 are replaced. The corvette and frigate maxima have no such fallback.
    if (rules.maxAttackShips < 1)
        rules.maxAttackShips = rules.attackShips;
    rules.minFighters = readChildXmlInt(&element, "minFighters");
    rules.minCorvettes = readChildXmlInt(&element, "minCorvettes");
    rules.maxCorvettes = readChildXmlInt(&element, "maxCorvettes");
    rules.minFrigates = readChildXmlInt(&element, "minFrigates");
    rules.maxFrigates = readChildXmlInt(&element, "maxFrigates");
    rules.spawnInterval = readRealIfPresent(&element, "spawnInterval", 60.0f);
    rules.attackWaves = readChildXmlInt(&element, "attackWaves");
}

void GateSpawnListTrigger::apply(Gate& gate) const
{
    // apply() is const, so the pool and the rules are unchanged from gate to gate and every gate
    // found gets the same set.
    gate.setWavePool(possibleShipsToSpawn);
    gate.setSpawnListCounts(rules);
}

GateSpawnTrigger::GateSpawnTrigger(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::GateSpawn), shipIDs(readChildXmlStringList(&element, "shipID")),
      shipNames(readChildXmlStringList(&element, "shipName")),
      onExitTargets(readChildXmlStringList(&element, "onExitTarget")),
      bAllDirectCommand(readBoolIfPresent(&element, "bAllDirectCommand", false)),
      spawnFaction(readStringIfPresent(&element, "spawnFaction", "")),
      bCountsAgainstUnitCap(readBoolIfPresent(&element, "bCountsAgainstUnitCap", false))
{}

void GateSpawnTrigger::apply(Gate& gate) const
{
    gate.addSpawn(shipIDs, shipNames, onExitTargets, bAllDirectCommand, spawnFaction, bCountsAgainstUnitCap);
}

GateFirstEndDistanceFromGate::GateFirstEndDistanceFromGate(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::GateFirstEndDistance),
      firstEndDistanceFromGate(readChildXmlInt(&element, "firstEndDistanceFromGate"))
{}

void GateFirstEndDistanceFromGate::apply(Gate& gate) const
{
    gate.getPassage().setFirstEndDistance(firstEndDistanceFromGate);
}

GateForceExitShipsTrigger::GateForceExitShipsTrigger(XmlNode& element, const TriggerContext& context)
    : GateListTrigger(element, context, TriggerType::GateForceExitShips)
{}

void GateForceExitShipsTrigger::apply(Gate& gate) const
{
    gate.forceExitAllShips();
}

SetupGateLink::SetupGateLink(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::SetupGateLink), gateName(readChildXmlString(&element, "gateName")),
      linkedMap(readChildXmlString(&element, "linkedMap")), linkedGate(readChildXmlString(&element, "linkedGate"))
{}

void SetupGateLink::execute()
{
    Gate* gate = world.getQueries().findGateByName(gateName);
    // The name is kept, so a gate that is missing now can still be linked by a later execution.
    if (!gate)
        return;
    gate->setLinkedMapName(linkedMap);
    gate->setLinkedGateName(linkedGate);
}
