/*
 * Turns clicks and commands on the map into orders for ships, turrets or the master selection, and
 * answers with sound cues. The selection's command list is the shared state: its ships are copied
 * into a separate vector, so the list can be pruned or cleared while they are still being served.
 * attack works the other way round, filling the list and leaving it for a later click.
 */
#include "tactical/TacticalOrders.h"

#include "ai/Formation.h"
#include "data/ObjectType.h"
#include "game/ModeHost.h"
#include "objects/CargoPod.h"
#include "objects/PhysicalObject.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "tactical/TacticalObject.h"
#include "tactical/TacticalSelection.h"
#include "tactical/TurretTacticalObject.h"

#include <algorithm>

namespace {

using Cue = InterfaceSoundCues::Cue;

Ship* shipOf(const TacticalObject* proxy)
{
    // The kind check must come before the cast: static_cast verifies nothing, so a proxy that is
    // not a ship's has to yield null here.
    return TacticalSelection::isShipProxy(proxy) ? static_cast<Ship*>(proxy->getPhysicalObject()) : nullptr;
}

// Ships above this size class are larger than a corvette.
constexpr int corvetteSizeClass = 4;

bool followsLeader(const Ship& ship, const Ship* leader)
{
    const Formation* formation = ship.formations().getMemberFormation();
    return formation && formation->getLeadShip() == leader;
}

} // namespace

TacticalOrders::TacticalOrders(ModeHost& host, TacticalSelection& selection) : host(host), selection(selection) {}

std::vector<Ship*> TacticalOrders::commandedShips()
{
    std::vector<Ship*> ships;
    for (const TacticalObject* proxy : selection.commandList()) {
        if (Ship* ship = shipOf(proxy))
            ships.push_back(ship);
    }
    return ships;
}

std::vector<Ship*> TacticalOrders::takeCommandedShips()
{
    // The list is empty on return, so one left waiting by attack does not survive an operation
    // that comes through here.
    selection.buildCommandList();
    std::vector<Ship*> ships = commandedShips();
    selection.commandList().clear();
    return ships;
}

float TacticalOrders::snapFactor(float frameTime)
{
    // A frame of 0.05 s gives 0.5, half the gap; from 0.1 s on the factor stays at 1.
    return std::clamp(frameTime * 10.0f, 0.0f, 1.0f);
}

float TacticalOrders::clampPatrolRadius(float radius)
{
    return std::clamp(radius, minPatrolRadius, maxPatrolRadius);
}

void TacticalOrders::pruneFormationMembers()
{
    auto& commands = selection.commandList();
    // Leaders are collected before anything is erased, so removing members cannot disturb the walk
    // over them. With A leading B and C, a list of A, B and C shrinks to A, while a list of B and
    // C stays whole because their leader is not in it.
    const std::vector<Ship*> leaders = [&] {
        std::vector<Ship*> found;
        for (Ship* ship : commandedShips()) {
            if (ship->formations().hasFormation())
                found.push_back(ship);
        }
        return found;
    }();
    for (Ship* leader : leaders) {
        commands.erase(std::remove_if(commands.begin(), commands.end(),
                                      [leader](const TacticalObject* proxy) {
                                          Ship* ship = shipOf(proxy);
                                          // The leader is exempt by identity, so it stays even if
                                          // it counts as a member of its own formation.
                                          return ship && ship != leader && followsLeader(*ship, leader);
                                      }),
                       commands.end());
    }
}

bool TacticalOrders::orderGuard(PhysicalObject* target, bool queue)
{
    if (!target || !selection.hasCommandList()) {
        host.playCue(Cue::Deny01);
        return false;
    }
    const std::vector<Ship*> ships = commandedShips();
    if (ships.empty() || ships.front()->getFactionIdHash() != target->getFactionIdHash()) {
        host.playCue(Cue::Deny01);
        return false;
    }
    for (Ship* ship : ships)
        ship->addFriendlyGuard(target, queue);
    host.playCue(Cue::Confirm02);
    return true;
}

void TacticalOrders::orderOnObject(PhysicalObject* target, TacticalModifier modifier)
{
    if (!target)
        return;
    const bool queue = modifier == TacticalModifier::Shift;
    // Selected turrets have the first claim on the click whatever the modifier; guard, ships and
    // master selection are tried only when no turret took it.
    if (turretsTake(target, queue))
        return;
    if (modifier == TacticalModifier::Alt) {
        orderGuard(target, queue);
        return;
    }
    if (selection.hasCommandList() && !commandedShips().empty()) {
        for (Ship* ship : commandedShips())
            ship->orderOnObject(target, true, queue);
        selection.commandList().clear();
        host.playCue(Cue::Confirm02);
        return;
    }
    masterSelectionTakes(target);
}

