/*
 * Rebuilds a ship's saved order from its XML element. The saved type picks a row of a table, the
 * row's maker looks up by name whatever the constructor needs and creates the command, and the
 * command then reads its remaining keys itself. A maker that cannot find its object returns null,
 * and so does the whole read. Targets are looked up at once, so the objects, ships and factions
 * named must already exist when a command is read; the mission alone is resolved later.
 */
#include "overworld/commands/OverworldCommandReader.h"

#include "overworld/Overworld.h"
#include "overworld/commands/EscortShipOverworldCommand.h"
#include "overworld/commands/FormationOverworldCommand.h"
#include "overworld/commands/GoToBaseHiredOverworldCommand.h"
#include "overworld/commands/GoToPositionsOverworldCommand.h"
#include "overworld/commands/GuardObjectOverworldCommand.h"
#include "overworld/commands/MilitaryPatrolToBaseOverworldCommand.h"
#include "overworld/commands/RejoinFleetOverworldCommand.h"
#include "overworld/commands/ShuttleShipOverworldCommand.h"
#include "overworld/commands/combat/AttackShipOverworldCommand.h"
#include "overworld/commands/combat/BountyHunterPatrolOverworldCommand.h"
#include "overworld/commands/combat/ClearAsteroidFieldOverworldCommand.h"
#include "overworld/commands/combat/DestroyFactionOverworldCommand.h"
#include "overworld/commands/combat/PiratePatrolFieldOverworldCommand.h"
#include "overworld/commands/combat/PirateShipAttackShipOverworldCommand.h"
#include "overworld/commands/work/BeingRepairedOverworldCommand.h"
#include "overworld/commands/work/FindCargoPodThenTransportToBaseOverworldCommand.h"
#include "overworld/commands/work/GetAsteroidOverworldCommand.h"
#include "overworld/commands/work/GoToRepairOverworldCommand.h"
#include "overworld/commands/work/MiningShipOverworldCommand.h"
#include "overworld/commands/work/PlatformRepairShipOverworldCommand.h"
#include "overworld/commands/work/PlayerTradingShipOverworldCommand.h"
#include "overworld/commands/work/RepairOverworldCommand.h"
#include "overworld/commands/work/TransportToBaseOverworldCommand.h"
#include "overworld/economy/MapFactions.h"
#include "overworld/objects/fields/FieldOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"

#include <array>

