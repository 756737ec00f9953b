/*
 * Builds the list of attack patterns for one kind of attack and remembers some of them by name for
 * the choice rules. The set owns the patterns; the named pointers only refer to them and stay
 * valid for the set's lifetime, because patterns are neither replaced nor removed. Retargeting and
 * forgetting are passed on to each pattern, whether it last ran or not.
 */
#include "ai/AttackPatternSet.h"

#include "ai/CapitalShipCollisionWeaponPatternNode.h"
#include "ai/CarrierPatternNode.h"
#include "ai/ChargePatternNode.h"
#include "ai/FlankPatternNode.h"
#include "ai/HoldPositionPatternNode.h"
#include "ai/MissilePatrolPatternNode.h"
#include "ai/RipostePatternNode.h"
#include "ai/SideSwipePatternNode.h"
#include "ai/SmallShipCollisionWeaponPatternNode.h"
#include "ai/SmartThrustOrbitPatternNode.h"
#include "ai/StopAndGoPatternNode.h"
#include "ai/TailPatternHoldBehindNode.h"
#include "ai/TailPatternNode.h"

namespace {
constexpr float beamApproachScale = 0.75f;
} // namespace

AttackPatternSet::AttackPatternSet(WorldFactory* world, Ship* ship, PhysicalObject* target, AttackNodeKind kind)
    : world(world), ship(ship), kind(kind)
{
    // build() reads world, ship and kind, so it runs after they are set.
    build(target);
}

AttackPatternSet::~AttackPatternSet() = default;

// A limit above 0 sets the time limit and marks the pattern as timed. timedOnly matters only
// without a limit: it sets the mark and leaves the limit at 0.
template <class Pattern>
AttackPatternNode* AttackPatternSet::addPattern(PhysicalObject* target, float limit, bool timedOnly)
{
    patterns.push_back(std::make_unique<Pattern>(world, ship, target));
    // The pattern lives on the heap, so this pointer survives when the vector grows.
    AttackPatternNode* pattern = patterns.back().get();
    if (limit > 0)
        pattern->setTimeLimit(limit);
    else if (timedOnly)
        pattern->setTimed(true);
    return pattern;
}

// The order of the calls matters: saves store a pattern by its index, and AttackNode picks some
// patterns by position.
void AttackPatternSet::build(PhysicalObject* target)
{
    switch (kind) {
    case AttackNodeKind::CapitalShip:
        named.stopAndGo = addPattern<StopAndGoPatternNode>(target);
        break;
    case AttackNodeKind::HoldPosition:
        addPattern<HoldPositionPatternNode>(target);
        break;
    case AttackNodeKind::Carrier:
        addPattern<CarrierPatternNode>(target);
        break;
    case AttackNodeKind::CollisionWeapon:
    case AttackNodeKind::SmallCollisionWeaponCapitalShip:
        addPattern<CapitalShipCollisionWeaponPatternNode>(target);
        break;
    case AttackNodeKind::SmallShipCollisionWeapon:
        addPattern<SmallShipCollisionWeaponPatternNode>(target);
        break;
    case AttackNodeKind::Riposte:
        named.riposte = addPattern<RipostePatternNode>(target);
        break;
    case AttackNodeKind::Fighter:
    case AttackNodeKind::FighterBeamWeapon:
        named.charge = addPattern<ChargePatternNode>(target);
        named.orbit = addPattern<SmartThrustOrbitPatternNode>(target);
        named.sideSwipe = addPattern<SideSwipePatternNode>(target, 2);
        named.flank = addPattern<FlankPatternNode>(target, 2);
        named.tail = addPattern<TailPatternNode>(target);
        named.tailHoldBehind = addPattern<TailPatternHoldBehindNode>(target, 0, true);
        // Must stay last: AttackNode::fighterChoice() takes the final entry to stand and return
        // fire.
        named.riposte = addPattern<RipostePatternNode>(target);
        if (kind == AttackNodeKind::FighterBeamWeapon) {
            named.charge->scaleApproachDistance(beamApproachScale);
            named.orbit->scaleApproachDistance(beamApproachScale);
        }
        break;
    case AttackNodeKind::MissileCorvette:
        // Has no name in the picks, so it is reached by a random index; this kind draws from all
        // six patterns.
        addPattern<MissilePatrolPatternNode>(target);
        named.orbit = addPattern<SmartThrustOrbitPatternNode>(target);
        named.sideSwipe = addPattern<SideSwipePatternNode>(target);
        named.flank = addPattern<FlankPatternNode>(target, 0, true);
        named.tail = addPattern<TailPatternNode>(target);
        named.tailHoldBehind = addPattern<TailPatternHoldBehindNode>(target, 0, true);
        break;
    case AttackNodeKind::SmallCapitalShip:
        // Must stay first: smallCapitalRule() returns index 0 for a target that is not engaging
        // the ship.
        named.stopAndGo = addPattern<StopAndGoPatternNode>(target, 7);
        named.flank = addPattern<FlankPatternNode>(target, 5);
        named.sideSwipe = addPattern<SideSwipePatternNode>(target, 4);
        named.tailHoldBehind = addPattern<TailPatternHoldBehindNode>(target, 4);
        break;
    case AttackNodeKind::SmallMissileCapitalShip:
        // The patrol gets 15 as its limit against 3 to 5 for the others, so equal odds in the draw
        // do not mean equal time.
        addPattern<MissilePatrolPatternNode>(target, 15);
        named.flank = addPattern<FlankPatternNode>(target, 3);
        named.sideSwipe = addPattern<SideSwipePatternNode>(target, 3);
        named.tailHoldBehind = addPattern<TailPatternHoldBehindNode>(target, 5);
        break;
    }
}

// Reuses the same pattern objects, so the named picks need no update.
void AttackPatternSet::retarget(PhysicalObject* target)
{
    for (const auto& pattern : patterns)
        pattern->retarget(target);
}

void AttackPatternSet::forgetObject(PhysicalObject* object)
{
    for (const auto& pattern : patterns)
        pattern->forgetObject(object);
}
