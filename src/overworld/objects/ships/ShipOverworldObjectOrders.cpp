// The order operations of ShipOverworldObject: each makes one command for the ship and gives it.
#include "overworld/objects/ships/ShipOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/commands/EscortShipOverworldCommand.h"
#include "overworld/commands/FollowShipOverworldCommand.h"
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
#include "overworld/commands/combat/PiratePatrolFieldOverworldCommand.h"
#include "overworld/commands/combat/PirateShipAttackShipOverworldCommand.h"
#include "overworld/commands/combat/PlayerAttackShipOverworldCommand.h"
#include "overworld/commands/work/BeingRepairedOverworldCommand.h"
#include "overworld/commands/work/FindCargoPodThenTransportToBaseOverworldCommand.h"
#include "overworld/commands/work/GetAsteroidOverworldCommand.h"
#include "overworld/commands/work/GoToRepairOverworldCommand.h"
#include "overworld/commands/work/MiningShipOverworldCommand.h"
#include "overworld/commands/work/PlatformRepairShipOverworldCommand.h"
#include "overworld/commands/work/PlayerTradingShipOverworldCommand.h"
#include "overworld/commands/work/RepairOverworldCommand.h"
#include "overworld/commands/work/TransportToBaseOverworldCommand.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"

#include <optional>

namespace {

// The repair check runs once per this much scaled time, and only a ship at or below the health
// share acts on it.
constexpr float repairTripPeriod = 1.5f;
constexpr float repairTripHealth = 0.5f;
// A ship on a run keeps it while its destination is nearer than the repair place by more than this factor.
constexpr float repairTripKeepFactor = 1.1f;

// Orders a damaged ship is never taken off for a repair trip: fighting, flying with the fleet, or repairing.
bool holdsAgainstRepairTrip(OverworldCommandType type)
{
    // Idle is in the list too, so a ship that holds an idle order is not sent. A ship with no
    // order at all never gets here and may go.
    switch (type) {
    case OverworldCommandType::Idle:
    case OverworldCommandType::EscortShip:
    case OverworldCommandType::Formation:
    case OverworldCommandType::AttackShip:
    case OverworldCommandType::PirateAttackShip:
    case OverworldCommandType::Attack:
    case OverworldCommandType::RejoinFleet:
    case OverworldCommandType::GoToRepair:
    case OverworldCommandType::BeingRepaired:
        return true;
    default:
        return false;
    }
}

// Runs to a place of their own, which the ship keeps when that place is much nearer than the repair place.
bool isRunToAPlace(OverworldCommandType type)
{
    // Being listed here does not hold the ship by itself: checkRepairTrip also compares the
    // distances.
    switch (type) {
    case OverworldCommandType::GoToBase:
    case OverworldCommandType::GoToBaseHired:
    case OverworldCommandType::TransportGoToBase:
    case OverworldCommandType::FindCargoPodThenTransportToBase:
    case OverworldCommandType::PlayerTradingShip:
    case OverworldCommandType::Shuttle:
    case OverworldCommandType::DeliverToTransfer:
    case OverworldCommandType::Mine:
    case OverworldCommandType::MiningShip:
        return true;
    default:
        return false;
    }
}

// The first way point of the command, else its target's position; none without either.
std::optional<Ogre::Vector3> destinationOf(const OverworldCommand& command)
{
    // The first way point goes before the target because it is where the ship heads next.
    const std::vector<Ogre::Vector3> waypoints = command.getWaypoints();
    if (!waypoints.empty())
        return waypoints.front();
    if (const MapOverworldObject* target = command.getTargetObject())
        return target->getPosition();
    return std::nullopt;
}

// The hold order first heads this far straight ahead, then shortens the leg to just ahead of the ship.
constexpr float holdLookAhead = 1000.0f;
// Class codes as getShipClass returns them. They choose the order for a field or a base and the
// matching text in getOrderText.
constexpr int miningShipClass = 6;
constexpr int shuttleShipClass = 7;
constexpr int transportShipClass = 10;
// Idle bounty hunters and pirates patrol when a draw of 0 to 99 is above this.
constexpr int idlePatrolDraw = 80;
// Above this health fraction an idle ship heading home fights on the way.
constexpr float fightingHealth = 0.65f;

} // namespace

