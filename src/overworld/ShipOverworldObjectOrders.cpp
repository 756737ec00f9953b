// The order operations of ShipOverworldObject: each makes one command for the ship and gives it.
#include "overworld/ShipOverworldObject.h"

#include "overworld/EscortShipOverworldCommand.h"
#include "overworld/FollowShipOverworldCommand.h"
#include "overworld/FormationOverworldCommand.h"
#include "overworld/GoToPositionsOverworldCommand.h"
#include "overworld/Overworld.h"
#include "overworld/PlayerOverworldObject.h"
#include "overworld/RejoinFleetOverworldCommand.h"

#include "data/Ship_LibraryObject.h"

namespace {

// The hold order first heads this far straight ahead, then shortens the leg to just ahead of the ship.
constexpr float holdLookAhead = 1000.0f;
constexpr int miningShipClass = 6;
constexpr int shuttleShipClass = 7;
constexpr int transportShipClass = 10;

} // namespace

// The question runs backwards: it asks whether the other ship has an order on this one. The
// follow, escort and formation orders use it to refuse a leader that is itself acting on this
// ship, which would leave two ships steering by each other.
bool ShipOverworldObject::isTargetedBy(const ShipOverworldObject& other) const
{
    return other.hasOrderOn(*this);
}

void ShipOverworldObject::orderGoToPosition(const Ogre::Vector3& position, bool replaceAll)
{
    giveOrder(std::make_unique<GoToPositionOverworldCommand>(overworld, *this, position), replaceAll);
}

void ShipOverworldObject::orderGoToPositions(const std::vector<Ogre::Vector3>& positions, bool replaceAll)
{
    giveOrder(std::make_unique<GoToPositionsOverworldCommand>(overworld, *this, positions), replaceAll);
}

void ShipOverworldObject::orderGoToObject(MapOverworldObject& target)
{
    if (&target == this)
        return;
    giveOrder(std::make_unique<GoToObjectOverworldCommand>(overworld, *this, &target), false);
}

void ShipOverworldObject::orderFollowObject(MapOverworldObject& target)
{
    if (&target == this)
        return;
    // The kind is tested first because the cast holds only for ships. Other kinds are followed
    // without this check.
    if (target.getKind() == MapObjectKind::Ship && isTargetedBy(static_cast<ShipOverworldObject&>(target)))
        return;
    giveOrder(std::make_unique<FollowObjectOverworldCommand>(overworld, *this, &target), false);
}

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

// Unlike the follow, escort and formation orders, this one is given even when the leader has an
// order on this ship.
void ShipOverworldObject::orderRejoinFleet(ShipOverworldObject& leader)
{
    if (&leader == this)
        return;
    giveOrder(std::make_unique<RejoinFleetOverworldCommand>(overworld, *this, &leader), false);
}

void ShipOverworldObject::orderHold(bool replaceAll)
{
    // A ship without a current command has nothing to stop, so no order is made for it.
    OverworldCommand* command = slots.current();
    if (!command)
        return;
    // A route over several positions is shortened in place, so the command itself stays and
    // replaceAll plays no part.
    if (command->getType() == OverworldCommandType::GoToPositions) {
        static_cast<GoToPositionsOverworldCommand*>(command)->stopAhead();
        return;
    }
    // Read before the command is ended, because the pointer must not be used after that.
    const float speed = command->getSpeed();
    endCurrentCommand();
    // Straight ahead is the negative Z axis of the ship: one at the origin without rotation gets a
    // leg to (0, 0, -1000).
    orderGoToPosition(getPosition() + getOrientation() * Ogre::Vector3(0.0f, 0.0f, -holdLookAhead), replaceAll);
    // The cast relies on the leg just given being the current command. A change to how giveOrder
    // fills the slots has to keep that true here.
    auto* leg = static_cast<GoToPositionOverworldCommand*>(slots.current());
    leg->setSpeed(speed);
    leg->shortenToAhead();
}

void ShipOverworldObject::orderOnObject(MapOverworldObject& target, bool replaceAll)
{
    // Both slots are emptied here because the orders below are given with replaceAll false. This
    // happens before the target is looked at, so a ship may end up with no order when its case
    // gives none.
    if (replaceAll) {
        endCurrentCommand();
        slots.deleteStoredCommand();
    }
    switch (target.getKind()) {
    case MapObjectKind::AsteroidField:
        // A mining ship other than the player's gets no go-to order for a field from here.
        if (isPlayer() || getShipClass() != miningShipClass)
            orderGoToObject(target);
        break;
    case MapObjectKind::Base:
        if (isPlayer())
            orderGoToObject(target);
        break;
    case MapObjectKind::Asteroid:
    case MapObjectKind::Debris:
    case MapObjectKind::CargoPod:
        // A drifting object is followed, since a trip to where it was would miss it; one at rest
        // is simply approached. All three kinds must be physical objects for the cast to hold.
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

// Gives an escort order and nothing else: a hostile target, the ship itself or a ship outside the
// combat classes leaves the orders unchanged.
void ShipOverworldObject::orderOnShip(ShipOverworldObject& target)
{
    if (&target == this || target.isHostileTo(*this))
        return;
    if (isCombatClass())
        orderEscort(target);
}

// Picks the wording from the target's kind first, then from this ship's role. It gives no order,
// so a new kind needs its case both here and in orderOnObject.
std::string ShipOverworldObject::getOrderText(const MapOverworldObject& target) const
{
    if (&target == this)
        return "";
    switch (target.getKind()) {
    case MapObjectKind::AsteroidField:
        return getShipClass() == miningShipClass ? "Mine asteroid field..." : "Go to field...";
    case MapObjectKind::Base:
        // Tested ahead of the ship classes, so the player's ship reads the same text whatever its
        // class.
        if (isPlayer())
            return "Go to base...";
        if (getShipClass() == shuttleShipClass)
            return "Initiate shuttle runs...";
        if (getShipClass() == transportShipClass)
            return "Initiate trading runs...";
        return "Dock with base";
    case MapObjectKind::Ship:
        // Hostility is tested before faction, so a hostile ship is shown as a target even if it
        // shares this ship's faction.
        if (isHostileTo(target))
            return "Attack ship...";
        if (target.getFaction() == getFaction())
            return "Escort ship...";
        return "Follow ship...";
    default:
        return "Go to object...";
    }
}

void ShipOverworldObject::pickIdleOrder()
{
    // An order in either slot means the ship is not idle, so a stored order alone is enough to
    // leave it untouched.
    if (slots.current() || slots.stored())
        return;
    // Comes before the checks below, so every idle ship is stopped, the player's own and those
    // that get no new order included.
    setMomentum(Ogre::Vector3::ZERO);
    PlayerOverworldObject* player = overworld.lists().playerShip;
    if (isPlayer() || !player)
        return;
    // Being hired or being on the player's side is enough; other ships stay where they stopped.
    if (!hiredByPlayer && !isPlayerSide())
        return;
    // Both orders refuse a leader that has an order on this ship. While the player's ship has one,
    // the idle ship stays without a command.
    if (isCombatClass())
        orderEscort(*player);
    else
        orderFollow(*player);
}

void ShipOverworldObject::dropMissionOrders(const Mission_LibraryObject* mission)
{
    // The two slots are tested separately, so an order that belongs to another mission, or to
    // none, survives in either of them.
    if (slots.current() && slots.current()->isForMission(mission))
        endCurrentCommand();
    if (slots.stored() && slots.stored()->isForMission(mission))
        slots.deleteStoredCommand();
}
