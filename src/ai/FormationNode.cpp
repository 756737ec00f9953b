/*
 * Flies a ship to its formation slot and holds it there, choosing each frame between three helper
 * nodes. A running gravity hop takes the whole frame; otherwise thrustNode works inside the slot
 * tolerance and goToNode outside it, where a hop may also be started. The released flag is shared
 * by the whole life cycle: it ends update, makes start and save do nothing and keeps finish from
 * leaving the formation twice. Only setLead clears it for a released node, so a new lead must be
 * set before such a node can start again.
 */
#include "ai/FormationNode.h"

#include "ai/Formation.h"
#include "ai/FormationMember.h"
#include "ai/FormationThrustToPositionNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/GravityDriveNode.h"
#include "ai/ShipMotion.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "world/WorldFactory.h"

namespace {
constexpr float slotToleranceFactor = 3.5f;
constexpr float slotToleranceBase = 100;
constexpr float slotApproachFactor = 0.75f;
constexpr float slotThrustArrival = 0.5f;
constexpr float catchUpSeconds = 20;
constexpr float catchUpFactor = 2.5f;
constexpr float settledToleranceFactor = 2;
// Beyond this share of the leader's arrival distance a catch-up hop is worth weighing.
constexpr float catchUpHopReach = 1.25f;
} // namespace

FormationNode::FormationNode(WorldFactory* world, Ship* ship, Ship* leader)
    : AINode(world, ship, AINodeType::FormationFollow), leader(leader),
      goToNode(std::make_unique<GoToPositionNode>(world, ship, Ogre::Vector3::ZERO)),
      thrustNode(std::make_unique<FormationThrustToPositionNode>(world, ship, leader)),
      slotTolerance(motion().getCruiseSpeed() * motion().getTimeTillCruise() * slotToleranceFactor + slotToleranceBase)
{
    persistent = true;
    reportsIdle = true;
    // goToNode would stop at 0.75 of the tolerance, inside the range where thrustNode takes over,
    // so the ship never halts just short of that range. With cruise speed 100 reached in 2 s, the
    // tolerance is 100 * 2 * 3.5 + 100 = 800 and this distance is 600.
    goToNode->setArrivalDistance(slotTolerance * slotApproachFactor);
    // The catch-up speed is chosen here every frame, not from the distance left.
    goToNode->setPeriodicSpeedChoice(false);
    thrustNode->setArrivalDistance(slotThrustArrival * ship->getMaxExtent());
}

FormationNode::~FormationNode() = default;

Ogre::Vector3 FormationNode::slotPosition() const
{
    // Without a leader or a formation the ship's own position stands in for the slot, which makes
    // the distance zero and counts as being in place.
    const Formation* formation = leader ? leader->formations().getFormation() : nullptr;
    return formation ? formation->getSlotPosition(ship) : ship->getPosition();
}

float FormationNode::distanceToSlot() const
{
    return ship->getPosition().distance(slotPosition());
}

bool FormationNode::isSettled() const
{
    // Looser than the test in update: with a tolerance of 800, a ship that has not yet reached its
    // slot already counts as settled below 1600.
    return settled || distanceToSlot() < settledToleranceFactor * slotTolerance;
}

void FormationNode::start()
{
    if (released)
        return;
    AINode::start();
    rejoinFormation();
    released = false;
    settled = false;
}

void FormationNode::finish()
{
    // An interrupted order keeps its place in the formation, so that start can take it up again.
    if (!interruptRequested && !released)
        release();
    running = false;
    clearShipTargetUnlessPreserved();
}

void FormationNode::release()
{
    ship->formations().leaveFormation();
    released = true;
}

void FormationNode::rejoinFormation()
{
    if (leader)
        leader->formations().addToFormation(ship);
}

void FormationNode::setLead(Ship* lead)
{
    // Makes a released node usable again; thrustNode holds its own reference to the leader for the
    // heading and has to be told as well.
    released = false;
    leader = lead;
    thrustNode->setLeader(lead);
}

PhysicalObject* FormationNode::getTargetObject() const
{
    return leader;
}

std::string FormationNode::getStatusText() const
{
    return "In formation with " + (leader ? leader->getDisplayName() : std::string());
}