// True when the other ship already has an order on this one. The follow, escort and formation
// orders use it to refuse a pair of ships that would trail each other.
bool ShipOverworldObject::isTargetedBy(const ShipOverworldObject& other) const
{
    return other.hasOrderOn(*this);
}

// With replaceAll the caller decides whether the orders already held give way. Most other orders
// here pass false.
void ShipOverworldObject::orderGoToPosition(const Ogre::Vector3& position, bool replaceAll)
{
    giveOrder(std::make_unique<GoToPositionOverworldCommand>(overworld, *this, position), replaceAll);
}

void ShipOverworldObject::orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool replaceAll)
{
    giveOrder(std::make_unique<GoToPositionsOverworldCommand>(overworld, *this, positions), replaceAll);
}

// An order on the ship itself is dropped without a word, and the current order stays.
void ShipOverworldObject::orderGoToObject(MapOverworldObject& target)
{
    if (&target == this)
        return;
    giveOrder(std::make_unique<GoToObjectOverworldCommand>(overworld, *this, &target), false);
}

// For a ship as target the mutual check applies as well. Other objects need only differ from this
// ship.
void ShipOverworldObject::orderFollowObject(MapOverworldObject& target)
{
    if (&target == this)
        return;
    // The kind is tested first, since only then is the cast valid.
    if (target.getKind() == MapObjectKind::Ship && isTargetedBy(static_cast<ShipOverworldObject&>(target)))
        return;
    giveOrder(std::make_unique<FollowObjectOverworldCommand>(overworld, *this, &target), false);
}

// If the leader already has an order on this ship, the call does nothing, so two ships cannot end
// up following each other.
void ShipOverworldObject::orderFollow(ShipOverworldObject& leader)
{
    if (&leader == this || isTargetedBy(leader))
        return;
    giveOrder(std::make_unique<FollowShipOverworldCommand>(overworld, *this, &leader), false);
}

void ShipOverworldObject::orderEscort(ShipOverworldObject& leader)
{
    if (&leader == this || isTargetedBy(leader))
        return;
    giveOrder(std::make_unique<EscortShipOverworldCommand>(overworld, *this, &leader), false);
}

void ShipOverworldObject::orderFormation(ShipOverworldObject& leader)
{
    if (&leader == this || isTargetedBy(leader))
        return;
    giveOrder(std::make_unique<FormationOverworldCommand>(overworld, *this, &leader), false);
}

// Unlike orderFollow, this refuses only the ship itself. A leader that has an order on this ship
// does not prevent the return.
void ShipOverworldObject::orderRejoinFleet(ShipOverworldObject& leader)
{
    if (&leader == this)
        return;
    giveOrder(std::make_unique<RejoinFleetOverworldCommand>(overworld, *this, &leader), false);
}

void ShipOverworldObject::orderGoToBase(MapOverworldObject& base)
{
    giveOrder(std::make_unique<GoToBaseOverworldCommand>(overworld, *this, &base), false);
}

void ShipOverworldObject::orderTransportToBase(MapOverworldObject& base)
{
    giveOrder(std::make_unique<TransportToBaseOverworldCommand>(overworld, *this, &base), false);
}

void ShipOverworldObject::orderCombatGoToBase(MapOverworldObject& base)
{
    giveOrder(std::make_unique<CombatGoToBaseOverworldCommand>(overworld, *this, &base), false);
}

void ShipOverworldObject::orderMilitaryPatrolToBase(MapOverworldObject& base)
{
    giveOrder(std::make_unique<MilitaryPatrolToBaseOverworldCommand>(overworld, *this, &base), false);
}

