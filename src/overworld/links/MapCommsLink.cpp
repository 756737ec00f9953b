/*
 * Answers the comms dialog by turning an in-space contact into its map object and then reading or
 * changing the player's account, the missions or the map ship's orders. mapObjectOf and mapShipOf
 * do the matching, and a contact without a match mostly gives false, zero or a plain refusal.
 * Members that go through activePlayer find no player in the simulator, while those that ask the
 * overworld for the player's ship directly make no such test. Nothing is kept between calls, so
 * each answer reflects the map as it is at that moment.
 */
#include "overworld/links/MapCommsLink.h"

#include <algorithm>

#include "data/Faction.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"
#include "objects/PhysicalObject.h"
#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/links/MapDockReply.h"
#include "overworld/missions/MissionEscorts.h"
#include "overworld/objects/PhysicalOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "ships/Ship.h"

namespace {

// A bounty target at this difficulty never turns on the player; at the next one it does when the draw is
// above the half.
constexpr int peacefulBountyDifficulty = 0;
constexpr int wavingBountyDifficulty = 1;
constexpr int bountyFightDraw = 50;

// The object type is tested before the static_cast, which checks nothing itself; null and objects
// of other types give null.
Ship* commsShipInSpace(PhysicalObject* object)
{
    return object && object->getObjectType() == ObjectType::Ship ? static_cast<Ship*>(object) : nullptr;
}

// The target is compared by address, not by name. Orders of other kinds that happen to target the
// object do not count, and an empty command slot gives false, so callers need no null test.
bool isAttackOrderOn(const OverworldCommand* command, const MapOverworldObject& object)
{
    if (!command || command->getTargetObject() != &object)
        return false;
    const OverworldCommandType kind = command->getType();
    return kind == OverworldCommandType::AttackObject || kind == OverworldCommandType::AttackShip ||
           kind == OverworldCommandType::PirateAttackShip;
}

// An attack order aimed at the object loses its target; a stored one so aimed is dropped.
void dropAttackOrdersOn(ShipOverworldObject& ship, const MapOverworldObject& object)
{
    ShipCommandSlots& slots = ship.commands();
    if (isAttackOrderOn(slots.current(), object))
        slots.current()->clearTarget();
    if (isAttackOrderOn(slots.stored(), object)) {
        // The target is cleared while the stored order still exists; the delete has to come last.
        slots.stored()->clearTarget();
        slots.deleteStoredCommand();
    }
}

} // namespace

MapCommsLink::MapCommsLink(Overworld& overworld) : overworld(overworld) {}

PlayerOverworldObject* MapCommsLink::activePlayer() const
{
    return overworld.frame().isSimulator() ? nullptr : overworld.getPlayerShip();
}

MapOverworldObject* MapCommsLink::mapObjectOf(const PhysicalObject* object) const
{
    return object ? overworld.queries().findMapObjectForPhysical(object) : nullptr;
}

ShipOverworldObject* MapCommsLink::mapShipOf(const PhysicalObject* object) const
{
    MapOverworldObject* mapObject = mapObjectOf(object);
    // The kind decides whether the static_cast below is valid, so a contact whose map object is a
    // base or a pod ends here as null.
    if (!mapObject || mapObject->getKind() != MapObjectKind::Ship)
        return nullptr;
    return static_cast<ShipOverworldObject*>(mapObject);
}

// Reads the player's ship without the simulator test, whereas changePirateReputation goes through
// activePlayer: in the simulator the reputation can be read but not changed.
int MapCommsLink::pirateReputation() const
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    return player ? player->account().getPirateReputation() : 0;
}

void MapCommsLink::changePirateReputation(int change)
{
    if (PlayerOverworldObject* player = activePlayer())
        player->account().addPirateReputation(change);
}

int MapCommsLink::wantedLevel() const
{
    const PlayerOverworldObject* player = activePlayer();
    return player ? player->getWantedLevel() : 0;
}

bool MapCommsLink::isWanted() const
{
    const PlayerOverworldObject* player = activePlayer();
    return player && player->account().isWanted();
}

std::string MapCommsLink::wantedText() const
{
    const PlayerOverworldObject* player = activePlayer();
    return player ? player->account().getWantedText() : std::string();
}

void MapCommsLink::addWantedTime(float seconds, float unlessAbove)
{
    if (PlayerOverworldObject* player = activePlayer())
        player->account().addWantedTime(seconds, unlessAbove);
}

// A bounty mission knows its target by name only, so the contact is first matched to its map
// object and that object's name is compared with the mission's location.
bool MapCommsLink::isBountyTarget(const PhysicalObject* contact) const
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    const MapOverworldObject* target = mapObjectOf(contact);
    if (!player || !target)
        return false;
    const std::vector<Mission_LibraryObject*> bounties = player->missions().getBountyMissions();
    return std::any_of(bounties.begin(), bounties.end(), [target](const Mission_LibraryObject* mission) {
        return mission->missionLocation == target->getName();
    });
}

// The first bounty mission that names the contact decides and later ones are not looked at. At the
// waving difficulty each call draws again, so two calls for the same contact can differ; a caller
// that needs one steady answer has to keep it.
bool MapCommsLink::bountyTargetFights(const PhysicalObject* contact)
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    const MapOverworldObject* target = mapObjectOf(contact);
    if (!player || !target)
        return false;
    for (const Mission_LibraryObject* mission : player->missions().getBountyMissions()) {
        if (mission->missionLocation != target->getName())
            continue;
        if (mission->missionDifficulty == peacefulBountyDifficulty)
            return false;
        // The comparison is strict: a draw of 50 keeps the peace, a draw of 51 starts the fight.
        if (mission->missionDifficulty == wavingBountyDifficulty)
            return randomInt(100) > bountyFightDraw;
        return true;
    }
    return false;
}

