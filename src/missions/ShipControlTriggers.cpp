/*
 * Turns mission-file elements into actions on ships, hangars, launchers and other named objects.
 * Each constructor copies what it needs out of its XML element. The switch kinds differ only in
 * the one call their apply makes on a ship. The launch and object kinds keep names as plain text
 * and look them up in execute, so an object need only exist when the trigger runs.
 */
#include "missions/ShipControlTriggers.h"

#include "data/ObjectType.h"
#include "missions/TriggerReading.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Hangar.h"
#include "stations/ShipLauncher.h"
#include "stations/Station.h"
#include "world/WorldFactory.h"

using namespace triggers;

ShipSwitchTrigger::ShipSwitchTrigger(XmlNode& element, const TriggerContext& context, TriggerType type)
    : ShipListTrigger(element, context, type, "shipName"), bSetting(readChildXmlBool(&element, "bSetting"))
{}

ShipSpeedZeroTrigger::ShipSpeedZeroTrigger(XmlNode& element, const TriggerContext& context)
    : ShipSwitchTrigger(element, context, TriggerType::ShipSpeedZero)
{}

void ShipSpeedZeroTrigger::apply(Ship& ship)
{
    // The speed goes to zero whatever bSetting holds.
    ship.setTargetSpeed(0.0f);
}

CrewControlTrigger::CrewControlTrigger(XmlNode& element, const TriggerContext& context)
    : ShipSwitchTrigger(element, context, TriggerType::CrewControl)
{}

void CrewControlTrigger::apply(Ship& ship)
{
    ship.setAIActive(bSetting);
}

SmartThrustTrigger::SmartThrustTrigger(XmlNode& element, const TriggerContext& context)
    : ShipSwitchTrigger(element, context, TriggerType::SmartThrust)
{}

void SmartThrustTrigger::apply(Ship& ship)
{
    ship.setBraking(bSetting);
}

DisableManeuveringTrigger::DisableManeuveringTrigger(XmlNode& element, const TriggerContext& context)
    : ShipSwitchTrigger(element, context, TriggerType::DisableManeuvering)
{}

void DisableManeuveringTrigger::apply(Ship& ship)
{
    // True turns the engines off, the reverse sense of crew control, where true switches the AI
    // on. Disabling the engines is a separate call on the ship, made by the next trigger.
    ship.setEnginesOff(bSetting);
}

DisableEnginesTrigger::DisableEnginesTrigger(XmlNode& element, const TriggerContext& context)
    : ShipSwitchTrigger(element, context, TriggerType::DisableEngines)
{}

void DisableEnginesTrigger::apply(Ship& ship)
{
    ship.setEnginesDisabled(bSetting);
}

LauchDockedTrigger::LauchDockedTrigger(XmlNode& element, const TriggerContext& context)
    : ShipSwitchTrigger(element, context, TriggerType::LaunchDocked)
{}

void LauchDockedTrigger::apply(Ship& ship)
{
    ship.launchDockedShips();
}

LaunchFighterTrigger::LaunchFighterTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::LaunchFighter), hangar(readChildXmlString(&element, "hangar")),
      shipNames(readChildXmlStringList(&element, "shipName")), faction(readChildXmlString(&element, "faction")),
      target(readChildXmlString(&element, "target")), shipIDOverride(readChildXmlString(&element, "shipIDOverride"))
{}

void LaunchFighterTrigger::execute()
{
    // Without a hangar this returns before the list is cleared, so a later run can still launch
    // the same names.
    Hangar* found = hangar.empty() ? nullptr : world.getLookups().getHangarByName(hangar);
    if (!found)
        return;
    for (const std::string& name : shipNames)
        found->queueTriggerLaunch(name);
    shipNames.clear();
    // Faction, target and ID override are set on the hangar as a whole, not per name. An empty
    // text makes no call, so it does not overwrite what the hangar holds.
    if (!faction.empty())
        found->setTriggerFaction(faction);
    if (!target.empty())
        found->setTriggerTarget(target);
    if (!shipIDOverride.empty())
        found->setTriggerShipIdOverride(shipIDOverride);
}

LaunchShipTrigger::LaunchShipTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::LaunchShip), launcherName(readChildXmlString(&element, "launcherName"))
{
    while (XmlNode* entry = findChild(&element, "ship")) {
        ships.push_back({readChildHash(entry, "shipID"), readChildXmlString(entry, "shipName"),
                         readChildXmlString(entry, "faction"), readChildXmlString(entry, "target")});
        // Taking the entry out is what ends the loop: findChild would otherwise return the same
        // one again. It must come after the reads above, and it leaves the element without "ship"
        // children.
        element.remove_node(entry);
    }
}

void LaunchShipTrigger::execute()
{
    PhysicalObject* object = world.getQueries().findObjectByName(launcherName);
    if (!object)
        return;
    // The casts below rely on the object type checked just before them. An object of another type
    // leaves the launcher null, and the entries are kept.
    ShipLauncher* launcher = nullptr;
    if (object->getObjectType() == ObjectType::Station)
        launcher = static_cast<Station*>(object)->getShipLauncher();
    else if (object->getObjectType() == ObjectType::AsteroidBase)
        launcher = static_cast<AsteroidBase*>(object)->getShipLauncher();
    if (!launcher)
        return;
    // Unlike the hangar launch, each ship carries its own faction and target, so one trigger can
    // launch ships for different sides.
    for (const LaunchEntry& entry : ships)
        launcher->queueShip(entry.shipID, entry.shipName, entry.faction, entry.target);
    ships.clear();
}

DestroyNamedTrigger::DestroyNamedTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::DestroyNamed), objectNames(readChildXmlStringList(&element, "objectName")),
      bSilent(readBoolIfPresent(&element, "bSilent", false)),
      bNoEndGame(readBoolIfPresent(&element, "bNoEndGame", true))
{}

void DestroyNamedTrigger::execute()
{
    while (!objectNames.empty()) {
        // The name is copied because erasing the front entry destroys the string. It leaves the
        // list before anything is destroyed, and the loop tests the list afresh each round.
        const std::string name = objectNames.front();
        objectNames.erase(objectNames.begin());
        if (PhysicalObject* object = world.getQueries().findObjectByName(name)) {
            // bNoEndGame reaches the world only on the silent path; kill takes no such setting.
            if (bSilent)
                world.removeObject(object, true, bNoEndGame);
            else
                object->kill();
        }
        world.getGateTravel().destroyTravellersNamed(name);
    }
}

ToggleActiveTrigger::ToggleActiveTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ToggleActive), objectNames(readChildXmlStringList(&element, "objectName")),
      bActive(readBoolIfPresent(&element, "bActive", true))
{}

void ToggleActiveTrigger::execute()
{
    // Sets a state and does not flip it: with bActive true, an object that is already active stays
    // so.
    useUpNames(
        objectNames, [this](const std::string& name) { return world.getQueries().findObjectByName(name); },
        [this](PhysicalObject* object) { object->setActive(bActive); });
}
