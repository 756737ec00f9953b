// ShipOverworldObject: the link to the ship's in-space counterpart during the player's encounter.
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "data/AIPosture.h"
#include "data/Faction.h"
#include "data/PlainSky.h"
#include "data/ShipClass.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/Random.h"
#include "overworld/Overworld.h"
#include "overworld/commands/OverworldCommand.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "ships/Ship.h"

#include <algorithm>

namespace {

// The gravity hop into an encounter lands this far ahead of a ship, beyond its own largest extent.
constexpr float groupHopDistance = 1000.0f;

bool isHostileToPlayerSide(FactionType type)
{
    return type == FactionType::EnemyToPlayer || type == FactionType::EnemyToAll || type == FactionType::FreeForAll;
}

// Kinds of target that can be passed to a ship in space as an order. For any other kind
// handOrderToShipInSpace gives no order, but still ends the current command.
bool takesOrderInSpace(MapObjectKind kind)
{
    switch (kind) {
    case MapObjectKind::Sun:
    case MapObjectKind::Gate:
    case MapObjectKind::Base:
    case MapObjectKind::Platform:
    case MapObjectKind::CargoPod:
    case MapObjectKind::Ship:
        return true;
    default:
        return false;
    }
}

} // namespace

// Null both when there is no counterpart and when the counterpart is not a Ship, so callers have
// to check the result.
Ship* ShipOverworldObject::getShip() const
{
    return dynamic_cast<Ship*>(physicalObject);
}

Ship* ShipOverworldObject::setShip(Ship* ship)
{
    setPhysicalObject(ship);
    if (ship && isPlayer())
        ship->setPlayerShip(true);
    return ship;
}

// The fleet comes first and does not depend on this ship's own counterpart: members in space get
// their health even if their carrier has none.
void ShipOverworldObject::pushFleetHealthToSpace()
{
    for (const FleetGroup& group : fleetGroups) {
        for (ShipOverworldObject* member : group.members)
            member->pushFleetHealthToSpace();
    }
    if (physicalObject)
        physicalObject->setHealth(health);
}

// Needs a combat ship of a hostile faction type; any other ship keeps the posture it has.
void ShipOverworldObject::setHostilePostureInSpace()
{
    Ship* ship = getShip();
    if (ship && ship->isCombatShip() && isHostileToPlayerSide(getFactionType()))
        ship->setAIPosture(AIPosture::SearchAndDestroy);
}

void ShipOverworldObject::markTransportInSpace()
{
    if (Ship* ship = getShip(); ship && getShipClass() == static_cast<int>(ShipClass::Transport))
        ship->setRouteOverride(true);
}

// The flag travels under another name in space, as the denied ransom mark. False is pushed as well
// as true, so the counterpart ends up equal to the map ship.
void ShipOverworldObject::pushCanBeBribedToSpace()
{
    if (physicalObject)
        physicalObject->setDeniedRansom(canBeBribedOverride);
}

// The reverse of pushCanBeBribedToSpace: the state in space overwrites the map's flag. Without a
// counterpart the flag stays.
void ShipOverworldObject::pullCanBeBribedFromSpace()
{
    if (physicalObject)
        canBeBribedOverride = physicalObject->hasDeniedRansom();
}

// Works one way only: a ship that is not hired leaves the counterpart's ownership untouched
// instead of clearing it.
void ShipOverworldObject::pushHiredToSpace()
{
    if (physicalObject && hiredByPlayer)
        physicalObject->setPlayerOwned(true);
}

void ShipOverworldObject::pushUpgradesToSpace()
{
    Ship* ship = getShip();
    if (!ship)
        return;
    for (const ShipUpgrade_LibraryObject* upgrade : fittedUpgrades)
        ship->applyUpgrade(*upgrade);
}

void ShipOverworldObject::applyOrdersInSpace()
{
    Ship* ship = getShip();
    OverworldCommand* command = slots.current();
    if (!ship || !command)
        return;
    // Old orders go first; cancelling after applyInSpace would wipe out the order just given.
    ship->cancelOrders();
    command->applyInSpace(true);
    // The posture is set after the order, so for these three faction types it has the last word.
    // Other types keep what the order left them.
    switch (getFactionType()) {
    case FactionType::Military:
    case FactionType::BountyHunter:
    case FactionType::Pirate:
        ship->setAIPosture(AIPosture::SearchAndDestroy);
        return;
    default:
        return;
    }
}

