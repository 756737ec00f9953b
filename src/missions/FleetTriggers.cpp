/*
 * Turns mission XML into orders and changes for ships, stations, factions and weapon definitions.
 * The constructors keep names, codes or hashes, and the world is searched only on execution, so a
 * trigger can name an object that does not exist yet when the mission is read. Kinds derived from
 * the list bases supply apply() for what their names lead to; the others do their own lookups in
 * execute() and do nothing when a lookup fails. Where apply() takes a general object, its type is
 * checked before any cast, while results of the ship queries are cast directly.
 */
#include "missions/FleetTriggers.h"

#include "data/AIPosture.h"
#include "data/Beam_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/FormationType.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/ObjectType.h"
#include "data/WeaponMounts.h"
#include "data/WeaponType.h"
#include "framework/NameTablesObjects.h"
#include "framework/NameTablesWeapons.h"
#include "missions/TriggerReading.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

#include <algorithm>

using namespace triggers;

namespace {

bool isShip(const PhysicalObject* object)
{
    return object->getObjectType() == ObjectType::Ship;
}

// Unchecked downcast: the caller must already know that the object is a ship, either from isShip()
// or because it came from a query that returns ships alone.
Ship* asShip(PhysicalObject* object)
{
    return static_cast<Ship*>(object);
}

// Ships of a faction are always ships: the world's faction list holds nothing else.
bool flownByHand(const Ship& ship)
{
    // Both conditions must hold. A player-controlled ship whose AI is active does not count as
    // flown by hand, so the faction-wide triggers still direct it.
    return ship.isPlayerControlled() && !ship.isAIActive();
}

// Compares class codes by linear search. An empty list matches no ship, so a trigger without
// listed classes acts on none.
bool ofListedClass(const Ship& ship, const std::vector<int>& classes)
{
    return std::find(classes.begin(), classes.end(), ship.getShipClass()) != classes.end();
}

} // namespace

RemoveTurretsTrigger::RemoveTurretsTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::RemoveTurrets, "objectName")
{}

void RemoveTurretsTrigger::apply(PhysicalObject& object)
{
    // The names may lead to stations or other objects, which have no ship weapons; the test keeps
    // them away from the cast.
    if (isShip(&object))
        asShip(&object)->weapons().destroyTurrets();
}

PlayerShipsTargetTrigger::PlayerShipsTargetTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::PlayerShipsTarget), targetObject(readChildXmlString(&element, "targetObject"))
{}

void PlayerShipsTargetTrigger::execute()
{
    PhysicalObject* target = world.getQueries().findObjectByName(targetObject);
    if (!target)
        return;
    // The target may itself be one of the player's ships, so it is skipped and never ordered onto
    // itself.
    for (PhysicalObject* ship : world.getQueries().getPlayerShips())
        if (ship != target)
            asShip(ship)->orderOnObject(target, false, false);
}

EnterShipTrigger::EnterShipTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::EnterShip), newShip(readChildXmlString(&element, "newShip"))
{}

void EnterShipTrigger::execute()
{
    // switchShip keeps its default of true because the constructor reads no element for it. A name
    // that finds no ship leaves the player where they are.
    if (Ship* ship = world.getQueries().findShipByName(newShip))
        world.getGameRelays().setTarget(ship, switchShip);
}

DestroyFactionShipsTrigger::DestroyFactionShipsTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::DestroyFactionShips), factionNames(readChildXmlStringList(&element, "factionName")),
      bSilent(readChildXmlBool(&element, "bSilent"))
{}

void DestroyFactionShipsTrigger::execute()
{
    // Each name is resolved without a fallback faction, so a misspelt name cannot bring down the
    // ships of another one.
    useUpNames(
        factionNames, [this](const std::string& name) { return world.findFactionByName(name, false); },
        [this](Faction* faction) {
            for (PhysicalObject* ship : world.getQueries().getShipsOfFaction(faction))
                ship->kill();
        });
}

DestroyShipsByClassTrigger::DestroyShipsByClassTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::DestroyShipsByClass), factionNames(readChildXmlStringList(&element, "factionName")),
      shipClass(readCodeList(&element, "shipClass", shipClassFromText)), bSilent(readChildXmlBool(&element, "bSilent"))
{}

