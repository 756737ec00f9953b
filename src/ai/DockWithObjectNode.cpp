/*
 * Runs a docking as a stage machine in which update() does one stage's work per call and the steps
 * raise the stage themselves. Planning steps set goToPosition and goToDistance, and the steps
 * after them fly that leg through steerStep(). dockPoint and dockDirection stay in the target's
 * own frame and become world positions through toTargetFrame() when needed. One utilityTimer
 * serves in turn as settling delay, asking interval and fly-in limit, so each stage that uses it
 * must find it armed by the step before.
 */
#include "ai/DockWithObjectNode.h"

#include "ai/PathCheckNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {
constexpr float startDistanceExtents = 3;
constexpr float approachBase = 1.25f;
constexpr float approachSpread = 0.25f;
constexpr float approachMinimum = 500;
constexpr float approachHeightShare = 0.05f;
constexpr float approachSideShare = 0.1f;
constexpr float approachArrivalExtents = 3.5f;
constexpr float lineUpBase = 1;
constexpr float lineUpSpread = 0.25f;
constexpr float lineUpMinimum = 50;
constexpr float flyInArrival = 0.1f;
constexpr float flyInSpeedFactor = 1.25f;
enum DockStage { ApproachPoint, SettleAndAsk, LineUpPoint, LineUp, FaceDock, FlyIn };

float signedRandomInt(float limit)
{
    return static_cast<float>(randomSign() * randomInt(static_cast<int>(limit)));
}
} // namespace

DockWithObjectNode::DockWithObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object)
    : GoToObjectNode(world, ship, object, AINodeType::DockWithObject)
{}

std::string DockWithObjectNode::getStatusText() const
{
    return "Docking with " + (targetObject ? targetObject->getDisplayName() : std::string());
}

void DockWithObjectNode::start()
{
    AINode::start();
    stage = ApproachPoint;
    utilityTimer = 0;
    ship->setTargetDirect(targetObject);
    goToDistance = startDistanceExtents * targetObject->getMaxExtent();
    distanceToTarget();
    dockPoint = Ogre::Vector3::ZERO;
    dockDirection = Ogre::Vector3::ZERO;
}

void DockWithObjectNode::finish()
{
    GoToObjectNode::finish();
    // refused is set by chooseApproachPoint() alone and start() leaves it as it is, so this goes
    // by the answer from the latest approach stage.
    if (targetObject && !refused)
        targetObject->onDocked(ship);
}

Ogre::Vector3 DockWithObjectNode::toTargetFrame(const Ogre::Vector3& local) const
{
    return targetObject->getPosition() + targetObject->getOrientation() * local;
}

float DockWithObjectNode::standOff(float base, float spread, float minimum) const
{
    float f = (ship->getMaxExtent() + targetObject->getMaxExtent()) * (base + randomReal(spread));
    // The minimum is added, not used as a floor, so a small pair can stand farther off than a
    // larger one: summed extents of 200 at factor 1.25 give 250 and then 750, while 400 give 500
    // and stay there.
    if (f < minimum)
        f += minimum;
    return f;
}

bool DockWithObjectNode::update(float seconds)
{
    dt = seconds;
    switch (stage) {
    case ApproachPoint:
        return chooseApproachPoint();
    case SettleAndAsk:
        settleAndAsk();
        return false;
    case LineUpPoint:
        chooseLineUpPoint();
        return false;
    case LineUp:
        if (steerStep())
            ++stage;
        return false;
    case FaceDock:
        faceDock();
        return false;
    default:
        flyIn();
        return false;
    }
}