// Places the ship by the player's encounter link, or by the player if there is none. It joins the
// encounter only if placing succeeds, and its orders come last because applyOrdersInSpace does
// nothing without a counterpart.
void ShipOverworldObject::joinEncounter()
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    if (!player)
        return;
    const MapOverworldObject* link = player->getEncounterLink();
    EncounterBuilder& encounter = overworld.encounter();
    if (!encounter.placeShipInSpace(*this, link ? *link : *player))
        return;
    encounter.addShipToEncounter(*this);
    applyOrdersInSpace();
}

void ShipOverworldObject::pushSmugglerFactionToSpace()
{
    if (physicalObject && smugglerFaction)
        physicalObject->setSecondFaction(smugglerFaction);
}

// Covers direct members only, not fleets of their own. Mining ships are sent to mine instead of
// forming up, and members without a counterpart are passed over.
void ShipOverworldObject::formUpFleetInSpace()
{
    Ship* leader = getShip();
    if (!leader)
        return;
    for (const FleetGroup& group : fleetGroups)
        for (ShipOverworldObject* member : group.members) {
            Ship* memberShip = member->getShip();
            if (!memberShip)
                continue;
            if (member->getShipClass() == static_cast<int>(ShipClass::Mining))
                memberShip->orderMine();
            else
                memberShip->orderFormUp(leader);
        }
}

void ShipOverworldObject::placeGroupInSpace()
{
    Ship* ship = getShip();
    if (!ship)
        return;
    // Ahead is negative Z in the ship's own frame. With an extent of 200 the offset is (0, 0,
    // -1200), which the orientation then turns into world space.
    const Ogre::Vector3 ahead(0.0f, 0.0f, -groupHopDistance - ship->getMaxExtent());
    ship->gravityHopToPosition(ship->getPosition() + ship->getOrientation() * ahead);
    // Each member hops from its own position and heading, not the leader's. A ship without a
    // counterpart returns earlier, so its members are not reached through it.
    for (const FleetGroup& group : fleetGroups)
        for (ShipOverworldObject* member : group.members)
            member->placeGroupInSpace();
}

void ShipOverworldObject::handOrderToShipInSpace()
{
    Ship* ship = getShip();
    OverworldCommand* command = slots.current();
    if (!ship || !command)
        return;
    const MapOverworldObject* target = command->getTargetObject();
    if (target && takesOrderInSpace(target->getKind()) && target->getPhysicalObject())
        ship->orderOnObject(target->getPhysicalObject(), false, false);
    // The map order ends even if no target could be handed over, for instance when the target has
    // no physical object.
    endCurrentCommand();
}

std::string ShipOverworldObject::pickEncounterSky(const Faction* placeFaction) const
{
    // All skies of all upgrades go into one pool, so each entry has the same chance, not each
    // upgrade. Two skies from one upgrade and one from another make three entries, and the first
    // upgrade wins two times in three.
    std::vector<std::string> upgradeSkies;
    for (const ShipUpgrade_LibraryObject* upgrade : fittedUpgrades)
        upgradeSkies.insert(upgradeSkies.end(), upgrade->skyboxes.begin(), upgrade->skyboxes.end());
    if (!upgradeSkies.empty())
        return upgradeSkies[static_cast<std::size_t>(randomIntBelow(static_cast<int>(upgradeSkies.size())))];
    return placeFaction ? placeFaction->getSkyBoxMaterialName() : std::string(plainSkyMaterial);
}

// One upgrade that forbids the light is enough to refuse it; a ship without upgrades is permitted.
bool ShipOverworldObject::isCameraLightPermitted() const
{
    return std::all_of(fittedUpgrades.begin(), fittedUpgrades.end(),
                       [](const ShipUpgrade_LibraryObject* upgrade) { return upgrade->bPermitShipCameraLight; });
}