void DestroyShipsByClassTrigger::execute()
{
    // Candidates are gathered here first and destroyed after the gathering ends, so no ship is
    // removed while a faction's ships are still being collected.
    std::vector<PhysicalObject*> candidates;
    if (factionNames.empty())
        candidates = world.getQueries().getAllShips();
    useUpNames(
        factionNames, [this](const std::string& name) { return world.findFactionByName(name, false); },
        [&](Faction* faction) {
            for (PhysicalObject* ship : world.getQueries().getShipsOfFaction(faction))
                candidates.push_back(ship);
        });
    for (PhysicalObject* ship : candidates)
        destroyIfListed(ship);
}

void DestroyShipsByClassTrigger::destroyIfListed(PhysicalObject* ship)
{
    // The class filter applies to both sources of candidates. With no factions named and no
    // classes listed, every ship is examined and none is destroyed.
    if (!ofListedClass(*asShip(ship), shipClass))
        return;
    // The silent path takes the ship out through the world instead of calling kill(), the call
    // that starts its normal destruction.
    if (bSilent)
        world.removeObject(ship, true, true);
    else
        ship->kill();
}

FireWeapons::FireWeapons(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::FireWeapons, "objectName")
{}

void FireWeapons::apply(PhysicalObject& object)
{
    // Only a station may pass this point, because the cast below relies on it; ships and other
    // named objects are ignored.
    if (object.getObjectType() != ObjectType::Station)
        return;
    for (Turret* turret : static_cast<Station&>(object).getTurrets())
        turret->fireOnce();
}

AllFactionShipsTarget::AllFactionShipsTarget(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AllFactionShipsTarget), faction(readChildXmlString(&element, "faction")),
      target(readChildXmlString(&element, "target")), bSortByDistance(readChildXmlBool(&element, "bSortByDistance"))
{}

void AllFactionShipsTarget::execute()
{
    PhysicalObject* targetObject = world.getQueries().findObjectByName(target);
    // Without a target the faction is not looked up and record stays null, so the single test
    // below covers a missing target as well as a missing faction.
    Faction* record = targetObject ? world.findFactionByName(faction, false) : nullptr;
    if (!record)
        return;
    std::vector<PhysicalObject*> ships = world.getQueries().getShipsOfFaction(record);
    // Sorting changes only the order in which the ships receive their orders. It needs the
    // target's position, which is why the target is resolved first.
    if (bSortByDistance)
        ships = WorldQueries::sortByDistanceFrom(ships, targetObject->getPosition());
    for (PhysicalObject* ship : ships)
        if (!flownByHand(*asShip(ship)))
            asShip(ship)->orderOnObject(targetObject, true, false);
}

AllFactionShipsAIPosture::AllFactionShipsAIPosture(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AllFactionShipsAiposture), faction(readChildXmlString(&element, "faction")),
      aiPosture(combatAIClassFromText(readChildXmlString(&element, "aiPosture")))
{}

void AllFactionShipsAIPosture::execute()
{
    Faction* record = world.findFactionByName(faction, false);
    if (!record)
        return;
    // The field holds the combat AI class code read from the text, not a posture, so aiPostureOf()
    // translates it before it reaches the ship.
    for (PhysicalObject* ship : world.getQueries().getShipsOfFaction(record))
        if (!flownByHand(*asShip(ship)))
            asShip(ship)->setAIPosture(aiPostureOf(aiPosture));
}

AllShipClassTarget::AllShipClassTarget(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AllShipClassTarget),
      shipClass(readCodeList(&element, "shipClass", shipClassFromText)),
      faction(readChildXmlString(&element, "faction")), target(readChildXmlString(&element, "target"))
{}

void AllShipClassTarget::execute()
{
    PhysicalObject* targetObject = world.getQueries().findObjectByName(target);
    // As in AllFactionShipsTarget, a missing target also leaves record null, and one test ends the
    // execution for either failure.
    Faction* record = targetObject ? world.findFactionByName(faction, false) : nullptr;
    if (!record)
        return;
    for (PhysicalObject* ship : world.getQueries().getShipsOfFaction(record))
        if (ofListedClass(*asShip(ship), shipClass))
            asShip(ship)->orderOnObject(targetObject, true, false);
}