bool TacticalOrders::turretsTake(PhysicalObject* target, bool queue)
{
    TacticalSelection::Proxies turrets = selection.turrets();
    // The master is offered as a candidate whatever its kind; the dynamic_cast below drops it
    // unless it is a turret's proxy, so a ship selected alone makes this return false.
    if (turrets.empty() && selection.master())
        turrets.push_back(selection.master());
    bool taken = false;
    for (TacticalObject* proxy : turrets) {
        if (auto* turret = dynamic_cast<TurretTacticalObject*>(proxy)) {
            turret->assignTarget(target, queue);
            taken = true;
        }
    }
    if (taken)
        host.playCue(Cue::Confirm02);
    return taken;
}

void TacticalOrders::masterSelectionTakes(PhysicalObject* target)
{
    const TacticalObject* master = selection.master();
    if (!master)
        return;
    PhysicalObject* object = master->getPhysicalObject();
    if (!TacticalSelection::isWorldProxy(master) || !selection.isOwn(object)) {
        host.playCue(Cue::Deny01);
        return;
    }
    switch (object->getObjectType()) {
    case ObjectType::Station:
        // The rally handling is asked first, and the station takes the target for attack only when
        // it declines. Asteroid bases and gates have no second use for the click and are refused.
        if (rallyTakes(target))
            return;
        static_cast<Station*>(object)->setAttackTarget(target, true);
        host.playCue(Cue::Confirm02);
        return;
    case ObjectType::AsteroidBase:
    case ObjectType::Gate:
        if (!rallyTakes(target))
            host.playCue(Cue::Deny01);
        return;
    case ObjectType::CargoPod:
        static_cast<CargoPod*>(object)->setTarget(target);
        host.playCue(Cue::Confirm02);
        return;
    default:
        host.playCue(Cue::Deny01);
        return;
    }
}

void TacticalOrders::goToMarker(const Ogre::Vector3& position)
{
    selection.buildCommandList();
    const std::vector<Ship*> ships = commandedShips();
    for (Ship* ship : ships)
        ship->orderGoToPosition(position, true, false, false);
    selection.commandList().clear();
    // Without a commanded ship the call ends silently, with neither the confirm nor the deny cue.
    if (!ships.empty())
        host.playCue(Cue::Confirm02);
}

std::vector<Ship*> TacticalOrders::sortByVolume(std::vector<Ship*> ships)
{
    std::stable_sort(ships.begin(), ships.end(),
                     [](const Ship* a, const Ship* b) { return a->getVolume() > b->getVolume(); });
    return ships;
}

void TacticalOrders::spreadPositions(std::vector<Ogre::Vector3>& positions,
                                     const std::vector<Ogre::Quaternion>& orientations, float offset)
{
    for (std::size_t i = 0; i < positions.size() && i < orientations.size(); ++i)
        positions[i] += orientations[i] * Ogre::Vector3(offset, 0.0f, 0.0f);
}

bool TacticalOrders::confirmMoveOrder(const std::vector<Ogre::Vector3>& waypoints,
                                      const std::vector<Ogre::Quaternion>& orientations, bool direct)
{
    selection.hasCommandList();
    pruneFormationMembers();
    const std::vector<Ship*> ships = sortByVolume(commandedShips());
    // A refused move returns before the list is cleared, so the ships left in it remain for
    // another attempt.
    if (ships.empty() || waypoints.empty()) {
        host.playCue(Cue::Deny01);
        return false;
    }
    ships.front()->orderGoToPositions(waypoints, direct, false, false);
    // Both sides start on the route and are shifted in place, so the offsets add up on each side.
    // With four followers of extent 100, the first flies at -200 along the waypoint's local x
    // axis, the second at +200, the third at -400 and the fourth at +400.
    std::vector<Ogre::Vector3> right = waypoints;
    std::vector<Ogre::Vector3> left = waypoints;
    for (std::size_t j = 0; j + 1 < ships.size(); ++j) {
        Ship* ship = ships[j + 1];
        const bool odd = j % 2 == 1;
        const float offset = (odd ? 2.0f : -2.0f) * ship->getMaxExtent();
        std::vector<Ogre::Vector3>& side = odd ? right : left;
        spreadPositions(side, orientations, offset);
        ship->orderGoToPositions(side, direct, false, false);
    }
    selection.commandList().clear();
    host.playCue(Cue::Confirm02);
    return true;
}

bool TacticalOrders::confirmPatrolOrder(const Ogre::Vector3& centre, float radius)
{
    selection.hasCommandList();
    pruneFormationMembers();
    const std::vector<Ship*> ships = commandedShips();
    // The ships share one centre, and the radius is held between 300 and 2000: 100 becomes 300 and
    // 5000 becomes 2000.
    for (Ship* ship : ships)
        ship->orderPatrolPosition(centre, clampPatrolRadius(radius), false);
    selection.commandList().clear();
    host.playCue(Cue::Confirm02);
    return !ships.empty();
}