// When no friendly base is found, no order is given and the ship keeps what it has.
void ShipOverworldObject::orderGoToNearestFriendlyBase()
{
    if (BaseOverworldObject* base = overworld.queries().findNearestFriendlyBase(*this))
        orderGoToBase(*base);
}

void ShipOverworldObject::orderCombatGoToNearestFriendlyBase()
{
    if (BaseOverworldObject* base = overworld.queries().findNearestFriendlyBase(*this))
        orderCombatGoToBase(*base);
}

// Pirates get an attack command of their own. isAttackingShip accepts both kinds, so the rest of
// the ship need not tell them apart.
void ShipOverworldObject::orderAttackShip(ShipOverworldObject& target)
{
    if (&target == this)
        return;
    if (getFactionType() == FactionType::Pirate)
        giveOrder(std::make_unique<PirateShipAttackShipOverworldCommand>(overworld, *this, &target), false);
    else
        giveOrder(std::make_unique<AttackShipOverworldCommand>(overworld, *this, &target), false);
}

void ShipOverworldObject::orderPlayerAttackShip(ShipOverworldObject& target)
{
    if (&target == this)
        return;
    giveOrder(std::make_unique<PlayerAttackShipOverworldCommand>(overworld, *this, &target), false);
}

// Ships are passed on to orderAttackShip so that the pirate case is decided in one place.
// Everything else gets the general attack command.
void ShipOverworldObject::orderAttack(MapOverworldObject& target)
{
    if (&target == this)
        return;
    if (target.getKind() == MapObjectKind::Ship) {
        orderAttackShip(static_cast<ShipOverworldObject&>(target));
        return;
    }
    giveOrder(std::make_unique<AttackObjectOverworldCommand>(overworld, *this, &target), false);
}

void ShipOverworldObject::orderGuardObject(MapOverworldObject& target)
{
    if (&target == this)
        return;
    giveOrder(std::make_unique<GuardObjectOverworldCommand>(overworld, *this, &target), false);
}

void ShipOverworldObject::orderClearAsteroidField(FieldOverworldObject& field)
{
    giveOrder(std::make_unique<ClearAsteroidFieldOverworldCommand>(overworld, *this, &field), false);
}

void ShipOverworldObject::orderPiratePatrol()
{
    giveOrder(std::make_unique<PiratePatrolOverworldCommand>(overworld, *this), false);
}

void ShipOverworldObject::orderPiratePatrolObject(MapOverworldObject& object)
{
    giveOrder(std::make_unique<PiratePatrolMapObjectOverworldCommand>(overworld, *this, &object), false);
}

void ShipOverworldObject::orderPiratePatrolField(FieldOverworldObject& field)
{
    giveOrder(std::make_unique<PiratePatrolFieldOverworldCommand>(overworld, *this, &field), false);
}

void ShipOverworldObject::orderBountyHunterPatrol()
{
    giveOrder(std::make_unique<BountyHunterPatrolOverworldCommand>(overworld, *this), false);
}

// The base is optional. It is set before the order is given, and without one the command is left
// to run with no base set here.
void ShipOverworldObject::orderShuttle(BaseOverworldObject* base)
{
    auto shuttle = std::make_unique<ShuttleShipOverworldCommand>(overworld, *this);
    if (base)
        shuttle->setShuttleBase(base);
    giveOrder(std::move(shuttle), false);
}

void ShipOverworldObject::orderGetAsteroid(BaseOverworldObject& base)
{
    giveOrder(std::make_unique<GetAsteroidOverworldCommand>(overworld, *this, &base), false);
}

void ShipOverworldObject::orderFindCargoPodThenTransport(MapOverworldObject& base)
{
    giveOrder(std::make_unique<FindCargoPodThenTransportToBaseOverworldCommand>(overworld, *this, &base), false);
}

