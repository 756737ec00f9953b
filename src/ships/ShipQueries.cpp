// The ship's thin answers about its propulsion parts and its AI, its gravity-drive commands, the follow offset its
// followers keep, and the permission to use the gravity drive.

#include "ships/Ship.h"

#include "ai/ShipAIManager.h"
#include "ai/TransportShipAIManager.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"
#include "ships/Afterburner.h"
#include "ships/GravityDrive.h"
#include "ships/ShipHangars.h"
#include "ships/ShipWeapons.h"
#include "world/WorldFactory.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int dropOutThrust = 200;

// Classes that may always use the drive on the player's side: repair, mining, shuttle and transport ships.
bool alwaysDrivesForPlayer(int shipClass)
{
    switch (shipClassOf(shipClass)) {
    case ShipClass::Repair:
    case ShipClass::Mining:
    case ShipClass::Shuttle:
    case ShipClass::Transport:
        return true;
    default:
        return false;
    }
}

// randomInt of s x 2.5 plus a quarter of the range plus randomInt of half the range.
float followDistance(float sizes, float range)
{
    // For sizes of 40 and a range of 1000 the result is randomInt(100) + 250 + randomInt(500). The
    // casts cut fractions, so very small sizes add no spread.
    const int spread = randomInt(static_cast<int>(sizes * 2.5f));
    const float quarter = range * 0.25f;
    return static_cast<float>(spread) + quarter + static_cast<float>(randomInt(static_cast<int>(range * 0.5f)));
}

} // namespace

// Gives the display name, where getTargetName gives the object's own name. Both answer "NONE"
// without a target.
std::string Ship::getTargetNameOrNone() const
{
    return target ? target->getDisplayName() : "NONE";
}

// A ship without a drive answers with the zero vector, which can't be told from a real arrival
// point at the origin.
Ogre::Vector3 Ship::getGravityHopPosition() const
{
    return gravityDrive ? gravityDrive->getArrivalPoint() : Ogre::Vector3::ZERO;
}

float Ship::getGravityDriveProgress() const
{
    return gravityDrive ? gravityDrive->getChargeFraction() : 0;
}

bool Ship::isGravityDriveActive() const
{
    return gravityDrive && gravityDrive->isActive();
}

bool Ship::isGravityDriveEnabled() const
{
    return gravityDrive && gravityDrive->isEnabled();
}

bool Ship::isGravityDriveEngaged() const
{
    return gravityDrive && gravityDrive->isEngaged();
}

bool Ship::isInGravityDrive() const
{
    return gravityDrive && gravityDrive->isTravelling();
}

// False without a drive, and while the ship is attached to a carrier or disabled; otherwise the
// drive decides. The permission in canUseGravityDrive is a separate question and isn't asked here.
bool Ship::startGravityDrive(PhysicalObject* destination)
{
    if (!gravityDrive || attached || disabled)
        return false;
    return gravityDrive->start(destination);
}

bool Ship::startGravityDriveToTarget()
{
    return startGravityDrive(target);
}

// Only ever ends an active drive and does nothing otherwise; starting one goes through
// startGravityDrive.
void Ship::toggleGravityDrive()
{
    if (gravityDrive && gravityDrive->isActive())
        gravityDrive->dropOut();
}

void Ship::setGravityDriveEnabled(bool on)
{
    if (gravityDrive)
        gravityDrive->setEnabled(on);
}

void Ship::gravityHopToPosition(const Ogre::Vector3& position)
{
    if (gravityDrive)
        gravityDrive->hopToPosition(position);
}

// Books room at the destination for a ship of this size. The parameter hides the ship's own
// target, so the destination has to be passed in. beginGravityDropOut releases the booking and
// needs the same object.
Ogre::Vector3 Ship::registerHopArrival(const PhysicalObject* target)
{
    return world->getFleet().addArrivalOffset(target, getSize());
}

// Sets all three thrust factors for the drop-out and gives back what registerHopArrival booked for
// this destination.
void Ship::beginGravityDropOut(const PhysicalObject* target)
{
    setThrustFactors(dropOutThrust, dropOutThrust, dropOutThrust);
    world->getFleet().releaseArrival(target);
}

