/*
 * Carries out mission triggers on gates, hangar platforms, asteroid bases, ship build lists and
 * faction scores. The constructors only read the XML fields; named objects are looked up when
 * execute() runs, so they need not exist when the mission is loaded. Triggers that treat a list of
 * bases alike derive from BaseListTrigger, which finds the bases and hands each to the subclass's
 * apply().
 */
#include "missions/BaseTriggers.h"

#include "data/Faction.h"
#include "data/StationType.h"
#include "missions/TriggerReading.h"
#include "objects/Gate.h"
#include "stations/AsteroidBase.h"
#include "stations/HangarStation.h"
#include "world/WorldFactory.h"

using namespace triggers;

ToggleGateReinforcementTrigger::ToggleGateReinforcementTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleGateReinforcement), gateName(readStringIfPresent(&element, "gateName", "")),
      bToggle(readChildXmlBool(&element, "bToggle"))
{}

void ToggleGateReinforcementTrigger::execute()
{
    // The trigger's own rule: it lets the player activate the gate or not; the gate's reinforcement mark (its
    // rally duty for the out-of-sector base) stays as the sector file gave it.
    if (Gate* gate = world.getQueries().findGateByName(gateName))
        gate->setActivatable(bToggle);
}

ToggleHangarPlatformOffensive::ToggleHangarPlatformOffensive(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleHangarPlatformOffensive),
      hangarPlatformName(readChildXmlStringList(&element, "hangarPlatformName")),
      bToggle(readBoolIfPresent(&element, "bToggle", true))
{}

void ToggleHangarPlatformOffensive::execute()
{
    useUpNames(
        hangarPlatformName, [this](const std::string& name) { return world.getQueries().findStationByName(name); },
        [this](Station* station) {
            // The lookup returns stations of any type, and the static_cast is valid only for a
            // hangar station; a listed station of another type is left as it is.
            if (station->getStationType() == StationType::HangarStation)
                static_cast<HangarStation*>(station)->setOffensive(bToggle);
        });
}

BaseListTrigger::BaseListTrigger(XmlNode& element, const TriggerContext& context, TriggerType type)
    : Trigger(context, type), baseName(readChildXmlStringList(&element, "baseName"))
{}

// Subclasses do not override this but supply apply(). The pointer is dereferenced unchecked here,
// so useUpNames() must pass on only bases that were found.
void BaseListTrigger::execute()
{
    useUpNames(
        baseName, [this](const std::string& name) { return world.getQueries().findAsteroidBaseByName(name); },
        [this](AsteroidBase* base) { apply(*base); });
}

ToggleBaseOffensiveShips::ToggleBaseOffensiveShips(XmlNode& element, const TriggerContext& context)
    : BaseListTrigger(element, context, TriggerType::ToggleBaseOffensiveShips),
      bToggle(readChildXmlBool(&element, "bToggle"))
{}

void ToggleBaseOffensiveShips::apply(AsteroidBase& base)
{
    base.setOffensiveShips(bToggle);
}

// Reads no number besides the base names: despite its name the trigger sets no maximum, it has
// each base refill its attack ships.
SetBaseMaxAttackShips::SetBaseMaxAttackShips(XmlNode& element, const TriggerContext& context)
    : BaseListTrigger(element, context, TriggerType::SetBaseMaxAttackShips)
{}

void SetBaseMaxAttackShips::apply(AsteroidBase& base)
{
    base.refillAttackShips();
}

SetBaseShipAttackTimer::SetBaseShipAttackTimer(XmlNode& element, const TriggerContext& context)
    : BaseListTrigger(element, context, TriggerType::SetBaseShipAttackTimer), timer(readChildXmlReal(&element, "timer"))
{}

void SetBaseShipAttackTimer::apply(AsteroidBase& base)
{
    base.setShipAttackTimer(timer);
}

ForceBaseAIShipAttack::ForceBaseAIShipAttack(XmlNode& element, const TriggerContext& context)
    : BaseListTrigger(element, context, TriggerType::ForceBaseAiShipAttack)
{}

void ForceBaseAIShipAttack::apply(AsteroidBase& base)
{
    base.forceShipAttack();
}

SetBaseCrew::SetBaseCrew(XmlNode& element, const TriggerContext& context)
    : BaseListTrigger(element, context, TriggerType::SetBaseCrew), crew(readChildXmlInt(&element, "crew"))
{}

void SetBaseCrew::apply(AsteroidBase& base)
{
    // The crew count belongs to the Base record inside the asteroid base, the same one the status
    // panel reads.
    base.getBase().setCrewClamped(crew);
}

DestroyOutOfSectorBases::DestroyOutOfSectorBases(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::DestroyOutOfSectorBases), exception(readChildXmlStringList(&element, "exception"))
{}

void DestroyOutOfSectorBases::execute()
{
    // The list names the bases to keep, not the ones to drop.
    world.dropUnlistedOutOfSectorBases(exception);
}

ToggleBaseDockLights::ToggleBaseDockLights(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleBaseDockLights), baseName(readChildXmlString(&element, "baseName")),
      bActive(readBoolIfPresent(&element, "bActive", true))
{}

void ToggleBaseDockLights::execute()
{
    AsteroidBase* base = world.getQueries().findAsteroidBaseByName(baseName);
    // The base offers only a toggle, so the present state is compared first. Without that test,
    // running the trigger twice with bActive true would switch the lights on and then off again.
    if (base && base->hasDockingArrows() != bActive)
        base->toggleDockingArrows();
}

ClearGateSpawn::ClearGateSpawn(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ClearGateSpawn), gateName(readChildXmlStringList(&element, "gateName"))
{}

void ClearGateSpawn::execute()
{
    useUpNames(
        gateName, [this](const std::string& name) { return world.getQueries().findGateByName(name); },
        [](Gate* gate) { gate->clearSpawnList(); });
}

AddToShipBuildListTrigger::AddToShipBuildListTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AddToShipBuildList), faction(readHashIfPresent(&element, "faction", 0)),
      shipID(readChildXmlStringList(&element, "shipID")),
      bCheckMaxShipClass(readBoolIfPresent(&element, "bCheckMaxShipClass", true))
{}

void AddToShipBuildListTrigger::execute()
{
    // The faction is kept as a hash, 0 when the element names none. When the world finds no such
    // faction, the trigger returns before the list is cleared, so the ship ids are still there for
    // another run.
    const Faction* record = world.getFaction(faction, false);
    if (!record)
        return;
    for (const std::string& id : shipID)
        world.getBuildLists().addShipToBuildLists(hashString(id), record->getIdentifierHash(), bCheckMaxShipClass,
                                                  true);
    // Once the ids are handed over the list is emptied, so a second run adds nothing.
    shipID.clear();
}

ChangeHostileActFactionScoreTrigger::ChangeHostileActFactionScoreTrigger(XmlNode& element,
                                                                         const TriggerContext& context)
    : Trigger(context, TriggerType::ChangeHostileActFactionScore), faction(readHashIfPresent(&element, "faction", 0)),
      factionHostileScoreChange(readChildXmlInt(&element, "factionHostileScoreChange"))
{}

void ChangeHostileActFactionScoreTrigger::execute()
{
    // The hash is passed on without a lookup here, unlike in the build list trigger. The number is
    // a change and not a new score, so each run applies it again.
    world.getOverworldRelays().addLinkedScore(faction, factionHostileScoreChange);
}
