/*
 * Fights one target by passing each frame's update to one attack pattern of a set, and picks
 * another when that pattern reports it is done. The set comes from the pool or is built new, and
 * the destructor hands it back, so the pool must outlive the node. start() chooses the first
 * pattern, update() switches by the kind's rule, and finish() releases the trigger and resets the
 * stages. forgetObject() can leave the target null; update() then does nothing and returns false.
 */
#include "ai/AttackNode.h"

#include "ai/AttackPatternPool.h"
#include "ai/HoldPositionPatternNode.h"
#include "ai/ShipMotion.h"
#include "data/DialogType.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

namespace {

// With a weapon range of 400, a ship more than 1000 from its target counts as idle.
constexpr float idleBeyondWeaponRanges = 2.5f;
constexpr int tauntChanceAbove = 94;
constexpr float tauntMinimumHealth = 0.05f;

bool isCollisionKind(AttackNodeKind kind)
{
    return kind == AttackNodeKind::CollisionWeapon || kind == AttackNodeKind::SmallCollisionWeaponCapitalShip ||
           kind == AttackNodeKind::SmallShipCollisionWeapon;
}

// A kept set of the kind from the pool, else one built now.
std::unique_ptr<AttackPatternSet> patternsFor(WorldFactory* world, Ship* ship, PhysicalObject* target,
                                              AttackNodeKind kind, AttackPatternPool* pool)
{
    // take() has already aimed a kept set at the target, so both ways out give a set for this
    // target.
    if (pool)
        if (std::unique_ptr<AttackPatternSet> kept = pool->take(kind, target))
            return kept;
    return std::make_unique<AttackPatternSet>(world, ship, target, kind);
}

} // namespace

// patterns is a reference into the set, so patternSet must stay declared before it in the class:
// members are initialised in declaration order.
AttackNode::AttackNode(WorldFactory* world, Ship* ship, PhysicalObject* target, AttackNodeKind kind,
                       AttackPatternPool* pool)
    : AINode(world, ship, AINodeType::Attack), target(target), kind(kind), pool(pool),
      patternSet(patternsFor(world, ship, target, kind, pool)), patterns(patternSet->getPatterns())
{
    temporary = kind == AttackNodeKind::Riposte;
}

AttackNode::~AttackNode()
{
    if (pool)
        pool->keep(std::move(patternSet));
}

const std::vector<std::unique_ptr<AttackPatternNode>>& AttackNode::getPatterns() const
{
    return patterns;
}

const AttackPatternSet::Picks& AttackNode::picks() const
{
    return patternSet->picks();
}

// setPatternIndex() keeps the index inside the list, so null here means an empty list.
AttackPatternNode* AttackNode::getRunningPattern() const
{
    return patternIndex < patterns.size() ? patterns[patternIndex].get() : nullptr;
}

void AttackNode::setPatternIndex(std::uint32_t index)
{
    patternIndex = index < patterns.size() ? index : 0;
}

void AttackNode::start()
{
    AINode::start();
    ship->setTargetDirect(target);
    // Arrival distances follow the weapon range, which may have changed since a kept set last ran.
    for (const auto& pattern : patterns)
        pattern->setApproachDistance();
    // The fighter and small capital ship rules read the target, so start() needs one that is not
    // null.
    setPatternIndex(choosePattern());
}

void AttackNode::finish()
{
    running = false;
    motion().setSpeedControl(true);
    // The patterns set the trigger while they aim; none of them runs after this to let it go.
    ship->weapons().setPrimaryTrigger(false);
    // A pattern can be cut off in mid manoeuvre; stage 0 makes its next run begin at the first
    // step.
    for (const auto& pattern : patterns)
        pattern->setStage(0);
}