// Needs an enabled drive first, then the flag for the ship's side. A player's shuttle may use the
// drive even with its flag off, while a shuttle of another faction may not.
bool Ship::canUseGravityDrive() const
{
    if (!isGravityDriveEnabled())
        return false;
    if (getFactionType() != FactionType::Player)
        return canUseGravityDriveNonPlayer;
    return alwaysDrivesForPlayer(getShipClass()) || canUseGravityDrivePlayer;
}

bool Ship::isAfterburnerCharged() const
{
    return afterburner && afterburner->isCharged();
}

bool Ship::isAfterburnerActive() const
{
    return afterburner && afterburner->isBurning();
}

void Ship::engageAfterburner()
{
    if (afterburner)
        afterburner->engage();
}

void Ship::holdAfterburner()
{
    if (afterburner)
        afterburner->hold();
}

// The posture as set, which can differ from the effective one that setAIPosture compares with.
AIPosture Ship::getAIPosture() const
{
    return aiManager->getPosture();
}

void Ship::resetHangars()
{
    hangars->reset();
}

// Gives a point in this ship's own axes, drawn anew on each call, so a follower that wants a
// steady place must keep the result. The sideways and vertical signs follow the side the follower
// is on now, which spares it crossing over; z stays positive. A follower at local (-30, 5, -80)
// with draws of 300, 280 and 260 gets (-300, 280, 260).
Ogre::Vector3 Ship::getFollowOffset(const PhysicalObject* follower) const
{
    const Ogre::Vector3 away = getOrientation().Inverse() * (follower->getPosition() - getPosition());
    const float sizes = getMaxExtent() + follower->getMaxExtent();
    const float range = weaponsPart->getWeaponRange();
    // Drawn one by one into variables, since the order in which function arguments are evaluated
    // isn't fixed and would mix up the random sequence.
    const float x = followDistance(sizes, range);
    const float y = followDistance(sizes, range);
    const float z = followDistance(sizes, range);
    return Ogre::Vector3(away.x < 0 ? -x : x, away.y < 0 ? -y : y, z);
}

AINode* Ship::getActiveOrderNode() const
{
    return aiManager->getActiveNode();
}

std::vector<Ogre::Vector3> Ship::getRoutePositions() const
{
    return aiManager->getRoutePositions();
}

Ogre::Vector3 Ship::getHoldPosition() const
{
    return aiManager->getHoldPosition();
}

Ogre::Vector3 Ship::getPatrolCentre() const
{
    return aiManager->getPatrolCentre();
}

float Ship::getPatrolRadius() const
{
    return aiManager->getPatrolRadius();
}

Ogre::Vector3 Ship::getRallyPosition() const
{
    return aiManager->getRallyPosition();
}

Ogre::Vector3 Ship::getTurnTarget() const
{
    return aiManager->getTurnTarget();
}

std::vector<Ogre::Vector3> Ship::getTravelPath() const
{
    return aiManager->getTravelPath();
}

PhysicalObject* Ship::getTravelTargetObject() const
{
    return aiManager->getTravelTargetObject();
}

Ogre::Vector3 Ship::getTravelTargetPosition() const
{
    return aiManager->getTravelTargetPosition();
}

float Ship::getWaitTimeLeft() const
{
    return aiManager->getWaitTimeLeft();
}

Ogre::Vector3 Ship::getFormationSlot() const
{
    return aiManager->getFormationSlot();
}

// Returned by value, so changes a caller makes to the list don't reach the manager.
std::vector<PhysicalObject*> Ship::getGuardList() const
{
    return aiManager->copyGuardList();
}

bool Ship::isIdleAfterCurrentOrder() const
{
    return aiManager->isIdleAfterCurrent();
}

bool Ship::isFollowing() const
{
    return aiManager->isFollowing();
}

bool Ship::isGuarding(const PhysicalObject* object) const
{
    return aiManager->isGuarding(object);
}

// False whenever the AI is off, whatever formation the manager still holds.
bool Ship::isInFormationWith(const Ship* leader) const
{
    return aiManager->isActive() && aiManager->isInFormationWith(leader);
}

// The cast isn't checked at run time: it relies on each transport-class ship having been given a
// TransportShipAIManager. Giving such a ship another manager would break the callers.
TransportShipAIManager* Ship::getTransportAIManager() const
{
    return shipClassOf(getShipClass()) == ShipClass::Transport ? static_cast<TransportShipAIManager*>(aiManager.get())
                                                               : nullptr;
}
