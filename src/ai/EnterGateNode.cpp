/*
 * Takes a ship through a gate in steps that mostly come in pairs: one plans a leg, the next flies
 * it with steerStep() until arrival. update() tests the gate before every step, so the order can
 * end from any stage, while stageStep() only moves between stages. That test also guards the steps
 * against a null target, which they use unchecked. A passage that runs out of time goes back
 * through start().
 */
#include "ai/EnterGateNode.h"

#include "ai/PathCheckNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/XmlWrite.h"
#include "objects/Gate.h"
#include "ships/Ship.h"

namespace {
constexpr float approachGateExtents = 3;
constexpr float behindShipExtents = 2;
enum GateStage { Approach, Close, AxisPoint, ReachAxis, TurnToGate, PassThrough };
} // namespace

EnterGateNode::EnterGateNode(WorldFactory* world, Ship* ship, PhysicalObject* gate)
    : GoToObjectNode(world, ship, gate, AINodeType::EnterGate)
{
    // The stages set their speeds themselves, so the periodic choice is switched off.
    setPeriodicSpeedChoice(false);
}

void EnterGateNode::start()
{
    GoToObjectNode::start();
    stage = Approach;
    goToDistance = approachGateExtents * targetObject->getMaxExtent();
    distanceToTarget();
}

bool EnterGateNode::gateIsOutgoing() const
{
    // A null target or an object that is not a Gate makes the cast yield null, and both count as
    // not outgoing.
    const auto* gate = dynamic_cast<const Gate*>(targetObject);
    return gate && gate->getState() == GateState::Outbound;
}

bool EnterGateNode::update(float seconds)
{
    dt = seconds;
    if (!gateIsOutgoing())
        return true;
    stageStep();
    return false;
}

void EnterGateNode::stageStep()
{
    const Ogre::Vector3 gatePosition = targetObject->getPosition();
    const Ogre::Quaternion gateFrame = targetObject->getOrientation();
    switch (stage) {
    case Approach:
        // PassThrough may have restarted the order with the gate still exempt from the path check,
        // so the exemption is taken back here.
        pathCheck->setIgnoredObject(nullptr);
        goToPosition = gatePosition;
        goToDistance = approachGateExtents * targetObject->getMaxExtent();
        setSpeed(motion().getCruiseSpeed());
        ++stage;
        return;
    case Close:
        if (steerStep())
            ++stage;
        return;
    // The distance left by the approach decides the point: a ship that stopped 300 from the gate
    // gets a point 150 in front of it.
    case AxisPoint:
        // On the gate's axis in front of it, at half the distance the ship stopped at.
        goToPosition = gatePosition + gateFrame * Ogre::Vector3(0, 0, -currentDistance / 2);
        goToDistance = ship->getMaxExtent();
        // Arriving stopped the engines; without a new speed the ship would wait there for ever.
        setSpeed(motion().getCruiseSpeed());
        ++stage;
        return;
    case ReachAxis:
        if (steerStep()) {
            setSpeed(0);
            ++stage;
        }
        return;
    case TurnToGate:
        // ReachAxis has set the speed to 0, so the ship turns on the axis and does not drift off
        // it under power.
        turnNode->setTargetPosition(gatePosition);
        if (!turnNode->update(dt))
            return;
        // Positive z is behind the gate. A ship of extent 30 aims 60 past the centre, and since
        // goToDistance is still one ship extent, arrival comes about 30 behind the gate and not in
        // front of it.
        goToPosition = gatePosition + gateFrame * Ogre::Vector3(0, 0, behindShipExtents * ship->getMaxExtent());
        setSpeed(motion().getCruiseSpeed());
        pathCheck->setIgnoredObject(targetObject);
        utilityTimer = passageSeconds;
        ++stage;
        return;
    case PassThrough:
        utilityTimer -= dt;
        if (utilityTimer < 0) {
            start();
            return;
        }
        // The stage after this has no work of its own; update() just keeps testing the gate's
        // state.
        if (steerStep())
            ++stage;
        return;
    default:
        // The gate takes the ship away.
        return;
    }
}

void EnterGateNode::saveKeys(std::ostream& stream, bool isActive) const
{
    GoToObjectNode::saveKeys(stream, isActive);
    writeXmlInt(stream, "stage", stage, keyDepth);
    if (utilityTimer > 0)
        writeXmlReal(stream, "utilityTimer", utilityTimer, keyDepth);
}

void EnterGateNode::load(const XmlNode* element)
{
    GoToObjectNode::load(element);
    stage = legPlannedAgain(readChildXmlInt(element, "stage"));
    utilityTimer = readChildXmlReal(element, "utilityTimer");
}