bool AttackNode::update(float seconds)
{
    dt = seconds;
    AttackPatternNode* pattern = getRunningPattern();
    if (!target || !pattern)
        return false;
    // Riposte passes its pattern's answer on, so it is the only kind whose update() can return
    // true.
    if (kind == AttackNodeKind::Riposte) {
        tauntStep();
        return pattern->update(seconds);
    }
    if (kind == AttackNodeKind::Carrier)
        pattern = patterns.front().get();
    const bool done = pattern->update(seconds);
    if (done) {
        switch (kind) {
        case AttackNodeKind::Fighter:
        case AttackNodeKind::FighterBeamWeapon:
        case AttackNodeKind::SmallCapitalShip:
            ship->updateTargetOffset();
            setPatternIndex(choosePattern());
            break;
        // This goes through the virtual choosePattern(), so a derived class can change the choice;
        // the two kinds below draw at random directly.
        case AttackNodeKind::MissileCorvette:
            setPatternIndex(choosePattern());
            break;
        case AttackNodeKind::SmallMissileCapitalShip:
        case AttackNodeKind::SmallCollisionWeaponCapitalShip:
            setPatternIndex(randomIndex());
            break;
        // The kinds that end up here have a single pattern, so there is nothing to choose and it
        // simply runs on.
        default:
            break;
        }
    }
    tauntStep();
    return false;
}

void AttackNode::onCollision(PhysicalObject* object)
{
    AttackPatternNode* pattern = getRunningPattern();
    // For the ramming kinds only a hit on the target concerns the pattern; a bump into something
    // else gets the ordinary handling.
    if (!pattern || (isCollisionKind(kind) && object != target)) {
        AINode::onCollision(object);
        return;
    }
    pattern->onCollision(object);
}

std::string AttackNode::getStatusText() const
{
    AttackPatternNode* pattern = getRunningPattern();
    return pattern ? pattern->getStatusText() : "Attacking";
}

bool AttackNode::isIdle() const
{
    if (directCommand)
        return false;
    // Without a target the distance is 0, so the ship does not count as idle.
    return ship->getPosition().distance(target ? target->getPosition() : ship->getPosition()) >
           idleBeyondWeaponRanges * ship->weapons().getWeaponRange();
}

void AttackNode::translate(const Ogre::Vector3& shift)
{
    for (const auto& pattern : patterns)
        pattern->translate(shift);
}

bool AttackNode::isTargetLost() const
{
    if (!target)
        return true;
    // Only a target of the player's faction can be lost by a change of sides; for others this
    // stays false while the target exists.
    if (target->getFactionType() != FactionType::Player)
        return false;
    return !ship->isHostileTo(target);
}

bool AttackNode::forgetObject(PhysicalObject* object)
{
    // Patterns that are not running hold the target too, so the whole list is told.
    for (const auto& pattern : patterns)
        pattern->forgetObject(object);
    AINode::forgetObject(object);
    if (object != target)
        return false;
    target = nullptr;
    return true;
}

void AttackNode::setHoldPosition(const Ogre::Vector3& position)
{
    for (const auto& pattern : patterns)
        if (auto* hold = dynamic_cast<HoldPositionPatternNode*>(pattern.get()))
            hold->setHoldPosition(position);
}

// A null pick, for a pattern the kind does not have, matches no entry and ends in a random choice
// instead of an error.
std::uint32_t AttackNode::indexOf(const AttackPatternNode* pattern) const
{
    for (std::uint32_t i = 0; i < patterns.size(); ++i)
        if (patterns[i].get() == pattern)
            return i;
    return randomIndex();
}

std::uint32_t AttackNode::randomIndex() const
{
    return static_cast<std::uint32_t>(randomIntBelow(static_cast<int>(patterns.size())));
}

std::uint32_t AttackNode::choosePattern()
{
    switch (kind) {
    case AttackNodeKind::Fighter:
        return fighterRule();
    case AttackNodeKind::FighterBeamWeapon:
        return beamFighterRule();
    case AttackNodeKind::SmallCapitalShip:
        return smallCapitalRule();
    default:
        return randomIndex();
    }
}

std::uint32_t AttackNode::fighterRule()
{
    // A draw of 8 or 9 picks blindly from the whole list; the rest weigh up the situation.
    if (randomInt(10) > 7)
        return randomIndex();
    return fighterChoice();
}

std::uint32_t AttackNode::beamFighterRule()
{
    // One draw is split into bands: 21 and up charge, 11 to 20 orbit, 8 to 10 anything, 0 to 7 the
    // fighter's choice.
    const int r = randomInt(30);
    if (r > 20)
        return indexOf(picks().charge);
    if (r > 10)
        return indexOf(picks().orbit);
    if (r > 7)
        return randomIndex();
    return fighterChoice();
}