// Takes the field from the caller, while orderMiningShip gives the same command without one.
void ShipOverworldObject::orderMining(AsteroidFieldOverworldObject& field)
{
    auto mining = std::make_unique<MiningShipOverworldCommand>(overworld, *this);
    // The pointer is moved into giveOrder, so this reference is the way to reach the command
    // afterwards. It is valid only as long as the ship keeps the order.
    MiningShipOverworldCommand& command = *mining;
    giveOrder(std::move(mining), false);
    command.setField(&field);
}

void ShipOverworldObject::orderMiningShip()
{
    giveOrder(std::make_unique<MiningShipOverworldCommand>(overworld, *this), false);
}

void ShipOverworldObject::orderPlatformRepairShip(PlatformOverworldObject& platform)
{
    giveOrder(std::make_unique<PlatformRepairShipOverworldCommand>(overworld, *this, &platform), false);
}

// A ship that is already being repaired gets the new repairer added to its command, so several can
// work on it under one order.
void ShipOverworldObject::orderBeingRepaired(MapOverworldObject& repairer)
{
    // Both slots are searched, since the repair order may have been put aside for another one. An
    // empty slot is null and is skipped.
    for (OverworldCommand* command : {slots.current(), slots.stored()}) {
        if (command && command->getType() == OverworldCommandType::BeingRepaired) {
            static_cast<BeingRepairedOverworldCommand*>(command)->addRepairProvider(&repairer);
            return;
        }
    }
    giveOrder(std::make_unique<BeingRepairedOverworldCommand>(overworld, *this, &repairer), false);
}

// A ship in a fight refuses, which keeps the repair order from getting in the way of its combat
// orders.
void ShipOverworldObject::acceptRepairer(ShipOverworldObject& repairer)
{
    if (isUnderAttack() || isAttackingShip())
        return;
    orderBeingRepaired(repairer);
}

void ShipOverworldObject::orderRepair(PhysicalOverworldObject& target, bool temporary)
{
    giveOrder(std::make_unique<RepairOverworldCommand>(overworld, *this, &target, temporary), false);
}

// The ship cannot be its own repair place. checkRepairTrip comes through here with the nearest
// platform.
void ShipOverworldObject::orderGoToRepair(MapOverworldObject& provider)
{
    if (&provider == this)
        return;
    giveOrder(std::make_unique<GoToRepairOverworldCommand>(overworld, *this, &provider), false);
}

void ShipOverworldObject::orderGoToBaseHired(MapOverworldObject& base)
{
    giveOrder(std::make_unique<GoToBaseHiredOverworldCommand>(overworld, *this, &base), false);
}

// The base may be null and is passed on as it is.
void ShipOverworldObject::orderPlayerTradingShip(BaseOverworldObject* base)
{
    giveOrder(std::make_unique<PlayerTradingShipOverworldCommand>(overworld, *this, base), false);
}

// Brings the ship to a stop through a short leg ahead instead of an abrupt halt. Without a current
// order there is nothing to stop and the call does nothing.
void ShipOverworldObject::orderHold(bool replaceAll)
{
    OverworldCommand* command = slots.current();
    if (!command)
        return;
    // A ship on a route of several points keeps its command, which is told to stop ahead.
    if (command->getType() == OverworldCommandType::GoToPositions) {
        static_cast<GoToPositionsOverworldCommand*>(command)->stopAhead();
        return;
    }
    // Read before the command is ended, because the pointer must not be used after that. The new
    // leg then runs at the same speed.
    const float speed = command->getSpeed();
    endCurrentCommand();
    // Forward is the negative z axis in the ship's frame. An unturned ship at the origin first
    // heads for (0, 0, -1000).
    orderGoToPosition(getPosition() + getOrientation() * Ogre::Vector3(0.0f, 0.0f, -holdLookAhead), replaceAll);
    // The cast relies on the order just given being the current one. Another kind of command in
    // that slot would make it invalid.
    auto* leg = static_cast<GoToPositionOverworldCommand*>(slots.current());
    leg->setSpeed(speed);
    leg->shortenToAhead();
}