bool FormationNode::forgetObject(PhysicalObject* object)
{
    // The hop is dropped when its node reports that it cannot go on without the object; the
    // formation order itself survives that.
    if (hopNode && hopNode->forgetObject(object))
        hopNode.reset();
    goToNode->forgetObject(object);
    thrustNode->forgetObject(object);
    AINode::forgetObject(object);
    if (object != leader)
        return false;
    leader = nullptr;
    // Marked directly rather than through release, so the ship's formation is not touched here and
    // a later finish does not touch it either.
    released = true;
    return true;
}

bool FormationNode::update(float seconds)
{
    if (released || !leader)
        return true;
    dt = seconds;
    if (hopNode) {
        // The frame in which the hop ends still returns here; steering for the slot resumes on the
        // next update.
        if (hopNode->update(seconds))
            hopNode.reset();
        return false;
    }
    // While the leader is dying the order stays alive but gives no new steering.
    if (leader->isDying())
        return false;
    const Ogre::Vector3 slot = slotPosition();
    const float distance = ship->getPosition().distance(slot);
    if (distance < slotTolerance) {
        thrustNode->setTargetPosition(slot);
        thrustNode->update(seconds);
        settled = true;
        return false;
    }
    const float cruise = motion().getCruiseSpeed();
    goToNode->setTargetPosition(slot);
    // The speed must be set before goToNode updates, because that update passes it on to the
    // engines. At cruise speed 100, a slot 2500 away is 25 s off and is flown to at 250, while one
    // 1500 away is 15 s off and gets 100. The test for a positive cruise speed guards the
    // division.
    goToNode->setSpeed(cruise > 0 && distance / cruise > catchUpSeconds ? cruise * catchUpFactor : cruise);
    goToNode->update(seconds);
    settled = false;
    considerCatchUpHop(distance);
    return false;
}

void FormationNode::considerCatchUpHop(float distance)
{
    if (!world || !ship->isGravityDriveEnabled() || distance <= catchUpHopReach * leader->getArrivalDistance())
        return;
    // Listed from the leader's end: the first hop is the one that brings the ship nearest the leader.
    const std::vector<PhysicalObject*> chain =
        world->getGravityHops().planGravityHopChain(leader->getPosition(), ship->getPosition());
    const float cruise = motion().getCruiseSpeed();
    // Both time estimates below divide by the cruise speed.
    if (chain.empty() || cruise <= 0)
        return;
    const Ogre::Vector3 hop = chain.front()->getPosition();
    const Ogre::Vector3 lead = leader->getPosition();
    const float direct = ship->getPosition().distance(lead) / cruise;
    // Compares travel times to the leader, not to the slot. With cruise speed 100, hop speed 2000
    // and the leader 30000 away, flying straight takes 300 s; a hop object 20000 away and 5000
    // from the leader takes 10 + 50 = 60 s, so the hop starts.
    const float hopping =
        ship->getPosition().distance(hop) / motion().getGravityTravelSpeed() + hop.distance(lead) / cruise;
    if (hopping < direct)
        gravityDriveTo(chain.front());
}

void FormationNode::gravityDriveTo(PhysicalObject* object)
{
    if (hopNode)
        hopNode->setHopTarget(object);
    else
        hopNode = std::make_unique<GravityDriveNode>(world, ship, object);
}

FormationMember* FormationNode::memberRecord() const
{
    return ship->formations().getFormationMember();
}

void FormationNode::save(std::ostream& stream, bool isActive) const
{
    if (released || !leader)
        return;
    AINode::save(stream, isActive);
}

void FormationNode::saveKeys(std::ostream& stream, bool) const
{
    // The leader is used unchecked here; save has already returned when there is none.
    writeObjectKey(stream, "leadShip", leader);
    const Formation* formation = leader->formations().getFormation();
    const FormationMember* member = memberRecord();
    if (member && formation->getType() == FormationType::Custom)
        writeXmlVector3(stream, "customFormationPosition", member->getSlot(), keyDepth);
}

void FormationNode::load(const XmlNode* element)
{
    AINode::load(element);
    const XmlNode* slot = findChild(element, "customFormationPosition");
    FormationMember* member = memberRecord();
    // The saved value is already an offset in the lead's frame, so it goes in through setSlot and
    // not through setCustomSlot, which expects a world point. The ship must have its record by
    // now, or the saved slot is ignored.
    if (slot && member)
        member->setSlot(readXmlVector3(slot));
}