bool DockWithObjectNode::chooseApproachPoint()
{
    // After a restart from the fly-in the target is still exempt from the path check; it has to
    // count as an obstacle again before the ship flies around it.
    pathCheck->setIgnoredObject(nullptr);
    if (!targetObject->canDock(ship)) {
        refused = true;
        return true;
    }
    refused = false;
    // A point in front of the object, slightly off its axis.
    const float f = standOff(approachBase, approachSpread, approachMinimum);
    const float y = signedRandomInt(f * approachHeightShare);
    const float x = signedRandomInt(f * approachSideShare);
    // Negative z is the side in front of the object. With f = 800 the point strays from the axis
    // by at most 40 in height and 80 sideways.
    goToPosition = toTargetFrame(Ogre::Vector3(x, y, -f));
    goToDistance = approachArrivalExtents * ship->getMaxExtent();
    setPeriodicSpeedChoice(true);
    utilityTimer = motion().getTimeTillCruise() + 1;
    ++stage;
    return false;
}

void DockWithObjectNode::settleAndAsk()
{
    // The countdown below stands still until the ship has arrived, so the settling time is not
    // used up on the way.
    if (!steerStep())
        return;
    setSpeed(0);
    utilityTimer -= dt;
    if (utilityTimer > 0)
        return;
    // Rearmed before asking, so an object that gives no dock yet is asked again after the interval
    // and not on every frame.
    utilityTimer = askAgainSeconds;
    if (targetObject->getDockApproach(ship, dockPoint, dockDirection))
        ++stage;
}

void DockWithObjectNode::chooseLineUpPoint()
{
    const float f = standOff(lineUpBase, lineUpSpread, lineUpMinimum);
    // Both vectors are in the target's frame, so the sum is taken there before it is turned into
    // the world: direction (0, 0, -1), dock point (0, 0, -20) and f = 300 give (0, 0, -320).
    goToPosition = toTargetFrame(dockDirection * f + dockPoint);
    goToDistance = ship->getMaxExtent() + motion().getCruiseSpeed();
    ++stage;
}

void DockWithObjectNode::faceDock()
{
    setSpeed(0);
    // Worked out anew each frame, so the ship keeps turning after a dock that moves; the fly-in
    // then uses the position from the frame in which the turn ended.
    const Ogre::Vector3 dock = toTargetFrame(dockPoint);
    turnNode->setTargetPosition(dock);
    if (!turnNode->update(dt))
        return;
    goToDistance = flyInArrival;
    goToPosition = dock;
    // The last leg ends on the target itself, so the path check must no longer treat it as
    // something to avoid.
    pathCheck->setIgnoredObject(targetObject);
    // For a dock 600 away and a cruise speed of 40 this allows 15 + 15 = 30 s, while the flight at
    // 1.25 times cruise speed needs about 12 s.
    utilityTimer = ship->getPosition().distance(dock) / motion().getCruiseSpeed() + flyInMarginSeconds;
    ++stage;
}

void DockWithObjectNode::flyIn()
{
    setPeriodicSpeedChoice(false);
    setSpeed(motion().getCruiseSpeed() * flyInSpeedFactor);
    utilityTimer -= dt;
    if (utilityTimer < 0) {
        // Too long on the way in: the object takes the ship in anyway and the order starts again.
        targetObject->onDocked(ship);
        // start() resets the stage and the leg, so the method returns without steering by them.
        start();
        return;
    }
    // Arrival is not acted on, because no stage follows: the fly-in goes on until the order is
    // ended from outside or the timer runs out.
    steerStep();
}

void DockWithObjectNode::saveKeys(std::ostream& stream, bool isActive) const
{
    GoToObjectNode::saveKeys(stream, isActive);
    writeXmlInt(stream, "stage", stage, keyDepth);
    writeXmlReal(stream, "utilityTimer", utilityTimer, keyDepth);
}

void DockWithObjectNode::load(const XmlNode* element)
{
    GoToObjectNode::load(element);
    stage = readChildXmlInt(element, "stage");
    utilityTimer = readChildXmlReal(element, "utilityTimer");
    // saveKeys() does not write the dock point and direction, and the stages after SettleAndAsk
    // need them. This comes before the leg is planned again, so that step works on the stage that
    // was really kept.
    if (stage > 1 && (!targetObject || !targetObject->getDockApproach(ship, dockPoint, dockDirection)))
        stage = 0;
    stage = legPlannedAgain(stage);
}