// Turns a choice of target on the map into the order that fits the target's kind and this ship.
// Bases and ships have rules of their own in orderOnBase and orderOnShip.
void ShipOverworldObject::orderOnObject(MapOverworldObject& target, bool replaceAll)
{
    // The slots are emptied before the new order is chosen, so they are cleared even if the choice
    // ends without an order, as it can for a ship target.
    if (replaceAll) {
        endCurrentCommand();
        slots.deleteStoredCommand();
    }
    switch (target.getKind()) {
    case MapObjectKind::AsteroidField:
        // Only a mining ship that is not the player's own starts to mine. The others just fly
        // there.
        if (isPlayer() || getShipClass() != miningShipClass)
            orderGoToObject(target);
        else
            orderMining(static_cast<AsteroidFieldOverworldObject&>(target));
        break;
    case MapObjectKind::Base:
        orderOnBase(static_cast<BaseOverworldObject&>(target));
        break;
    case MapObjectKind::Asteroid:
    case MapObjectKind::Debris:
    case MapObjectKind::CargoPod:
        // A drifting object is followed, since its present position would soon be out of date. A
        // resting one is simply approached.
        if (static_cast<PhysicalOverworldObject&>(target).isMoving())
            orderFollowObject(target);
        else
            orderGoToObject(target);
        break;
    case MapObjectKind::Ship:
        orderOnShip(static_cast<ShipOverworldObject&>(target));
        break;
    default:
        orderGoToObject(target);
        break;
    }
}

// The order of the tests matters: a hired ship goes to the base as hired even when its class is
// shuttle or transport. Ships of other classes that are neither hired nor the player's own get the
// plain base order.
void ShipOverworldObject::orderOnBase(BaseOverworldObject& base)
{
    if (hiredByPlayer)
        orderGoToBaseHired(base);
    else if (isPlayer())
        orderGoToObject(base);
    else if (getShipClass() == shuttleShipClass)
        orderShuttle(&base);
    else if (getShipClass() == transportShipClass)
        orderPlayerTradingShip(&base);
    else
        orderGoToBase(base);
}

// Attacks a hostile ship and lets combat ships escort any other. A ship that is not of a combat
// class gets no order for a target that is not hostile.
void ShipOverworldObject::orderOnShip(ShipOverworldObject& target)
{
    if (&target == this)
        return;
    // It is the target's view that is asked. For a military or bounty hunter target this may
    // include the random wanted draw, so the same choice can turn out differently.
    if (target.isHostileTo(*this))
        orderAttackShip(target);
    else if (isCombatClass())
        orderEscort(target);
}

// Gives only the text for the order and changes none of the ship's orders. The ship itself as
// target gives an empty text.
std::string ShipOverworldObject::getOrderText(const MapOverworldObject& target) const
{
    if (&target == this)
        return "";
    switch (target.getKind()) {
    case MapObjectKind::AsteroidField:
        return getShipClass() == miningShipClass ? "Mine asteroid field..." : "Go to field...";
    case MapObjectKind::Base:
        if (isPlayer())
            return "Go to base...";
        if (getShipClass() == shuttleShipClass)
            return "Initiate shuttle runs...";
        if (getShipClass() == transportShipClass)
            return "Initiate trading runs...";
        return "Dock with base";
    case MapObjectKind::Ship:
        if (isHostileTo(target))
            return "Attack ship...";
        if (target.getFaction() == getFaction())
            return "Escort ship...";
        return "Follow ship...";
    default:
        return "Go to object...";
    }
}

// Gives an idle ship something to do. Ships hired by the player or on the player's side stay with
// the player's ship, and the others choose by faction in pickOwnIdleOrder.
void ShipOverworldObject::pickIdleOrder()
{
    // An order put aside counts as well, so an idle order never takes the place of one the ship is
    // to return to.
    if (slots.current() || slots.stored())
        return;
    // Stops the drift left from the last order. This also happens when no new order follows.
    setMomentum(Ogre::Vector3::ZERO);
    PlayerOverworldObject* player = overworld.lists().playerShip;
    // The player's own ship is never given orders here. Without a player ship on the map, ships of
    // other factions stay idle as well.
    if (isPlayer() || !player)
        return;
    if (!hiredByPlayer && !isPlayerSide()) {
        pickOwnIdleOrder();
        return;
    }
    // Combat ships guard the player and the others only follow. Both calls do nothing if the
    // player's ship already has an order on this one.
    if (isCombatClass())
        orderEscort(*player);
    else
        orderFollow(*player);
}

