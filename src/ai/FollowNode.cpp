/*
 * Keeps a ship at a place fixed in the followed object's own frame. start() asks that object for
 * the offset, and update() turns it into a world position each frame and chooses how to move:
 * goToNode from afar, alignNode together with thrustNode close by. update() does not return true,
 * so the order has to be ended from outside, as when forgetObject() reports that the followed
 * object is gone.
 */
#include "ai/FollowNode.h"

#include "ai/AlignWithObjectNode.h"
#include "ai/GoToPositionNode.h"
#include "ai/ShipMotion.h"
#include "ai/ThrustToPositionNode.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

namespace {
constexpr float followThrustArrival = 1.5f;
constexpr float followCloseFactor = 7.5f;
} // namespace

FollowNode::FollowNode(WorldFactory* world, Ship* ship, PhysicalObject* followed)
    : AINode(world, ship, AINodeType::Follow), followed(followed),
      goToNode(std::make_unique<GoToPositionNode>(world, ship, followed->getPosition())),
      alignNode(std::make_unique<AlignWithObjectNode>(world, ship, followed)),
      thrustNode(std::make_unique<ThrustToPositionNode>(world, ship, followed->getPosition()))
{
    persistent = true;
    reportsIdle = true;
    thrustNode->setArrivalDistance(followThrustArrival * ship->getMaxExtent());
    // A cruise speed of 40 reached in 4 s gives 40 * 4 * 7.5 = 1200. It is worked out once, so a
    // later change of the ship's motion does not alter it.
    closeRange = motion().getCruiseSpeed() * motion().getTimeTillCruise() * followCloseFactor;
}

FollowNode::~FollowNode() = default;

void FollowNode::start()
{
    AINode::start();
    followOffset = followed->getFollowPosition(ship);
    ship->setTargetDirect(followed);
    goToNode->setSpeed(motion().getCruiseSpeed());
}

bool FollowNode::update(float seconds)
{
    dt = seconds;
    // The offset turns with the followed object, so the place swings around when that object
    // turns.
    const Ogre::Vector3 place = followed->getPosition() + followed->getOrientation() * followOffset;
    if (ship->getPosition().distance(place) < closeRange) {
        // Close by, the heading comes from the followed object and not from the way to the place,
        // while the thrust node closes the remaining gap.
        alignNode->update(seconds);
        thrustNode->setTargetPosition(place);
        thrustNode->update(seconds);
        return false;
    }
    goToNode->setTargetPosition(place);
    goToNode->update(seconds);
    return false;
}

std::string FollowNode::getStatusText() const
{
    return "Following " + (followed ? followed->getDisplayName() : std::string());
}

bool FollowNode::forgetObject(PhysicalObject* object)
{
    goToNode->forgetObject(object);
    alignNode->forgetObject(object);
    thrustNode->forgetObject(object);
    AINode::forgetObject(object);
    if (object != followed)
        return false;
    // getStatusText() tests for this null but update() does not, so the order must not be updated
    // once true has been returned.
    followed = nullptr;
    return true;
}

void FollowNode::saveKeys(std::ostream& stream, bool) const
{
    writeObjectKey(stream, "followShip", followed);
    // The offset is saved because only start() asks for it; a resumed order would otherwise have
    // no place to keep.
    writeXmlVector3(stream, "followPosition", followOffset, keyDepth);
}

void FollowNode::load(const XmlNode* element)
{
    AINode::load(element);
    followOffset = readChildXmlVector3(element, "followPosition");
}