void MapCommsLink::coverByRansom(MapOverworldObject& object, Faction& faction)
{
    for (ShipOverworldObject* ship : overworld.lists().ships)
        if (ship->getFaction() == &faction)
            dropAttackOrdersOn(*ship, object);
    if (PhysicalObject* inSpace = object.getPhysicalObject())
        inSpace->onCapturedBy(&faction);
    // An object of the player's side stops here, after the attacks are dropped and the object in
    // space is told, so it is not entered among the faction's paid ransoms.
    if (object.getFactionType() == FactionType::Player)
        return;
    if (const auto* physical = dynamic_cast<const PhysicalOverworldObject*>(&object))
        faction.addPaidRansomObject(physical);
}

std::vector<ShipOverworldObject*> MapCommsLink::hiredShipsAbout() const
{
    std::vector<ShipOverworldObject*> hired;
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    if (!player)
        return hired;
    const MapOverworldObject* place = player->getEncounterLink();
    // Centre and reach are chosen by the same test and belong together: the place's position with
    // its radius, or the player's position with the near range. With a place of radius 300, a
    // hired ship 300 away counts and one 301 away does not.
    const Ogre::Vector3 centre = place ? place->getPosition() : player->getPosition();
    const float reach = place ? place->getRadius() : MapUnits::nearRange;
    for (ShipOverworldObject* ship : overworld.lists().ships)
        if (ship->isHiredByPlayer() && !ship->isDocked() && ship->getPosition().distance(centre) <= reach)
            hired.push_back(ship);
    return hired;
}

// The contact is covered first, whichever side it is on. Only when it is on the player's side does
// the ransom spread to the hired ships nearby and reach the faction itself. With two hired ships
// about, coverByRansom runs three times and faction.payRansom once; for another side's contact
// they run once and not at all.
void MapCommsLink::payRansomFor(PhysicalObject* object, Faction& faction)
{
    MapOverworldObject* mapObject = mapObjectOf(object);
    if (!mapObject) {
        if (object)
            object->onCapturedBy(&faction);
        return;
    }
    coverByRansom(*mapObject, faction);
    if (mapObject->getFactionType() != FactionType::Player)
        return;
    for (ShipOverworldObject* ship : hiredShipsAbout())
        coverByRansom(*ship, faction);
    faction.payRansom();
}

bool MapCommsLink::hasEscortMissionFor(const PhysicalObject* contact) const
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    const ShipOverworldObject* ship = mapShipOf(contact);
    return player && ship && player->missions().isEscortTarget(ship->getName());
}

// The ship and the player are tested before the mission is created, so a refusal at that point
// leaves no mission behind. The mission is started before the escort encounter is launched, and
// true is returned only after both steps.
bool MapCommsLink::startEscortMission(PhysicalObject* contact)
{
    ShipOverworldObject* ship = mapShipOf(contact);
    if (!ship || !overworld.getPlayerShip())
        return false;
    Mission_LibraryObject* mission = overworld.generatedMissions().createEscortMissionForShip(ship->getName());
    if (!mission)
        return false;
    overworld.missionLifeCycle().startMission(*mission);
    MissionEscorts(overworld).launchEscortEncounter();
    return true;
}

// Zero is also the answer for a contact that is not a ship on the map, so it does not prove that
// the order is completed.
float MapCommsLink::remainingOrderDistance(const PhysicalObject* contact) const
{
    const ShipOverworldObject* ship = mapShipOf(contact);
    return ship ? ship->getOrderDistance() : 0.0f;
}

// The order is given twice: to the map ship, which follows the player's map ship, and to the ship
// in space, which forms up on the leader. The result speaks for the map order only.
bool MapCommsLink::orderFollowPlayer(PhysicalObject* contact, PhysicalObject* playerShip)
{
    PlayerOverworldObject* player = overworld.getPlayerShip();
    ShipOverworldObject* ship = mapShipOf(contact);
    if (!player || !ship)
        return false;
    ship->orderFollow(*player);
    Ship* leader = commsShipInSpace(playerShip);
    // The form-up needs both objects to be ships in space; if either is not, this step is skipped
    // and the map order stands.
    if (Ship* follower = leader ? commsShipInSpace(contact) : nullptr)
        follower->orderFormUp(leader);
    return true;
}

// A plain No means the question could not be put at all: no base given, no map base behind it, no
// player's ship, or the simulator running. Refusals with a reason come from dockReplyOf.
DialogType MapCommsLink::dockAnswer(const PhysicalObject* base) const
{
    const PlayerOverworldObject* player = activePlayer();
    const BaseOverworldObject* mapBase = base ? overworld.registry().findBaseOfSpaceObject(base) : nullptr;
    if (!player || !mapBase)
        return DialogType::No;
    return dockReplyOf(*mapBase, *player);
}

// The payment goes through the map's economy and not through activePlayer, so this method makes no
// simulator test of its own.
void MapCommsLink::payCredits(int amount)
{
    overworld.economy().subtractPlayerCredits(amount);
}