SetShipTargetPiroirtyListTrigger::SetShipTargetPiroirtyListTrigger(XmlNode& element, const TriggerContext& context)
    : ShipListTrigger(element, context, TriggerType::SetShipTargetPriorityList, "shipName")
{
    // Without this element the list stays empty, which is the state that execute() tests.
    if (XmlNode* list = findChild(&element, "targetPriorityList"))
        targetPriorityList = readTargetPriorityList(list);
}

void SetShipTargetPiroirtyListTrigger::execute()
{
    // The base execute() walks the names and calls apply() for the ships. The test must come
    // before it, or ships would be given an empty list.
    if (!targetPriorityList.empty())
        ShipListTrigger::execute();
}

void SetShipTargetPiroirtyListTrigger::apply(Ship& ship)
{
    ship.setTargetPriorityList(targetPriorityList);
}

CreateFormationTrigger::CreateFormationTrigger(XmlNode& element, const TriggerContext& context)
    : ShipListTrigger(element, context, TriggerType::CreateFormation, "shipName"),
      formationType(formationTypeFromText(readChildXmlString(&element, "formationType")))
{}

void CreateFormationTrigger::apply(Ship& ship)
{
    // The type is stored as the integer from the name table and cast here, so the table's codes
    // must agree with the values of FormationType. The call is made once for each ship handed
    // over, with that ship as the argument.
    world.getShipServices().createFormation(&ship, static_cast<FormationType>(formationType));
}

DisbandAllFormationsTrigger::DisbandAllFormationsTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::DisbandAllFormations), factionName(readChildXmlString(&element, "factionName"))
{}

void DisbandAllFormationsTrigger::execute()
{
    // An unknown faction name disbands nothing; the formations of other factions are not touched.
    if (Faction* faction = world.findFactionByName(factionName, false))
        world.getWorldServices().disbandFormationsOfFaction(faction);
}

ForceFormationPositionsTrigger::ForceFormationPositionsTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::ForceFormationPosition), factionName(readChildXmlString(&element, "factionName"))
{}

void ForceFormationPositionsTrigger::execute()
{
    if (Faction* faction = world.findFactionByName(factionName, false))
        world.getShipServices().forceFormationPositions(faction);
}

ReloadWeaponsTrigger::ReloadWeaponsTrigger(XmlNode& element, const TriggerContext& context)
    : ObjectListTrigger(element, context, TriggerType::ReloadWeapons, "objectName")
{}

void ReloadWeaponsTrigger::apply(PhysicalObject& object)
{
    // Only ships have the weapons object used here, so other objects found under the names are
    // passed over.
    if (isShip(&object))
        asShip(&object)->weapons().reloadWeapons();
}

AlterWeaponTrigger::AlterWeaponTrigger(XmlNode& element, const TriggerContext& context)
    : Trigger(context, TriggerType::AlterWeaponDamage),
      weaponID(weaponTypeFromText(readChildXmlString(&element, "weaponID"))),
      hardpointID(readChildHash(&element, "hardpointID")), damage(readChildXmlReal(&element, "damage"))
{}

void AlterWeaponTrigger::execute()
{
    // The world may have no library, and then there is no definition to change.
    DataLibrary* library = world.getLibrary();
    if (!library)
        return;
    // weaponID selects the table and hardpointID is the hash searched for in it. A beam hash given
    // with the instant type is looked up among the instant weapons, not the beams. Other weapon
    // types match neither branch and change nothing.
    if (static_cast<WeaponType>(weaponID) == WeaponType::Instant) {
        // The number is assigned, not added or multiplied: a definition with damage 40 and a
        // trigger value of 25 ends at 25. A second execution therefore gives the same result.
        if (InstantWeapon_LibraryObject* weapon = library->getInstantWeapon(hardpointID))
            weapon->damage.damage = damage;
    } else if (static_cast<WeaponType>(weaponID) == WeaponType::Beam) {
        if (Beam_LibraryObject* beam = library->getBeam(hardpointID))
            beam->damage.damage = damage;
    }
}
