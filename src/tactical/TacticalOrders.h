#pragma once
// The orders the tactical map gives: every order goes to the selection's command list (rebuilt as each
// operation says) through the ships' own order operations, and the served ships leave the list.
// - Right click on an object: the ships in the command list each take the order on the object (attack,
//   dock, mine or follow by its kind); with alt they guard it instead (only their own faction's objects).
//   Without ships, the rally handling of an own station, asteroid base or gate's shipyard may take the
//   click first; otherwise an own station takes it as its attack target and an own cargo pod as its target;
//   every other master selection is refused with the deny cue.
// - Move: the largest ship flies the route, the others alternate left and right of it, each two of its
//   own extents further out than the one before on its side.
// - Formation members whose leader is commanded too are pruned before move, patrol, turn and hold.
// - The waypoint snap pulls a waypoint toward the object under it by frame time x 10 of the gap, at most
//   the whole gap, so a slow frame never throws it past the object.
// - Drop and gravity-drive permission confirm even with no ship to command; weapons hold acknowledges.
// - Self-destruct takes the commanded ships, else an own master selection that is neither an asteroid
//   base nor of the other type; a critical object survives, and a group with a survivor is refused.
#include "frontend/TacticalCommand.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <functional>
#include <utility>
#include <vector>

class ModeHost;
class PhysicalObject;
class Ship;
class TacticalSelection;

class TacticalOrders
{
public:
    static constexpr float waitSeconds = 10.0f;
    static constexpr float minPatrolRadius = 300.0f;
    static constexpr float maxPatrolRadius = 2000.0f;

    TacticalOrders(ModeHost& host, TacticalSelection& selection);

    // The shipyard rally handling: true when it took the click on the target.
    using RallyTaker = std::function<bool(PhysicalObject* target)>;
    void setRallyTaker(RallyTaker taker) { rallyTaker = std::move(taker); }

    void orderOnObject(PhysicalObject* target, TacticalModifier modifier);
    bool orderGuard(PhysicalObject* target, bool queue);
    // Every commanded ship goes to the marker; the cue when one went.
    void goToMarker(const Ogre::Vector3& position);
    // The route's waypoints with their orientations (one each); false (and the deny cue) without ships.
    bool confirmMoveOrder(const std::vector<Ogre::Vector3>& waypoints,
                          const std::vector<Ogre::Quaternion>& orientations, bool direct);
    bool confirmPatrolOrder(const Ogre::Vector3& centre, float radius);
    bool confirmTurnOrder(const Ogre::Vector3& target);
    // Hold (formation leaders and ships outside formations only), idle, wait, retreat and the end of the
    // wait go to every commanded ship with the confirm cue; without a ship to command, the deny cue.
    void holdPosition();
    void idle();
    void wait();
    void retreat();
    void cancelWait();
    void attack();
    // Every commanded ship lets go of its pods, ore rocks, docked ships and debris.
    void dropCarried();
    void permitGravityDrive();
    // Every commanded ship's turrets hold their fire (or are freed).
    void setWeaponsHold(bool hold);
    // Whether a commanded ship holds its turrets' fire, for the weapons-hold box.
    bool isAnyWeaponsHold();
    void selfDestruct();
    // Whether the object's self-destruct leaves the blast: stations, ships larger than a corvette and
    // pods of cargo type 0, unless the definition rules it out.
    static bool leavesSelfDestructBlast(const PhysicalObject& object);

    void pruneFormationMembers();
    // Largest bounding volume first; equal volumes keep their order.
    static std::vector<Ship*> sortByVolume(std::vector<Ship*> ships);
    // Adds to each position its orientation applied to (offset, 0, 0).
    static void spreadPositions(std::vector<Ogre::Vector3>& positions,
                                const std::vector<Ogre::Quaternion>& orientations, float offset);
    // The share of the gap to the object a waypoint moves in one refresh.
    static float snapFactor(float frameTime);
    static float clampPatrolRadius(float radius);

private:
    void orderCommanded(const std::function<void(Ship&)>& order, bool leadersOnly);
    std::vector<Ship*> commandedShips();
    // The ships the selection commands, taken out of a command list built for them alone.
    std::vector<Ship*> takeCommandedShips();
    // The selected turrets (or a turret selected alone) take the target; false when no turret is selected.
    bool turretsTake(PhysicalObject* target, bool queue);
    void masterSelectionTakes(PhysicalObject* target);
    bool rallyTakes(PhysicalObject* target) const { return rallyTaker && rallyTaker(target); }
    // False when the object is critical and survives.
    static bool destroySelf(PhysicalObject& object);

    ModeHost& host;
    TacticalSelection& selection;
    RallyTaker rallyTaker;
};