namespace {

using Maker = std::unique_ptr<OverworldCommand> (*)(Overworld&, ShipOverworldObject&, XmlNode*);

// Ties a saved command type to the function that creates it. All makers share one signature, so
// they can be stored as plain function pointers; one that needs nothing from the element still
// takes it.
struct CommandRow
{
    OverworldCommandType type;
    Maker make;
    // A command that keeps its constructor's flags reads nothing of its element, not even the common keys.
    bool readsElement = true;
};

// Null when the registry has no object of that name; each caller turns this into no command at
// all.
MapOverworldObject* namedObject(Overworld& overworld, XmlNode* element, const char* key)
{
    return overworld.registry().findObjectByName(readChildXmlString(element, key));
}

// The ship named by "goToObject", or none when the name gives no object or an object that is not a ship.
ShipOverworldObject* namedShip(Overworld& overworld, XmlNode* element)
{
    MapOverworldObject* object = namedObject(overworld, element, "goToObject");
    if (!object || object->getKind() != MapObjectKind::Ship)
        return nullptr;
    // The cast does no check of its own and relies on the kind tested just above.
    return static_cast<ShipOverworldObject*>(object);
}

// Serves the commands whose constructor takes any map object, saved under "goToObject". A new
// command fits here only if it can be built from the map, the ship and a MapOverworldObject
// pointer; otherwise it needs its own maker.
template <class Command>
std::unique_ptr<OverworldCommand> makeOnObject(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    MapOverworldObject* target = namedObject(overworld, element, "goToObject");
    return target ? std::make_unique<Command>(overworld, ship, target) : nullptr;
}

// As makeOnObject, but for constructors that take a ship: a name that now belongs to a base or a
// field gives no command instead of a wrongly typed target.
template <class Command>
std::unique_ptr<OverworldCommand> makeOnShip(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    ShipOverworldObject* target = namedShip(overworld, element);
    return target ? std::make_unique<Command>(overworld, ship, target) : nullptr;
}

// The point has to be read here because the constructor demands it; no lookup is involved, so this
// maker never returns null.
std::unique_ptr<OverworldCommand> makeGoToPosition(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    return std::make_unique<GoToPositionOverworldCommand>(overworld, ship,
                                                          readChildXmlVector3(element, "goToPosition"));
}

// Every "goToPosition" in order; each is taken out of the element as it is read.
std::unique_ptr<OverworldCommand> makeGoToPositions(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    std::vector<Ogre::Vector3> positions;
    // findChild is asked for the same key each time, so removing the node is what moves the loop
    // on to the next point and finally ends it. It also means that the element can give its points
    // only once, and the command's own reading afterwards must not expect them.
    while (XmlNode* position = findChild(element, "goToPosition")) {
        positions.push_back(readXmlVector3(position));
        element->remove_node(position);
    }
    // An element without points still gives a command, one that finishes at its first update.
    return std::make_unique<GoToPositionsOverworldCommand>(overworld, ship, positions);
}

// The leader is saved under its own key and searched among the ships only, so no kind check is
// needed as in namedShip.
std::unique_ptr<OverworldCommand> makeRejoinFleet(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    ShipOverworldObject* leader = overworld.registry().findShipByName(readChildXmlString(element, "fleetLeader"));
    return leader ? std::make_unique<RejoinFleetOverworldCommand>(overworld, ship, leader) : nullptr;
}

// For commands that need no target to start. Nothing here can fail, and whatever the element holds
// is left to the command's own reading.
template <class Command>
std::unique_ptr<OverworldCommand> makeFree(Overworld& overworld, ShipOverworldObject& ship, XmlNode* /*element*/)
{
    return std::make_unique<Command>(overworld, ship);
}

// The preferred base is the only thing taken from the element: the row of this maker turns the
// later reading off, so the saved flags and the mission number are not restored and the
// constructor's values stand.
std::unique_ptr<OverworldCommand> makePlayerTradingShip(Overworld& overworld, ShipOverworldObject& ship,
                                                        XmlNode* element)
{
    BaseOverworldObject* base = overworld.registry().findBaseByName(readChildXmlString(element, "preferredBase"));
    return base ? std::make_unique<PlayerTradingShipOverworldCommand>(overworld, ship, base) : nullptr;
}

std::unique_ptr<OverworldCommand> makePlatformRepairShip(Overworld& overworld, ShipOverworldObject& ship,
                                                         XmlNode* element)
{
    // Searched among the platforms only, which gives the constructor the type it needs without a
    // cast.
    PlatformOverworldObject* platform =
        overworld.registry().findPlatformByName(readChildXmlString(element, "repairPlatform"));
    return platform ? std::make_unique<PlatformRepairShipOverworldCommand>(overworld, ship, platform) : nullptr;
}

// The first provider makes the command; reading the element adds every provider, the first one again included.
std::unique_ptr<OverworldCommand> makeBeingRepaired(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    MapOverworldObject* provider = namedObject(overworld, element, "repairProviderObject");
    return provider ? std::make_unique<BeingRepairedOverworldCommand>(overworld, ship, provider) : nullptr;
}

// The target must be a physical map object: only those carry health to repair.
std::unique_ptr<OverworldCommand> makeRepair(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    // A dynamic_cast of null is null, so the single test below covers both an unknown name and an
    // object of the wrong kind.
    auto* target = dynamic_cast<PhysicalOverworldObject*>(namedObject(overworld, element, "toBeRepairedObject"));
    if (!target)
        return nullptr;
    // The temporary flag is a constructor argument, so it is read here and not left to the
    // command's own reading.
    return std::make_unique<RepairOverworldCommand>(overworld, ship, target,
                                                    readChildXmlBool(element, "bTemporaryRepair"));
}

std::unique_ptr<OverworldCommand> makeGoToRepair(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    // The key is "repairProvider", while the command for a ship under repair uses
    // "repairProviderObject"; the two are not interchangeable.
    MapOverworldObject* provider = namedObject(overworld, element, "repairProvider");
    return provider ? std::make_unique<GoToRepairOverworldCommand>(overworld, ship, provider) : nullptr;
}

// Uses the key that the guard command writes. The constructor builds the leg and marks the command
// primary; the reading that follows replaces that flag with the saved one.
std::unique_ptr<OverworldCommand> makeGuard(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    MapOverworldObject* guarded = namedObject(overworld, element, "guardObject");
    return guarded ? std::make_unique<GuardObjectOverworldCommand>(overworld, ship, guarded) : nullptr;
}

// The field must be a field: only fields hold ships to clear.
std::unique_ptr<OverworldCommand> makeClearField(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    auto* field = dynamic_cast<FieldOverworldObject*>(namedObject(overworld, element, "fieldOverworldObject"));
    return field ? std::make_unique<ClearAsteroidFieldOverworldCommand>(overworld, ship, field) : nullptr;
}

// Either saved attack of a ship reads back as the attack the ship would be given now: a pirate's asks a ransom.
std::unique_ptr<OverworldCommand> makeAttackShip(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    // The ship's present faction type decides, not the saved command type. A ship saved with a
    // plain attack that now belongs to the pirates comes back with the pirate attack, and the
    // other way round.
    if (ship.getFactionType() == FactionType::Pirate)
        return makeOnShip<PirateShipAttackShipOverworldCommand>(overworld, ship, element);
    return makeOnShip<AttackShipOverworldCommand>(overworld, ship, element);
}

// The field is saved here under "goToObject", unlike the clearing order with its
// "fieldOverworldObject". An object that is no longer a field gives no command.
std::unique_ptr<OverworldCommand> makePatrolField(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    auto* field = dynamic_cast<FieldOverworldObject*>(namedObject(overworld, element, "goToObject"));
    return field ? std::make_unique<PiratePatrolFieldOverworldCommand>(overworld, ship, field) : nullptr;
}

std::unique_ptr<OverworldCommand> makeDestroyFaction(Overworld& overworld, ShipOverworldObject& ship, XmlNode* element)
{
    // The target is a faction and not a map object, so it comes from the faction list by its id
    // text and not from the registry.
    Faction* faction = overworld.factions().findFactionByIdText(readChildXmlString(element, "destroyFaction"));
    return faction ? std::make_unique<DestroyFactionOverworldCommand>(overworld, ship, faction) : nullptr;
}

// The size must match the number of rows. Too many rows do not compile, but too few leave empty
// rows at the end with a null maker, which would be called if the saved type equalled the enum's
// zero value. The first row of a type wins, so a type should appear once; two types may share a
// maker, as the two ship attacks do.
const std::array<CommandRow, 32> commandRows{{
    {OverworldCommandType::GoToPosition, makeGoToPosition},
    {OverworldCommandType::GoToPositions, makeGoToPositions},
    {OverworldCommandType::GoToObject, makeOnObject<GoToObjectOverworldCommand>},
    {OverworldCommandType::FollowObject, makeOnObject<FollowObjectOverworldCommand>},
    {OverworldCommandType::FollowShip, makeOnShip<FollowShipOverworldCommand>},
    {OverworldCommandType::EscortShip, makeOnShip<EscortShipOverworldCommand>},
    {OverworldCommandType::Formation, makeOnShip<FormationOverworldCommand>},
    {OverworldCommandType::RejoinFleet, makeRejoinFleet},
    {OverworldCommandType::GetRoid, makeOnObject<GetAsteroidOverworldCommand>},
    {OverworldCommandType::AttackObject, makeOnObject<AttackObjectOverworldCommand>},
    {OverworldCommandType::AttackShip, makeAttackShip},
    {OverworldCommandType::PirateAttackShip, makeAttackShip},
    {OverworldCommandType::GuardObject, makeGuard},
    {OverworldCommandType::ClearAsteroidField, makeClearField},
    {OverworldCommandType::GoToBase, makeOnObject<GoToBaseOverworldCommand>},
    {OverworldCommandType::TransportGoToBase, makeOnObject<TransportToBaseOverworldCommand>},
    {OverworldCommandType::CombatGoToBase, makeOnObject<CombatGoToBaseOverworldCommand>},
    {OverworldCommandType::MilitaryPatrolToBase, makeOnObject<MilitaryPatrolToBaseOverworldCommand>},
    {OverworldCommandType::PiratePatrol, makeFree<PiratePatrolOverworldCommand>},
    {OverworldCommandType::PiratePatrolMapObject, makeOnObject<PiratePatrolMapObjectOverworldCommand>},
    {OverworldCommandType::PiratePatrolField, makePatrolField},
    {OverworldCommandType::DestroyFaction, makeDestroyFaction},
    {OverworldCommandType::BountyHunterPatrol, makeFree<BountyHunterPatrolOverworldCommand>},
    {OverworldCommandType::Shuttle, makeFree<ShuttleShipOverworldCommand>},
    {OverworldCommandType::PlayerTradingShip, makePlayerTradingShip, false},
    {OverworldCommandType::FindCargoPodThenTransportToBase,
     makeOnObject<FindCargoPodThenTransportToBaseOverworldCommand>},
    {OverworldCommandType::MiningShip, makeFree<MiningShipOverworldCommand>},
    {OverworldCommandType::PlatformRepairShip, makePlatformRepairShip},
    {OverworldCommandType::BeingRepaired, makeBeingRepaired},
    {OverworldCommandType::Repair, makeRepair},
    {OverworldCommandType::GoToRepair, makeGoToRepair},
    {OverworldCommandType::GoToBaseHired, makeOnObject<GoToBaseHiredOverworldCommand>},
}};

} // namespace

// The caller owns the result and must expect null: for a missing element, for a type without a
// row, and for a target that cannot be found.
std::unique_ptr<OverworldCommand> readOverworldCommand(Overworld& overworld, ShipOverworldObject& ship,
                                                       XmlNode* element)
{
    if (!element)
        return nullptr;
    const OverworldCommandType type = overworldCommandTypeFromText(readChildXmlString(element, "commandType"));
    for (const CommandRow& row : commandRows) {
        if (row.type != type)
            continue;
        std::unique_ptr<OverworldCommand> command = row.make(overworld, ship, element);
        // Reading comes after construction so that saved values win over the constructor's
        // defaults. It leaves the mission as a bare number, which resolveSavedMission must turn
        // into a pointer once the missions are loaded.
        if (command && row.readsElement)
            command->readXml(element);
        // Returned even when null: a failed maker ends the search and no other row is tried.
        return command;
    }
    return nullptr;
}