bool TacticalOrders::confirmTurnOrder(const Ogre::Vector3& target)
{
    selection.hasCommandList();
    pruneFormationMembers();
    const std::vector<Ship*> ships = commandedShips();
    for (Ship* ship : ships)
        ship->orderTurnToPosition(target, true, false, false);
    selection.commandList().clear();
    host.playCue(Cue::Confirm02);
    return !ships.empty();
}

void TacticalOrders::orderCommanded(const std::function<void(Ship&)>& order, bool leadersOnly)
{
    if (!selection.hasCommandList()) {
        host.playCue(Cue::Deny01);
        return;
    }
    // Pruning has to come before commandedShips is read below, so that followers dropped here do
    // not receive the order.
    if (leadersOnly)
        pruneFormationMembers();
    for (Ship* ship : commandedShips())
        order(*ship);
    selection.commandList().clear();
    host.playCue(Cue::Confirm02);
}

void TacticalOrders::holdPosition()
{
    // Each ship holds at its own position, read at the moment of the order, so the group does not
    // gather at one point.
    orderCommanded([](Ship& ship) { ship.orderHoldPosition(ship.getPosition(), false); }, true);
}

void TacticalOrders::idle()
{
    orderCommanded([](Ship& ship) { ship.orderIdle(); }, false);
}

void TacticalOrders::wait()
{
    orderCommanded([](Ship& ship) { ship.orderWait(waitSeconds, true, false); }, false);
}

void TacticalOrders::retreat()
{
    orderCommanded([](Ship& ship) { ship.orderRetreat(false); }, false);
}

void TacticalOrders::cancelWait()
{
    orderCommanded([](Ship& ship) { ship.cancelWaitOrders(); }, false);
}

void TacticalOrders::attack()
{
    // No order is given yet: the list stays filled so that a following orderOnObject can serve its
    // ships and clear it.
    selection.buildCommandList();
    host.playCue(Cue::Confirm02);
}

void TacticalOrders::dropCarried()
{
    for (Ship* ship : takeCommandedShips())
        ship->getDocks().dropAllCarried(false, true);
    host.playCue(Cue::Confirm02);
}

void TacticalOrders::permitGravityDrive()
{
    for (Ship* ship : takeCommandedShips())
        ship->setCanUseGravityDrive(true);
    host.playCue(Cue::Confirm02);
}

void TacticalOrders::setWeaponsHold(bool hold)
{
    for (Ship* ship : takeCommandedShips())
        ship->weapons().setTurretsFreeFire(hold);
    host.playCue(Cue::GoToPoint);
}

bool TacticalOrders::isAnyWeaponsHold()
{
    const std::vector<Ship*> ships = takeCommandedShips();
    // No ships gives false. Asking empties the command list just as giving an order does.
    return std::any_of(ships.begin(), ships.end(), [](const Ship* ship) { return ship->weapons().isWeaponsHold(); });
}

bool TacticalOrders::leavesSelfDestructBlast(const PhysicalObject& object)
{
    // This flag outranks the type. Among ships, size class 5 leaves a blast and size class 4 does
    // not.
    if (object.hasNoSelfDestructAreaEffect())
        return false;
    switch (object.getObjectType()) {
    case ObjectType::Station:
        return true;
    case ObjectType::Ship:
        return static_cast<const Ship&>(object).getSizeClass() > corvetteSizeClass;
    case ObjectType::CargoPod:
        return static_cast<const CargoPod&>(object).getCargoType() == 0;
    default:
        return false;
    }
}

bool TacticalOrders::destroySelf(PhysicalObject& object)
{
    if (object.isCritical())
        return false;
    // The blast choice is stored before kill, so it is in place when the object dies.
    object.setSelfDestruct(leavesSelfDestructBlast(object));
    object.kill();
    return true;
}

void TacticalOrders::selfDestruct()
{
    const std::vector<Ship*> ships = takeCommandedShips();
    if (!ships.empty()) {
        bool allGone = true;
        // destroySelf stands left of && so that it runs for every ship even after one has
        // survived. With three ships and the second critical, the first and third are still killed
        // and the deny cue plays.
        for (Ship* ship : ships)
            allGone = destroySelf(*ship) && allGone;
        host.playCue(allGone ? Cue::GoToPoint : Cue::Deny01);
        return;
    }
    // The master selection counts only when no ship was commanded. Objects ruled out below, and a
    // critical one, end the call without a cue.
    TacticalObject* master = selection.master();
    PhysicalObject* object = TacticalSelection::isWorldProxy(master) ? master->getPhysicalObject() : nullptr;
    if (!object || !selection.isOwn(object) || object->getObjectType() == ObjectType::AsteroidBase ||
        object->getObjectType() == ObjectType::Other)
        return;
    if (destroySelf(*object))
        host.playCue(Cue::GoToPoint);
}