void ShipOverworldObject::pickOwnIdleOrder()
{
    switch (getFactionType()) {
    case FactionType::Military:
        // A patrol needs both a base of its own faction and a combat class. If either is missing,
        // the ship goes to the nearest friendly base.
        if (BaseOverworldObject* own = overworld.queries().findNearestOwnBase(*this); own && isCombatClass())
            orderMilitaryPatrolToBase(*own);
        else
            orderGoToNearestFriendlyBase();
        return;
    case FactionType::BountyHunter:
        // Draws 81 to 99 start a patrol, which is 19 in 100. In the other cases the ship heads
        // home.
        if (randomInt(100) > idlePatrolDraw)
            orderBountyHunterPatrol();
        else
            goHomeByHealth();
        return;
    case FactionType::Pirate:
        // The same odds as for the hunters, tested the other way round. A pirate that patrols
        // stays with the field it is in, if there is one, and otherwise takes the general patrol.
        if (randomInt(100) <= idlePatrolDraw)
            goHomeByHealth();
        else if (FieldOverworldObject* field = overworld.queries().findFieldOfShip(*this))
            orderPiratePatrolField(*field);
        else
            orderPiratePatrol();
        return;
    default:
        orderGoToNearestFriendlyBase();
        return;
    }
}

// Both branches lead to the nearest friendly base and differ only in the command. A ship at
// exactly 0.65 takes the plain one.
void ShipOverworldObject::goHomeByHealth()
{
    if (getHealthFraction() > fightingHealth)
        orderCombatGoToNearestFriendlyBase();
    else
        orderGoToNearestFriendlyBase();
}

// Each slot is checked by itself, so orders that are not for this mission stay. The current order
// is ended, while the stored one is simply deleted.
void ShipOverworldObject::dropMissionOrders(const Mission_LibraryObject* mission)
{
    if (slots.current() && slots.current()->isForMission(mission))
        endCurrentCommand();
    if (slots.stored() && slots.stored()->isForMission(mission))
        slots.deleteStoredCommand();
}

// Sends a damaged ship to the nearest repair platform unless its present order is more important
// or its destination is clearly nearer.
void ShipOverworldObject::checkRepairTrip()
{
    // Counts down in scaled time, so the checks keep pace with the speed of the map.
    repairTripTimer -= scaledDt;
    if (repairTripTimer > 0.0f)
        return;
    // Set again before the tests below, so a ship that is healthy, busy or without a platform also
    // waits a full period before the next check.
    repairTripTimer = repairTripPeriod;
    if (getHealthFraction() > repairTripHealth)
        return;
    // No current order is no obstacle: both tests of the order are then skipped and the ship goes
    // to the platform.
    const OverworldCommand* command = slots.current();
    if (command && holdsAgainstRepairTrip(command->getType()))
        return;
    PlatformOverworldObject* platform = overworld.queries().findNearestRepairPlatform(*this);
    if (!platform)
        return;
    // Other orders, such as following, give way without a comparison of distances.
    if (command && isRunToAPlace(command->getType())) {
        const std::optional<Ogre::Vector3> destination = destinationOf(*command);
        // With the platform 1000 away, a destination at 900 counts as 990 and the run goes on. At
        // 950 it counts as 1045 and the ship turns to the platform. A run with no known
        // destination gives way too.
        if (destination && getPosition().distance(*destination) * repairTripKeepFactor <
                               getPosition().distance(platform->getPosition()))
            return;
    }
    orderGoToRepair(*platform);
}