std::uint32_t AttackNode::fighterChoice()
{
    const float distance = ship->getPosition().distance(target->getPosition());
    const float range = ship->weapons().getWeaponRange();
    // Under fire from inside its range, a fighter sometimes stands and returns fire.
    if (target->getTarget() == ship && randomInt(10) > 8 && range > distance)
        return static_cast<std::uint32_t>(patterns.size() - 1);
    // The ship's place in the target's frame; positive z is the side where the tail patterns are
    // picked. With a range of 200 and an unturned target at the origin, a ship at (0, 0, 300)
    // passes the next test, as 300 is below 400.
    const Ogre::Vector3 local = target->getOrientation().Inverse() * (ship->getPosition() - target->getPosition());
    if (local.z > 0 && distance < 2 * range) {
        if (randomInt(10) > 6)
            return randomIndex();
        return randomInt(2) == 0 ? indexOf(picks().tail) : indexOf(picks().tailHoldBehind);
    }
    // A ship this close with positive z has already returned above, so this is the near case off
    // the tail side. With a range of 200 it covers distances below 160.
    if (distance < 0.8f * range) {
        const AttackPatternNode* nearPicks[] = {picks().charge, picks().orbit, picks().sideSwipe, picks().flank};
        return indexOf(nearPicks[randomInt(4)]);
    }
    return randomInt(2) == 0 ? indexOf(picks().charge) : indexOf(picks().orbit);
}

std::uint32_t AttackNode::threeWayPick()
{
    const AttackPatternNode* choices[] = {picks().flank, picks().sideSwipe, picks().tailHoldBehind};
    return indexOf(choices[randomInt(3)]);
}

std::uint32_t AttackNode::smallCapitalRule()
{
    const bool engagesMe = target->getTarget() == ship;
    if (target->getObjectType() == ObjectType::Station) {
        // A station at least as big as the ship that is targeting it is fought on the move; other
        // stations get stop and go.
        if (target->getVolume() >= ship->getVolume() && engagesMe)
            return threeWayPick();
        return indexOf(picks().stopAndGo);
    }
    if (engagesMe) {
        if (target->getObjectType() != ObjectType::Ship)
            return randomIndex();
        // The object type was checked just above, which is what makes this cast valid; keep that
        // order.
        if (ship->getSizeClass() < static_cast<const Ship*>(target)->getSizeClass())
            return threeWayPick();
        return randomInt(10) > 6 ? threeWayPick() : indexOf(picks().stopAndGo);
    }
    // Index 0 is the stop and go pattern, which the set adds first for this kind.
    return useMobilePatterns ? threeWayPick() : 0;
}

// Counts down by dt, so update() must store dt first. The timer stands still while the target is
// not the player's ship.
void AttackNode::tauntStep()
{
    if (ship->getFactionType() == FactionType::Player || !target || !target->isPlayerShip())
        return;
    commsTimer -= dt;
    if (commsTimer > 0)
        return;
    // Restarted before the draw, so a failed chance waits a full period too. Draws of 95 to 99
    // pass, five in a hundred, or about one taunt every 100 seconds.
    commsTimer = tauntPeriod;
    if (randomInt(100) > tauntChanceAbove && ship->getHealthFraction() >= tauntMinimumHealth && world)
        world->getNotices().sendComms(ship, static_cast<int>(DialogType::Insult), true);
}

void AttackNode::saveKeys(std::ostream& stream, bool isActive) const
{
    writeObjectKey(stream, "target", target);
    const AttackPatternNode* pattern = getRunningPattern();
    if (!isActive || !pattern)
        return;
    writeXmlUnsigned(stream, "attackPattern", patternIndex, keyDepth);
    pattern->saveFields(stream);
}

void AttackNode::load(const XmlNode* element)
{
    AINode::load(element);
    // A negative index turns into one far past the list.
    setPatternIndex(static_cast<std::uint32_t>(readChildXmlInt(element, "attackPattern")));
    // The index is set first, because the saved keys belong to the pattern it selects.
    const XmlNode* fields = findChild(element, "attackPatternNode");
    if (AttackPatternNode* pattern = getRunningPattern(); pattern && fields)
        pattern->load(fields);
}
